// The lighting preview frame by frame: for each effect, the label colour of
// every key of a small picture after chosen ticks and key-downs. Expected
// colours are worked out by hand from the effects' rules; the comments show
// the arithmetic where it is not plain.
#include "previewengine.h"
#include "previewfixture.h"

#include <QTest>

#include <array>
#include <utility>

using namespace previewfixture;

namespace {

// Every key's label colour, by swId.
using Frame = QList<QRgb>;

Frame dark()
{
    return Frame(KeyCount, qRgba(0, 0, 0, 0));
}

Frame all(QRgb colour)
{
    return Frame(KeyCount, colour);
}

// The given keys in the given colours, every other key unlit.
Frame lit(std::initializer_list<std::pair<Key, QRgb>> keys)
{
    Frame frame = dark();
    for (const auto& [key, colour] : keys)
        frame[key] = colour;
    return frame;
}

struct Setup
{
    int code;
    int choice;
    int level;
    int direction = 1;
    QList<double> randoms = {};
};

// Script words, run in order after play(code):
//   tN  N ticks (t alone: one)      kM  key-down on matrix slot M
//   pHH play effect HH (hex), shown  eHH show effect HH (hex) without playing
//   bL  brightness level L           cI  colour choice I
//   s   the colour set turned by one: entry i becomes the former entry i + 1
void runScript(PreviewEngine& engine, const QString& script)
{
    const QStringList words = script.split(' ', Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const QChar op = word.at(0);
        const QString arg = word.mid(1);
        bool ok = true;
        if (op == 't') {
            const int ticks = arg.isEmpty() ? 1 : arg.toInt(&ok);
            for (int i = 0; i < ticks; ++i)
                engine.tick();
        } else if (op == 'k') {
            engine.keyDown(arg.toInt(&ok));
        } else if (op == 'p') {
            const int code = arg.toInt(&ok, 16);
            engine.setEffectIndex(code);
            engine.play(code);
        } else if (op == 'e') {
            engine.setEffectIndex(arg.toInt(&ok, 16));
        } else if (op == 'b') {
            engine.setBrightness(arg.toInt(&ok));
        } else if (op == 'c') {
            engine.setColorChoice(arg.toInt(&ok));
        } else if (op == 's' && arg.isEmpty()) {
            QList<QRgb> turned = colourSet();
            turned.append(turned.takeFirst());
            engine.setColorSet(turned);
        } else {
            ok = false;
        }
        QVERIFY2(ok, qPrintable("bad script word " + word));
    }
}

QString hexOf(QRgb c)
{
    return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0'));
}

// An unlit label (alpha 0) shows nothing, so only its alpha is compared; a lit
// one must match in all four channels.
void compareFrames(const Frame& actual, const Frame& expected, const QStringList& names = KeyNames)
{
    QCOMPARE(actual.size(), expected.size());
    QStringList wrong;
    for (int k = 0; k < expected.size(); ++k) {
        const bool same =
            qAlpha(expected[k]) == 0 ? qAlpha(actual[k]) == 0 : actual[k] == expected[k];
        if (!same)
            wrong << QStringLiteral("%1 is %2, expected %3")
                         .arg(names.value(k), hexOf(actual[k]), hexOf(expected[k]));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

// The user pictures: four numbers per matrix slot (option, R, G, B).
QList<int> pictureOf(int slotCount, std::initializer_list<std::array<int, 5>> entries)
{
    QList<int> values(4 * slotCount, 0);
    for (const auto& e : entries) {
        values[4 * e[0]] = e[1];
        values[4 * e[0] + 1] = e[2];
        values[4 * e[0] + 2] = e[3];
        values[4 * e[0] + 3] = e[4];
    }
    return values;
}

// Picture 1 covers slots 0 … 115; the other keys' slots hold zeros.
QList<int> picture1()
{
    return pictureOf(116,
                     {{SlotQ, 0, 9, 8, 7}, {SlotD, 0, 130, 140, 150}, {SlotE, 1, 100, 110, 120}});
}

// Picture 3 covers slots 0 … 58 only: D (109) and E (115) are missing. Slot 3
// has no key.
QList<int> picture3()
{
    return pictureOf(59, {{SlotQ, 1, 10, 20, 30},
                          {SlotW, 2, 40, 50, 60},
                          {SlotR, 0, 70, 80, 90},
                          {3, 0, 99, 99, 99},
                          {SlotA, 3, 1, 2, 3},
                          {SlotS, 0, 255, 0, 128},
                          {SlotZ, 1, 11, 22, 33},
                          {SlotX, 2, 200, 100, 50}});
}

// Picture 5: every key the same colour, with differing options.
QList<int> picture5()
{
    return pictureOf(MatrixSlots, {{SlotS, 0, 33, 66, 99},
                                   {SlotQ, 1, 33, 66, 99},
                                   {SlotX, 2, 33, 66, 99},
                                   {SlotE, 3, 33, 66, 99},
                                   {SlotA, 4, 33, 66, 99},
                                   {SlotW, 5, 33, 66, 99},
                                   {SlotZ, 6, 33, 66, 99},
                                   {SlotR, 7, 33, 66, 99},
                                   {SlotD, 8, 33, 66, 99}});
}

// The engine on the fixture picture with everything but the effect chosen.
void prepare(PreviewEngine& engine, const Setup& setup, const QList<double>& randoms)
{
    engine.setKeys(keys(), MatrixSlots);
    engine.setColorSet(colourSet());
    engine.setColorChoice(setup.choice);
    engine.setBrightness(setup.level);
    engine.setSpeed(4);
    engine.setDirection(setup.direction);
    engine.setPicture(1, picture1());
    engine.setPicture(2, {});
    engine.setPicture(3, picture3());
    engine.setPicture(5, picture5());
    engine.setRandomSource([randoms, next = 0]() mutable {
        return randoms.isEmpty() ? 0.0 : randoms.at(next++ % randoms.size());
    });
}

} // namespace

class TestPreviewEffects : public QObject
{
    Q_OBJECT

private:
    static void columns()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<double>>("randoms");
        QTest::addColumn<QString>("script");
        QTest::addColumn<Frame>("expected");
        QTest::addColumn<int>("expectedLoop");  // -1: not checked
        QTest::addColumn<int>("expectedCount"); // -1: not checked
    }

    static void row(const char* name, const Setup& s, const QString& script, const Frame& expected,
                    int loop = -1, int count = -1)
    {
        QTest::newRow(name) << s.code << s.choice << s.level << s.direction << s.randoms << script
                            << expected << loop << count;
    }

    static void runRow()
    {
        QFETCH(int, code);
        QFETCH(int, choice);
        QFETCH(int, level);
        QFETCH(int, direction);
        QFETCH(QList<double>, randoms);
        QFETCH(QString, script);
        QFETCH(Frame, expected);
        QFETCH(int, expectedLoop);
        QFETCH(int, expectedCount);

        PreviewEngine engine;
        prepare(engine, {code, choice, level, direction}, randoms);
        engine.setEffectIndex(code);
        engine.play(code);
        runScript(engine, script);
        if (QTest::currentTestFailed())
            return;
        compareFrames(engine.keyColors(), expected);
        if (QTest::currentTestFailed())
            return;
        if (expectedLoop >= 0)
            QCOMPARE(engine.loopIndex(), expectedLoop);
        if (expectedCount >= 0)
            QCOMPARE(engine.count(), expectedCount);
    }

private slots:
    // ---- 0x00: every key the chosen colour, or the loop colour stepping once per tick ----
    void staticColour_data()
    {
        columns();
        row("chosen colour 2 at level 7", {0x00, 2, 7}, "", all(qRgba(0, 0, 150, 255)));
        row("the chosen colour stays over ticks", {0x00, 2, 7}, "t5", all(qRgba(0, 0, 150, 255)),
            0);
        // Brightness alpha 45 + 30 x level.
        row("level 4: alpha 165", {0x00, 3, 4}, "", all(qRgba(255, 128, 0, 165)));
        row("level 1: alpha 75", {0x00, 0, 1}, "t1", all(qRgba(250, 0, 0, 75)));
        row("level 0: invisible", {0x00, 6, 0}, "t1", dark());
        row("loop colour starts at entry 0", {0x00, Loop, 7}, "", all(qRgba(250, 0, 0, 255)), 0);
        row("loop colour after 1 tick: entry 1", {0x00, Loop, 7}, "t1", all(qRgba(0, 200, 0, 255)),
            1);
        row("loop colour after 3 ticks: entry 3", {0x00, Loop, 7}, "t3",
            all(qRgba(255, 128, 0, 255)), 3);
        row("loop colour after 7 ticks: back to entry 0", {0x00, Loop, 7}, "t7",
            all(qRgba(250, 0, 0, 255)), 0);
        row("loop colour after 9 ticks: entry 2", {0x00, Loop, 7}, "t9", all(qRgba(0, 0, 150, 255)),
            2);
        row("choice -1 is the loop colour", {0x00, -1, 7}, "t6", all(qRgba(255, 255, 255, 255)), 6);
        row("choice 13 is the loop colour", {0x00, 13, 7}, "t2", all(qRgba(0, 0, 150, 255)), 2);
        row("a brightness change shows at once: level 3, alpha 135", {0x00, 2, 7}, "b3",
            all(qRgba(0, 0, 150, 135)));
        row("a colour choice change shows at once", {0x00, 2, 7}, "c5",
            all(qRgba(128, 0, 128, 255)));
        row("key-downs change nothing", {0x00, 2, 7}, "k0 k42", all(qRgba(0, 0, 150, 255)));
        row("a colour set change shows at once: entry 2 is now (255, 128, 0)", {0x00, 2, 7}, "s",
            all(qRgba(255, 128, 0, 255)));
    }
    void staticColour() { runRow(); }

    // ---- 0x01: alpha count x 5 x level / 7 (floored), rising to count 51, then falling ----
    void breathing_data()
    {
        columns();
        row("count 0: alpha 0", {0x01, 1, 7}, "", dark(), 0, 0);
        row("count 1: alpha 5", {0x01, 1, 7}, "t1", all(qRgba(0, 200, 0, 5)), 0, 1);
        row("count 50: alpha 250", {0x01, 1, 7}, "t50", all(qRgba(0, 200, 0, 250)), 0, 50);
        row("count 51: (102 - 51) x 5 = 255", {0x01, 1, 7}, "t51", all(qRgba(0, 200, 0, 255)), 0,
            51);
        row("count 52: 50 x 5 = 250", {0x01, 1, 7}, "t52", all(qRgba(0, 200, 0, 250)), 0, 52);
        row("count 101: alpha 5", {0x01, 1, 7}, "t101", all(qRgba(0, 200, 0, 5)), 0, 101);
        row("count wraps at 102 to 0: alpha 0", {0x01, 1, 7}, "t102", dark(), 0, 0);
        row("level 4, count 10: floor(200 / 7) = 28", {0x01, 1, 4}, "t10",
            all(qRgba(0, 200, 0, 28)));
        row("level 4, count 61: floor(41 x 20 / 7) = 117", {0x01, 1, 4}, "t61",
            all(qRgba(0, 200, 0, 117)));
        row("level 1, count 50: floor(250 / 7) = 35", {0x01, 1, 1}, "t50",
            all(qRgba(0, 200, 0, 35)));
        row("level 0: invisible", {0x01, 1, 0}, "t50", dark());
        row("loop colour holds entry 0 until the wrap", {0x01, Loop, 7}, "t101",
            all(qRgba(250, 0, 0, 5)), 0);
        row("loop colour: entry 1 after one wrap, count 1", {0x01, Loop, 7}, "t103",
            all(qRgba(0, 200, 0, 5)), 1, 1);
        row("loop colour: entry 2 after two wraps", {0x01, Loop, 7}, "t205",
            all(qRgba(0, 0, 150, 5)), 2, 1);
        row("a chosen colour does not change at the wrap", {0x01, 1, 7}, "t103",
            all(qRgba(0, 200, 0, 5)), 0, 1);
    }
    void breathing() { runRow(); }

    // ---- 0x02: one lit key runs the serpentine rows Q W E R | D S A | Z X ----
    // Lit alpha 255 at level 7; every tick a key fades by round(255 / 20) = 13.
    void marquee_data()
    {
        columns();
        const int lv7 = 7;
        row("start: dark", {0x02, 3, lv7}, "", dark(), 0, 0);
        row("tick 1 lights the left key of row 0", {0x02, 3, lv7}, "t1",
            lit({{Q, qRgba(255, 128, 0, 255)}}), 0, 1);
        row("tick 3: the tail fades by 13 a tick", {0x02, 3, lv7}, "t3",
            lit({{Q, qRgba(255, 128, 0, 229)},
                 {W, qRgba(255, 128, 0, 242)},
                 {E, qRgba(255, 128, 0, 255)}}),
            0, 3);
        // The row end is stepped over: count 4 is -1, so the count becomes 5.
        row("tick 4: the right key of row 0, the row end skipped", {0x02, 3, lv7}, "t4",
            lit({{Q, qRgba(255, 128, 0, 216)},
                 {W, qRgba(255, 128, 0, 229)},
                 {E, qRgba(255, 128, 0, 242)},
                 {R, qRgba(255, 128, 0, 255)}}),
            0, 5);
        row("tick 5: row 1 runs right to left, from D", {0x02, 3, lv7}, "t5",
            lit({{Q, qRgba(255, 128, 0, 203)},
                 {W, qRgba(255, 128, 0, 216)},
                 {E, qRgba(255, 128, 0, 229)},
                 {R, qRgba(255, 128, 0, 242)},
                 {D, qRgba(255, 128, 0, 255)}}));
        // After X the two closing -1 entries are stepped over and the count wraps to 0.
        row("tick 9: the last key, X", {0x02, 3, lv7}, "t9",
            lit({{Q, qRgba(255, 128, 0, 151)},
                 {W, qRgba(255, 128, 0, 164)},
                 {E, qRgba(255, 128, 0, 177)},
                 {R, qRgba(255, 128, 0, 190)},
                 {D, qRgba(255, 128, 0, 203)},
                 {S, qRgba(255, 128, 0, 216)},
                 {A, qRgba(255, 128, 0, 229)},
                 {Z, qRgba(255, 128, 0, 242)},
                 {X, qRgba(255, 128, 0, 255)}}),
            0, 0);
        row("tick 10: round again from Q", {0x02, 3, lv7}, "t10",
            lit({{Q, qRgba(255, 128, 0, 255)},
                 {W, qRgba(255, 128, 0, 151)},
                 {E, qRgba(255, 128, 0, 164)},
                 {R, qRgba(255, 128, 0, 177)},
                 {D, qRgba(255, 128, 0, 190)},
                 {S, qRgba(255, 128, 0, 203)},
                 {A, qRgba(255, 128, 0, 216)},
                 {Z, qRgba(255, 128, 0, 229)},
                 {X, qRgba(255, 128, 0, 242)}}),
            0, 1);
        // Loop colour: entry 0 for row 0, 1 for row 1, 2 for row 2, then the
        // two closing row ends advance it twice: entry 4 for Q again.
        row("loop colour advances at every row end", {0x02, Loop, lv7}, "t10",
            lit({{Q, qRgba(0, 128, 255, 255)},
                 {W, qRgba(250, 0, 0, 151)},
                 {E, qRgba(250, 0, 0, 164)},
                 {R, qRgba(250, 0, 0, 177)},
                 {D, qRgba(0, 200, 0, 190)},
                 {S, qRgba(0, 200, 0, 203)},
                 {A, qRgba(0, 200, 0, 216)},
                 {Z, qRgba(0, 0, 150, 229)},
                 {X, qRgba(0, 0, 150, 242)}}),
            4, 1);
        row("level 4: alpha 165, fading by round(165 / 20) = 8", {0x02, 5, 4}, "t3",
            lit({{Q, qRgba(128, 0, 128, 149)},
                 {W, qRgba(128, 0, 128, 157)},
                 {E, qRgba(128, 0, 128, 165)}}));
        row("level 1: alpha 75, fading by round(3.75) = 4", {0x02, 5, 1}, "t3",
            lit({{Q, qRgba(128, 0, 128, 67)},
                 {W, qRgba(128, 0, 128, 71)},
                 {E, qRgba(128, 0, 128, 75)}}));
        row("level 0: invisible", {0x02, 5, 0}, "t3", dark());
        row("key-downs change nothing", {0x02, 3, lv7}, "k0 k42 t1",
            lit({{Q, qRgba(255, 128, 0, 255)}}));
        row("a lit key keeps its colour when the set changes, the next takes the new entry 3",
            {0x02, 3, lv7}, "t1 s t1",
            lit({{Q, qRgba(255, 128, 0, 242)}, {W, qRgba(0, 128, 255, 255)}}));
    }
    void marquee() { runRow(); }

    // ---- 0x03: a key-down lights the key; every tick it fades by round(bind_A / 30) ----
    void lightOnPress_data()
    {
        columns();
        row("start: dark", {0x03, 4, 7}, "t3", dark());
        row("key-down lights the key at round(255 x 7 / 7)", {0x03, 4, 7}, "k42",
            lit({{S, qRgba(0, 128, 255, 255)}}));
        row("a tick fades it by round(8.5) = 9", {0x03, 4, 7}, "k42 t1",
            lit({{S, qRgba(0, 128, 255, 246)}}));
        row("28 ticks: 255 - 28 x 9 = 3", {0x03, 4, 7}, "k42 t28",
            lit({{S, qRgba(0, 128, 255, 3)}}));
        row("29 ticks: not below 0", {0x03, 4, 7}, "k42 t29", dark());
        row("pressed again: full again", {0x03, 4, 7}, "k42 t5 k42",
            lit({{S, qRgba(0, 128, 255, 255)}}));
        row("level 4: key-down alpha round(255 x 4 / 7) = 146", {0x03, 4, 4}, "k1",
            lit({{W, qRgba(0, 128, 255, 146)}}));
        row("level 4: fades by round(165 / 30) = round(5.5) = 6", {0x03, 4, 4}, "k1 t2",
            lit({{W, qRgba(0, 128, 255, 134)}}));
        row("level 1: key-down 36, fades by round(75 / 30) = round(2.5) = 3", {0x03, 4, 1}, "k1 t1",
            lit({{W, qRgba(0, 128, 255, 33)}}));
        row("level 0: invisible", {0x03, 4, 0}, "k1", dark());
        row("the picture's corner keys", {0x03, 4, 7}, "k0 k58",
            lit({{Q, qRgba(0, 128, 255, 255)}, {X, qRgba(0, 128, 255, 255)}}));
        // Q takes entry 0, X entry 1, Q again entry 2; the loop index is then 3.
        row("loop colour advances with every key-down", {0x03, Loop, 7}, "k0 k58 k0 t1",
            lit({{Q, qRgba(0, 0, 150, 246)}, {X, qRgba(0, 200, 0, 246)}}), 3);
        row("slots without a key change nothing", {0x03, 4, 7}, "k3 k127 k128 k-1 k1000 t1", dark(),
            0);
        row("back from another effect: dark", {0x03, 4, 7}, "k42 p09 k0 t1 p03", dark());
    }
    void lightOnPress() { runRow(); }

    // ---- 0x04: key i starts in colour i mod 7 and fades through the set in 35 ticks ----
    // Colours: 0 (250,0,0) 1 (0,200,0) 2 (0,0,150) 3 (255,128,0) 4 (0,128,255)
    // 5 (128,0,128) 6 (255,255,255). swId mod 7: S 0, Q 1, X 2, E 3, A 4, W 5,
    // Z 6, R 0, D 1. A channel is floor((cur x (5 - d) + next x d) / 5).
    void colourCycle_data()
    {
        columns();
        const Frame start = lit({{S, qRgba(250, 0, 0, 255)},
                                 {Q, qRgba(0, 200, 0, 255)},
                                 {X, qRgba(0, 0, 150, 255)},
                                 {E, qRgba(255, 128, 0, 255)},
                                 {A, qRgba(0, 128, 255, 255)},
                                 {W, qRgba(128, 0, 128, 255)},
                                 {Z, qRgba(255, 255, 255, 255)},
                                 {R, qRgba(250, 0, 0, 255)},
                                 {D, qRgba(0, 200, 0, 255)}});
        row("start: key i in colour i mod 7", {0x04, 0, 7}, "", start, -1, 0);
        row("tick 1 (count 0): unchanged", {0x04, 0, 7}, "t1", start, -1, 1);
        // count 1: d = 1, 4/5 of the own colour and 1/5 of the next.
        // S: (250x4/5, 200/5, 0) = (200, 40, 0); X: (255/5, 128/5, 600/5) = (51, 25, 120);
        // A: (128/5, 512/5, 1148/5) = (25, 102, 229); W: (767/5, 255/5, 767/5) = (153, 51, 153).
        row("tick 2 (count 1): a fifth of the way to the next colour", {0x04, 0, 7}, "t2",
            lit({{S, qRgba(200, 40, 0, 255)},
                 {Q, qRgba(0, 160, 30, 255)},
                 {X, qRgba(51, 25, 120, 255)},
                 {E, qRgba(204, 128, 51, 255)},
                 {A, qRgba(25, 102, 229, 255)},
                 {W, qRgba(153, 51, 153, 255)},
                 {Z, qRgba(254, 204, 204, 255)},
                 {R, qRgba(200, 40, 0, 255)},
                 {D, qRgba(0, 160, 30, 255)}}),
            -1, 2);
        // count 8: one colour further (floor(8 / 5) = 1), d = 3: 2/5 cur, 3/5 next.
        // Q: cur 2, next 3: (765/5, 384/5, 300/5) = (153, 76, 60);
        // E: cur 4, next 5: (384/5, 256/5, 894/5) = (76, 51, 178).
        row("tick 9 (count 8): one colour on, three fifths to the next", {0x04, 0, 7}, "t9",
            lit({{S, qRgba(0, 80, 90, 255)},
                 {Q, qRgba(153, 76, 60, 255)},
                 {X, qRgba(102, 128, 153, 255)},
                 {E, qRgba(76, 51, 178, 255)},
                 {A, qRgba(204, 153, 204, 255)},
                 {W, qRgba(252, 102, 102, 255)},
                 {Z, qRgba(100, 120, 0, 255)},
                 {R, qRgba(0, 80, 90, 255)},
                 {D, qRgba(153, 76, 60, 255)}}),
            -1, 9);
        // count 34: six colours on, d = 4: 1/5 of colour i-1, 4/5 of colour i.
        // S: cur 6, next 0: (1255/5, 255/5, 255/5) = (251, 51, 51);
        // Z: cur 5, next 6: (1148/5, 1020/5, 1148/5) = (229, 204, 229).
        row("tick 35 (count 34): four fifths back to the own colour", {0x04, 0, 7}, "t35",
            lit({{S, qRgba(251, 51, 51, 255)},
                 {Q, qRgba(50, 160, 0, 255)},
                 {X, qRgba(0, 40, 120, 255)},
                 {E, qRgba(204, 102, 30, 255)},
                 {A, qRgba(51, 128, 204, 255)},
                 {W, qRgba(102, 25, 153, 255)},
                 {Z, qRgba(229, 204, 229, 255)},
                 {R, qRgba(251, 51, 51, 255)},
                 {D, qRgba(50, 160, 0, 255)}}),
            -1, 0);
        row("tick 36 (count 0 again): the start colours", {0x04, 0, 7}, "t36", start, -1, 1);
        row("level 4: alpha 165", {0x04, 0, 4}, "t2",
            lit({{S, qRgba(200, 40, 0, 165)},
                 {Q, qRgba(0, 160, 30, 165)},
                 {X, qRgba(51, 25, 120, 165)},
                 {E, qRgba(204, 128, 51, 165)},
                 {A, qRgba(25, 102, 229, 165)},
                 {W, qRgba(153, 51, 153, 165)},
                 {Z, qRgba(254, 204, 204, 165)},
                 {R, qRgba(200, 40, 0, 165)},
                 {D, qRgba(0, 160, 30, 165)}}));
        row("level 0: invisible", {0x04, 0, 0}, "t2", dark());
        row("the colour choice plays no part", {0x04, Loop, 7}, "t1", start);
        row("the cycle keeps the colour set it started with", {0x04, 0, 7}, "s t2",
            lit({{S, qRgba(200, 40, 0, 255)},
                 {Q, qRgba(0, 160, 30, 255)},
                 {X, qRgba(51, 25, 120, 255)},
                 {E, qRgba(204, 128, 51, 255)},
                 {A, qRgba(25, 102, 229, 255)},
                 {W, qRgba(153, 51, 153, 255)},
                 {Z, qRgba(254, 204, 204, 255)},
                 {R, qRgba(200, 40, 0, 255)},
                 {D, qRgba(0, 160, 30, 255)}}));
    }
    void colourCycle() { runRow(); }

    // ---- 0x05: a key-down sweeps its row both ways from the key ----
    // Row entries from the right end: row 0 R E W Q, row 1 D S A, row 2 X Z.
    // Lit alpha round(255 x level / 7); lit keys stay lit until their sweep ends.
    void sweep_data()
    {
        columns();
        const QRgb g = qRgba(0, 200, 0, 255);
        row("a key-down alone lights nothing yet", {0x05, 1, 7}, "k1", dark());
        row("first tick: the pressed key", {0x05, 1, 7}, "k1 t1", lit({{W, g}}));
        // From W: towards the entry's start E, R; towards its end Q.
        row("second tick: one key each way", {0x05, 1, 7}, "k1 t2", lit({{W, g}, {E, g}, {Q, g}}));
        row("third tick: only the longer way goes on", {0x05, 1, 7}, "k1 t3",
            lit({{W, g}, {E, g}, {Q, g}, {R, g}}));
        row("fourth tick ends the sweep: all dark", {0x05, 1, 7}, "k1 t4", dark());
        row("nothing lights after the end", {0x05, 1, 7}, "k1 t7", dark());
        row("left end of the picture: all keys one way", {0x05, 1, 7}, "k0 t4",
            lit({{Q, g}, {W, g}, {E, g}, {R, g}}));
        row("left end: the sweep ends one tick later", {0x05, 1, 7}, "k0 t5", dark());
        row("right end of the picture", {0x05, 1, 7}, "k2 t3", lit({{R, g}, {E, g}, {W, g}}));
        row("bottom row of two keys", {0x05, 1, 7}, "k57 t2", lit({{Z, g}, {X, g}}));
        row("bottom row: ends on the third tick", {0x05, 1, 7}, "k57 t3", dark());
        row("level 4: alpha round(255 x 4 / 7) = 146", {0x05, 1, 4}, "k1 t2",
            lit({{W, qRgba(0, 200, 0, 146)},
                 {E, qRgba(0, 200, 0, 146)},
                 {Q, qRgba(0, 200, 0, 146)}}));
        row("level 0: invisible", {0x05, 1, 0}, "k1 t2", dark());
        // The first tick lights W in entry 0 and does not advance; each later
        // tick lights in the current entry and then advances.
        row("loop colour: one entry per tick after the first", {0x05, Loop, 7}, "k1 t3",
            lit({{W, qRgba(250, 0, 0, 255)},
                 {E, qRgba(250, 0, 0, 255)},
                 {Q, qRgba(250, 0, 0, 255)},
                 {R, qRgba(0, 200, 0, 255)}}),
            2);
        row("loop colour also advances on the ending tick", {0x05, Loop, 7}, "k1 t4 k0 t1",
            lit({{Q, qRgba(255, 128, 0, 255)}}), 3);
        // Q's sweep: Q, W, E, R on ticks 1 … 4, ends on tick 5. A's sweep
        // (pressed after tick 2): A on tick 3, S on tick 4, D would be next.
        row("two sweeps running", {0x05, 1, 7}, "k0 t2 k41 t2",
            lit({{Q, g}, {W, g}, {E, g}, {R, g}, {A, g}, {S, g}}));
        row("the first sweep ends and takes the second with it", {0x05, 1, 7}, "k0 t2 k41 t3",
            lit({{A, g}, {S, g}}));
        row("the second sweep's keys stay lit, D never lights", {0x05, 1, 7}, "k0 t2 k41 t8",
            lit({{A, g}, {S, g}}));
        row("slots without a key start no sweep", {0x05, 1, 7}, "k3 k-1 k500 t3", dark());
        row("playing again ends running sweeps", {0x05, 1, 7}, "k1 t2 p05 t3", dark());
        row("back from another effect: dark", {0x05, 1, 7}, "k1 t2 p02 p05", dark());
    }
    void sweep() { runRow(); }

    // ---- 0x06 and 0x0A: hue pictures across the keyboard, shifted 16 a tick ----
    // Centre x 20 … 140. For 0x06, t = (x - 20) x 3 / 120: Q 0, A 0.375, W and
    // Z 0.75, E and S 1.5, R 2.25, D 2.625, X 3. For 0x0A, t = (x - 20) x 4 / 120:
    // Q 0, A 0.5, W and Z 1, E and S 2, R 3, D 3.5, X 4.
    void wave_data()
    {
        columns();
        // A: (255 x 0.625, 255 x 0.375, 0) = (159, 95, 0); R: (255 x 0.25, 0, 255 x 0.75).
        row("0x06 start: red-green-blue-red from left to right", {0x06, 0, 7}, "",
            lit({{S, qRgba(0, 127, 127, 255)},
                 {Q, qRgba(255, 0, 0, 255)},
                 {X, qRgba(255, 0, 0, 255)},
                 {E, qRgba(0, 127, 127, 255)},
                 {A, qRgba(159, 95, 0, 255)},
                 {W, qRgba(63, 191, 0, 255)},
                 {Z, qRgba(63, 191, 0, 255)},
                 {R, qRgba(63, 0, 191, 255)},
                 {D, qRgba(159, 0, 95, 255)}}));
        const Frame right06 = lit({{S, qRgba(0, 143, 111, 255)},
                                   {Q, qRgba(239, 0, 16, 255)},
                                   {X, qRgba(239, 0, 16, 255)},
                                   {E, qRgba(0, 143, 111, 255)},
                                   {A, qRgba(175, 79, 0, 255)},
                                   {W, qRgba(79, 175, 0, 255)},
                                   {Z, qRgba(79, 175, 0, 255)},
                                   {R, qRgba(47, 0, 207, 255)},
                                   {D, qRgba(143, 0, 111, 255)}});
        const Frame left06 = lit({{S, qRgba(0, 111, 143, 255)},
                                  {Q, qRgba(239, 16, 0, 255)},
                                  {X, qRgba(239, 16, 0, 255)},
                                  {E, qRgba(0, 111, 143, 255)},
                                  {A, qRgba(143, 111, 0, 255)},
                                  {W, qRgba(47, 207, 0, 255)},
                                  {Z, qRgba(47, 207, 0, 255)},
                                  {R, qRgba(79, 0, 175, 255)},
                                  {D, qRgba(175, 0, 79, 255)}});
        row("0x06 direction 1 (right), one tick", {0x06, 0, 7, 1}, "t1", right06);
        row("0x06 direction 2 (left), one tick", {0x06, 0, 7, 2}, "t1", left06);
        row("0x06 direction 3 is like 1", {0x06, 0, 7, 3}, "t1", right06);
        row("0x06 direction 4 is like 2", {0x06, 0, 7, 4}, "t1", left06);
        row("0x06 direction 5 is like 1", {0x06, 0, 7, 5}, "t1", right06);
        row("0x06 level 1: alpha 75", {0x06, 0, 1, 1}, "",
            lit({{S, qRgba(0, 127, 127, 75)},
                 {Q, qRgba(255, 0, 0, 75)},
                 {X, qRgba(255, 0, 0, 75)},
                 {E, qRgba(0, 127, 127, 75)},
                 {A, qRgba(159, 95, 0, 75)},
                 {W, qRgba(63, 191, 0, 75)},
                 {Z, qRgba(63, 191, 0, 75)},
                 {R, qRgba(63, 0, 191, 75)},
                 {D, qRgba(159, 0, 95, 75)}}));
        row("0x06 level 0: invisible", {0x06, 0, 0, 1}, "t1", dark());
        row("0x0A start: red-green-blue-green-red", {0x0A, 0, 7}, "",
            lit({{S, qRgba(0, 0, 255, 255)},
                 {Q, qRgba(255, 0, 0, 255)},
                 {X, qRgba(255, 0, 0, 255)},
                 {E, qRgba(0, 0, 255, 255)},
                 {A, qRgba(127, 127, 0, 255)},
                 {W, qRgba(0, 255, 0, 255)},
                 {Z, qRgba(0, 255, 0, 255)},
                 {R, qRgba(0, 255, 0, 255)},
                 {D, qRgba(127, 127, 0, 255)}}));
        row("0x0A direction 1, one tick", {0x0A, 0, 7, 1}, "t1",
            lit({{S, qRgba(0, 16, 239, 255)},
                 {Q, qRgba(239, 0, 16, 255)},
                 {X, qRgba(239, 0, 16, 255)},
                 {E, qRgba(0, 16, 239, 255)},
                 {A, qRgba(143, 111, 0, 255)},
                 {W, qRgba(16, 239, 0, 255)},
                 {Z, qRgba(16, 239, 0, 255)},
                 {R, qRgba(16, 239, 0, 255)},
                 {D, qRgba(143, 111, 0, 255)}}));
        row("0x0A direction 2, one tick", {0x0A, 0, 7, 2}, "t1",
            lit({{S, qRgba(16, 0, 239, 255)},
                 {Q, qRgba(239, 16, 0, 255)},
                 {X, qRgba(239, 16, 0, 255)},
                 {E, qRgba(16, 0, 239, 255)},
                 {A, qRgba(111, 143, 0, 255)},
                 {W, qRgba(0, 239, 16, 255)},
                 {Z, qRgba(0, 239, 16, 255)},
                 {R, qRgba(0, 239, 16, 255)},
                 {D, qRgba(111, 143, 0, 255)}}));
        // Direction 1 over 16 ticks: red (255 - 16k, 0, 16k) reaches (15, 0, 240)
        // at k = 15 and clamps to blue; green goes (16k, 255 - 16k, 0) and clamps
        // to red; blue (0, 16k, 255 - 16k) clamps to green. A's (127, 127, 0)
        // clamps to red at k = 8 and is 8 steps towards blue by k = 16.
        row("0x0A direction 1, 16 ticks: clamped at 0 and 255", {0x0A, 0, 7, 1}, "t16",
            lit({{S, qRgba(0, 255, 0, 255)},
                 {Q, qRgba(0, 0, 255, 255)},
                 {X, qRgba(0, 0, 255, 255)},
                 {E, qRgba(0, 255, 0, 255)},
                 {A, qRgba(127, 0, 128, 255)},
                 {W, qRgba(255, 0, 0, 255)},
                 {Z, qRgba(255, 0, 0, 255)},
                 {R, qRgba(255, 0, 0, 255)},
                 {D, qRgba(127, 0, 128, 255)}}));
        row("0x0A direction 1, 17 ticks: on from the clamped colours", {0x0A, 0, 7, 1}, "t17",
            lit({{S, qRgba(16, 239, 0, 255)},
                 {Q, qRgba(0, 16, 239, 255)},
                 {X, qRgba(0, 16, 239, 255)},
                 {E, qRgba(16, 239, 0, 255)},
                 {A, qRgba(111, 0, 144, 255)},
                 {W, qRgba(239, 0, 16, 255)},
                 {Z, qRgba(239, 0, 16, 255)},
                 {R, qRgba(239, 0, 16, 255)},
                 {D, qRgba(111, 0, 144, 255)}}));
        row("0x0A direction 2, 16 ticks", {0x0A, 0, 7, 2}, "t16",
            lit({{S, qRgba(255, 0, 0, 255)},
                 {Q, qRgba(0, 255, 0, 255)},
                 {X, qRgba(0, 255, 0, 255)},
                 {E, qRgba(255, 0, 0, 255)},
                 {A, qRgba(0, 127, 128, 255)},
                 {W, qRgba(0, 0, 255, 255)},
                 {Z, qRgba(0, 0, 255, 255)},
                 {R, qRgba(0, 0, 255, 255)},
                 {D, qRgba(0, 127, 128, 255)}}));
    }
    void wave() { runRow(); }

    // ---- 0x07: one colour for all keys from the count, 0 … 254 ----
    void neon_data()
    {
        columns();
        row("count 0: red", {0x07, 2, 7}, "", all(qRgba(255, 0, 0, 255)), -1, 0);
        row("count 1: (252, 0, 3)", {0x07, 2, 7}, "t1", all(qRgba(252, 0, 3, 255)), -1, 1);
        row("count 84: (3, 0, 252)", {0x07, 2, 7}, "t84", all(qRgba(3, 0, 252, 255)));
        row("count 85: blue", {0x07, 2, 7}, "t85", all(qRgba(0, 0, 255, 255)));
        row("count 100: (0, 45, 210)", {0x07, 2, 7}, "t100", all(qRgba(0, 45, 210, 255)));
        row("count 169: (0, 252, 3)", {0x07, 2, 7}, "t169", all(qRgba(0, 252, 3, 255)));
        row("count 170: green", {0x07, 2, 7}, "t170", all(qRgba(0, 255, 0, 255)));
        row("count 200: (90, 165, 0)", {0x07, 2, 7}, "t200", all(qRgba(90, 165, 0, 255)));
        row("count 254: (252, 3, 0)", {0x07, 2, 7}, "t254", all(qRgba(252, 3, 0, 255)), -1, 254);
        row("count wraps at 255 to red", {0x07, 2, 7}, "t255", all(qRgba(255, 0, 0, 255)), -1, 0);
        row("level 4: alpha 165", {0x07, 2, 4}, "t1", all(qRgba(252, 0, 3, 165)));
        row("level 0: invisible", {0x07, 2, 0}, "t1", dark());
    }
    void neon() { runRow(); }

    // ---- 0x08: each tick one key at floor(random x 8) of the nine lights ----
    // Lit alpha 255 at level 7; fades by round(255 / 60) = 4 a tick.
    void rain_data()
    {
        columns();
        const QRgb b = qRgba(0, 0, 150, 255);
        row("random 0 picks the first-created key", {0x08, 2, 7, 1, {0.0}}, "t1", lit({{S, b}}));
        row("random 0.5 picks index 4, A; S faded once", {0x08, 2, 7, 1, {0.0, 0.5}}, "t2",
            lit({{S, qRgba(0, 0, 150, 251)}, {A, b}}));
        row("random 0.999999 picks index 7, R", {0x08, 2, 7, 1, {0.999999}}, "t1", lit({{R, b}}));
        row("the last-created key, D, is never picked", {0x08, 2, 7, 1, {0.9999999999}}, "t3",
            lit({{R, b}}));
        row("random 0.125 is exactly index 1, Q", {0x08, 2, 7, 1, {0.125}}, "t3", lit({{Q, b}}));
        row("random 0.3, 0.7: X then W", {0x08, 2, 7, 1, {0.3, 0.7}}, "t2",
            lit({{X, qRgba(0, 0, 150, 251)}, {W, b}}));
        row("start: dark", {0x08, 2, 7, 1, {0.5}}, "", dark());
        row("level 4: alpha 165, fading by round(2.75) = 3", {0x08, 2, 4, 1, {0.0, 0.9}}, "t2",
            lit({{S, qRgba(0, 0, 150, 162)}, {R, qRgba(0, 0, 150, 165)}}));
        row("level 1: alpha 75, fading by round(1.25) = 1", {0x08, 2, 1, 1, {0.0, 0.9}}, "t2",
            lit({{S, qRgba(0, 0, 150, 74)}, {R, qRgba(0, 0, 150, 75)}}));
        row("level 0: invisible", {0x08, 2, 0, 1, {0.0}}, "t1", dark());
        // S takes entry 0, then entry 1, then A entry 2.
        row("loop colour advances with every drop", {0x08, Loop, 7, 1, {0.0, 0.0, 0.5}}, "t3",
            lit({{S, qRgba(0, 200, 0, 251)}, {A, qRgba(0, 0, 150, 255)}}), 3);
    }
    void rain() { runRow(); }

    // ---- 0x09: up to three rings grow by 15 a tick from pressed keys ----
    // A key lights while radius >= d >= max(radius - 15, 0); on the tick n after
    // a key-down the radius is 15 (n - 1). Lit alpha 255 at level 7, fading by
    // round(25.5) = 26 a tick. Distances from Q (20, 20): W 30, A 45.5, E 60,
    // S 72.1, Z 85.4, R 90.2, D 112.4, X 144.2.
    void ripple_data()
    {
        columns();
        const int red = 0;
        row("a key-down alone lights nothing yet", {0x09, red, 7}, "k0", dark());
        row("tick 1: radius 0 lights the pressed key", {0x09, red, 7}, "k0 t1",
            lit({{Q, qRgba(250, 0, 0, 255)}}));
        row("tick 3: radius 30, W at exactly 30", {0x09, red, 7}, "k0 t3",
            lit({{Q, qRgba(250, 0, 0, 229)}, {W, qRgba(250, 0, 0, 255)}}));
        // A key exactly on a multiple of 15 lies on both edges of two rings: W
        // (30) lights on ticks 3 and 4, E (60) on ticks 5 and 6. Tick 4 (radius
        // 45) misses A at 45.5; tick 5 (radius 60) lights A, tick 6 (75) S.
        row("tick 6: W and E on both edges of a ring", {0x09, red, 7}, "k0 t6",
            lit({{Q, qRgba(250, 0, 0, 151)},
                 {W, qRgba(250, 0, 0, 203)},
                 {A, qRgba(250, 0, 0, 229)},
                 {E, qRgba(250, 0, 0, 255)},
                 {S, qRgba(250, 0, 0, 255)}}));
        // Z on tick 7, R 8, D 9, X 11 (radius 150).
        row("tick 11: the far corner", {0x09, red, 7}, "k0 t11",
            lit({{Q, qRgba(250, 0, 0, 21)},
                 {W, qRgba(250, 0, 0, 73)},
                 {A, qRgba(250, 0, 0, 99)},
                 {E, qRgba(250, 0, 0, 125)},
                 {S, qRgba(250, 0, 0, 125)},
                 {Z, qRgba(250, 0, 0, 151)},
                 {R, qRgba(250, 0, 0, 177)},
                 {D, qRgba(250, 0, 0, 203)},
                 {X, qRgba(250, 0, 0, 255)}}));
        row("tick 12: Q has faded out, not below 0", {0x09, red, 7}, "k0 t12",
            lit({{W, qRgba(250, 0, 0, 47)},
                 {A, qRgba(250, 0, 0, 73)},
                 {E, qRgba(250, 0, 0, 99)},
                 {S, qRgba(250, 0, 0, 99)},
                 {Z, qRgba(250, 0, 0, 125)},
                 {R, qRgba(250, 0, 0, 151)},
                 {D, qRgba(250, 0, 0, 177)},
                 {X, qRgba(250, 0, 0, 229)}}));
        // From X (140, 100): D 42.7, S 72.1, R 79.9, Z 90, E 100. Level 4: alpha
        // 165, fading by round(16.5) = 17. X on ticks 1 and 2, D 4, S 6, R and Z 7.
        row("from the bottom right corner, level 4", {0x09, 6, 4}, "k58 t7",
            lit({{X, qRgba(255, 255, 255, 80)},
                 {D, qRgba(255, 255, 255, 114)},
                 {S, qRgba(255, 255, 255, 148)},
                 {R, qRgba(255, 255, 255, 165)},
                 {Z, qRgba(255, 255, 255, 165)}}));
        row("level 0: invisible", {0x09, red, 0}, "k0 t6", dark());
        // Every lit key takes the next loop entry, keys in creation order:
        // Q 0 (tick 1), Q 1 (tick 2), W 2 (tick 3), W 3 (tick 4), E 4 and A 5
        // (tick 5), S 6 and E 0 (tick 6); the loop index is then 1.
        row("loop colour advances with every lit key", {0x09, Loop, 7}, "k0 t6",
            lit({{Q, qRgba(0, 200, 0, 151)},
                 {W, qRgba(255, 128, 0, 203)},
                 {A, qRgba(128, 0, 128, 229)},
                 {E, qRgba(250, 0, 0, 255)},
                 {S, qRgba(255, 255, 255, 255)}}),
            1);
        // Rings from Q (ticks 1-4: Q, Q, W, W), X and S (pressed after tick 2).
        // The fourth press, E, takes Q's ring: on tick 5 Q's ring (radius 60)
        // would have lit A; E's ring (radius 0) lights E. X's and S's rings
        // (radius 30) light nothing: the nearest keys are 40 and more away.
        row("third ring: three at once", {0x09, red, 7}, "k0 t2 k58 k42 t1",
            lit({{Q, qRgba(250, 0, 0, 229)},
                 {W, qRgba(250, 0, 0, 255)},
                 {X, qRgba(250, 0, 0, 255)},
                 {S, qRgba(250, 0, 0, 255)}}));
        row("fourth ring replaces the oldest", {0x09, red, 7}, "k0 t2 k58 k42 t2 k115 t1",
            lit({{Q, qRgba(250, 0, 0, 177)},
                 {W, qRgba(250, 0, 0, 229)},
                 {X, qRgba(250, 0, 0, 229)},
                 {S, qRgba(250, 0, 0, 229)},
                 {E, qRgba(250, 0, 0, 255)}}));
        // Tick 6: E's ring (radius 15) lights E; X's ring (radius 45) D at 42.7;
        // S's ring (radius 45) E at 40 and D at exactly 45 (R 45.3, A 45.1 stay out).
        row("fourth ring, one tick on", {0x09, red, 7}, "k0 t2 k58 k42 t2 k115 t2",
            lit({{Q, qRgba(250, 0, 0, 151)},
                 {W, qRgba(250, 0, 0, 203)},
                 {X, qRgba(250, 0, 0, 203)},
                 {S, qRgba(250, 0, 0, 203)},
                 {E, qRgba(250, 0, 0, 255)},
                 {D, qRgba(250, 0, 0, 255)}}));
        row("slots without a key start no ring", {0x09, red, 7}, "k3 k-1 k200 t3", dark());
        row("back from another effect: dark, rings gone", {0x09, red, 7}, "k0 t3 p03 p09 t2",
            dark());
    }
    void ripple() { runRow(); }

    // ---- 0x0B: two paths into the centre, then a ring out of it ----
    // Paths by count: 0 Q and E, 1 W and D, 2 R, 15 Z and S, 16 A and X (counts
    // 3 … 14 fall on slots without keys). The centre is the mean of Z, A, S, X:
    // (305 / 4, 323 / 4) = (76.25, 80.75), to the nearest (76, 81). Distances:
    // S 21.4, Z 32.2, A 44.8, D 53.3, E 61.1, R 64.7, W 66.3, X 66.8, Q 82.8.
    // The ring's radius on tick n (count n - 1 >= 17) is 15 (n - 18): S lights on
    // tick 20, A and Z 21, D 22, E R W X 23, Q 24. Level 7: alpha 255, fading by
    // round(255 / 7) = 36 a tick.
    void vortex_data()
    {
        columns();
        const auto o = [](int alpha) {
            return qRgba(255, 128, 0, alpha);
        };
        row("start: dark", {0x0B, 3, 7}, "", dark(), 0, 0);
        row("tick 1: the paths' first keys", {0x0B, 3, 7}, "t1", lit({{Q, o(255)}, {E, o(255)}}), 1,
            1);
        row("tick 3", {0x0B, 3, 7}, "t3",
            lit({{Q, o(183)}, {E, o(183)}, {W, o(219)}, {D, o(219)}, {R, o(255)}}), 3, 3);
        row("tick 17: the paths end at the centre", {0x0B, 3, 7}, "t17",
            lit({{Z, o(219)}, {S, o(219)}, {A, o(255)}, {X, o(255)}}), 3, 17);
        row("tick 19: radius 15 lights nothing", {0x0B, 3, 7}, "t19",
            lit({{Z, o(147)}, {S, o(147)}, {A, o(183)}, {X, o(183)}}));
        row("tick 20: the ring reaches S", {0x0B, 3, 7}, "t20",
            lit({{Z, o(111)}, {S, o(255)}, {A, o(147)}, {X, o(147)}}));
        row("tick 23", {0x0B, 3, 7}, "t23",
            lit({{S, o(147)},
                 {A, o(183)},
                 {Z, o(183)},
                 {D, o(219)},
                 {W, o(255)},
                 {E, o(255)},
                 {R, o(255)},
                 {X, o(255)}}));
        row("tick 24: the ring reaches Q", {0x0B, 3, 7}, "t24",
            lit({{S, o(111)},
                 {A, o(147)},
                 {Z, o(147)},
                 {D, o(183)},
                 {W, o(219)},
                 {E, o(219)},
                 {R, o(219)},
                 {X, o(219)},
                 {Q, o(255)}}));
        row("tick 45: the cycle's end, dark", {0x0B, 3, 7}, "t45", dark(), 3, 0);
        row("tick 46: the paths again", {0x0B, 3, 7}, "t46", lit({{Q, o(255)}, {E, o(255)}}), 4, 1);
        // The cycle is 45 ticks: tick 65 is tick 20 of the second one.
        row("tick 65: the ring again at radius 30", {0x0B, 3, 7}, "t65",
            lit({{Z, o(111)}, {S, o(255)}, {A, o(147)}, {X, o(147)}}));
        // Loop colour: the paths use entry (n - 1) mod 7 on tick n.
        row("loop colour along the paths", {0x0B, Loop, 7}, "t3",
            lit({{Q, qRgba(250, 0, 0, 183)},
                 {E, qRgba(250, 0, 0, 183)},
                 {W, qRgba(0, 200, 0, 219)},
                 {D, qRgba(0, 200, 0, 219)},
                 {R, qRgba(0, 0, 150, 255)}}),
            3);
        row("loop colour at the centre", {0x0B, Loop, 7}, "t17",
            lit({{Z, qRgba(0, 200, 0, 219)},
                 {S, qRgba(0, 200, 0, 219)},
                 {A, qRgba(0, 0, 150, 255)},
                 {X, qRgba(0, 0, 150, 255)}}),
            3);
        // On the ring every lit key takes the next entry as well. Ticks 18 and 19
        // light nothing: entry 19 mod 7 = 5 on tick 20, S takes it (then 6) and
        // the tick advances (0). Tick 21: A takes 0, Z 1, the tick ends at 3.
        row("loop colour on the ring", {0x0B, Loop, 7}, "t21",
            lit({{S, qRgba(128, 0, 128, 219)},
                 {A, qRgba(250, 0, 0, 255)},
                 {Z, qRgba(0, 200, 0, 255)},
                 {X, qRgba(0, 0, 150, 111)}}),
            3);
        row("level 4: alpha 165, fading by round(23.6) = 24", {0x0B, 3, 4}, "t3",
            lit({{Q, qRgba(255, 128, 0, 117)},
                 {E, qRgba(255, 128, 0, 117)},
                 {W, qRgba(255, 128, 0, 141)},
                 {D, qRgba(255, 128, 0, 141)},
                 {R, qRgba(255, 128, 0, 165)}}));
        row("level 0: invisible", {0x0B, 3, 0}, "t23", dark());
        row("playing again starts over", {0x0B, 3, 7}, "t22 p0B t1",
            lit({{Q, o(255)}, {E, o(255)}}), 1, 1);
        row("key-downs change nothing", {0x0B, 3, 7}, "k0 k42 t1", lit({{Q, o(255)}, {E, o(255)}}));
    }
    void vortex() { runRow(); }

    // ---- 0x33 … 0x37: the user pictures, alpha bind_A, not animated ----
    void userPictures_data()
    {
        columns();
        const auto picture3At = [](int alpha) {
            return lit({{Q, qRgba(10, 20, 30, alpha)},
                        {W, qRgba(40, 50, 60, alpha)},
                        {R, qRgba(70, 80, 90, alpha)},
                        {A, qRgba(1, 2, 3, alpha)},
                        {S, qRgba(255, 0, 128, alpha)},
                        {Z, qRgba(11, 22, 33, alpha)},
                        {X, qRgba(200, 100, 50, alpha)},
                        {E, qRgba(0, 0, 0, alpha)},
                        {D, qRgba(0, 0, 0, alpha)}});
        };
        row("0x35 shows picture 3; E and D are past its end: black", {0x35, 2, 7}, "",
            picture3At(255));
        row("0x35 does not change with ticks", {0x35, 2, 7}, "t5 k0", picture3At(255));
        row("0x35 at level 4: alpha 165", {0x35, 2, 4}, "t1", picture3At(165));
        row("0x35 at level 0: invisible", {0x35, 2, 0}, "", dark());
        row("0x33 shows picture 1", {0x33, 2, 7}, "",
            lit({{S, qRgba(0, 0, 0, 255)},
                 {Q, qRgba(9, 8, 7, 255)},
                 {X, qRgba(0, 0, 0, 255)},
                 {E, qRgba(100, 110, 120, 255)},
                 {A, qRgba(0, 0, 0, 255)},
                 {W, qRgba(0, 0, 0, 255)},
                 {Z, qRgba(0, 0, 0, 255)},
                 {R, qRgba(0, 0, 0, 255)},
                 {D, qRgba(130, 140, 150, 255)}}));
        row("0x34: an empty picture 2 is black", {0x34, 2, 7}, "", all(qRgba(0, 0, 0, 255)));
        row("0x36: picture 4, never set, is black", {0x36, 2, 7}, "", all(qRgba(0, 0, 0, 255)));
        row("0x37 shows picture 5", {0x37, 2, 7}, "t2", all(qRgba(33, 66, 99, 255)));
        row("a picture shown over a running effect", {0x02, 2, 7}, "t3 e35", picture3At(255));
        row("back from a picture to a running effect", {0x35, 2, 7}, "p02 t1",
            lit({{Q, qRgba(0, 0, 150, 255)}}));
    }
    void userPictures() { runRow(); }

    // ---- codes without a colour rule: every label fully transparent ----
    void otherCodes_data()
    {
        columns();
        for (int code : {0x0C, 0x20, 0x32, 0x38, 0xFF, -1})
            row(qPrintable(QStringLiteral("code %1").arg(code)), {code, 2, 7}, "t3", dark());
        row("shown over a running effect", {0x02, 2, 7}, "t3 e20", dark());
    }
    void otherCodes() { runRow(); }

    // A user picture shows as soon as it is the shown effect, nothing played.
    void pictureShowsWithoutPlaying()
    {
        PreviewEngine engine;
        prepare(engine, {0x35, 2, 7}, {});
        engine.setEffectIndex(0x37);
        compareFrames(engine.keyColors(), all(qRgba(33, 66, 99, 255)));
        engine.setPicture(5, pictureOf(MatrixSlots, {{SlotQ, 0, 1, 2, 3}}));
        compareFrames(engine.keyColors(), lit({{S, qRgba(0, 0, 0, 255)},
                                               {Q, qRgba(1, 2, 3, 255)},
                                               {X, qRgba(0, 0, 0, 255)},
                                               {E, qRgba(0, 0, 0, 255)},
                                               {A, qRgba(0, 0, 0, 255)},
                                               {W, qRgba(0, 0, 0, 255)},
                                               {Z, qRgba(0, 0, 0, 255)},
                                               {R, qRgba(0, 0, 0, 255)},
                                               {D, qRgba(0, 0, 0, 255)}}));
        engine.setBrightness(2); // 45 + 60
        QCOMPARE(engine.keyColors().at(Q), qRgba(1, 2, 3, 105));
    }

    // ---- tick intervals in milliseconds by speed (1 fastest … 7 slowest) ----
    void tickInterval_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("interval");
        struct Line
        {
            int code;
            int speed1;
            int speed4;
            int speed7;
        };
        const Line lines[] = {{0x00, 600, 1500, 2400}, {0x01, 16, 96, 160}, {0x02, 10, 25, 40},
                              {0x03, 22, 132, 220},    {0x04, 15, 60, 105}, {0x05, 10, 35, 55},
                              {0x06, 7, 42, 70},       {0x07, 15, 30, 45},  {0x08, 30, 60, 90},
                              {0x09, 10, 35, 55},      {0x0A, 7, 42, 70},   {0x0B, 10, 25, 40}};
        for (const Line& line : lines) {
            const std::pair<int, int> speeds[] = {
                {1, line.speed1}, {4, line.speed4}, {7, line.speed7}, {0, 0}};
            for (const auto& [speed, ms] : speeds)
                QTest::addRow("code 0x%02x speed %d", line.code, speed) << line.code << speed << ms;
        }
        QTest::newRow("code 0x01 speed 2") << 0x01 << 2 << 48;
        QTest::newRow("code 0x03 speed 5") << 0x03 << 5 << 154;
        QTest::newRow("code 0x05 speed 6") << 0x05 << 6 << 50;
        QTest::newRow("code 0x08 speed 3: 20 + 10 x 3") << 0x08 << 3 << 50;
        QTest::newRow("other code 0x20 runs the static timer, speed 1") << 0x20 << 1 << 600;
        QTest::newRow("other code 0x35 runs the static timer, speed 7") << 0x35 << 7 << 2400;
    }
    void tickInterval()
    {
        QFETCH(int, code);
        QFETCH(int, speed);
        QFETCH(int, interval);
        PreviewEngine engine;
        prepare(engine, {code, 0, 7}, {});
        engine.setSpeed(speed);
        engine.setEffectIndex(code);
        engine.play(code);
        QCOMPARE(engine.tickInterval(), interval);
    }

