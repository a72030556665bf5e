/*
 * Draws a button that swells while the left mouse button is held and emits checkChange on release;
 * the mouse handlers only change state and call update(), leaving the drawing to paintEvent.
 */
#include "ccmodelbuttonok.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

CCModelButtonOK::CCModelButtonOK(QWidget *parent)
    : QWidget(parent)
{
}

void CCModelButtonOK::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed = true;
    update();
}

void CCModelButtonOK::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed = false;
    checked = !checked;
    emit checkChange(checked);
    update();
}

void CCModelButtonOK::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(face, 1));
    painter.setBrush(face);
    // At rest the box is inset 2 pixels on each side, so a 242x32 button shows 238x28 until
    // pressed.
    const QRectF box = pressed ? QRectF(rect()) : QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.drawRoundedRect(box, 6, 8);
    QFont font(QStringLiteral("Roboto "));
    font.setWeight(50);
    font.setPixelSize(pressed ? 18 : 16);
    painter.setFont(font);
    painter.setPen(pressed ? QColor(Qt::white) : QColor("#E0E0E0"));
    painter.drawText(rect(), Qt::AlignCenter, tr("确定"));
}

// The label is looked up through tr() at every paint, so a repaint is enough to switch its
// language.
void CCModelButtonOK::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        update();
}
