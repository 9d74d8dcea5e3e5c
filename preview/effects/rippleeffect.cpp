// Rings grow from the keys pressed on the real keyboard; three at a time, a
// fourth press takes over the oldest.
#include "effectfactory.h"
#include "ringlight.h"

namespace {

class RippleEffect : public PreviewEffect
{
public:
    static constexpr int fadeDivisor = 10;
    static constexpr int ringCount = 3;
    static constexpr int growth = 15;
    static constexpr int largest = 700;

    void start(PreviewContext& context) override
    {
        for (Ring& ring : rings)
            ring = Ring();
        next = 0;
        context.darkenAll();
    }
    void keyDown(PreviewContext& context, int swId) override
    {
        rings[next] = Ring{true, context.centres[swId], 0};
        next = (next + 1) % ringCount;
    }
    bool hasKeyStep() const override { return true; }
    void keyStep(PreviewContext& context) override
    {
        context.fadeAll(context.fadeStep(fadeDivisor));
        lightRings(context, rings, ringCount);
    }
    void step(PreviewContext&) override
    {
        for (Ring& ring : rings) {
            if (!ring.enabled)
                continue;
            ring.radius += growth;
            if (ring.radius > largest)
                ring = Ring();
        }
    }
    QRgb labelColour(const PreviewContext& context, int swId) const override
    {
        return LabelColour::ownColour(context, swId);
    }

private:
    Ring rings[ringCount];
    int next = 0; // the ring the next press takes
};

} // namespace

std::unique_ptr<PreviewEffect> makeRippleEffect()
{
    return std::make_unique<RippleEffect>();
}
