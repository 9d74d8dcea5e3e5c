#pragma once

#include "previewcontext.h"

#include <QRgb>

// One effect of the preview: what starting it does, what one tick does to
// every key (the key step) and then to the effect's own state (the step),
// how it answers a key pressed on the real keyboard, and the colour of a
// key's label while it is the shown effect.
class PreviewEffect
{
public:
    virtual ~PreviewEffect() = default;

    // After the engine has set `count` and `loopIndex` to 0.
    virtual void start(PreviewContext&) {}
    virtual bool hasKeyStep() const { return false; }
    virtual void keyStep(PreviewContext&) {}
    virtual void step(PreviewContext&) {}
    // A key-down of the key `swId` (a key of the picture).
    virtual void keyDown(PreviewContext&, int /*swId*/) {}
    // qRgba of the label; alpha 0 is unlit.
    virtual QRgb labelColour(const PreviewContext& context, int swId) const = 0;
};

// The colour rules several effects share.
namespace LabelColour {
// The key's own colour and alpha.
QRgb ownColour(const PreviewContext& context, int swId);
// The key's own colour at the brightness alpha.
QRgb ownColourAtBrightness(const PreviewContext& context, int swId);
// `colour` (alpha ignored) with `alpha`, every part limited to 0 … 255.
QRgb withAlpha(QRgb colour, int alpha);
} // namespace LabelColour
