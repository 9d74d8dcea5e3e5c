// A key pressed on the real keyboard lights up and fades.
#include "effectfactory.h"

namespace {

// Starts with every key dark; each tick fades all keys, and a key press lights that key again.
class LightOnPressEffect : public PreviewEffect
{
public:
    static constexpr int fadeDivisor = 30;

    void start(PreviewContext& context) override { context.darkenAll(); }
    bool hasKeyStep() const override { return true; }
    void keyStep(PreviewContext& context) override
    {
        // The fade amount is what fadeStep derives from fadeDivisor 30.
        context.fadeAll(context.fadeStep(fadeDivisor));
    }
    void keyDown(PreviewContext& context, int swId) override
    {
        const int alpha = context.pressAlpha();
        // Lit at pressAlpha with the colour takeColour returns, then dimmed by later keyStep
        // calls.
        context.light(swId, context.takeColour(), alpha);
    }
    QRgb labelColour(const PreviewContext& context, int swId) const override
    {
        return LabelColour::ownColour(context, swId);
    }
};

} // namespace

std::unique_ptr<PreviewEffect> makeLightOnPressEffect()
{
    return std::make_unique<LightOnPressEffect>();
}
