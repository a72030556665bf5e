/*
 * Follows a left-button drag and reports its distance, leaving it to the ruler to move the handle.
 * Each distance is measured from the press, not from the previous move.
 */
#include "ccvolsliderhandlerbase.h"

#include "volsliderprofile.h"

#include <QMouseEvent>
#include <QPainter>

CCVolSliderHandlerBase::CCVolSliderHandlerBase(const VolSliderProfile &profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_released(QString::fromLatin1(profile.imageReleased))
    , m_pressedImage(QString::fromLatin1(profile.imagePressed))
{
    setFixedSize(profile.handleSize, profile.handleSize);
}

CCVolSliderHandlerBase::~CCVolSliderHandlerBase() = default;

void CCVolSliderHandlerBase::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Global coordinates, because the handle moves under the pointer during the drag and local
    // ones would shift with it. A press at y 300 and a move to 312 report 12.
    m_pressPos = event->globalPos();
    m_pressed = true;
}

void CCVolSliderHandlerBase::mouseMoveEvent(QMouseEvent *event)
{
    // Without our own left press the stored point is stale: no drag.
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    emit mouseMoveSig(event->globalPos().y() - m_pressPos.y());
}

void CCVolSliderHandlerBase::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The order decides what isPressed() tells a slot of mouseMoveDoneSig: false in this branch,
    // still true in the other.
    if (m_profile.releaseEmitsLast) {
        m_pressed = false;
        update();
        emit mouseMoveDoneSig();
    } else {
        emit mouseMoveDoneSig();
        m_pressed = false;
        update();
    }
}

void CCVolSliderHandlerBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPixmap &image = m_pressed ? m_pressedImage : m_released;
    if (!image.isNull())
        painter.drawPixmap(rect(), image.scaledToHeight(height(), Qt::FastTransformation));
}
