// The preview's shapes: key centres, the rows and their serpentine order, the
// wave pictures, the vortex centre and the ring test, each against values
// worked out by hand for small pictures.
#include "previewgeometry.h"

#include <QTest>

using namespace PreviewGeometry;

namespace {

PreviewKey key(int swId, int matrix, int x, int y, int w, int h)
{
    return PreviewKey{swId, matrix, QRect(x, y, w, h)};
}

// Three rows: row 0 at centre y 10, row 1 at 32 with a key 4 lower (still
// the same row), row 2 at 60 with a key exactly half a key height lower
// (still the same row).
QList<PreviewKey> threeRows()
{
    return {
        key(0, 5, 0, 0, 20, 20),    key(1, 3, 40, 0, 20, 20),   key(2, 7, 20, 0, 20, 20),
        key(3, 10, 0, 22, 30, 20),  key(4, 11, 30, 22, 20, 20), key(5, 12, 50, 26, 20, 20),
        key(6, 20, 10, 50, 20, 20), key(7, 21, 40, 60, 20, 20),
    };
}

} // namespace

Q_DECLARE_METATYPE(QList<PreviewKey>)

class TestPreviewGeometry : public QObject
{
    Q_OBJECT

private slots:
    void centreRoundsHalvesDown_data()
    {
        QTest::addColumn<QRect>("cap");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("odd size") << QRect(10, 20, 27, 15) << QPoint(23, 27);
        QTest::newRow("even size") << QRect(0, 0, 40, 20) << QPoint(20, 10);
        QTest::newRow("empty cap") << QRect(5, 6, 0, 0) << QPoint(5, 6);
    }
    void centreRoundsHalvesDown()
    {
        QFETCH(QRect, cap);
        QFETCH(QPoint, expected);
        QCOMPARE(centre(cap), expected);
    }

    void sortedCentresCarryTheKey()
    {
        const QList<PreviewKey> keys{key(0, 1, 40, 0, 20, 20), key(1, 2, 0, 30, 20, 20),
                                     key(2, 3, 0, 0, 20, 21)};
        // centres: (50, 10), (10, 40), (10, 10)
        QCOMPARE(sortedCentresX(keys), (QList<int>{(10 << 8) | 1, (10 << 8) | 2, (50 << 8) | 0}));
        QCOMPARE(sortedCentresY(keys), (QList<int>{(10 << 8) | 0, (10 << 8) | 2, (40 << 8) | 1}));
    }

    void rowScriptRunsSerpentine()
    {
        const RowScript rows = buildRowScript(threeRows());
        QCOMPARE(rows.serpentine, (QList<int>{5, 7, 3, -1, 12, 11, 10, -1, 20, 21, -1, -1}));
        QCOMPARE(rows.rowsFromRight, (QList<QList<int>>{{3, 7, 5}, {12, 11, 10}, {21, 20}}));
        QCOMPARE(rows.rowOfKey, (QList<int>{0, 0, 0, 1, 1, 1, 2, 2}));
    }

    void rowScriptOrdersEqualEdgesByCreation()
    {
        // Two keys on the same left edge in row 1 (odd, right to left).
        const QList<PreviewKey> keys{key(0, 1, 0, 0, 20, 20), key(1, 2, 10, 30, 20, 20),
                                     key(2, 3, 10, 30, 20, 20), key(3, 4, 0, 30, 20, 20)};
        const RowScript rows = buildRowScript(keys);
        QCOMPARE(rows.serpentine, (QList<int>{1, -1, 3, 2, 4, -1, -1}));
        QCOMPARE(rows.rowsFromRight, (QList<QList<int>>{{1}, {3, 2, 4}}));
    }

    void rowScriptOfNoKeys()
    {
        const RowScript rows = buildRowScript({});
        QCOMPARE(rows.serpentine, QList<int>{-1});
        QVERIFY(rows.rowsFromRight.isEmpty());
    }

    void rowTextHasThreeDigitsPerSlot()
    {
        QCOMPARE(rowText({3, 7, 105}), QString("003007105"));
        QCOMPARE(rowText({}), QString());
    }

