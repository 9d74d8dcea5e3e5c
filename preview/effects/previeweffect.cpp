/*
 * Shared label-colour rules: each helper builds a qRgba from a key's stored light or a given
 * colour, limiting every channel to 0 … 255, so 300 becomes 255 and -20 becomes 0.
 */
#include "previeweffect.h"

#include <algorithm>

namespace LabelColour {

namespace {
int channel(int value)
{
    return std::clamp(value, 0, 255);
}
} // namespace

QRgb ownColour(const PreviewContext& context, int swId)
{
    const PreviewContext::KeyLight& key = context.lights[swId];
    return qRgba(channel(key.r), channel(key.g), channel(key.b), channel(key.a));
}

QRgb ownColourAtBrightness(const PreviewContext& context, int swId)
{
    const PreviewContext::KeyLight& key = context.lights[swId];
    // The key's stored alpha is ignored here.
    return qRgba(channel(key.r), channel(key.g), channel(key.b),
                 channel(context.brightnessAlpha()));
}

QRgb withAlpha(QRgb colour, int alpha)
{
    return qRgba(qRed(colour), qGreen(colour), qBlue(colour), channel(alpha));
}

} // namespace LabelColour
