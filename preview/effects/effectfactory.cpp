/*
 * Maps a lighting effect code to a new preview effect: both wave codes share one effect, with 3 or
 * 4 bands, and the picture codes 0x33 to 0x37 become picture numbers 1 to 5.
 */
#include "effectfactory.h"

std::unique_ptr<PreviewEffect> makeEffect(int code)
{
    using namespace EffectCode;
    switch (code) {
    case staticLight:
        return makeStaticEffect();
    case breathing:
        return makeBreathingEffect();
    case marquee:
        return makeMarqueeEffect();
    case lightOnPress:
        return makeLightOnPressEffect();
    case colourCycle:
        return makeColourCycleEffect();
    case sweep:
        return makeSweepEffect();
    case wave:
        return makeWaveEffect(3);
    case neon:
        return makeNeonEffect();
    case rain:
        return makeRainEffect();
    case ripple:
        return makeRippleEffect();
    case secondWave:
        return makeWaveEffect(4);
    case vortex:
        return makeVortexEffect();
    default:
        if (code >= firstPicture && code <= lastPicture)
            return makePictureEffect(code - firstPicture + 1);
        return nullptr;
    }
}
