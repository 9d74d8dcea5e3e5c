/*
 * Draws every key's label for the preview as a few scene-graph image nodes. The setters and signal
 * handlers only record state and call update(); updatePaintNode then lays labels out again when
 * needed and redraws only bands whose keys' colours changed. maskFor caches each key's text as an
 * alpha mask trimmed to its ink, layOut groups masks into bands of vertically overlapping labels,
 * and blendLabel composites a mask in a colour into a band image. coloursChanged filters engine
 * signals so an unchanged colour list schedules no frame.
 */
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
    // For example 35 gives 18 and 34 gives 17.
    return length % 2 ? (length + 1) / 2 : length / 2;
}

} // namespace

KeyLabelLayer::KeyLabelLayer(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag updatePaintNode is never called.
    setFlag(ItemHasContents, true);
}

void KeyLabelLayer::setEngine(PreviewEngine* engine)
{
    if (engine == source)
        return;
    // Drops every connection from the old engine to this item before switching.
    if (source)
        disconnect(source, nullptr, this, nullptr);
    source = engine;
    if (source)
        connect(source, &PreviewEngine::keyColorsChanged, this, &KeyLabelLayer::coloursChanged);
    // Clearing the cache makes coloursChanged below take the new engine's colours even if they
    // equal the old ones.
    shownColours.clear();
    emit engineChanged();
    coloursChanged();
    invalidate();
}

void KeyLabelLayer::setKeys(const QVariantList& keys)
{
    keyList = keys;
    keyItems.clear();
    for (const QVariant& key : keys)
        keyItems << QPointer<QQuickItem>(qobject_cast<QQuickItem*>(key.value<QObject*>()));
    // One empty mask per key, indexed like keyItems by swId.
    masks = QList<LabelMask>(keyItems.size());
    rebuildAll = true;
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
    // Only a size change of the layer schedules a frame.
    if (newGeometry.size() != oldGeometry.size())
        invalidate();
}

void KeyLabelLayer::invalidate()
{
    update();
}

// Only a change of some key's colour costs a frame.
void KeyLabelLayer::coloursChanged()
{
    if (!source)
        return;
    // The whole colour list is copied and compared on each signal.
    const QList<QRgb> colours = source->keyColors();
    if (colours == shownColours)
        return;
    shownColours = colours;
    invalidate();
}

