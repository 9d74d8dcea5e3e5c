#pragma once

#include "previewgeometry.h"
#include "previewkey.h"

#include <QList>
#include <QPoint>
#include <QRgb>
#include <functional>

// What every effect reads and changes: the picture's keys and shapes, the
// user's choices, the counters and each key's own colour and alpha.
// Owned by the engine; the effects hold no pointer to it.
struct PreviewContext
{
    struct KeyLight
    {
        int r = 255, g = 255, b = 255, a = 255; // each 0 … 255
    };

    static constexpr int colourCount = 7;
    static constexpr int maxLevel = 7;

    // The picture.
    QList<PreviewKey> keys; // by swId
    QList<QPoint> centres;  // by swId
    QList<int> keyInSlot;   // by matrix slot: the first key's swId, or -1
    int matrixSlots = 0;
    PreviewGeometry::RowScript rows;
    QList<int> wave3, wave4; // three values per slot
    QPoint vortexCentre;

    // The user's choices.
    QList<QRgb> colourSet;
    int colourChoice = 0; // 0 … 6 a colour of the set, anything else the loop colour
    int brightness = maxLevel;
    int direction = 1;
    QList<QList<int>> pictures = QList<QList<int>>(5); // four values per slot
    std::function<double()> uniform01;
    // Told of every picture the keys take (takePicture).
    std::function<void(const QList<int>&)> pictureTaken;

    // The running state.
    QList<KeyLight> lights; // by swId
    int count = 0;
    int loopIndex = 0;

    bool loopChosen() const { return colourChoice < 0 || colourChoice >= colourCount; }
    QRgb colourAt(int index) const;
    QRgb chosenColour() const;
    // The loop colour with LOOP chosen, else the chosen colour.
    QRgb chosenOrLoop() const;
    void advanceLoop() { loopIndex = (loopIndex + 1) % colourCount; }
    // With LOOP the loop colour, and the loop moves on; else the chosen colour.
    QRgb takeColour();

    // The label alpha of a brightness level: 0, else 45 + 210 x level / 7
    // rounded down (75, 105, … 255).
    int brightnessAlpha() const;
    // A pressed key's alpha: 255 x level / 7, halves rounded up.
    int pressAlpha() const;
    // brightnessAlpha() / divisor, halves rounded up: the fading step.
    int fadeStep(int divisor) const;

    int swIdInSlot(int slot) const;
    void light(int swId, QRgb colour, int alpha);
    void darkenAll();
    void fadeAll(int step);
    // Every key takes R, G, B from three values per slot (missing: 0);
    // keys without a slot keep theirs.
    void takePicture(const QList<int>& picture);
};
