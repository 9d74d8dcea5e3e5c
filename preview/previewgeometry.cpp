#include "previewgeometry.h"

#include <algorithm>
#include <cmath>

namespace PreviewGeometry {

// Clockwise from the top left along the top row and down, and from the
// bottom right back and up, each ending beside the middle of the keyboard.
const int vortexPathA[vortexPathLength] = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                           9, 27, 43, 59, 74, 73, 57, 41};
const int vortexPathB[vortexPathLength] = {115, 109, 100, 79, 95, 94, 91, 90, 89,
                                           88,  72,  56,  40, 25, 26, 42, 58};
const int vortexCentreSlots[4] = {57, 41, 42, 58};

namespace {

constexpr int swIdBits = 8;
constexpr int swIdMask = 0xFF;
constexpr int fullChannel = 255;

QList<int> sortedCentres(const QList<PreviewKey>& keys, bool alongX)
{
    QList<int> values;
    values.reserve(keys.size());
    for (const PreviewKey& key : keys) {
        const QPoint c = centre(key.cap);
        values << (((alongX ? c.x() : c.y()) << swIdBits) | (key.swId & swIdMask));
    }
    std::sort(values.begin(), values.end());
    return values;
}

// Nearest integer of a non-negative quotient, halves rounded up.
int roundedQuotient(long long sum, long long count)
{
    return int((2 * sum + count) / (2 * count));
}

} // namespace

QPoint centre(const QRect& cap)
{
    return {cap.x() + cap.width() / 2, cap.y() + cap.height() / 2};
}

QList<int> sortedCentresX(const QList<PreviewKey>& keys)
{
    return sortedCentres(keys, true);
}

QList<int> sortedCentresY(const QList<PreviewKey>& keys)
{
    return sortedCentres(keys, false);
}

QString rowText(const QList<int>& rowSlots)
{
    QString text;
    for (int slot : rowSlots)
        text += QString::number(slot).rightJustified(3, '0');
    return text;
}

RowScript buildRowScript(const QList<PreviewKey>& keys)
{
    RowScript script;
    script.rowOfKey.fill(-1, keys.size());
    QList<const PreviewKey*> row;
    auto finishRow = [&] {
        const int number = int(script.rowsFromRight.size());
        std::stable_sort(row.begin(), row.end(), [](const PreviewKey* a, const PreviewKey* b) {
            return a->cap.x() != b->cap.x() ? a->cap.x() < b->cap.x() : a->swId < b->swId;
        });
        QList<int> fromRight;
        for (const PreviewKey* key : row)
            fromRight.prepend(key->matrix);
        if (number % 2 == 0) {
            for (const PreviewKey* key : row)
                script.serpentine << key->matrix;
        } else {
            script.serpentine << fromRight;
        }
        for (const PreviewKey* key : row) {
            if (key->swId >= 0 && key->swId < script.rowOfKey.size())
                script.rowOfKey[key->swId] = number;
        }
        script.rowsFromRight << fromRight;
        script.serpentine << -1;
        row.clear();
    };
    for (int value : sortedCentresY(keys)) {
        const PreviewKey* key = nullptr;
        for (const PreviewKey& candidate : keys) {
            if (candidate.swId == (value & swIdMask))
                key = &candidate;
        }
        if (!key)
            continue;
        if (!row.isEmpty()) {
            const PreviewKey* previous = row.last();
            // A new row starts more than half the previous key's height lower.
            const int drop = centre(key->cap).y() - centre(previous->cap).y();
            if (2 * drop > previous->cap.height())
                finishRow();
        }
        row << key;
    }
    if (!row.isEmpty())
        finishRow();
    script.serpentine << -1;
    return script;
}

void waveColour(double t, int bands, int rgb[3])
{
    double r = 0, g = 0, b = 0;
    if (t <= 1) {
        r = fullChannel * (1 - t);
        g = fullChannel * t;
    } else if (t <= 2) {
        g = fullChannel * (2 - t);
        b = fullChannel * (t - 1);
    } else if (t <= 3) {
        if (bands == 3)
            r = fullChannel * (t - 2);
        else
            g = fullChannel * (t - 2);
        b = fullChannel * (3 - t);
    } else {
        r = fullChannel * (t - 3);
        g = fullChannel * (4 - t);
    }
    rgb[0] = int(std::floor(r));
    rgb[1] = int(std::floor(g));
    rgb[2] = int(std::floor(b));
}

QList<int> wavePicture(const QList<PreviewKey>& keys, int matrixSlots, int bands)
{
    QList<int> picture(3 * std::max(matrixSlots, 0), 0);
    const QList<int> xs = sortedCentresX(keys);
    if (xs.isEmpty())
        return picture;
    const int x0 = xs.first() >> swIdBits;
    const int xEnd = xs.last() >> swIdBits;
    // A picture whose keys share one centre x is all red.
    const int span = std::max(1, xEnd - x0);
    for (const PreviewKey& key : keys) {
        if (key.matrix < 0 || key.matrix >= matrixSlots)
            continue;
        const double t = double((centre(key.cap).x() - x0) * bands) / span;
        int rgb[3];
        waveColour(t, bands, rgb);
        for (int c = 0; c < 3; ++c)
            picture[3 * key.matrix + c] = rgb[c];
    }
    return picture;
}

QPoint vortexCentre(const QList<PreviewKey>& keys)
{
    long long sumX = 0, sumY = 0, found = 0;
    for (int slot : vortexCentreSlots) {
        // The first key created in the slot.
        for (const PreviewKey& key : keys) {
            if (key.matrix == slot) {
                const QPoint c = centre(key.cap);
                sumX += c.x();
                sumY += c.y();
                ++found;
                break;
            }
        }
    }
    if (found == 0)
        return {0, 0};
    return {roundedQuotient(sumX, found), roundedQuotient(sumY, found)};
}

bool onRing(QPoint keyCentre, QPoint ringCentre, int radius)
{
    const double dx = keyCentre.x() - ringCentre.x();
    const double dy = keyCentre.y() - ringCentre.y();
    const double d = std::sqrt(dx * dx + dy * dy);
    return radius >= d && d >= std::max(radius - ringWidth, 0);
}

} // namespace PreviewGeometry
