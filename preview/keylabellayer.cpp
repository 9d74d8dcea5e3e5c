#include "keylabellayer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>

namespace {

// Half a length, as a centred item is placed on whole pixels: an odd
// length's half is rounded up.
qreal centreOnWholePixel(int length)
{
    return length % 2 ? (length + 1) / 2 : length / 2;
}

} // namespace

KeyLabelLayer::KeyLabelLayer(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void KeyLabelLayer::setEngine(PreviewEngine* engine)
{
    if (engine == source)
        return;
    if (source)
        disconnect(source, nullptr, this, nullptr);
    source = engine;
    if (source)
        connect(source, &PreviewEngine::keyColorsChanged, this, &KeyLabelLayer::coloursChanged);
    emit engineChanged();
    invalidate();
}

void KeyLabelLayer::setKeys(const QVariantList& keys)
{
    keyList = keys;
    keyItems.clear();
    for (const QVariant& key : keys)
        keyItems << QPointer<QQuickItem>(qobject_cast<QQuickItem*>(key.value<QObject*>()));
    masks = QList<LabelMask>(keyItems.size());
    emit keysChanged();
    invalidate();
}

void KeyLabelLayer::setFontFamily(const QString& fontFamily)
{
    if (fontFamily == family)
        return;
    family = fontFamily;
    emit fontFamilyChanged();
    invalidate();
}

void KeyLabelLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        invalidate();
}

void KeyLabelLayer::invalidate()
{
    frameDirty = true;
    update();
}

// Only a change of some key's colour costs a frame.
void KeyLabelLayer::coloursChanged()
{
    if (!source)
        return;
    const QList<QRgb> colours = source->keyColors();
    if (colours == shownColours)
        return;
    shownColours = colours;
    invalidate();
}

const QImage& KeyLabelLayer::maskFor(int index, const QString& text, QSize size, qreal ratio)
{
    LabelMask& mask = masks[index];
    if (mask.text == text && mask.size == size && mask.ratio == ratio && mask.family == family &&
        !mask.coverage.isNull())
        return mask.coverage;
    mask.text = text;
    mask.size = size;
    mask.ratio = ratio;
    mask.family = family;

    QImage label(QSize(std::ceil(size.width() * ratio), std::ceil(size.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    label.setDevicePixelRatio(ratio);
    label.fill(Qt::transparent);
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(labelPixelSize);
    // The label's box is one line of the full-size font, centred on the cap
    // on whole pixels; a narrowed label sits at the top of that box.
    const int boxHeight = QFontMetrics(font).height();
    const int room = size.width() - 2 * labelMargin;
    int pixelSize = labelPixelSize;
    for (; pixelSize > smallestPixelSize; --pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetricsF(font).horizontalAdvance(text) <= room)
            break;
    }
    font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font);
    const qreal top = centreOnWholePixel(size.height()) - centreOnWholePixel(boxHeight) - 1;
    const qreal left = labelMargin + (room - metrics.horizontalAdvance(text)) / 2;
    {
        QPainter painter(&label);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(left, top + metrics.ascent()), text);
    }
    mask.coverage = label.convertToFormat(QImage::Format_Alpha8);
    return mask.coverage;
}

// Every lit label: its mask filled with the key's colour, laid over what the
// frame holds there (source over, premultiplied).
void KeyLabelLayer::drawFrame(qreal ratio)
{
    const QSize frameSize(std::max(1, int(std::ceil(width() * ratio))),
                          std::max(1, int(std::ceil(height() * ratio))));
    if (frame.size() != frameSize)
        frame = QImage(frameSize, QImage::Format_ARGB32_Premultiplied);
    frame.fill(0);
    if (source && shownColours.size() != keyItems.size())
        shownColours = source->keyColors();
    const int count = std::min(int(keyItems.size()), int(shownColours.size()));
    for (int k = 0; k < count; ++k) {
        const QRgb colour = shownColours[k];
        const int alpha = qAlpha(colour);
        QQuickItem* key = keyItems[k];
        if (alpha == 0 || !key || !key->isVisible())
            continue;
        const QSize size(int(key->width()), int(key->height()));
        if (size.isEmpty())
            continue;
        const QImage& mask = maskFor(k, key->property("name").toString(), size, ratio);
        const int left = int(std::lround(key->x() * ratio));
        const int top = int(std::lround(key->y() * ratio));
        const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
        for (int y = 0; y < mask.height(); ++y) {
            const int fy = top + y;
            if (fy < 0 || fy >= frame.height())
                continue;
            const uchar* cover = mask.constScanLine(y);
            auto* out = reinterpret_cast<QRgb*>(frame.scanLine(fy));
            for (int x = 0; x < mask.width(); ++x) {
                const int fx = left + x;
                if (cover[x] == 0 || fx < 0 || fx >= frame.width())
                    continue;
                const int a = (cover[x] * alpha + 127) / 255;
                const QRgb below = out[fx];
                const int keep = 255 - a;
                out[fx] = qRgba((r * a + 127) / 255 + (qRed(below) * keep + 127) / 255,
                                (g * a + 127) / 255 + (qGreen(below) * keep + 127) / 255,
                                (b * a + 127) / 255 + (qBlue(below) * keep + 127) / 255,
                                a + (qAlpha(below) * keep + 127) / 255);
            }
        }
    }
    ++frames;
}

QSGNode* KeyLabelLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    if (width() <= 0 || height() <= 0 || !window()) {
        delete node;
        return nullptr;
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        frameDirty = true;
    }
    if (frameDirty || frame.isNull()) {
        drawFrame(ratio);
        QSGTexture* texture = window()->createTextureFromImage(frame);
        node->setTexture(texture);
        frameDirty = false;
    }
    node->setRect(boundingRect());
    node->setFiltering(QSGTexture::Linear);
    return node;
}
