#include "previewengine.h"

#include "effects/effectfactory.h"
#include "previewgeometry.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr int speedSteps = 7;

// Tick intervals in milliseconds by effect code, for the speed values 1 … 7.
constexpr int tickTable[EffectCode::lastEffect + 1][speedSteps] = {
    {600, 900, 1200, 1500, 1800, 2100, 2400}, // static
    {16, 48, 64, 96, 112, 144, 160},          // breathing
    {10, 15, 20, 25, 30, 35, 40},             // marquee
    {22, 66, 88, 132, 154, 198, 220},         // light on press
    {15, 30, 45, 60, 75, 90, 105},            // colour cycle
    {10, 20, 25, 35, 40, 50, 55},             // sweep
    {7, 21, 28, 42, 49, 63, 70},              // wave
    {15, 20, 25, 30, 35, 40, 45},             // neon
    {30, 40, 50, 60, 70, 80, 90},             // rain
    {10, 20, 25, 35, 40, 50, 55},             // ripple
    {7, 21, 28, 42, 49, 63, 70},              // second wave
    {10, 15, 20, 25, 30, 35, 40},             // vortex
};

constexpr int pictureCount = 5;

// Codes with an effect of their own run it; every other code runs the
// static effect's timer.
int codeToRun(int code)
{
    return code >= EffectCode::breathing && code <= EffectCode::lastEffect
               ? code
               : EffectCode::staticLight;
}

std::function<double()> realRandom()
{
    auto generator = std::make_shared<std::mt19937>(std::random_device{}());
    return [generator] {
        return std::uniform_real_distribution<double>(0.0, 1.0)(*generator);
    };
}

int toInt(const QVariant& value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : 0;
}

} // namespace

PreviewEngine::PreviewEngine(QObject* parent) : QObject(parent)
{
    for (int code = 0; code <= EffectCode::lastEffect; ++code)
        effects.push_back(makeEffect(code));
    for (int number = 1; number <= pictureCount; ++number)
        pictures.push_back(makePictureEffect(number));
    context.uniform01 = realRandom();
    context.pictureTaken = [this](const QList<int>& picture) {
        if (receivers(SIGNAL(pictureSent(QVariantList))) == 0)
            return;
        QVariantList list;
        list.reserve(picture.size());
        for (int v : picture)
            list << v;
        emit pictureSent(list);
    };
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &PreviewEngine::timerExpired);
    monotonic.start();
    clock = [this] {
        return monotonic.elapsed();
    };
}

PreviewEngine::~PreviewEngine() = default;

void PreviewEngine::setKeys(const QList<PreviewKey>& keys, int matrixSlots)
{
    context.keys = keys;
    context.matrixSlots = std::max(matrixSlots, 0);
    context.centres.clear();
    for (const PreviewKey& key : keys)
        context.centres << PreviewGeometry::centre(key.cap);
    context.keyInSlot = QList<int>(context.matrixSlots, -1);
    for (const PreviewKey& key : keys) {
        if (key.matrix >= 0 && key.matrix < context.matrixSlots &&
            context.keyInSlot[key.matrix] < 0)
            context.keyInSlot[key.matrix] = key.swId;
    }
    context.rows = PreviewGeometry::buildRowScript(keys);
    context.wave3 = PreviewGeometry::wavePicture(keys, context.matrixSlots, 3);
    context.wave4 = PreviewGeometry::wavePicture(keys, context.matrixSlots, 4);
    context.vortexCentre = PreviewGeometry::vortexCentre(keys);
    context.lights = QList<PreviewContext::KeyLight>(keys.size());
    emit keyColorsChanged();
}

void PreviewEngine::setColorSet(const QList<QRgb>& colours)
{
    QList<QRgb> opaque;
    for (QRgb c : colours)
        opaque << qRgb(qRed(c), qGreen(c), qBlue(c));
    if (opaque == context.colourSet)
        return;
    context.colourSet = opaque;
    emit keyColorsChanged();
}

void PreviewEngine::setColorChoice(int index)
{
    if (index == context.colourChoice)
        return;
    context.colourChoice = index;
    emit colorChoiceChanged();
    emit keyColorsChanged();
}