    // ---- rows from the keys' centres, seen through the marquee with the loop colour ----
    // Three keys K0, K1, K2 in slots 5, 6, 7; only K1's or K0's cap changes from
    // case to case. The marquee lights them in row order, one a tick, and the
    // loop colour steps at every row end, so after three ticks the colours show
    // where the rows split: K0 229 (lit on tick 1), then 242, then 255, in
    // entry 0 (250, 0, 0), 1 (0, 200, 0) or 2 (0, 0, 150).
    void rowsFromCentres_data()
    {
        QTest::addColumn<QList<QRect>>("caps");
        QTest::addColumn<Frame>("expected");
        const QRect k0(0, 0, 40, 40);   // centre y 20
        const QRect k2(80, 60, 40, 40); // centre y 80
        // K1 10 below K0: one row with K0 (at most half of K0's height, 20).
        QTest::newRow("10 lower: same row")
            << QList<QRect>{k0, QRect(40, 10, 40, 40), k2}
            << Frame{qRgba(250, 0, 0, 229), qRgba(250, 0, 0, 242), qRgba(0, 200, 0, 255)};
        QTest::newRow("exactly half a key lower: same row")
            << QList<QRect>{k0, QRect(40, 20, 40, 40), k2}
            << Frame{qRgba(250, 0, 0, 229), qRgba(250, 0, 0, 242), qRgba(0, 200, 0, 255)};
        QTest::newRow("21 lower: a row of its own")
            << QList<QRect>{k0, QRect(40, 21, 40, 40), k2}
            << Frame{qRgba(250, 0, 0, 229), qRgba(0, 200, 0, 242), qRgba(0, 0, 150, 255)};
        // K0 only 20 high (centre y 10): K1 at centre y 25 is more than 10 lower.
        QTest::newRow("half the height of the key above counts")
            << QList<QRect>{QRect(0, 0, 40, 20), QRect(40, 5, 40, 40), k2}
            << Frame{qRgba(250, 0, 0, 229), qRgba(0, 200, 0, 242), qRgba(0, 0, 150, 255)};
        // Centre y 20, 35, 50: each within 20 of the one before, 30 from the first.
        QTest::newRow("a sloping row is compared key by key")
            << QList<QRect>{k0, QRect(40, 15, 40, 40), QRect(80, 30, 40, 40)}
            << Frame{qRgba(250, 0, 0, 229), qRgba(250, 0, 0, 242), qRgba(250, 0, 0, 255)};
        // Row 1 holds K1 and K2 and runs from right to left: K2 on tick 2.
        QTest::newRow("the second row runs right to left")
            << QList<QRect>{k0, QRect(0, 60, 40, 40), k2}
            << Frame{qRgba(250, 0, 0, 229), qRgba(0, 200, 0, 255), qRgba(0, 200, 0, 242)};
        // K1's cap starts left of K2's but its centre (120) lies right of K2's (100):
        // the left edges decide.
        QTest::newRow("left edges order a row, not centres")
            << QList<QRect>{k0, QRect(0, 60, 240, 40), k2}
            << Frame{qRgba(250, 0, 0, 229), qRgba(0, 200, 0, 255), qRgba(0, 200, 0, 242)};
    }
    void rowsFromCentres()
    {
        QFETCH(QList<QRect>, caps);
        QFETCH(Frame, expected);
        PreviewEngine engine;
        engine.setKeys({{0, 5, caps[0]}, {1, 6, caps[1]}, {2, 7, caps[2]}}, 16);
        engine.setColorSet(colourSet());
        engine.setColorChoice(Loop);
        engine.setBrightness(7);
        engine.setEffectIndex(0x02);
        engine.play(0x02);
        for (int i = 0; i < 3; ++i)
            engine.tick();
        compareFrames(engine.keyColors(), expected, {"K0", "K1", "K2"});
    }

