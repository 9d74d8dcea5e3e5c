// A random key lights each tick and fades slowly.
#include "effectfactory.h"

#include <cmath>

namespace {

class RainEffect : public PreviewEffect
{
public:
    // Each key tick lowers every alpha by brightnessAlpha / 60, rounded: at 255 that is (510 + 60)
    // / 120 = 4, so a fully lit key goes dark in 64 key ticks.
    static constexpr int fadeDivisor = 60;

    // Starting with every key dark means only keys lit by this effect show.
    void start(PreviewContext& context) override { context.darkenAll(); }
    bool hasKeyStep() const override { return true; }
    void keyStep(PreviewContext& context) override
    {
        context.fadeAll(context.fadeStep(fadeDivisor));
    }
    // Index floor(random x (n - 1)): the last-created key is never chosen.
    void step(PreviewContext& context) override
    {
        const int n = int(context.keys.size());
        // With one key or none, or no random source set, nothing lights.
        if (n <= 1 || !context.uniform01)
            return;
        const int k = int(std::floor(context.uniform01() * (n - 1)));
        // A random value outside 0 … 1 could give an index out of range; such a tick lights
        // nothing.
        if (k < 0 || k >= n)
            return;
        const int alpha = context.brightnessAlpha();
        // Under LOOP takeColour advances the loop, so successive drops take successive colours.
        context.light(k, context.takeColour(), alpha);
    }
    QRgb labelColour(const PreviewContext& context, int swId) const override
    {
        return LabelColour::ownColour(context, swId);
    }
};

} // namespace

std::unique_ptr<PreviewEffect> makeRainEffect()
{
    return std::make_unique<RainEffect>();
}
