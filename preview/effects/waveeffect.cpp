// The wave picture's hues rotate, 16 steps a tick, one way or the other.
#include "effectfactory.h"

#include <algorithm>

namespace {

class WaveEffect : public PreviewEffect
{
public:
    static constexpr int hueStep = 16;

    explicit WaveEffect(int bands) : bands(bands) {}

    void start(PreviewContext& context) override
    {
        context.takePicture(bands == 3 ? context.wave3 : context.wave4);
    }
    bool hasKeyStep() const override { return true; }
    // Towards the right red gives to blue, green to red, blue to green;
    // towards the left (directions 2 and 4) red to green, green to blue,
    // blue to red.
    void keyStep(PreviewContext& context) override
    {
        const bool towardsLeft = context.direction == 2 || context.direction == 4;
        for (PreviewContext::KeyLight& key : context.lights) {
            int r = key.r, g = key.g, b = key.b;
            if (towardsLeft) {
                if (r == 255 || (r && g))
                    shift(r, g);
                else if (g == 255 || (g && b))
                    shift(g, b);
                else
                    shift(b, r);
            } else {
                if (r == 255 || (r && b))
                    shift(r, b);
                else if (g == 255 || (g && r))
                    shift(g, r);
                else
                    shift(b, g);
            }
            key.r = std::clamp(r, 0, 255);
            key.g = std::clamp(g, 0, 255);
            key.b = std::clamp(b, 0, 255);
        }
    }
    QRgb labelColour(const PreviewContext& context, int swId) const override
    {
        return LabelColour::ownColourAtBrightness(context, swId);
    }

private:
    static void shift(int& from, int& to)
    {
        from -= hueStep;
        to += hueStep;
    }

    int bands;
};

} // namespace

std::unique_ptr<PreviewEffect> makeWaveEffect(int bands)
{
    return std::make_unique<WaveEffect>(bands);
}
