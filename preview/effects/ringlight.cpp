/*
 * Lights each key whose centre lies on an enabled ring, at brightness alpha; a key on two rings is
 * lit twice, using two loop colours.
 */
#include "ringlight.h"

void lightRings(PreviewContext& context, const Ring* rings, int ringCount)
{
    const int alpha = context.brightnessAlpha();
    for (int k = 0; k < context.centres.size(); ++k) {
        for (int c = 0; c < ringCount; ++c) {
            const Ring& ring = rings[c];
            if (ring.enabled &&
                PreviewGeometry::onRing(context.centres[k], ring.centre, ring.radius))
                context.light(k, context.takeColour(), alpha);
        }
    }
}
