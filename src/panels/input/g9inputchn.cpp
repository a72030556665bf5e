/*
 * Runs one input strip around a single level in dB, m_level, which the text field, the slider and
 * single steps all change. Each of these routes clamps the level, rewrites the text and emits
 * ChdBchangeForUsb, while setVolume fills the same state without that signal. dBchange carries the
 * level back to the slider and is left out when the slider was the source. Selection runs through
 * the owner: the strip reports its number, and the owner's answer deselects the others.
 */
#include "g9inputchn.h"

#include "appvar.h"
#include "ccchnbtn.h"
#include "ccchnvolslider.h"
#include "fieldguard.h"
#include "stepping.h"

#include <algorithm>
#include <cmath>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// The bottom of the range stands for off: showLevel prints the off text here instead of a number.
constexpr double MinLevel = -60.0;
constexpr double LevelStep = 0.1;

const char MuteDefaultSheet[]
        = "border-radius:4px;border:1px solid rgb(0,0,0);background-color:rgb(77,73,73);"
          "width:16px;height:16px;image:url(:/images/chn_mute_default.png);";
const char MuteActiveSheet[]
        = "border-radius:4px;border:1px solid rgb(0,0,0);background-color:#FF5A00;"
          "width:16px;height:16px;image:url(:/images/chn_mute_active.png);";

// The two-string arg call fills %1 and %2 together, which leaves %3 for the font size.
QString phaseSheet(bool inverted, int fontPx)
{
    return QStringLiteral("QPushButton{border-radius:3px;border:1px solid rgb(0,0,0);"
                          "background-color:%1;color:%2;font:%3px Roboto;}\n")
            .arg(inverted ? "#222222" : "#4D4949", inverted ? "#0060FF" : "#999999")
            .arg(fontPx);
}

QString sourceSheet(bool playing)
{
    return QStringLiteral("QCheckBox{color:%1;spacing:3px;}QCheckBox{height:14px;font:10px "
                          "Roboto;}QCheckBox::indicator {width:14px;height:14px;}"
                          "QCheckBox::indicator:unchecked{image:url(:/icons/"
                          "checkbox_unchecked.png);}QCheckBox::indicator:checked{image:url(:/"
                          "icons/checkbox_checked.png);}")
            .arg(playing ? "#FFFFFF" : "#999999");
}

// Limits a level to [-60, 0]: 3.2 becomes 0.0 and -75 becomes -60. Adding 0.0 turns a negative
// zero into a plain one.
double clampLevel(double dB)
{
    return std::clamp(dB, MinLevel, 0.0) + 0.0; // never "-0.0dB"
}

const NumericField::Format LevelFormat{MinLevel, 0, LevelStep, NumericField::decibels(),
                                       "G9InputChn"};

} // namespace

G9InputChn::G9InputChn(QWidget *parent)
    : QWidget(parent)
{
    m_chnBtn = new CCChnBtn(this);
    connect(m_chnBtn, &CCChnBtn::checkChange, this, &G9InputChn::onChannelSelect);

    m_levelEdit = new QLineEdit(QStringLiteral("0.0dB"), this);
    m_slider = new CCChnVolSlider(this);
    m_muteBtn = new QPushButton(this);
    m_phaseBtn = new QPushButton(tr("正相"), this);

    m_levelEdit->setStyleSheet(QStringLiteral(
            "background-color:rgb(31,31,31);color:#ffffff;font:10px Roboto;border:0px;"));
    m_levelEdit->setAlignment(Qt::AlignCenter);

    m_muteBtn->setStyleSheet(QLatin1String(MuteDefaultSheet));
    m_muteBtn->setCheckable(true);
    connect(m_muteBtn, &QPushButton::clicked, this, &G9InputChn::onMuteBtnClicked);

    m_phaseBtn->setStyleSheet(phaseSheet(false, 11));
    m_phaseBtn->setCheckable(true);
    m_phaseBtn->setChecked(false);
    connect(m_phaseBtn, &QPushButton::clicked, this, &G9InputChn::onBtnPhaseClick);

    connect(m_slider, &CCChnVolSlider::scaleAdjusted, this, &G9InputChn::onScaleAdjusted);
    connect(this, &G9InputChn::muteSet, m_slider, &CCChnVolSlider::onMuteSet);
    connect(this, &G9InputChn::chnBtnDisActive, m_chnBtn, &CCChnBtn::onDisActive);
    connect(m_levelEdit, &QLineEdit::editingFinished, this, &G9InputChn::onChangeDb);
    connect(this, &G9InputChn::dBchange, m_slider, &CCChnVolSlider::dBchange);
    // The name leaves as the bytes channelNameField makes of it, not as the typed QString.
    connect(m_chnBtn, &CCChnBtn::changeChnNameSig, this,
            [this](const QString &name) { emit chNameEdit(channelNameField(name)); });

    // Lets eventFilter see the field's keys before the field acts on them.
    m_levelEdit->installEventFilter(this);
    NumericField::setUp(m_levelEdit, LevelFormat);
    m_slider->installEventFilter(this);
}

