/*
 * Records the texts of a widget by rendering it onto a device whose engine draws nothing. For each
 * text item the engine takes transform and clip from the live painter, and asks inkAt() where the
 * glyphs between the outer spaces leave ink; inkAt() measures with glyphInk and remembers the
 * result for the rest of the run. cutOff() then works on the recorded rects alone, without
 * painting again.
 */
#include "paintedtexts.h"

#include "glyphink.h"

#include <cmath>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace {

// glyphInk, kept for each text, font and place within a pixel: the same
// texts come back in every strip, every row of a table and every language's
// window.
QRectF inkAt(const QString &text, const QFont &font, const QPointF &origin)
{
    // Static, so it is shared by all calls and grows with each new combination of text, font and
    // place.
    static QHash<QString, QRectF> measured;
    const QPointF whole(std::floor(origin.x()), std::floor(origin.y()));
    // Only the fraction matters to how glyphs fall on the pixel grid. An origin of (12.25, 30.5)
    // splits into (12, 30) and (0.25, 0.5); the ink is measured at the fraction and moved by the
    // whole part afterwards.
    const QPointF within = origin - whole;
    // The place goes in as 64ths of a pixel, so 0.25 and 0.5 become 16 and 32. The hinting
    // preference is a part of its own, since it changes the pixels of the same text.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(text, font.key())
                                .arg(int(font.hintingPreference()))
                                .arg(qRound(within.x() * 64))
                                .arg(qRound(within.y() * 64));
    auto it = measured.find(key);
    if (it == measured.end())
        it = measured.insert(key, glyphInk(text, font, within));
    return it->isNull() ? QRectF() : it->translated(whole);
}

// Draws nothing; keeps each text item with the painter's transform and clip.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine()
        : QPaintEngine(AllFeatures)
    {
    }

    QList<PaintedText> texts;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Nothing to keep here: drawTextItem() reads transform and clip from the painter itself.
    void updateState(const QPaintEngineState &) override { }
    Type type() const override { return User; }

    void drawRects(const QRect *, int) override { }
    void drawRects(const QRectF *, int) override { }
    void drawLines(const QLine *, int) override { }
    void drawLines(const QLineF *, int) override { }
    void drawEllipse(const QRectF &) override { }
    void drawEllipse(const QRect &) override { }
    void drawPath(const QPainterPath &) override { }
    void drawPoints(const QPointF *, int) override { }
    void drawPoints(const QPoint *, int) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { }
    void drawImage(const QRectF &, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
    }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QPainter *painter = this->painter();
        const QTransform t = painter->combinedTransform();
        // The box spans the whole run, outer spaces included, unlike the ink below.
        const QRectF run(p.x(), p.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        // Spaces put no ink; the ink is that of the glyphs between them,
        // found on their pixels where the device's grid lies.
        const QString text = item.text();
        // For "  12 " lead is 2 and the core "12". The pen start moves right by the advance of the
        // two leading spaces, while the trailing one needs no correction.
        int lead = 0;
        while (lead < text.size() && text.at(lead).isSpace())
            ++lead;
        const QString core = text.mid(lead).trimmed();
        const QPointF start
                = p + QPointF(QFontMetricsF(item.font()).horizontalAdvance(text.left(lead)), 0);
        QRectF ink;
        if (!core.isEmpty()) {
            // Under a pure translation the glyphs keep their size, so they are measured at their
            // real place on the device's grid. Under scaling or rotation they are measured
            // untransformed, and the mapped rect is the box around the result.
            ink = t.type() <= QTransform::TxTranslate ? inkAt(core, item.font(), t.map(start))
                                                      : t.mapRect(inkAt(core, item.font(), start));
        }
        // clipBoundingRect() is in the painter's logical coordinates and has to be mapped like the
        // box, or the two could not be compared. A null rect stands for no clip.
        texts.append({item.text(), item.font(), t.map(p), t.mapRect(run), ink,
                      painter->hasClipping() ? t.mapRect(painter->clipBoundingRect()) : QRectF()});
    }
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(QSize size)
        : m_size(size)
    {
    }

    RecordingEngine engine;

    // The override must be const, but the painter needs an engine it can change.
    QPaintEngine *paintEngine() const override { return const_cast<RecordingEngine *>(&engine); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // 254 / 960 is 25.4 mm per inch over 96 dpi in whole numbers, so a width of 960 gives
            // 254 mm, in step with the resolution below.
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
};

} // namespace

QList<PaintedText> paintedTexts(QWidget *w)
{
    RecordingDevice device(w->size());
    // DrawChildren is left out of the flags, so texts of child widgets are not recorded under this
    // one.
    w->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return device.engine.texts;
}

// Compares widths only. Ink from 10 to 50 under a clip that ends at 45 loses 5; ink wholly outside
// loses its full 40.
double cutOff(const PaintedText &t, const QWidget *w)
{
    if (t.ink.isNull())
        return 0;
    QRectF shown = t.ink & QRectF(w->rect());
    // A null clip means none was set; intersecting with it would make the whole text count as cut.
    if (!t.clip.isNull())
        shown &= t.clip;
    return t.ink.width() - (shown.isEmpty() ? 0.0 : shown.width());
}
