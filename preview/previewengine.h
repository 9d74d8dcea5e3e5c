#pragma once

#include "previewcontext.h"
#include "previewkey.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QRgb>
#include <QTimer>
#include <QVariantList>
#include <functional>
#include <memory>

class PreviewEffect;

// The lighting preview: simulates the keyboard's effects on a picture of its
// keys and gives every key's label colour. One repeating timer drives the
// running effect; the colour rule is that of the shown effect (effectIndex),
// which a user picture can be without anything running.
class PreviewEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int colorChoice READ colorChoice WRITE setColorChoice NOTIFY colorChoiceChanged)
    Q_PROPERTY(int brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(int direction READ direction WRITE setDirection NOTIFY directionChanged)
    Q_PROPERTY(int effectIndex READ effectIndex WRITE setEffectIndex NOTIFY effectIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int loopIndex READ loopIndex NOTIFY loopIndexChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(int runningCode READ runningCode NOTIFY runningChanged)
    Q_PROPERTY(int tickInterval READ tickInterval NOTIFY runningChanged)

public:
    explicit PreviewEngine(QObject* parent = nullptr);
    ~PreviewEngine() override;

    // The picture: builds the row script, the wave pictures and the vortex
    // centre. Every key starts white at full alpha.
    void setKeys(const QList<PreviewKey>& keys, int matrixSlots);
    void setColorSet(const QList<QRgb>& colours); // alpha ignored
    void setColorChoice(int index);               // 0 … 6, else the loop colour
    void setBrightness(int level);                // 0 … 7
    void setSpeed(int value);                     // 0 … 7, 1 fastest
    void setDirection(int wheelIndex);            // 1 right, 2 left (3 like 1, 4 like 2)
    void setEffectIndex(int code);
    void setPicture(int number, const QList<int>& values); // 1 … 5
    void setRandomSource(std::function<double()> uniform01);
    // The milliseconds that pace the ticks; default a monotonic clock.
    void setClock(std::function<qint64()> nowMs);

    Q_INVOKABLE void play(int code);
    Q_INVOKABLE void stop();
    Q_INVOKABLE void tick();
    Q_INVOKABLE void keyDown(int matrix);
    // What the timer does when it expires: the ticks due since it last
    // expired (one per expiry at intervals of a frame or more), then one
    // keyColorsChanged.
    void timerExpired();

    int colorChoice() const { return context.colourChoice; }
    int brightness() const { return context.brightness; }
    int speed() const { return speedValue; }
    int direction() const { return context.direction; }
    int effectIndex() const { return shownCode; }
    int count() const { return context.count; }
    int loopIndex() const { return context.loopIndex; }
    bool running() const { return timer.isActive(); }
    int runningCode() const { return playedCode; }
    int tickInterval() const;
    QList<QRgb> keyColors() const;

    // For the scene: the same with variants.
    // keys: objects or maps with swId, matrix, x, y, width, height.
    Q_INVOKABLE void setKeyList(const QVariantList& keys, int matrixSlots);
    Q_INVOKABLE void setColorList(const QVariantList& rgbTriples); // [[r, g, b], …]
    Q_INVOKABLE void setPictureList(int number, const QVariantList& values);
    Q_INVOKABLE QColor keyColor(int swId) const;
    Q_INVOKABLE int rowOfKey(int swId) const;
    Q_INVOKABLE QVariantList rowScript() const;  // the serpentine slots, -1 at row ends
    Q_INVOKABLE QVariantList rowEntries() const; // per row its slots as three-digit text
    Q_INVOKABLE QVariantList wavePicture(int bands) const;
    Q_INVOKABLE QVariantList colourSetList() const;       // R, G, B of the set's colours
    Q_INVOKABLE QVariantList vortexPath(int which) const; // 0 or 1: its 17 slots
    Q_INVOKABLE QPoint vortexCentre() const;

    // The preview is drawn at most every this many milliseconds; a shorter
    // tick interval runs several ticks per drawing, so an effect keeps its
    // speed (at most maxTicksPerFiring after a stall).
    static constexpr int frameMs = 50;
    static constexpr int maxTicksPerFiring = 8;
    static int intervalFor(int code, int speed);

signals:
    void keyColorsChanged();
    void colorChoiceChanged();
    void brightnessChanged();
    void speedChanged();
    void directionChanged();
    void effectIndexChanged();
    void countChanged();
    void loopIndexChanged();
    void runningChanged();
    // A tick ran the keys' step (effects with one).
    void keyStepRan();
    // An effect's start gave the keys the colours of a picture (three per slot).
    void pictureSent(const QVariantList& picture);

private:
    void advance();
    void restartPace();
    void updateTimerInterval();
    // Emits what changed since `count` and `loopIndex` were as given.
    void announce(int countBefore, int loopBefore);
    PreviewEffect* effect(int code) const;

    PreviewContext context;
    std::vector<std::unique_ptr<PreviewEffect>> effects;  // by code 0x00 … 0x0B
    std::vector<std::unique_ptr<PreviewEffect>> pictures; // user pictures 1 … 5
    QTimer timer;
    QElapsedTimer monotonic;
    std::function<qint64()> clock;
    double dueTicks = 0;
    qint64 lastTickAt = 0;
    int speedValue = 4;
    int shownCode = -1;
    int playedCode = 0;
};