    // ---- a ripple ends once its radius passes 700 ----
    // Keys 685 and 695 to the right of the pressed key. On tick n the radius is
    // 15 (n - 1): tick 47 (690) lights the nearer one; after it the radius would
    // be 705, above 700, so the ring is gone and the farther key never lights.
    void rippleEndsAbove700()
    {
        PreviewEngine engine;
        engine.setKeys({{0, 10, QRect(0, 0, 40, 40)},
                        {1, 11, QRect(685, 0, 40, 40)},
                        {2, 12, QRect(695, 0, 40, 40)}},
                       MatrixSlots);
        engine.setColorSet(colourSet());
        engine.setColorChoice(1);
        engine.setBrightness(7);
        engine.setEffectIndex(0x09);
        engine.play(0x09);
        engine.keyDown(10);
        for (int i = 0; i < 46; ++i)
            engine.tick();
        QCOMPARE(qAlpha(engine.keyColors().at(1)), 0);
        engine.tick();
        QCOMPARE(hexOf(engine.keyColors().at(1)), hexOf(qRgba(0, 200, 0, 255)));
        for (int i = 0; i < 3; ++i)
            engine.tick();
        // 255 - 3 x 26
        compareFrames(engine.keyColors(),
                      {qRgba(0, 0, 0, 0), qRgba(0, 200, 0, 177), qRgba(0, 0, 0, 0)},
                      {"pressed", "685 away", "695 away"});
    }