void PreviewEngine::setBrightness(int level)
{
    level = std::clamp(level, 0, PreviewContext::maxLevel);
    if (level == context.brightness)
        return;
    context.brightness = level;
    emit brightnessChanged();
    emit keyColorsChanged();
}

void PreviewEngine::setSpeed(int value)
{
    value = std::clamp(value, 0, speedSteps);
    if (value == speedValue)
        return;
    speedValue = value;
    // The running timer takes the new interval; ticks count from now.
    updateTimerInterval();
    restartPace();
    emit speedChanged();
    emit runningChanged();
}

void PreviewEngine::setDirection(int wheelIndex)
{
    if (wheelIndex == context.direction)
        return;
    context.direction = wheelIndex;
    emit directionChanged();
}

void PreviewEngine::setEffectIndex(int code)
{
    if (code == shownCode)
        return;
    shownCode = code;
    emit effectIndexChanged();
    emit keyColorsChanged();
}

void PreviewEngine::setPicture(int number, const QList<int>& values)
{
    if (number < 1 || number > pictureCount)
        return;
    context.pictures[number - 1] = values;
    if (shownCode == EffectCode::firstPicture + number - 1)
        emit keyColorsChanged();
}

void PreviewEngine::setRandomSource(std::function<double()> uniform01)
{
    context.uniform01 = uniform01 ? std::move(uniform01) : realRandom();
}

void PreviewEngine::setClock(std::function<qint64()> nowMs)
{
    if (nowMs) {
        clock = std::move(nowMs);
    } else {
        clock = [this] {
            return monotonic.elapsed();
        };
    }
    restartPace();
}

void PreviewEngine::play(int code)
{
    timer.stop();
    const int countBefore = context.count;
    const int loopBefore = context.loopIndex;
    playedCode = codeToRun(code);
    context.count = 0;
    context.loopIndex = 0;
    effects[playedCode]->start(context);
    updateTimerInterval();
    restartPace();
    timer.start();
    emit runningChanged();
    announce(countBefore, loopBefore);
}

void PreviewEngine::stop()
{
    if (!timer.isActive())
        return;
    timer.stop();
    emit runningChanged();
}

void PreviewEngine::tick()
{
    const int countBefore = context.count;
    const int loopBefore = context.loopIndex;
    advance();
    announce(countBefore, loopBefore);
}

// The last played effect answers, also while its timer is stopped; a
// hidden page has played the static effect, which does not react.
void PreviewEngine::keyDown(int matrix)
{
    const int swId = context.swIdInSlot(matrix);
    if (swId < 0 || swId >= context.lights.size())
        return;
    const int countBefore = context.count;
    const int loopBefore = context.loopIndex;
    effects[playedCode]->keyDown(context, swId);
    announce(countBefore, loopBefore);
}

int PreviewEngine::intervalFor(int code, int speed)
{
    if (speed <= 0)
        return 0;
    return tickTable[codeToRun(code)][std::min(speed, speedSteps) - 1];
}

int PreviewEngine::tickInterval() const
{
    return intervalFor(playedCode, speedValue);
}

QList<QRgb> PreviewEngine::keyColors() const
{
    QList<QRgb> colours(context.keys.size(), qRgba(0, 0, 0, 0));
    const PreviewEffect* shown = effect(shownCode);
    if (!shown)
        return colours;
    for (int k = 0; k < colours.size(); ++k)
        colours[k] = shown->labelColour(context, k);
    return colours;
}

PreviewEffect* PreviewEngine::effect(int code) const
{
    if (code >= 0 && code <= EffectCode::lastEffect)
        return effects[code].get();
    if (code >= EffectCode::firstPicture && code <= EffectCode::lastPicture)
        return pictures[code - EffectCode::firstPicture].get();
    return nullptr;
}

void PreviewEngine::advance()
{
    PreviewEffect& running = *effects[playedCode];
    if (running.hasKeyStep()) {
        emit keyStepRan();
        running.keyStep(context);
    }
    running.step(context);
}

