#pragma once

#include "previewengine.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRgb>
#include <QVariantList>

// The lit labels of every key of the preview, drawn by one item: each
// key's label is rendered once into a coverage mask, and a frame fills the
// masks in the keys' colours from the engine into one image. A frame is
// drawn only when a colour changed.
class KeyLabelLayer : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(PreviewEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    // The key items, by swId: each gives x, y, width, height, name and visible.
    Q_PROPERTY(QVariantList keys READ keys WRITE setKeys NOTIFY keysChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    // Frames drawn so far (for the benchmark).
    Q_PROPERTY(int framesDrawn READ framesDrawn CONSTANT)

public:
    explicit KeyLabelLayer(QQuickItem* parent = nullptr);

    PreviewEngine* engine() const { return source; }
    void setEngine(PreviewEngine* engine);
    QVariantList keys() const { return keyList; }
    void setKeys(const QVariantList& keys);
    QString fontFamily() const { return family; }
    void setFontFamily(const QString& family);
    int framesDrawn() const { return frames; }

    // The label as drawn: bold, 11 pixels, narrowed down to 7 pixels so it
    // stays 2 pixels inside each side of the cap.
    static constexpr int labelPixelSize = 11;
    static constexpr int smallestPixelSize = 7;
    static constexpr int labelMargin = 2;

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
        QImage coverage; // Format_Alpha8, device pixels
    };

    void coloursChanged();
    void invalidate();
    void drawFrame(qreal ratio);
    const QImage& maskFor(int index, const QString& text, QSize size, qreal ratio);

    QPointer<PreviewEngine> source;
    QVariantList keyList;
    QList<QPointer<QQuickItem>> keyItems;
    QString family;
    QList<QRgb> shownColours;
    QList<LabelMask> masks;
    QImage frame;
    bool frameDirty = true;
    int frames = 0;
};
