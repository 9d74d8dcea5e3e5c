// Two lights run along paths into the middle of the keyboard, then a ring
// grows from there; 45 ticks a cycle.
#include "effectfactory.h"
#include "ringlight.h"

namespace {

class VortexEffect : public PreviewEffect
{
public:
    // Fade per key tick is brightnessAlpha / 7 rounded: at 255 that is 517 / 14 = 36, so a lit key
    // is dark within 8 key ticks.
    static constexpr int fadeDivisor = 7;
    static constexpr int growth = 15;
    static constexpr int ringEnd = 44; // from this count the ring is gone
    static constexpr int cycle = 45;

    void start(PreviewContext& context) override
    {
        context.darkenAll();
        // The ring starts at vortexCentre with radius 0; it stays enabled and only its radius
        // changes.
        ring = Ring{true, context.vortexCentre, 0};
    }
    bool hasKeyStep() const override { return true; }
    void keyStep(PreviewContext& context) override
    {
        context.fadeAll(context.fadeStep(fadeDivisor));
        // While count is within the paths, keys whose matrix equals either path's entry light;
        // afterwards the ring lights instead.
        if (context.count < PreviewGeometry::vortexPathLength) {
            const int a = PreviewGeometry::vortexPathA[context.count];
            const int b = PreviewGeometry::vortexPathB[context.count];
            const QRgb colour = context.chosenOrLoop();
            for (int k = 0; k < context.keys.size(); ++k) {
                const int m = context.keys[k].matrix;
                if (m == a || m == b)
                    context.light(k, colour, context.brightnessAlpha());
            }
        } else {
            lightRings(context, &ring, 1);
        }
    }
    void step(PreviewContext& context) override
    {
        if (ring.enabled) {
            // At count 44 the radius drops back to 0 for the next cycle; between the paths' end
            // and 44 it grows 15 per tick.
            if (context.count >= ringEnd)
                ring.radius = 0;
            else if (context.count >= PreviewGeometry::vortexPathLength)
                ring.radius += growth;
        }
        // count wraps at 45, and advanceLoop is called every tick without checking loopChosen.
        context.count = (context.count + 1) % cycle;
        context.advanceLoop();
    }
    QRgb labelColour(const PreviewContext& context, int swId) const override
    {
        return LabelColour::ownColour(context, swId);
    }

private:
    Ring ring;
};

} // namespace

std::unique_ptr<PreviewEffect> makeVortexEffect()
{
    return std::make_unique<VortexEffect>();
}