void PreviewEngine::announce(int countBefore, int loopBefore)
{
    if (context.count != countBefore)
        emit countChanged();
    if (context.loopIndex != loopBefore)
        emit loopIndexChanged();
    emit keyColorsChanged();
}

void PreviewEngine::restartPace()
{
    dueTicks = 0;
    lastTickAt = clock();
}

void PreviewEngine::updateTimerInterval()
{
    timer.setInterval(std::max(tickInterval(), frameMs));
}

// The ticks due since the last firing at the current interval, then one
// announcement. Every firing moves the pace's start, so a later change to
// a short interval owes nothing from the time before it.
void PreviewEngine::timerExpired()
{
    int ticks = 1;
    const int interval = tickInterval();
    const qint64 now = clock();
    if (interval > 0 && interval < frameMs) {
        dueTicks += double(now - lastTickAt) / interval;
        ticks = std::min(int(std::floor(dueTicks)), maxTicksPerFiring);
        dueTicks = std::min(dueTicks - ticks, 1.0);
    }
    lastTickAt = now;
    if (ticks <= 0)
        return;
    const int countBefore = context.count;
    const int loopBefore = context.loopIndex;
    for (int i = 0; i < ticks; ++i)
        advance();
    announce(countBefore, loopBefore);
}

void PreviewEngine::setKeyList(const QVariantList& keys, int matrixSlots)
{
    QList<PreviewKey> list;
    for (const QVariant& entry : keys) {
        const QVariantMap map = entry.toMap();
        QObject* object = entry.value<QObject*>();
        auto field = [&](const char* name) {
            return toInt(object ? object->property(name) : map.value(name));
        };
        list << PreviewKey{field("swId"), field("matrix"),
                           QRect(field("x"), field("y"), field("width"), field("height"))};
    }
    setKeys(list, matrixSlots);
}

void PreviewEngine::setColorList(const QVariantList& rgbTriples)
{
    QList<QRgb> colours;
    for (const QVariant& entry : rgbTriples) {
        const QVariantList rgb = entry.toList();
        colours << qRgb(toInt(rgb.value(0)), toInt(rgb.value(1)), toInt(rgb.value(2)));
    }
    setColorSet(colours);
}

void PreviewEngine::setPictureList(int number, const QVariantList& values)
{
    QList<int> picture;
    picture.reserve(values.size());
    for (const QVariant& v : values)
        picture << toInt(v);
    setPicture(number, picture);
}

QColor PreviewEngine::keyColor(int swId) const
{
    const PreviewEffect* shown = effect(shownCode);
    if (!shown || swId < 0 || swId >= context.keys.size())
        return QColor(0, 0, 0, 0);
    return QColor::fromRgba(shown->labelColour(context, swId));
}

int PreviewEngine::rowOfKey(int swId) const
{
    return swId >= 0 && swId < context.rows.rowOfKey.size() ? context.rows.rowOfKey[swId] : -1;
}

QVariantList PreviewEngine::rowScript() const
{
    QVariantList list;
    for (int slot : context.rows.serpentine)
        list << slot;
    return list;
}

QVariantList PreviewEngine::rowEntries() const
{
    QVariantList list;
    for (const QList<int>& row : context.rows.rowsFromRight)
        list << QVariantMap{{"getXIdKeys", PreviewGeometry::rowText(row)}};
    return list;
}

QVariantList PreviewEngine::wavePicture(int bands) const
{
    QVariantList list;
    for (int v : bands == 3 ? context.wave3 : context.wave4)
        list << v;
    return list;
}

QVariantList PreviewEngine::colourSetList() const
{
    QVariantList list;
    for (QRgb c : context.colourSet)
        list << qRed(c) << qGreen(c) << qBlue(c);
    return list;
}

QVariantList PreviewEngine::vortexPath(int which) const
{
    QVariantList list;
    const int* path = which == 0 ? PreviewGeometry::vortexPathA : PreviewGeometry::vortexPathB;
    for (int i = 0; i < PreviewGeometry::vortexPathLength; ++i)
        list << path[i];
    return list;
}

QPoint PreviewEngine::vortexCentre() const
{
    return context.vortexCentre;
}
