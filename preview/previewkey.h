#pragma once

#include <QRect>

// One key of the preview's keyboard picture.
struct PreviewKey
{
    int swId;   // creation index in the picture, 0 … n-1
    int matrix; // matrix slot, 0 … matrixSlots-1 (-1: none)
    QRect cap;  // the key's cap picture in picture coordinates
};
