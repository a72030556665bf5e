#include "ccdelayunitbtn.h"
#include "logging.h"
#include "popupstyle.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int TextPixelSize = 11;
// The box lies 2 px in from the left and 3 px in from the right.
constexpr int BoxMargins = 5;

QFont unitFont(int pixelSize)
{
    QFont font(QStringLiteral("Roboto "));
    font.setPixelSize(pixelSize);
    return font;
}

// The unit's texts, the full one first.
QStringList forms(DelayUnit unit)
{
    QStringList texts{QString::fromLatin1(delayUnitText(unit))};
    if (const char *shorter = delayUnitShortText(unit))
        texts << QString::fromLatin1(shorter);
    return texts;
}
} // namespace

CCDelayUnitBtn::CCDelayUnitBtn(QWidget *parent)
    : QWidget(parent)
{
    // Reached by Tab, not taken by a click: a press leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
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

void CCDelayUnitBtn::advance()
{
    m_unit = DelayUnit((m_unit + 1) % DelayUnitCount);
    emit unitChange(m_unit);
    update();
}

void CCDelayUnitBtn::mousePressEvent(QMouseEvent *event)
{
    advance();
    event->accept();
}

// Space presses the button, as it does a push button.
void CCDelayUnitBtn::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier
        && !event->isAutoRepeat()) {
        advance();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CCDelayUnitBtn::changeEvent(QEvent *) { }

QRect CCDelayUnitBtn::box() const
{
    return QRect(2, 2, qMax(width() - BoxMargins, 20), qMin(height() - 2, 60));
}

int CCDelayUnitBtn::textRoom() const
{
    // Inside the box's 1 px border.
    return (box() & rect()).width() - 2 * (PopupStyle::TextMargin + 1);
}

int CCDelayUnitBtn::fittingWidth()
{
    const QFont font = PopupStyle::drawnFont(unitFont(TextPixelSize));
    int widest = 0;
    for (int u = 0; u < DelayUnitCount; ++u)
        widest = qMax(widest, PopupStyle::textWidth(font, QString::fromLatin1(delayUnitText(u))));
    return widest + BoxMargins + 2 * PopupStyle::TextMargin;
}

void CCDelayUnitBtn::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRect box = this->box();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0x4D, 0x49, 0x49));
    painter.drawRoundedRect(box, 5, 5);

    // A narrow button steps the text down, and shortens "inch" where even
    // that leaves it cut; the text is centred in the part of the box shown.
    const PopupStyle::FittedText shown = PopupStyle::fittingForm(
            unitFont(TextPixelSize), forms(m_unit), textRoom(), TextPixelSize);
    painter.setFont(unitFont(shown.pixelSize));
    painter.setPen(m_color);
    painter.drawText(box & rect(), Qt::AlignCenter, shown.text);
    event->accept();
}
