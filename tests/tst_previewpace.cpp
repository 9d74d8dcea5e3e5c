// The preview's pace: its timer expires at most once a drawing (50 ms) and
// runs the ticks that fell due since it last expired, so a short tick
// interval keeps its speed; a change of speed owes nothing from before it.
// The clock is the test's, and the test calls the expiry itself.
#include "previewengine.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Six keys of 20 x 20 in two rows:
//   y 10:  A (x 0, slot 3)   B (x 20, slot 7)   C (x 60, slot 1)
//   y 50:  D (x 0, slot 0)   E (x 35, slot 5)   F (x 60, slot 2)
// The marquee runs A B C, then F E D.
QList<PreviewKey> sixKeys()
{
    const int xs[] = {0, 20, 60, 0, 35, 60};
    const int ys[] = {10, 10, 10, 50, 50, 50};
    const int matrixSlots[] = {3, 7, 1, 0, 5, 2};
    QList<PreviewKey> keys;
    for (int i = 0; i < 6; ++i)
        keys << PreviewKey{i, matrixSlots[i], QRect(xs[i], ys[i], 20, 20)};
    return keys;
}

const QRgb red = qRgb(200, 0, 0);

// Each key's label alpha, A … F.
QList<int> alphas(const PreviewEngine& engine)
{
    QList<int> list;
    for (QRgb c : engine.keyColors())
        list << qAlpha(c);
    return list;
}

} // namespace

class TestPreviewPace : public QObject
{
    Q_OBJECT

    qint64 now = 1000;

    void prepare(PreviewEngine& engine, int speed)
    {
        engine.setClock([this] { return now; });
        engine.setKeys(sixKeys(), 8);
        engine.setColorSet({red, qRgb(0, 180, 0), qRgb(160, 150, 0), qRgb(0, 0, 140),
                            qRgb(0, 130, 120), qRgb(110, 0, 100), qRgb(90, 80, 70)});
        engine.setColorChoice(0);
        engine.setBrightness(7);
        engine.setSpeed(speed);
        engine.setEffectIndex(0x02);
    }

private slots:
    // Three expiries at speed value 7 (40 ms, one tick each) light A B C,
    // each tick fading by round(255 / 20) = 13; the speed goes to 1 (10 ms)
    // 10 ms after the last expiry, and the expiry 33 ms after the change runs
    // the 3 ticks due since then: F E D. The next, 33 ms later, runs 3 more
    // (3.3 + 0.3 due): A B C again.
    void speedChangeRunsNoBurst()
    {
        PreviewEngine engine;
        prepare(engine, 7);
        engine.play(0x02);
        for (int i = 1; i <= 3; ++i) {
            now = 1000 + 40 * i;
            engine.timerExpired();
        }
        QCOMPARE(alphas(engine), (QList<int>{229, 242, 255, 0, 0, 0}));
        now = 1130;
        engine.setSpeed(1);
        now = 1163;
        engine.timerExpired();
        QCOMPARE(alphas(engine), (QList<int>{190, 203, 216, 255, 242, 229}));
        now = 1196;
        engine.timerExpired();
        QCOMPARE(alphas(engine), (QList<int>{229, 242, 255, 216, 203, 190}));
        QCOMPARE(engine.keyColors()[0], qRgba(200, 0, 0, 229));
    }

    // A 10 ms effect keeps its pace though its timer expires once a
    // drawing: an expiry 50 ms after the start runs the five ticks that fell
    // due, and tells of the new colours once.
    void fastIntervalKeepsItsPace()
    {
        PreviewEngine engine;
        prepare(engine, 1);
        engine.play(0x02);
        QCOMPARE(engine.tickInterval(), 10);
        QSignalSpy steps(&engine, &PreviewEngine::keyStepRan);
        QSignalSpy changes(&engine, &PreviewEngine::keyColorsChanged);
        now += 50;
        engine.timerExpired();
        QCOMPARE(steps.count(), 5);
        QCOMPARE(changes.count(), 1);
        // A B C, row end, F E: E lit last.
        QCOMPARE(alphas(engine), (QList<int>{203, 216, 229, 0, 255, 242}));
    }

    // Less than one tick due: nothing runs, nothing is told.
    void expiryBeforeATickIsDue()
    {
        PreviewEngine engine;
        prepare(engine, 1);
        engine.play(0x02);
        QSignalSpy changes(&engine, &PreviewEngine::keyColorsChanged);
        now += 9;
        engine.timerExpired();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(alphas(engine), (QList<int>{0, 0, 0, 0, 0, 0}));
    }

    // After a stall at most 8 ticks run in one expiry, and no debt is kept
    // beyond one tick.
    void stallIsNotCaughtUp()
    {
        PreviewEngine engine;
        prepare(engine, 1);
        engine.play(0x02);
        QSignalSpy steps(&engine, &PreviewEngine::keyStepRan);
        now += 1000;
        engine.timerExpired();
        QCOMPARE(steps.count(), 8);
        now += 10;
        engine.timerExpired();
        QCOMPARE(steps.count(), 10); // 1 kept + 1 new
    }

    // Speed value 0 and intervals of a drawing or more: one tick per expiry.
    void oneTickPerExpiry_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("speed");
        QTest::newRow("marquee, speed value 0") << 0x02 << 0;
        QTest::newRow("rain, speed value 4, 60 ms") << 0x08 << 4;
    }
    void oneTickPerExpiry()
    {
        QFETCH(int, code);
        QFETCH(int, speed);
        PreviewEngine engine;
        prepare(engine, speed);
        engine.play(code);
        QSignalSpy steps(&engine, &PreviewEngine::keyStepRan);
        now += 500;
        engine.timerExpired();
        QCOMPARE(steps.count(), 1);
    }

    // Stopped, the engine runs no timer; playing again starts one.
    void stopLeavesNoTimer()
    {
        PreviewEngine engine;
        prepare(engine, 1);
        engine.play(0x02);
        QVERIFY(engine.running());
        engine.stop();
        QVERIFY(!engine.running());
        engine.play(0x00);
        QVERIFY(engine.running());
        QCOMPARE(engine.tickInterval(), 600);
    }
};

QTEST_GUILESS_MAIN(TestPreviewPace)
#include "tst_previewpace.moc"
