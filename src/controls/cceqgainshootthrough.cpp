/*
 * Draws a round switch whose look follows from two flags, bypass and zero gain. A click by mouse
 * or Space flips the bypass flag and emits eqBypass; the slots that take values from elsewhere set
 * the flags and restyle without emitting. Every change of a flag ends in refreshStyle(), which
 * turns the pair into one style property.
 */
#include "cceqgainshootthrough.h"
#include "logging.h"
#include "popupstyle.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QtMath>

// The switch's three looks, selected by the radio's property "look"; set
// once, before the first is chosen.
const QString &CCEQGainShootThrough::sheet()
{
    static const QString rules = QStringLiteral(
            "QRadioButton[look=\"bypassed\"]::indicator{background:rgb(255,255,255);"
            "border-radius:6px;border:4px solid rgb(182,169,25);}"
            "QRadioButton[look=\"zero\"]::indicator{min-width:12px;min-height:12px;"
            "background:rgb(51,49,49);border-radius:6px;border:2px solid rgb(0,0,0);}"
            "QRadioButton[look=\"active\"]::indicator{background:rgb(239,97,0);"
            "border-radius:6px;border:2px solid rgb(0,0,0);}");
    return rules;
}

CCEQGainShootThrough::CCEQGainShootThrough(QWidget *parent)
    : QWidget(parent)
    , radio(new QRadioButton(this))
{
    radio->setFixedSize(14, 14);
    radio->setChecked(false);
    // A lone auto-exclusive radio cannot be unchecked by clicking; without exclusivity it toggles
    // like a check box.
    radio->setAutoExclusive(false);
    // Keeps the focus off the inner radio, so key presses arrive at this widget's keyPressEvent().
    radio->setFocusPolicy(Qt::NoFocus);
    // The box itself is the Tab stop (Space toggles); a click gives it the
    // focus only when it finishes a field's entry.
    setFocusPolicy(Qt::TabFocus);
    PopupStyle::shareSheet(this, sheet());
    refreshStyle();
    connect(radio, &QRadioButton::clicked, this, &CCEQGainShootThrough::onBtnClicked);
}

CCEQGainShootThrough::~CCEQGainShootThrough() = default;

void CCEQGainShootThrough::refreshStyle()
{
    // Bypass wins: a bypassed band at 0 dB shows "bypassed", and isZero decides only while bypass
    // is off.
    PopupStyle::setVariant(radio, "look",
                           QLatin1String(bypass           ? "bypassed"
                                                 : isZero ? "zero"
                                                          : "active"));
}

void CCEQGainShootThrough::setCheckStatus(bool) { }

void CCEQGainShootThrough::setIsZero(bool zero)
{
    isZero = zero;
    refreshStyle();
}

void CCEQGainShootThrough::onBtnClicked()
{
    // The state is kept in this flag, not in the radio's checked mark, so slots can change it
    // without touching the radio.
    bypass = !bypass;
    refreshStyle();
    emit eqBypass(bypass);
}

void CCEQGainShootThrough::onEqReset()
{
    qCDebug(lcControl) << "CCEQGainShootThrough::onEqReset";
    bypass = false;
    isZero = true;
    refreshStyle();
}

void CCEQGainShootThrough::onScaleChange(double scale)
{
    qCDebug(lcControl) << "CCEQGainShootThrough::onScaleChange"
                       << "scale:" << scale;
    // The gain slider snaps 0 dB to exactly 0.5.
    isZero = scale == 0.5;
    refreshStyle();
}

void CCEQGainShootThrough::onGainChange(double gain)
{
    // A small tolerance absorbs rounding: 0.04 still counts as zero, 0.1 as active.
    isZero = qAbs(gain) < 0.05;
    refreshStyle();
}

void CCEQGainShootThrough::onBypassChange(bool flg)
{
    bypass = flg;
    refreshStyle();
}

// Space clicks the switch, as the mouse does.
void CCEQGainShootThrough::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier
        && !event->isAutoRepeat()) {
        // click() emits clicked, so the key takes the mouse's path through onBtnClicked().
        // Auto-repeat is excluded above, so holding Space toggles once.
        radio->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CCEQGainShootThrough::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    painter.drawRect(0, 0, width(), height());
    radio->move((width() - radio->width()) / 2, 0);
}