const KeyLabelLayer::LabelMask& KeyLabelLayer::maskFor(int index, const QString& text, QSize size,
                                                       qreal ratio)
{
    LabelMask& mask = masks[index];
    // The cached mask is reused only if text, key size, pixel ratio and font family all match and
    // it was rendered; any difference renders it again.
    if (mask.text == text && mask.size == size && mask.ratio == ratio && mask.family == family &&
        !mask.coverage.isNull())
        return mask;
    mask.text = text;
    mask.size = size;
    mask.ratio = ratio;
    mask.family = family;

    // Rendered in device pixels: a 40 x 20 key at ratio 1.5 gives a 60 x 30 image.
    QImage label(QSize(std::ceil(size.width() * ratio), std::ceil(size.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    label.setDevicePixelRatio(ratio);
    label.fill(Qt::transparent);
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(labelPixelSize);
    // The label's box is one line of the full-size font, centred on the cap
    // on whole pixels (one pixel higher, as a text item places its first
    // line); a narrowed label sits at the top of that box.
    const int boxHeight = QFontMetrics(font).height();
    // For a 30-pixel-wide key the text must fit in 26 pixels.
    const int room = size.width() - 2 * labelMargin;
    int pixelSize = labelPixelSize;
    // Tries 11, 10, 9 and 8 pixels and stops at the first that fits; if none does, 7 is used even
    // when the text still overflows.
    for (; pixelSize > smallestPixelSize; --pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetricsF(font).horizontalAdvance(text) <= room)
            break;
    }
    font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font);
    // For a 20-pixel key and a 13-pixel box: 10 - 7 - 1 = 2 pixels below the key's top.
    const qreal top = centreOnWholePixel(size.height()) - centreOnWholePixel(boxHeight) - 1;
    const qreal left = labelMargin + (room - metrics.horizontalAdvance(text)) / 2;
    {
        QPainter painter(&label);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(left, top + metrics.ascent()), text);
    }
    // White text on transparent leaves pure coverage in the alpha channel.
    const QImage coverage = label.convertToFormat(QImage::Format_Alpha8);
    // The ink: the smallest rectangle of covered pixels.
    int x0 = coverage.width(), y0 = coverage.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* line = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x) {
            if (line[x]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    // Text with no ink gives a one-pixel transparent mask, which keeps coverage non-null so the
    // cache check in maskFor still matches next time.
    if (x1 < 0) {
        mask.coverage = QImage(1, 1, QImage::Format_Alpha8);
        mask.coverage.fill(0);
        mask.inkOffset = QPoint(0, 0);
    } else {
        // Ink spanning x 3 … 12 and y 4 … 13 gives a 10 x 10 mask at offset (3, 4).
        mask.coverage = coverage.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
        mask.inkOffset = QPoint(x0, y0);
    }
    // From here the mask is handled purely in device pixels.
    mask.coverage.setDevicePixelRatio(1);
    return mask;
}

// The key's label lies in the band (device pixels, layer coordinates).
void KeyLabelLayer::blendLabel(QImage& image, QPoint origin, const LabelMask& mask, QPoint at,
                               QRgb colour)
{
    const int alpha = qAlpha(colour);
    const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    for (int y = 0; y < mask.coverage.height(); ++y) {
        // Mask rows outside the band image are skipped, and columns below likewise.
        const int iy = at.y() + y - origin.y();
        if (iy < 0 || iy >= image.height())
            continue;
        const uchar* cover = mask.coverage.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(iy));
        for (int x = 0; x < mask.coverage.width(); ++x) {
            const int ix = at.x() + x - origin.x();
            if (cover[x] == 0 || ix < 0 || ix >= image.width())
                continue;
            // Coverage scales the colour's alpha, rounded: alpha 200 at coverage 128 gives (25600
            // + 127) / 255 = 100.
            const int a = (cover[x] * alpha + 127) / 255;
            const QRgb below = out[ix];
            const int keep = 255 - a;
            // Source-over in premultiplied form: the colour scaled by a plus the pixel below
            // scaled by 255 - a; at a = 255 the pixel becomes the colour outright.
            out[ix] = qRgba((r * a + 127) / 255 + (qRed(below) * keep + 127) / 255,
                            (g * a + 127) / 255 + (qGreen(below) * keep + 127) / 255,
                            (b * a + 127) / 255 + (qBlue(below) * keep + 127) / 255,
                            a + (qAlpha(below) * keep + 127) / 255);
        }
    }
}

// The labels' places: each key's ink rectangle, and bands of keys whose
// labels share lines, each band drawn as one texture.
void KeyLabelLayer::layOut(QSGNode* root, qreal ratio)
{
    // Removes every band node; the cleared bands start with null nodes, so updatePaintNode creates
    // new ones.
    while (root->firstChild())
        delete root->firstChild();
    bands.clear();
    placed = QList<QRect>(keyItems.size());
    bandOfKey = QList<int>(keyItems.size(), -1);
    QList<int> order;
    for (int k = 0; k < keyItems.size(); ++k) {
        QQuickItem* key = keyItems[k];
        // Key sizes are truncated to whole logical pixels.
        const QSize size = key ? QSize(int(key->width()), int(key->height())) : QSize();
        if (!key || !key->isVisible() || size.isEmpty())
            continue;
        const LabelMask& mask = maskFor(k, key->property("name").toString(), size, ratio);
        // Key positions are rounded to device pixels, and the ink offset places the trimmed mask
        // where its ink fell on the key.
        placed[k] = QRect(QPoint(int(std::lround(key->x() * ratio)) + mask.inkOffset.x(),
                                 int(std::lround(key->y() * ratio)) + mask.inkOffset.y()),
                          mask.coverage.size());
        order << k;
    }
    // Sorting by ink top lets a single pass form the bands.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return placed[a].top() < placed[b].top(); });
    for (int k : std::as_const(order)) {
        // A key opens a new band only when its ink starts below the current band's bottom; an
        // overlapping key joins and may extend the band downward.
        if (bands.isEmpty() || placed[k].top() > bands.last().area.bottom())
            bands << Band();
        Band& band = bands.last();
        band.area = band.area.isNull() ? placed[k] : band.area.united(placed[k]);
        band.keys << k;
        bandOfKey[k] = int(bands.size()) - 1;
    }
    for (Band& band : bands) {
        // The images are not filled here; dirty makes the next drawing pass clear and draw them.
        band.image = QImage(band.area.size(), QImage::Format_ARGB32_Premultiplied);
        band.dirty = true;
    }
    drawnColours = QList<QRgb>(keyItems.size(), 0);
    layoutRatio = ratio;
    rebuildAll = false;
}

