#include "ccvolsliderbase.h"

#include "ccvolsliderrulerbase.h"
#include "volsliderprofile.h"

#include <QPainter>
#include <QResizeEvent>

CCVolSliderBase::CCVolSliderBase(const VolSliderProfile &profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(profile)
{
}

CCVolSliderBase::~CCVolSliderBase() = default;

void CCVolSliderBase::changeEvent(QEvent *) { }

void CCVolSliderBase::resizeEvent(QResizeEvent *event)
{
    // The ruler also follows at paint time; doing it here keeps the handle
    // right for callers that read it before the next paint.
    if (m_rulerBase) {
        m_rulerBase->syncGeometry();
        m_rulerBase->update();
    }
    event->accept();
}

void CCVolSliderBase::paintEvent(QPaintEvent *)
{
    const VolSliderProfile &p = m_profile;
    const int w = width();
    const int h = height();
    QPainter painter(this);
    if (p.labelX >= 0)
        painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setPen(QColor(p.background));
    painter.setBrush(QColor(p.background));
    if (p.roundedBackground)
        painter.drawRoundedRect(rect(), 5, 5);
    else
        painter.drawRect(rect());

    painter.setPen(QPen(QColor(p.scalePen), 1));
    painter.setBrush(Qt::NoBrush);
    QFont font(QStringLiteral("Roboto "));
    font.setPixelSize(12);
    painter.setFont(font);

    const int top = p.handleSize / 2;
    const int span = h - p.handleSize;
    const int minorShift = p.marksCentred ? w / 2 : 0;
    static const char *const labels[] = {"0", "-20", "-40", "OFF"};
    for (int i = 0; i <= p.divisions; ++i) {
        const int y = int(top + double(i) * span / p.divisions);
        if (i % 4 != 0) {
            painter.drawLine(minorShift + p.minorFrom, y, minorShift + p.minorTo, y);
            continue;
        }
        if (p.majorFullWidth)
            painter.drawLine(0, y, w, y);
        else
            painter.drawLine(p.majorFrom, y, p.majorTo, y);
        if (p.labelX >= 0 && i / 4 < 4)
            painter.drawText(p.labelX, y + 5, QString::fromLatin1(labels[i / 4]));
    }
}
