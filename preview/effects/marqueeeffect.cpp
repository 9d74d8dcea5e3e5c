// One lit key runs along the rows in a serpentine path with a fading tail.
#include "effectfactory.h"

namespace {

class MarqueeEffect : public PreviewEffect
{
public:
    static constexpr int fadeDivisor = 20;

    void start(PreviewContext& context) override { context.darkenAll(); }
    bool hasKeyStep() const override { return true; }
    void keyStep(PreviewContext& context) override
    {
        context.fadeAll(context.fadeStep(fadeDivisor));
        const QList<int>& script = context.rows.serpentine;
        const int lit = context.count < script.size() ? script[context.count] : -1;
        if (lit < 0)
            return;
        const QRgb colour = context.chosenOrLoop();
        for (int k = 0; k < context.keys.size(); ++k) {
            if (context.keys[k].matrix == lit)
                context.light(k, colour, context.brightnessAlpha());
        }
    }
    // The next slot of the script; every row end passed moves the loop colour.
    void step(PreviewContext& context) override
    {
        const QList<int>& script = context.rows.serpentine;
        if (script.isEmpty())
            return;
        context.count = (context.count + 1) % script.size();
        for (int guard = 0; script[context.count] == -1 && guard < script.size(); ++guard) {
            if (context.loopChosen())
                context.advanceLoop();
            context.count = (context.count + 1) % script.size();
        }
    }
    QRgb labelColour(const PreviewContext& context, int swId) const override
    {
        return LabelColour::ownColour(context, swId);
    }
};

} // namespace

std::unique_ptr<PreviewEffect> makeMarqueeEffect()
{
    return std::make_unique<MarqueeEffect>();
}
