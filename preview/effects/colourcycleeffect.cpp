// Every key fades through the seven colours of the set in 35 ticks, each key
// one colour ahead of the key created before it.
#include "effectfactory.h"

namespace {

class ColourCycleEffect : public PreviewEffect
{
public:
    static constexpr int ticksPerColour = 5;
    static constexpr int cycle = ticksPerColour * PreviewContext::colourCount;

    // The set as it is now; key i starts in colour i mod 7.
    void start(PreviewContext& context) override
    {
        colours = context.colourSet;
        QList<int> picture(3 * std::max(context.matrixSlots, 0), 0);
        for (int k = 0; k < context.keys.size(); ++k) {
            const int m = context.keys[k].matrix;
            if (m < 0 || m >= context.matrixSlots)
                continue;
            const QRgb c = colourAt(k % PreviewContext::colourCount);
            picture[3 * m] = qRed(c);
            picture[3 * m + 1] = qGreen(c);
            picture[3 * m + 2] = qBlue(c);
        }
        context.takePicture(picture);
    }
    bool hasKeyStep() const override { return true; }
    // Between colour cur and the next, d fifths of the way, rounded down.
    void keyStep(PreviewContext& context) override
    {
        const int n = PreviewContext::colourCount;
        const int d = context.count % ticksPerColour;
        for (int k = 0; k < context.lights.size(); ++k) {
            const int cur = ((k % n) + context.count / ticksPerColour) % n;
            const QRgb from = colourAt(cur);
            const QRgb to = colourAt((cur + 1) % n);
            auto mix = [&](int a, int b) {
                return (a * (ticksPerColour - d) + b * d) / ticksPerColour;
            };
            PreviewContext::KeyLight& key = context.lights[k];
            key.r = mix(qRed(from), qRed(to));
            key.g = mix(qGreen(from), qGreen(to));
            key.b = mix(qBlue(from), qBlue(to));
        }
    }
    void step(PreviewContext& context) override { context.count = (context.count + 1) % cycle; }
    QRgb labelColour(const PreviewContext& context, int swId) const override
    {
        return LabelColour::ownColourAtBrightness(context, swId);
    }

private:
    QRgb colourAt(int i) const { return i < colours.size() ? colours[i] : qRgb(0, 0, 0); }

    QList<QRgb> colours; // the set when the effect started
};

} // namespace

std::unique_ptr<PreviewEffect> makeColourCycleEffect()
{
    return std::make_unique<ColourCycleEffect>();
}