    // ---- the vortex's centre: the mean of the four centre keys, to the nearest integer ----
    // A probe key in slot 60 (on neither path) lights on tick 20, when the ring's
    // radius is 30, only if it is at most 30 from the centre; one pixel further
    // it waits for tick 21.
    void vortexCentre_data()
    {
        QTest::addColumn<QList<QPoint>>("centres"); // of the keys in slots 57, 41, 42, 58
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<bool>("litOnTick20");
        const QList<QPoint> yQuarterUp{{100, 100}, {100, 100}, {100, 100}, {100, 103}};
        const QList<QPoint> yQuarterDown{{100, 100}, {100, 100}, {100, 100}, {100, 101}};
        const QList<QPoint> yHalf{{100, 100}, {100, 100}, {100, 101}, {100, 101}};
        const QList<QPoint> xQuarterUp{{100, 100}, {103, 100}, {100, 100}, {100, 100}};
        QTest::newRow("y 100.75 is 101: probe at 131 is 30 away")
            << yQuarterUp << QPoint(100, 131) << true;
        QTest::newRow("y 100.75 is 101: probe at 132 is 31 away")
            << yQuarterUp << QPoint(100, 132) << false;
        QTest::newRow("y 100.25 is 100: probe at 130 is 30 away")
            << yQuarterDown << QPoint(100, 130) << true;
        QTest::newRow("y 100.25 is 100: probe at 131 is 31 away")
            << yQuarterDown << QPoint(100, 131) << false;
        QTest::newRow("y 100.5 is 101") << yHalf << QPoint(100, 131) << true;
        QTest::newRow("x 100.75 is 101: probe at 131 is 30 away")
            << xQuarterUp << QPoint(131, 100) << true;
        QTest::newRow("x 100.75 is 101: probe at 70 is 31 away")
            << xQuarterUp << QPoint(70, 100) << false;
    }
    void vortexCentre()
    {
        QFETCH(QList<QPoint>, centres);
        QFETCH(QPoint, probe);
        QFETCH(bool, litOnTick20);
        const auto capAround = [](QPoint c) {
            return QRect(c.x() - 20, c.y() - 20, 40, 40);
        };
        const int probeId = 4;
        PreviewEngine engine;
        engine.setKeys({{0, SlotZ, capAround(centres[0])},
                        {1, SlotA, capAround(centres[1])},
                        {2, SlotS, capAround(centres[2])},
                        {3, SlotX, capAround(centres[3])},
                        {probeId, 60, capAround(probe)}},
                       MatrixSlots);
        engine.setColorSet(colourSet());
        engine.setColorChoice(3);
        engine.setBrightness(7);
        engine.setEffectIndex(0x0B);
        engine.play(0x0B);
        for (int i = 0; i < 20; ++i)
            engine.tick();
        const QRgb probeColour = engine.keyColors().at(probeId);
        if (litOnTick20)
            QCOMPARE(hexOf(probeColour), hexOf(qRgba(255, 128, 0, 255)));
        else
            QCOMPARE(qAlpha(probeColour), 0);
    }

    // A speed change applies to the running effect.
    void speedChangeWhileRunning()
    {
        PreviewEngine engine;
        prepare(engine, {0x04, 0, 7}, {});
        engine.setEffectIndex(0x04);
        engine.play(0x04);
        QCOMPARE(engine.tickInterval(), 60);
        engine.setSpeed(7);
        QCOMPARE(engine.tickInterval(), 105);
        engine.setSpeed(1);
        QCOMPARE(engine.tickInterval(), 15);
    }
};

QTEST_GUILESS_MAIN(TestPreviewEffects)
#include "tst_previeweffects.moc"
