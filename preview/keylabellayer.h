#pragma once

#include "previewengine.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRgb>
#include <QVariantList>

class QSGImageNode;

// The labels of every key of the preview, drawn by one item: each key's
// label is rendered once into a coverage mask cut to its ink; the keys whose
// labels share lines form a band, one texture. A frame draws again only the
// bands holding a key whose colour from the engine changed: every label
// there in its colour, with the faint white label over it. A frame where no
// colour changed costs nothing.
class KeyLabelLayer : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(PreviewEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    // The key items, by swId: each gives x, y, width, height, name and visible.
    Q_PROPERTY(QVariantList keys READ keys WRITE setKeys NOTIFY keysChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)

public:
    explicit KeyLabelLayer(QQuickItem* parent = nullptr);

    PreviewEngine* engine() const { return source; }
    void setEngine(PreviewEngine* engine);
    QVariantList keys() const { return keyList; }
    void setKeys(const QVariantList& keys);
    QString fontFamily() const { return family; }
    void setFontFamily(const QString& family);

    // The label as drawn: bold, 11 pixels, narrowed down to 7 pixels so it
    // stays 2 pixels inside each side of the cap.
    static constexpr int labelPixelSize = 11;
    static constexpr int smallestPixelSize = 7;
    static constexpr int labelMargin = 2;
    // Over the lit label the name in white at opacity 0.10, so an unlit key
    // still shows it.
    static constexpr int faintAlpha = 26;

signals:
    void engineChanged();
    void keysChanged();
    void fontFamilyChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct LabelMask
    {
        QString text;
        QSize size;      // the key's size, logical pixels
        qreal ratio = 0; // device pixels per logical pixel
        QString family;
        QImage coverage;  // Format_Alpha8, device pixels, cut to the ink
        QPoint inkOffset; // where the coverage lies on the key, device pixels
    };

    // Keys whose labels share lines, drawn as one texture.
    struct Band
    {
        QRect area; // device pixels, layer coordinates
        QList<int> keys;
        QImage image;
        QSGImageNode* node = nullptr; // owned by the root node
        bool dirty = true;
    };

    void coloursChanged();
    void invalidate();
    const LabelMask& maskFor(int index, const QString& text, QSize size, qreal ratio);
    static void blendLabel(QImage& image, QPoint origin, const LabelMask& mask, QPoint at,
                           QRgb colour);
    void layOut(QSGNode* root, qreal ratio);
    bool placesChanged(qreal ratio);

    QPointer<PreviewEngine> source;
    QVariantList keyList;
    QList<QPointer<QQuickItem>> keyItems;
    QString family;
    QList<QRgb> shownColours;
    QList<LabelMask> masks;
    QList<Band> bands;
    QList<QRect> placed;      // by swId: the label's ink, device pixels; null when not drawn
    QList<int> bandOfKey;     // by swId, -1 when not drawn
    QList<QRgb> drawnColours; // by swId: the colour its band shows, 0 when unlit
    qreal layoutRatio = 0;
    bool rebuildAll = true;
};
