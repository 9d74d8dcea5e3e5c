// The effects that light every key alike: static, breathing and neon.
#include "effectfactory.h"

namespace {

class StaticEffect : public PreviewEffect
{
public:
    // With LOOP all keys take the next colour of the set together.
    void step(PreviewContext& context) override
    {
        if (context.loopChosen())
            context.advanceLoop();
    }
    QRgb labelColour(const PreviewContext& context, int) const override
    {
        return LabelColour::withAlpha(context.chosenOrLoop(), context.brightnessAlpha());
    }
};

class BreathingEffect : public PreviewEffect
{
public:
    static constexpr int cycle = 102;
    static constexpr int peak = 51;
    static constexpr int alphaPerCount = 5;

    void step(PreviewContext& context) override
    {
        context.count = (context.count + 1) % cycle;
        if (context.count == 0 && context.loopChosen())
            context.advanceLoop();
    }
    // Up for 51 ticks, down for 51: count x 5 x level / 7, rounded down.
    QRgb labelColour(const PreviewContext& context, int) const override
    {
        const int rise = context.count < peak ? context.count : cycle - context.count;
        const int alpha = rise * alphaPerCount * context.brightness / PreviewContext::maxLevel;
        return LabelColour::withAlpha(context.chosenOrLoop(), alpha);
    }
};

class NeonEffect : public PreviewEffect
{
public:
    static constexpr int cycle = 255;
    static constexpr int third = 85;

    void step(PreviewContext& context) override { context.count = (context.count + 1) % cycle; }
    // Blue to red, red to green, green to blue... one hue circle in 255 ticks.
    QRgb labelColour(const PreviewContext& context, int) const override
    {
        const int c = context.count;
        QRgb colour;
        if (c < third)
            colour = qRgb((third - c) * 3, 0, c * 3);
        else if (c < 2 * third)
            colour = qRgb(0, (c - third) * 3, (2 * third - c) * 3);
        else
            colour = qRgb((c - 2 * third) * 3, (3 * third - c) * 3, 0);
        return LabelColour::withAlpha(colour, context.brightnessAlpha());
    }
};

} // namespace

std::unique_ptr<PreviewEffect> makeStaticEffect()
{
    return std::make_unique<StaticEffect>();
}

std::unique_ptr<PreviewEffect> makeBreathingEffect()
{
    return std::make_unique<BreathingEffect>();
}

std::unique_ptr<PreviewEffect> makeNeonEffect()
{
    return std::make_unique<NeonEffect>();
}
