#include "ccdelayunitbtn.h"
#include "logging.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

CCDelayUnitBtn::CCDelayUnitBtn(QWidget *parent)
    : QWidget(parent)
{
}

CCDelayUnitBtn::~CCDelayUnitBtn() = default;

void CCDelayUnitBtn::setColor(QColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void CCDelayUnitBtn::onUnitChange(int u)
{
    if (!delayUnitText(u)) {
        qCDebug(lcControl) << "CCDelayUnitBtn::onUnitChange" << u << "error!!!!";
        return;
    }
    if (m_unit == DelayUnit(u))
        return;
    m_unit = DelayUnit(u);
    update();
}

void CCDelayUnitBtn::mousePressEvent(QMouseEvent *event)
{
    m_unit = DelayUnit((m_unit + 1) % DelayUnitCount);
    emit unitChange(m_unit);
    update();
    event->accept();
}

void CCDelayUnitBtn::changeEvent(QEvent *) { }

void CCDelayUnitBtn::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRect box(2, 2, qMax(width() - 5, 20), qMin(height() - 2, 60));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0x4D, 0x49, 0x49));
    painter.drawRoundedRect(box, 5, 5);

    QFont font(QStringLiteral("Roboto "));
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(m_color);
    painter.drawText(box, Qt::AlignCenter, QString::fromLatin1(delayUnitText(m_unit)));
    event->accept();
}
