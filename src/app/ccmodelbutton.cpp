/*
 * Paints a labelled toggle button whose frame colour and width show whether it is checked. A left
 * press flips the state and emits checkChange, while setChecked only stores it and repaints, so
 * setting it from code emits nothing.
 */
#include "ccmodelbutton.h"

#include <QMouseEvent>
#include <QPainter>

CCModelButton::CCModelButton(QWidget *parent)
    : QWidget(parent)
{
}

void CCModelButton::setText(const QString &text)
{
    label = text;
    update();
}

void CCModelButton::setChecked(bool on)
{
    checked = on;
    update();
}

void CCModelButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    checked = !checked;
    emit checkChange(checked);
    update();
}

void CCModelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int width = checked ? 4 : 2;
    painter.setPen(QPen(QColor(checked ? "#FF6100" : "#595757"), width));
    painter.setBrush(QColor("#1A1919"));
    // The pen is centred on the outline; moving in by half its width, 2 for a width of 4, keeps
    // the whole stroke inside the widget.
    const qreal inset = width / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 5, 6);
    QFont font(QStringLiteral("Roboto "));
    font.setPixelSize(21);
    font.setWeight(50);
    painter.setFont(font);
    painter.setPen(QColor("#9C9C9C"));
    painter.drawText(rect(), Qt::AlignCenter, label);
}
