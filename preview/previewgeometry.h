#pragma once

#include "previewkey.h"

#include <QList>
#include <QPoint>

// The shapes the effects follow, computed once from the keyboard picture.
namespace PreviewGeometry {

// A key's centre: left edge plus half its width, top edge plus half its
// height, both halves rounded down.
QPoint centre(const QRect& cap);

// (centre x << 8) | swId, or the same with centre y, for every key, ascending.
// The low byte keeps the values distinct (at most 256 keys).
QList<int> sortedCentresX(const QList<PreviewKey>& keys);
QList<int> sortedCentresY(const QList<PreviewKey>& keys);

// The rows of the picture, found by walking the keys in ascending centre y.
struct RowScript
{
    // Matrix rowSlots row by row, even rows by ascending left edge, odd rows by
    // descending left edge; -1 after every row and once more at the end.
    QList<int> serpentine;
    // Per row: its rowSlots by descending left edge.
    QList<QList<int>> rowsFromRight;
    // Per swId: the key's row number.
    QList<int> rowOfKey;
};
RowScript buildRowScript(const QList<PreviewKey>& keys);

// The row script's row as text: every slot as three digits.
QString rowText(const QList<int>& rowSlots);

// The wave picture: three values (R, G, B) per matrix slot, the hues spread
// across the keys' centre x range in `bands` bands (3 or 4). Slots without a
// key are 0.
QList<int> wavePicture(const QList<PreviewKey>& keys, int matrixSlots, int bands);

// The colour at t (0 … bands) of the wave with `bands` bands, each channel
// rounded down.
void waveColour(double t, int bands, int rgb[3]);

// The vortex: two paths of matrix rowSlots that run into the middle of the
// keyboard, and the centre of its ring: the mean of the centres of the keys
// in the four middle rowSlots, each coordinate to the nearest integer.
constexpr int vortexPathLength = 17;
extern const int vortexPathA[vortexPathLength];
extern const int vortexPathB[vortexPathLength];
extern const int vortexCentreSlots[4];
QPoint vortexCentre(const QList<PreviewKey>& keys);

// A ring of width 15 and outer radius `radius` around `centre` holds a key
// whose centre's distance d satisfies radius >= d >= max(radius - 15, 0).
constexpr int ringWidth = 15;
bool onRing(QPoint keyCentre, QPoint ringCentre, int radius);

} // namespace PreviewGeometry
