// A small keyboard picture for the lighting preview's tests: nine keys in three
// rows, created in an order that differs from the rows' order, in matrix slots
// that lie on both inward paths of the vortex and around its centre.
//
//   row 0 (centre y 20):  Q  W  E  R        R sits 6 pixels lower (centre y 26)
//   row 1 (centre y 60):  A     S  D        A sits 3 pixels lower (centre y 63)
//   row 2 (centre y 100): Z        X
//
// Key  swId  slot  cap (x, y, w, h)    centre
//  S    0     42   (65, 40, 30, 40)    (80, 60)
//  Q    1      0   (5, 0, 30, 40)      (20, 20)
//  X    2     58   (95, 80, 90, 40)    (140, 100)
//  E    3    115   (65, 0, 30, 40)     (80, 20)
//  A    4     41   (5, 43, 60, 40)     (35, 63)
//  W    5      1   (35, 0, 31, 40)     (50, 20)   odd width: centre x = 35 + 15
//  Z    6     57   (5, 80, 90, 40)     (50, 100)
//  R    7      2   (95, 6, 30, 41)     (110, 26)  odd height: centre y = 6 + 20
//  D    8    109   (95, 40, 60, 40)    (125, 60)
//
// Centre x runs from 20 to 140, so every key's place across the keyboard is a
// multiple of 1/8 of the width and the wave colours need no rounding guesses.
#pragma once

#include "previewkey.h"

#include <QList>
#include <QRgb>
#include <QStringList>

namespace previewfixture {

enum Key
{
    S = 0,
    Q,
    X,
    E,
    A,
    W,
    Z,
    R,
    D,
    KeyCount
};

const QStringList KeyNames{"S", "Q", "X", "E", "A", "W", "Z", "R", "D"};

// Matrix slots of the keys.
constexpr int SlotQ = 0;
constexpr int SlotW = 1;
constexpr int SlotR = 2;
constexpr int SlotA = 41;
constexpr int SlotS = 42;
constexpr int SlotZ = 57;
constexpr int SlotX = 58;
constexpr int SlotD = 109;
constexpr int SlotE = 115;
constexpr int MatrixSlots = 128;

inline QList<PreviewKey> keys()
{
    return {
        {S, SlotS, QRect(65, 40, 30, 40)}, {Q, SlotQ, QRect(5, 0, 30, 40)},
        {X, SlotX, QRect(95, 80, 90, 40)}, {E, SlotE, QRect(65, 0, 30, 40)},
        {A, SlotA, QRect(5, 43, 60, 40)},  {W, SlotW, QRect(35, 0, 31, 40)},
        {Z, SlotZ, QRect(5, 80, 90, 40)},  {R, SlotR, QRect(95, 6, 30, 41)},
        {D, SlotD, QRect(95, 40, 60, 40)},
    };
}

// The seven colours of the colour strip. Each is given to the engine with a
// stray alpha, which it must ignore.
const QRgb C0 = qRgb(250, 0, 0);
const QRgb C1 = qRgb(0, 200, 0);
const QRgb C2 = qRgb(0, 0, 150);
const QRgb C3 = qRgb(255, 128, 0);
const QRgb C4 = qRgb(0, 128, 255);
const QRgb C5 = qRgb(128, 0, 128);
const QRgb C6 = qRgb(255, 255, 255);

inline QList<QRgb> colourSet()
{
    QList<QRgb> set;
    int strayAlpha = 0x10;
    for (QRgb c : {C0, C1, C2, C3, C4, C5, C6}) {
        set.append(qRgba(qRed(c), qGreen(c), qBlue(c), strayAlpha));
        strayAlpha += 0x20;
    }
    return set;
}

// Colour choices: a strip entry, or the loop colour.
constexpr int Loop = 7;

} // namespace previewfixture