G9InputChn::~G9InputChn() = default;

void G9InputChn::setChannelNo(int ch)
{
    m_chn = ch;
}

void G9InputChn::setName(const QString &name)
{
    m_chnBtn->setName(name);
}

// Sets m_selected itself, so the frame does not depend on the button reporting back.
void G9InputChn::setChannelActive()
{
    m_selected = true;
    m_chnBtn->setChecked();
    update();
}

// Picks this strip's bit: channel 2 with flags 4 gives (4 >> 2) & 1 = 1, muted. The range check
// comes first because shifting an int by a negative count or by 32 or more is undefined.
// setChecked does not raise clicked, so no muteChange goes out.
void G9InputChn::setMuteFlags(int flags)
{
    const bool muted = m_chn >= 0 && m_chn < 32 && (flags >> m_chn) & 1;
    m_muteBtn->setChecked(muted);
    setMuteLook(muted);
}

// Works as setMuteFlags does; phaseChange stays silent because only clicked leads to it.
void G9InputChn::setPhaseFlags(int flags)
{
    const bool inverted = m_chn >= 0 && m_chn < 32 && (flags >> m_chn) & 1;
    m_phaseBtn->setChecked(inverted);
    setPhaseLook(inverted, 11);
}

// Moves the slider but leaves out ChdBchangeForUsb, so loaded data is not reported as a user's
// change.
void G9InputChn::setVolume(double dB)
{
    m_level = clampLevel(dB);
    // Set from data, the off text is the device's own, untranslated.
    showLevel(QStringLiteral("OFF"));
    emit dBchange(m_level);
}

// The caller picks the off text, fixed for loaded data and translated after a user's change.
void G9InputChn::showLevel(const QString &off)
{
    NumericField::show(
            m_levelEdit,
            m_level <= MinLevel ? off : QString::number(m_level, 'f', 1) + QStringLiteral("dB"));
}

void G9InputChn::setMuteLook(bool muted)
{
    m_muteBtn->setStyleSheet(QLatin1String(muted ? MuteActiveSheet : MuteDefaultSheet));
}

// Text and colours change together here; fontPx is 11 when set from data and 10 after a click.
void G9InputChn::setPhaseLook(bool inverted, int fontPx)
{
    m_phaseBtn->setText(inverted ? tr("反相") : tr("正相"));
    m_phaseBtn->setStyleSheet(phaseSheet(inverted, fontPx));
}

// Steps from the level as shown (a slider's lies between tenths), so that
// repeated steps do not gather rounding.
void G9InputChn::step(int direction, bool select)
{
    // A held -12.34 counts as -12.3, so a step up gives -12.2. A start that stepStart finds in the
    // field goes before the held level.
    const double shown = QString::number(m_level, 'f', 1).toDouble();
    const double from = NumericField::stepStart(m_levelEdit, shown).value_or(shown);
    // Rounding to tenths removes the binary remainder of adding 0.1; clamping afterwards keeps a
    // step at either end inside the range.
    m_level = clampLevel(std::round((from + direction * LevelStep) * 10) / 10);
    showLevel(tr("OFF"));
    emit dBchange(m_level);
    emit ChdBchangeForUsb(m_chn, m_level);
    // Selected text lets the next typed digit replace the whole value; slider steps leave the
    // field's selection alone.
    if (select)
        m_levelEdit->selectAll();
}

// An entry of the level held sends nothing.
void G9InputChn::onChangeDb()
{
    const std::optional<double> typed = NumericField::entry(m_levelEdit, m_level, clampLevel);
    m_level = typed.value_or(m_level);
    // Shown again even when nothing new was entered, so the field returns to the normal form of
    // the held level.
    showLevel(tr("OFF"));
    if (!typed)
        return;
    emit dBchange(m_level);
    emit ChdBchangeForUsb(m_chn, m_level);
}

void G9InputChn::onScaleAdjusted(double scale)
{
    // The scale runs downwards: 0 is 0 dB, 0.25 gives -15 dB and 1 is the bottom. At scale 0 the
    // product is a negative zero, which clampLevel turns plain.
    m_level = scale == 1.0 ? MinLevel : clampLevel(MinLevel * scale);
    showLevel(tr("OFF"));
    // The slider is in place already: no dBchange.
    emit ChdBchangeForUsb(m_chn, m_level);
}

// Reports the channel whatever check is. The owner then calls onOtherChnActive on its strips, and
// the one with this number keeps its selection.
void G9InputChn::onChannelSelect(bool check)
{
    m_selected = check;
    emit channelChangeActive(m_chn);
    update();
}

