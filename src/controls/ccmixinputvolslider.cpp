#include "ccmixinputvolslider.h"

#include "ccmixsliderhandler.h"
#include "ccmixsliderruler.h"
#include "fieldguard.h"
#include "focusmark.h"
#include "popupstyle.h"
#include "stepping.h"

#include <QLineEdit>
#include <QPainter>

namespace {
constexpr int MinLevel = -60;
constexpr int FieldX = 2;
const NumericField::Format LevelFormat{MinLevel, 0, 1, NumericField::decibels()};

// A field that takes no entry lies on the control's disabled ground with the
// disabled ruler's colour, unlike the black field of a live one.
QString fieldSheet(bool enabled)
{
    return QStringLiteral("background-color:%1;color:%2;border:0px;font:11px Roboto;")
            .arg(QLatin1String(enabled ? "#000000" : "#595656"),
                 QLatin1String(enabled ? "#cccccc" : "#8C9696"));
}
} // namespace

CCMixInputVolSlider::CCMixInputVolSlider(QWidget *parent)
    : QWidget(parent)
    , m_field(new QLineEdit(this))
    , m_ruler(new CCMixSliderRuler(this))
{
    setFixedSize(94, 30);
    m_field->setText(QStringLiteral("0"));
    m_field->setAlignment(Qt::AlignCenter);
    m_field->setStyleSheet(fieldSheet(true));
    // The field is as wide as its widest level, minus sign and all; the
    // ruler takes the rest, so that the handle never slides under the field.
    m_field->setFixedSize(18, 16);
    const int frame = m_field->width() - PopupStyle::fieldTextRoom(m_field);
    m_field->setFixedWidth(PopupStyle::textWidth(m_field->fontMetrics(), QString::number(MinLevel))
                           + frame);
    const int rulerX = FieldX + m_field->width();
    m_ruler->setGeometry(rulerX, 2, width() - 1 - rulerX, 26);

    connect(m_ruler, &CCMixSliderRuler::DbChange, this, &CCMixInputVolSlider::onDbChange);
    connect(this, &CCMixInputVolSlider::setDB, m_ruler, &CCMixSliderRuler::onSetDB);
    connect(m_field, &QLineEdit::editingFinished, this, &CCMixInputVolSlider::leDbChange);

    m_field->installEventFilter(this);
    NumericField::setUp(m_field, LevelFormat);
    m_ruler->installEventFilter(this);
    // A click on the ruler gives it the focus, with which the wheel steps it.
    FocusMark::markStepper(m_ruler);
}

CCMixInputVolSlider::~CCMixInputVolSlider()
{
    // Tearing down a focused field finishes its editing; that must not reach a
    // half-destroyed control (nor report a level while the window closes).
    disconnect(m_field, nullptr, this, nullptr);
    m_field->removeEventFilter(this);
}

void CCMixInputVolSlider::setSliderEnabled(bool on)
{
    m_enabled = on;
    // The focus a control turning off holds goes where Tab would take it:
    // disabled with it, the control would leave the dialog with none.
    QWidget *focus = window()->focusWidget();
    if (!on && focus && (focus == this || isAncestorOf(focus)))
        passFocusOn(focus);
    // Disabled as a widget too: neither Tab nor a click gives it the focus,
    // and a spin over it goes to the view it lies in.
    setEnabled(on);
    m_ruler->setRulerEnabled(on);
    m_ruler->handle()->setHandleEnabled(on);
    m_field->setReadOnly(!on);
    m_field->setStyleSheet(fieldSheet(on));
    update();
}

void CCMixInputVolSlider::passFocusOn(QWidget *from)
{
    QWidget *top = window();
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() == top && !isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)
            && w->isEnabled() && w->isVisibleTo(top)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    top->setFocus(Qt::TabFocusReason);
}

void CCMixInputVolSlider::setDb(int attenuation)
{
    // Device data beyond the scale would put the handle off the ruler.
    attenuation = qBound(0, attenuation, -MinLevel);
    m_level = -attenuation;
    NumericField::show(m_field, QString::number(m_level));
    emit setDB(-attenuation);
}

void CCMixInputVolSlider::onDbChange(int db)
{
    m_level = -db;
    m_field->setText(QString::number(m_level));
    emit voldBforUsb(m_level);
}

void CCMixInputVolSlider::leDbChange()
{
    // A read-only field still finishes editing when it loses focus.
    if (!m_enabled)
        return;
    if (const std::optional<int> typed = NumericField::entry(m_field, m_level, NumericField::whole))
        take(*typed);
    else
        NumericField::show(m_field, QString::number(m_level));
}

// A step from a text that is no number (none the program shows) goes to 0.
void CCMixInputVolSlider::step(bool up)
{
    const std::optional<int> from = NumericField::stepStart(m_field, m_level, NumericField::whole);
    take(from ? qBound(MinLevel, *from + (up ? 1 : -1), 0) : 0);
}

void CCMixInputVolSlider::take(int level)
{
    m_level = level;
    NumericField::show(m_field, QString::number(level));
    emit setDB(level);
    emit voldBforUsb(level);
}

bool CCMixInputVolSlider::eventFilter(QObject *watched, QEvent *event)
{
    // A locked field steps nothing, nor does the ruler with it.
    const auto stepLevel = [this](int d) {
        if (!m_field->isReadOnly())
            step(d > 0);
    };
    const auto unlocked = [this](Stepping::Act) { return !m_field->isReadOnly(); };
    if (watched == m_field && Stepping::field(m_field, event, stepLevel, unlocked))
        return true;
    // The ruler and the field step the one level.
    if (watched == m_ruler && Stepping::fader(m_ruler, event, m_field, stepLevel))
        return true;
    return QWidget::eventFilter(watched, event);
}

void CCMixInputVolSlider::changeEvent(QEvent *) { }

void CCMixInputVolSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor outline = m_enabled ? QColor(0xEC, 0x62, 0x21) : QColor(0x59, 0x56, 0x56);
    const QColor fill = m_enabled ? QColor(0x99, 0x99, 0x99) : QColor(0x59, 0x56, 0x56);
    painter.setPen(QPen(outline, 2));
    painter.setBrush(fill);
    painter.drawRoundedRect(rect(), 5, 5);
    m_field->move(FieldX, (height() - m_field->height()) / 2);
}
