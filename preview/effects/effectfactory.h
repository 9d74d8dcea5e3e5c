#pragma once

#include "previeweffect.h"

#include <memory>

// The effect codes of the keyboard's lighting and the preview's effect for
// each. User pictures are shown, not run: their code runs the static timer.
namespace EffectCode {
constexpr int staticLight = 0x00;
constexpr int breathing = 0x01;
constexpr int marquee = 0x02;
constexpr int lightOnPress = 0x03;
constexpr int colourCycle = 0x04;
constexpr int sweep = 0x05;
constexpr int wave = 0x06;
constexpr int neon = 0x07;
constexpr int rain = 0x08;
constexpr int ripple = 0x09;
constexpr int secondWave = 0x0A;
constexpr int vortex = 0x0B;
constexpr int lastEffect = vortex;
constexpr int firstPicture = 0x33;
constexpr int lastPicture = 0x37;
} // namespace EffectCode

std::unique_ptr<PreviewEffect> makeStaticEffect();
std::unique_ptr<PreviewEffect> makeBreathingEffect();
std::unique_ptr<PreviewEffect> makeMarqueeEffect();
std::unique_ptr<PreviewEffect> makeLightOnPressEffect();
std::unique_ptr<PreviewEffect> makeColourCycleEffect();
std::unique_ptr<PreviewEffect> makeSweepEffect();
std::unique_ptr<PreviewEffect> makeWaveEffect(int bands);
std::unique_ptr<PreviewEffect> makeNeonEffect();
std::unique_ptr<PreviewEffect> makeRainEffect();
std::unique_ptr<PreviewEffect> makeRippleEffect();
std::unique_ptr<PreviewEffect> makeVortexEffect();
// The colour rule of user picture `number` (1 … 5).
std::unique_ptr<PreviewEffect> makePictureEffect(int number);

// The effect of `code` (0x00 … 0x0B, 0x33 … 0x37), or nullptr for a code
// that shows every key dark.
std::unique_ptr<PreviewEffect> makeEffect(int code);
