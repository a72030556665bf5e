#include "ccmixsliderruler.h"

#include "ccmixsliderhandler.h"

#include <QPainter>

namespace {
constexpr int MinX = -6; // handle x at 0 dB
constexpr int MaxX = 54; // handle x at -60 dB
constexpr int HandleY = 5;
} // namespace

CCMixSliderRuler::CCMixSliderRuler(QWidget *parent)
    : QWidget(parent)
    , m_handle(new CCMixSliderHandler(this))
    , m_origin(MinX, HandleY)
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

void CCMixSliderRuler::onMouseMove(double distance)
{
    const double x = qBound(double(MinX), m_origin.x() + distance, double(MaxX));
    m_handle->move(int(x), m_origin.y());
    m_value = int(x - MinX);
    emit DbChange(m_value);
    update();
}

void CCMixSliderRuler::onMouseMoveDone()
{
    m_origin = m_handle->pos();
}

void CCMixSliderRuler::onSetDB(int db)
{
    m_value = -db;
    m_origin = QPoint(m_value + MinX, m_origin.y());
    m_handle->move(m_origin);
    update();
}

void CCMixSliderRuler::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    const QColor fill = m_enabled ? QColor(0x99, 0x99, 0x99) : QColor(0x59, 0x56, 0x56);
    QPainter painter(this);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawRect(rect());

    // A mark every 5 dB, longer every 20 dB.
    painter.setPen(QPen(Qt::black, 1));
    for (int i = 0; i <= 12; ++i) {
        const int x = int(i * (w - 13) / 12.0 + 5);
        painter.drawLine(x, h / 3, x, h / 3 - (i % 4 == 0 ? 4 : 2));
    }
    const int lineY = h / 2 + 2;
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(5, lineY, w - 8, lineY);
    painter.setPen(QPen(m_enabled ? QColor(0xF9, 0x59, 0x01) : QColor(0x8C, 0x96, 0x96), 1));
    painter.drawLine(m_value + 5, lineY, w - 8, lineY);
}
