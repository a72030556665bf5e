/*
 * Places the handle on a 0 to -60 dB scale and converts between its x and the level. Drags come in
 * through the handle's signals and go out as DbChange; levels from outside come in through
 * onSetDB, which emits nothing, so the two cannot loop.
 */
#include "ccmixsliderruler.h"

#include "ccmixsliderhandler.h"

#include <QPainter>

namespace {
constexpr int Range = 60; // dB from one end to the other
constexpr int HandleY = 3; // the handle centred on the ruler's 26 px
} // namespace

CCMixSliderRuler::CCMixSliderRuler(QWidget *parent)
    : QWidget(parent)
    , m_handle(new CCMixSliderHandler(this))
    , m_origin(0, HandleY)
{
    m_handle->move(m_origin);
    connect(m_handle, &CCMixSliderHandler::mouseMoveSignal, this, &CCMixSliderRuler::onMouseMove);
    connect(m_handle, &CCMixSliderHandler::mouseMoveDone, this, &CCMixSliderRuler::onMouseMoveDone);
}

CCMixSliderRuler::~CCMixSliderRuler() = default;

void CCMixSliderRuler::setRulerEnabled(bool on)
{
    m_enabled = on;
    update();
}

int CCMixSliderRuler::travel() const
{
    // At least 1, since onMouseMove divides by it.
    return qMax(1, width() - m_handle->width());
}

int CCMixSliderRuler::handleX(int value) const
{
    return qRound(double(value) * travel() / Range);
}

void CCMixSliderRuler::onMouseMove(double distance)
{
    // The distance counts from the press, so m_origin must stay fixed until the drag ends. With a
    // travel of 120, origin 0 and distance 31, the value is 31 * 60 / 120 = 15.5, rounded to 16.
    const double x = qBound(0.0, m_origin.x() + distance, double(travel()));
    m_handle->move(int(x), m_origin.y());
    m_value = qRound(int(x) * double(Range) / travel());
    // Sent as positive attenuation, whereas onSetDB takes the level with its minus sign.
    emit DbChange(m_value);
    update();
}

void CCMixSliderRuler::onMouseMoveDone()
{
    // The next drag starts from where this one left the handle.
    m_origin = m_handle->pos();
}

void CCMixSliderRuler::onSetDB(int db)
{
    m_value = -db;
    m_origin = QPoint(handleX(m_value), m_origin.y());
    m_handle->move(m_origin);
    update();
}

void CCMixSliderRuler::paintEvent(QPaintEvent *)
{
    const int h = height();
    const QColor fill = m_enabled ? QColor(0x99, 0x99, 0x99) : QColor(0x59, 0x56, 0x56);
    QPainter painter(this);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawRect(rect());

    // The scale runs under the handle's centre from 0 dB to -60 dB: a mark
    // every 5 dB, longer every 20 dB.
    const int half = m_handle->width() / 2;
    const int left = half;
    const int right = half + travel();
    painter.setPen(QPen(Qt::black, 1));
    for (int i = 0; i <= 12; ++i) {
        const int x = left + handleX(5 * i);
        painter.drawLine(x, h / 3, x, h / 3 - (i % 4 == 0 ? 4 : 2));
    }
    const int lineY = HandleY + half;
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(left, lineY, right, lineY);
    painter.setPen(QPen(m_enabled ? QColor(0xF9, 0x59, 0x01) : QColor(0x8C, 0x96, 0x96), 1));
    // Colours the part from the handle's centre to the -60 dB end; the bound keeps its start on
    // the scale.
    painter.drawLine(left + handleX(qBound(0, m_value, Range)), lineY, right, lineY);
}