    void wavePicture_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<QList<int>>("expected");
        // Centres x 10, 30, 50, 70, 90 (span 80) in slots 0 … 4; slot 5 has
        // no key. Three bands: t = 0, 0.75, 1.5, 2.25, 3.
        QTest::newRow("three bands")
            << 3 << QList<int>{255, 0,   0,   // t 0
                               63,  191, 0,   // t 0.75: 63.75, 191.25
                               0,   127, 127, // t 1.5: 127.5 each
                               63,  0,   191, // t 2.25: red 63.75, blue 191.25
                               255, 0,   0,   // t 3
                               0,   0,   0};
        // Four bands: t = 0, 1, 2, 3, 4.
        QTest::newRow("four bands")
            << 4 << QList<int>{255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0};
    }
    void wavePicture()
    {
        QFETCH(int, bands);
        QFETCH(QList<int>, expected);
        QList<PreviewKey> keys;
        for (int i = 0; i < 5; ++i)
            keys << key(i, i, 20 * i, 0, 20, 20);
        keys << key(5, -1, 0, 40, 20, 20) << key(6, 9, 0, 40, 20, 20); // no slot, beyond the slots
        QCOMPARE(PreviewGeometry::wavePicture(keys, 6, bands), expected);
    }

    void waveColourOfTheSecondWavesThirdBand()
    {
        // Only the band from 2 to 3 differs between the waves: green rises
        // instead of red.
        int rgb[3];
        waveColour(2.5, 4, rgb);
        QCOMPARE((QList<int>{rgb[0], rgb[1], rgb[2]}), (QList<int>{0, 127, 127}));
        waveColour(3.5, 4, rgb);
        QCOMPARE((QList<int>{rgb[0], rgb[1], rgb[2]}), (QList<int>{127, 127, 0}));
    }

    void vortexCentre_data()
    {
        QTest::addColumn<QList<PreviewKey>>("keys");
        QTest::addColumn<QPoint>("expected");
        // Centres (10, 10), (20, 10), (10, 21), (21, 21): x 61 / 4 = 15.25,
        // y 62 / 4 = 15.5, the half rounded up. A later key in slot 57 does
        // not count.
        QTest::newRow("four slots")
            << QList<PreviewKey>{key(0, 57, 0, 0, 20, 20),     key(1, 41, 10, 0, 20, 20),
                                 key(2, 42, 0, 11, 20, 20),    key(3, 58, 11, 11, 20, 20),
                                 key(4, 57, 500, 500, 20, 20), key(5, 1, 300, 0, 20, 20)}
            << QPoint(15, 16);
        QTest::newRow("two slots")
            << QList<PreviewKey>{key(0, 41, 0, 0, 20, 20), key(1, 58, 31, 0, 20, 20)}
            << QPoint(26, 10); // x (10 + 41) / 2 = 25.5
        QTest::newRow("none") << QList<PreviewKey>{key(0, 1, 0, 0, 20, 20)} << QPoint(0, 0);
    }
    void vortexCentre()
    {
        QFETCH(QList<PreviewKey>, keys);
        QFETCH(QPoint, expected);
        QCOMPARE(PreviewGeometry::vortexCentre(keys), expected);
    }

    void onRing_data()
    {
        QTest::addColumn<QPoint>("keyCentre");
        QTest::addColumn<int>("radius");
        QTest::addColumn<bool>("expected");
        // Ring centre (100, 100).
        QTest::newRow("outer edge") << QPoint(130, 100) << 30 << true;
        QTest::newRow("inner edge, 3-4-5") << QPoint(109, 112) << 30 << true; // d 15
        QTest::newRow("inside the ring") << QPoint(100, 114) << 30 << false;
        QTest::newRow("outside the ring") << QPoint(100, 131) << 30 << false;
        QTest::newRow("radius 0, the centre") << QPoint(100, 100) << 0 << true;
        QTest::newRow("radius 0, off centre") << QPoint(101, 100) << 0 << false;
        QTest::newRow("small radius takes the middle") << QPoint(103, 104) << 10 << true;
    }
    void onRing()
    {
        QFETCH(QPoint, keyCentre);
        QFETCH(int, radius);
        QFETCH(bool, expected);
        QCOMPARE(PreviewGeometry::onRing(keyCentre, QPoint(100, 100), radius), expected);
    }
};

QTEST_APPLESS_MAIN(TestPreviewGeometry)
#include "tst_previewgeometry.moc"
