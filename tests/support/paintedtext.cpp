/*
 * Renders a widget onto a device that has no pixels. Its engine drops shapes and pixmaps and turns
 * each text item into a PaintedText, using the transform last reported by updateState(). The list
 * lives in the device's engine and is handed back once render() has returned.
 */
#include "paintedtext.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>
#include <QWidget>

namespace {

class RecordingEngine : public QPaintEngine
{
public:
    // With every feature claimed, QPainter has nothing to emulate and passes text on as text
    // items.
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    // Returning false would keep the painter from starting, and nothing would be recorded.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        // The transform is reported only when it changes, so it is kept for the texts that follow.
        if (state.state() & QPaintEngine::DirtyTransform)
            transform = state.transform();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawPath(const QPainterPath &) override { }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // `p` lies on the baseline: with y 20, ascent 12 and descent 3 the box runs from 8 to 23.
        const QRectF run(p.x(), p.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        texts.append({item.text(), item.font(), transform.mapRect(run)});
    }
    Type type() const override { return QPaintEngine::User; }

    QTransform transform;
    QList<PaintedText> texts;
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QSize &size)
        : size(size)
    {
    }

    QPaintEngine *paintEngine() const override { return &engine; }

    // Mutable because paintEngine() is const yet has to hand out a pointer the painter can change.
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        // A fixed resolution keeps point sizes independent of the screen: 12 pt is 12 * 96 / 72 =
        // 16 px.
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    QSize size;
};

} // namespace

QList<PaintedText> paintedTexts(QWidget *widget)
{
    RecordingDevice device(widget->size());
    // Naming the flags leaves out DrawChildren, which is among render()'s defaults.
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return device.engine.texts;
}
