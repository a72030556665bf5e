#include "ccmixsliderhandler.h"

#include <QMouseEvent>
#include <QPainter>

CCMixSliderHandler::CCMixSliderHandler(QWidget *parent)
    : QWidget(parent)
    , m_image(QStringLiteral(":/images/mix_handler_default.png"))
{
    setFixedSize(22, 22);
}

CCMixSliderHandler::~CCMixSliderHandler() = default;

void CCMixSliderHandler::setHandleEnabled(bool on)
{
    m_enabled = on;
    if (!on)
        m_pressed = false;
}

void CCMixSliderHandler::mousePressEvent(QMouseEvent *event)
{
    if (!m_enabled || event->button() != Qt::LeftButton)
        return;
    m_pressPos = event->globalPos();
    m_pressed = true;
}

void CCMixSliderHandler::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_enabled || !m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    emit mouseMoveSignal(double(event->globalPos().x() - m_pressPos.x()));
}

void CCMixSliderHandler::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_enabled || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    emit mouseMoveDone();
}

void CCMixSliderHandler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_image);
}