bool KeyLabelLayer::placesChanged(qreal ratio)
{
    // A new pixel ratio or a changed key count means a full layout.
    if (ratio != layoutRatio || placed.size() != keyItems.size())
        return true;
    for (int k = 0; k < keyItems.size(); ++k) {
        QQuickItem* key = keyItems[k];
        const bool shown = key && key->isVisible() && key->width() > 0 && key->height() > 0;
        // A key that appeared or vanished changes the bands.
        if (shown != !placed[k].isNull())
            return true;
        if (shown && masks[k].coverage.isNull())
            return true;
        if (shown && placed[k].topLeft() !=
                         QPoint(int(std::lround(key->x() * ratio)) + masks[k].inkOffset.x(),
                                int(std::lround(key->y() * ratio)) + masks[k].inkOffset.y()))
            return true;
    }
    return false;
}

// Only the bands holding a key whose colour changed are drawn again.
QSGNode* KeyLabelLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // Without a window there is no renderer, so the old tree is deleted and nothing is shown.
    if (!window()) {
        delete old;
        return nullptr;
    }
    QSGNode* root = old ? old : new QSGNode;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    // Fetches colours directly when the cache doesn't match the key count, as on the first frame
    // after setKeys.
    if (source && shownColours.size() != keyItems.size())
        shownColours = source->keyColors();
    if (!old || rebuildAll || placesChanged(ratio))
        layOut(root, ratio);
    for (int k = 0; k < keyItems.size(); ++k) {
        const QRgb colour = k < shownColours.size() ? shownColours[k] : 0;
        // Any colour with alpha 0 is stored as 0, so changes between unlit colours redraw nothing.
        const QRgb seen = qAlpha(colour) ? colour : 0;
        if (seen != drawnColours[k] && bandOfKey[k] >= 0)
            bands[bandOfKey[k]].dirty = true;
        drawnColours[k] = seen;
    }
    for (Band& band : bands) {
        if (!band.dirty)
            continue;
        // A dirty band is cleared and every key in it redrawn, lit or not.
        band.image.fill(0);
        for (int k : std::as_const(band.keys)) {
            // Unlit keys get only the faint white label; lit keys get their colour with the faint
            // white over it.
            if (drawnColours[k])
                blendLabel(band.image, band.area.topLeft(), masks[k], placed[k].topLeft(),
                           drawnColours[k]);
            blendLabel(band.image, band.area.topLeft(), masks[k], placed[k].topLeft(),
                       qRgba(255, 255, 255, faintAlpha));
        }
        const bool fresh = !band.node;
        if (fresh) {
            band.node = window()->createImageNode();
            // The node takes ownership of its texture.
            band.node->setOwnsTexture(true);
            band.node->setFiltering(QSGTexture::Linear);
        }
        // A new texture is made from the band image each time the band is redrawn.
        band.node->setTexture(window()->createTextureFromImage(band.image));
        // Band areas are in device pixels, node rects in logical pixels: 60 device pixels at ratio
        // 1.5 span 40.
        band.node->setRect(QRectF(band.area.x() / ratio, band.area.y() / ratio,
                                  band.area.width() / ratio, band.area.height() / ratio));
        // A node joins the tree only with its texture: the renderer reads it
        // at once.
        if (fresh)
            root->appendChildNode(band.node);
        band.dirty = false;
    }
    return root;
}
