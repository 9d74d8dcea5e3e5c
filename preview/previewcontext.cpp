/*
 * Shared state the effects read and write: the chosen or loop colour, alphas derived from
 * brightness, slot-to-key lookup and each key's light. Reads out of range fall back to black or
 * -1, and writes to a key out of range are ignored.
 */
#include "previewcontext.h"

QRgb PreviewContext::colourAt(int index) const
{
    return index >= 0 && index < colourSet.size() ? colourSet[index] : qRgb(0, 0, 0);
}

QRgb PreviewContext::chosenColour() const
{
    // Wraps any choice, negative ones too: with 7 colours, -1 picks index 6.
    return colourAt(((colourChoice % colourCount) + colourCount) % colourCount);
}

QRgb PreviewContext::chosenOrLoop() const
{
    return loopChosen() ? colourAt(loopIndex) : chosenColour();
}

QRgb PreviewContext::takeColour()
{
    if (!loopChosen())
        return chosenColour();
    // Returns the current loop colour and then advances, so consecutive calls walk the set.
    const QRgb colour = colourAt(loopIndex);
    advanceLoop();
    return colour;
}

int PreviewContext::brightnessAlpha() const
{
    // Lit keys never drop below 45 and reach 255 at maxLevel.
    return brightness <= 0 ? 0 : 45 + 210 * brightness / maxLevel;
}

int PreviewContext::pressAlpha() const
{
    // 255 x level / 7 to the nearest integer, halves up.
    return (2 * 255 * brightness + maxLevel) / (2 * maxLevel);
}

int PreviewContext::fadeStep(int divisor) const
{
    // brightnessAlpha / divisor rounded to the nearest integer: 255 with divisor 10 gives 520 / 20
    // = 26.
    return (2 * brightnessAlpha() + divisor) / (2 * divisor);
}

int PreviewContext::swIdInSlot(int slot) const
{
    return slot >= 0 && slot < keyInSlot.size() ? keyInSlot[slot] : -1;
}

void PreviewContext::light(int swId, QRgb colour, int alpha)
{
    if (swId < 0 || swId >= lights.size())
        return;
    lights[swId] = {qRed(colour), qGreen(colour), qBlue(colour), alpha};
}

void PreviewContext::darkenAll()
{
    for (KeyLight& key : lights)
        key.a = 0;
}

void PreviewContext::fadeAll(int step)
{
    for (KeyLight& key : lights)
        key.a = key.a > step ? key.a - step : 0;
}

void PreviewContext::takePicture(const QList<int>& picture)
{
    for (int k = 0; k < keys.size() && k < lights.size(); ++k) {
        // Three values per slot here, unlike the four PictureEffect reads; the keys' alpha is left
        // as it was.
        const int at = 3 * keys[k].matrix;
        if (at < 0)
            continue;
        auto value = [&](int i) {
            return i < picture.size() ? picture[i] : 0;
        };
        lights[k].r = value(at);
        lights[k].g = value(at + 1);
        lights[k].b = value(at + 2);
    }
    if (pictureTaken)
        pictureTaken(picture);
}