void G9InputChn::onOtherChnActive(int chnNum)
{
    if (chnNum != m_chn)
        onChnDisActive();
}

// Clears the frame here and has the name button follow through chnBtnDisActive.
void G9InputChn::onChnDisActive()
{
    m_selected = false;
    update();
    emit chnBtnDisActive();
}

void G9InputChn::onMuteBtnClicked(bool checked)
{
    setMuteLook(checked);
    emit muteChange(m_chn, checked ? 1 : 0);
}

void G9InputChn::onBtnPhaseClick(bool flg)
{
    Q_UNUSED(flg)
    const bool inverted = m_phaseBtn->isChecked();
    setPhaseLook(inverted, 10);
    emit phaseChange(m_chn, inverted ? 1 : 0);
}

// The box's place is its bit: checking box 2 adds 4 to the mask, unchecking it removes 4. A sender
// that is not in the list gives -1 and changes nothing.
void G9InputChn::onSrcClicked(bool flg)
{
    const int i = int(m_srcBoxes.indexOf(qobject_cast<QCheckBox *>(sender())));
    if (i < 0)
        return;
    if (flg)
        m_srcMask |= 1 << i;
    else
        m_srcMask &= ~(1 << i);
    emit srcChange(m_chn, m_srcMask);
}

// The boxes of the playing source turn white: high level 0-5, AUX 6-7,
// optical 8-9, Bluetooth 10-11.
void G9InputChn::onMusicSrcChange(int index)
{
    for (int i = 0; i < m_srcBoxes.size(); ++i) {
        // Integer halving pairs the boxes: index 2 needs i / 2 == 4, which holds for boxes 8 and
        // 9. An index outside 0 to 3 turns all of them grey.
        const bool playing = index == 0 ? i <= 5 : index >= 1 && index <= 3 && i / 2 == index + 2;
        m_srcBoxes.at(i)->setStyleSheet(sourceSheet(playing));
    }
}

// Returning true keeps an event from the watched widget, so a key used for stepping is not also
// handled by the field or slider.
bool G9InputChn::eventFilter(QObject *watched, QEvent *event)
{
    // The slider and the level field step the one level.
    if (watched == m_slider
        && Stepping::fader(m_slider, event, m_levelEdit, [this](int d) { step(d, false); }))
        return true;
    if (watched != m_levelEdit)
        return QWidget::eventFilter(watched, event);
    if (Stepping::field(m_levelEdit, event, [this](int d) { step(d, true); }))
        return true;
    switch (event->type()) {
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Kept from the edit but not accepted: the key travels on to the
            // strip and the dialog, which moves the focus between strips.
            event->ignore();
            return true;
        // A comma goes in as a point, the decimal mark the level is shown with.
        case Qt::Key_Comma:
            m_levelEdit->insert(QStringLiteral("."));
            return true;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void G9InputChn::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Only the text is renewed, so the button keeps its colours and whichever font size it
        // had.
        m_phaseBtn->setText(m_phaseBtn->isChecked() ? tr("反相") : tr("正相"));
        // A level being typed stays as typed.
        if (!NumericField::holdsEdit(m_levelEdit))
            showLevel(tr("OFF"));
    } else
        QWidget::changeEvent(event);
    update();
}

// Shares the height below the name button as seven units: one for the field, five for the slider,
// one for the buttons. A strip of 80 by 150 gives hb = 20 and u = 118 / 7 = 16.86, so the field is
// 16 high at y 23, the slider 84 at 42 and the buttons 16 at 129.
void G9InputChn::layoutChildren()
{
    const int w = width();
    const int h = height();
    const int hb = std::min(h / 8 + 2, 28);
    m_chnBtn->setGeometry(0, 0, w, hb);
    // The 12 pixels are the three gaps of 3 used below plus 3 left under the buttons.
    const double u = (h - hb - 12) / 7.0;
    const int iu = int(u);
    m_levelEdit->setFixedSize(w - 16, iu);
    m_levelEdit->move(8, hb + 3);
    m_slider->resize(w - 16, int(5 * u));
    m_slider->move(8, m_levelEdit->y() + m_levelEdit->height() + 3);
    m_muteBtn->resize(int(1.3 * u), iu);
    m_muteBtn->move(8, m_slider->y() + m_slider->height() + 3);
    m_phaseBtn->setFixedSize(int(w - 16 - 1.3 * u), iu);
    m_phaseBtn->move(m_muteBtn->x() + m_muteBtn->width() + 2, m_muteBtn->y());
}

// Draws the frame and then places the children, so their geometry follows the strip's size at each
// paint without a resize handler.
void G9InputChn::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_selected ? QColor(0xFF, 0x5A, 0x00) : QColor(0x33, 0x33, 0x33), 3));
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawRoundedRect(rect(), 10, 10);
    layoutChildren();
    event->accept();
}
