/*
 * Draws the strip across the top of a popup and passes a click on its button on as closeSignal,
 * which CCPopupFrameless answers by closing. The setters store a value and ask for a repaint;
 * paintEvent reads what they stored and also does the layout, so strip and button take their
 * places when painted.
 */
#include "ccpopupframelesstitlebar.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

CCPopupFramelessTitleBar::CCPopupFramelessTitleBar(QWidget *parent)
    : QWidget(parent)
    , m_closeButton(new QPushButton(this))
{
    // A provisional width: the popup base creates the strip before a subclass sets its size, and
    // paintEvent corrects it.
    setGeometry(0, 0, parent ? parent->width() : 0, BarHeight);
    m_closeButton->setFixedSize(30, 30);
    m_closeButton->setStyleSheet(
            "QPushButton{image:url(:/icons/close_btn_default.png);border:0px;"
            "background:rgba(0,0,0,0);}"
            "QPushButton:hover{image:url(:/icons/close_btn_hover.png);border:0px;"
            "background:rgb(232,17,35);};");
    // Return presses the focused button in these popups, so the close button must not take the
    // focus.
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    connect(m_closeButton, &QPushButton::clicked, this, [this] { emit closeSignal(); });
    m_closeButton->installEventFilter(this);
}

void CCPopupFramelessTitleBar::setTitle(const QString &title, bool visible)
{
    m_title = title;
    m_titleVisible = visible;
    update();
}

void CCPopupFramelessTitleBar::setTitleBkColor(const QColor &color)
{
    m_titleBkColor = color;
    update();
}

void CCPopupFramelessTitleBar::setTitleTextColor(const QColor &color)
{
    m_titleTextColor = color;
    update();
}

bool CCPopupFramelessTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    // The button gets its presses and releases but no mouse moves.
    if (watched && event->type() == QEvent::MouseMove)
        return true;
    return QWidget::eventFilter(watched, event);
}

void CCPopupFramelessTitleBar::paintEvent(QPaintEvent *event)
{
    // Follow the dialog's width; the dialog may have been resized since the last paint.
    if (QWidget *dialog = parentWidget())
        setGeometry(0, 0, dialog->width(), BarHeight);

    QPainter painter(this);
    painter.setPen(m_titleBkColor);
    painter.setBrush(QBrush(m_titleBkColor, Qt::SolidPattern));
    painter.drawRect(0, 0, width(), height());

    // Uses the width set above: in a dialog 408 wide the button goes to x = 378.
    m_closeButton->move(width() - m_closeButton->width(), 0);

    if (!m_title.isEmpty() && m_titleVisible) {
        QFont font("Roboto ");
        font.setPixelSize(13);
        painter.setFont(font);
        painter.setPen(m_titleTextColor);
        // Centring in 20 extra pixels leaves 10 on each side: a title 60 wide starts at x = 10.
        const int advance = QFontMetrics(font).horizontalAdvance(m_title);
        painter.drawText(QRect(0, 0, advance + 20, BarHeight), Qt::AlignHCenter | Qt::AlignVCenter,
                         m_title);
    }
    event->accept();
}
