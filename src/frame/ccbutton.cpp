/*
 * Draws one of four pixmaps, chosen by a hover flag and a checked flag. Entering and leaving set
 * the first; a left press or Space toggles the second through press(), so mouse and keyboard act
 * alike.
 */
#include "ccbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CCButton::CCButton(QWidget *parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 40, 40);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0)"));
    // Reached by Tab, not taken by a click: a press leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void CCButton::press()
{
    // Toggled before the signal, so that a slot reading isChecked() gets the new state.
    checked = !checked;
    emit mouseClicked();
}

void CCButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    press();
}

// Space presses the button, as it does a push button.
void CCButton::keyPressEvent(QKeyEvent *event)
{
    // A held Space toggles once, because its repeats go to the base class.
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier
        || event->isAutoRepeat()) {
        QWidget::keyPressEvent(event);
        return;
    }
    press();
}

void CCButton::enterEvent(QEvent *event)
{
    Q_UNUSED(event)
    hovered = true;
    update();
}

void CCButton::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
    hovered = false;
    update();
}

void CCButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter p(this);
    if (hovered) {
        p.setPen(hoverColor);
        // The colour goes down first and shows through wherever the pixmap is transparent.
        p.setBrush(QBrush(hoverColor, Qt::SolidPattern));
        p.drawRect(rect());
        p.drawPixmap(rect(), checked ? checkedHoverPixmap : hoverPixmap);
    } else {
        p.drawPixmap(rect(), checked ? checkedPixmap : normalPixmap);
    }
}
