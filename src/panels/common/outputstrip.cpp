/*
 * Runs the controls of one output channel. Setters take values from outside, store them and show
 * them; slots of user actions store the new value, show it and emit a report with the channel
 * number. The channel has to be set before words with one bit per channel arrive, because
 * m_channel picks the bit. The children get their places in paintEvent, from text widths that are
 * measured once and kept until the language, font or style changes.
 */
#include "outputstrip.h"

#include "appvar.h"
#include "ccchnbtn.h"
#include "ccchnvolslider.h"
#include "ccdelayunitbtn.h"
#include "cclinkbox.h"
#include "channelcolours.h"
#include "delayvalue.h"
#include "fieldguard.h"
#include "fieldkeys.h"
#include "inputnames.h"
#include "logging.h"
#include "popupstyle.h"
#include "stepping.h"

#include <cmath>
#include <QCheckBox>
#include <QDebug>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace {

constexpr double OffDb = -60.0;

constexpr int DelayLabelPixelSize = 10;

// Where a source box's text ends, in its parent's coordinates.
int textRight(const QCheckBox *box)
{
    QStyleOptionButton opt;
    opt.initFrom(box);
    opt.text = box->text();
    const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box);
    return box->x() + r.left() + PopupStyle::textWidth(box->fontMetrics(), box->text());
}

const char *const MuteSheet
        = "border-radius:4px;border:1px solid rgb(0,0,0);background-color:%1;width:16px;"
          "height:16px;image:url(:/images/%2.png);";
const char *const PhaseSheet
        = "QPushButton{border-radius:3px;border:1px solid rgb(0,0,0);background-color:%1;"
          "color:%2;font:%3px Roboto;}";
const char *const LinkOffSheet
        = "border-radius:3px;border:1px solid rgb(0,0,0);background-color:#4D4949;color:#999999;"
          "font:%1px Roboto;height:16px;";
const char *const LinkOnSheet
        = "border-radius:3px;border:2px solid %1;background-color:#222222;color:#999999;"
          "font:%2px Roboto;height:16px;";
// The strip's look, set on it before its controls are made.  Whether a
// source box is lit shows in its palette (SourceLight); the delay label's
// font steps down to 9 px where its text needs it (property fitPx).
const char *const StripSheet
        = "QCheckBox{%1}QCheckBox{height:14px;font:%2px Roboto;}QCheckBox::indicator "
          "{width:14px;height:14px;}QCheckBox::indicator:unchecked{image:url(:/icons/"
          "checkbox_unchecked.png);}QCheckBox::indicator:checked{image:url(:/icons/"
          "checkbox_checked.png);}"
          "QLineEdit#stripLevel,QLineEdit#stripDelay{background-color:rgb(31,31,31);"
          "color:#ffffff;font:%3px Roboto;border:0px;}"
          "QLineEdit#stripDelay{font:10px Roboto;}"
          "QLabel#stripDelayLabel{color:#999999;font:10px Roboto;}"
          "QLabel#stripDelayLabel[fitPx=\"9\"]{font:9px Roboto;}";

// The markers are filled in order, so %1 needs an argument even where the profile wants no
// spacing. Without it the box font size would land in its place.
QString stripSheet(const OutputSectionProfile &profile)
{
    return QString::fromLatin1(StripSheet)
            .arg(profile.boxSpacing ? QStringLiteral("spacing:3px;") : QString())
            .arg(profile.boxFontPx)
            .arg(profile.levelFontPx);
}

// A new sheet re-polishes a widget: only a change sets one.
void setSheet(QWidget *w, const QString &sheet)
{
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

const char *const DelayGroupColours[GroupsRecord::DelayGroups]
        = {"#CFC401", "#F18200", "#E70012", "#779900", "#01A964", "#00BCC3", "#1E4EFF", "#4943BD",
           "#FFF100", "#FFB762", "#FF6CA0", "#9CFF53", "#00FFA8", "#5CF9FF", "#76B6FF", "#948EFF"};

// Levels are held in the 0.1 dB steps they are shown in.
double tenths(double dB)
{
    // -12.34 is scaled to -123.4, rounded to -123 and returned as -12.3. A level above 0 or below
    // -60 is pulled to that end first.
    const double v = std::round(qBound(OffDb, dB, 0.0) * 10) / 10;
    return v == 0 ? 0.0 : v; // no "-0.0dB"
}

const NumericField::Format LevelFormat{OffDb, 0, 0.1, NumericField::decibels(), "OutputStrip"};

} // namespace

OutputStrip::OutputStrip(const OutputSectionProfile &profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_chnBtn(new CCChnBtn(this))
{
    connect(m_chnBtn, &CCChnBtn::checkChange, this, &OutputStrip::onChannelSelect);

    setStyleSheet(stripSheet(profile));
    for (int i = 0; i < profile.boxCount; ++i) {
        auto *box = new QCheckBox(this);
        if (profile.boxMinWidth > 0)
            box->setMinimumWidth(profile.boxMinWidth);
        connect(box, &QCheckBox::clicked, this, &OutputStrip::onSrcClicked);
        m_boxes.append(box);
    }
    m_litBoxes = ~profile.lit[0]; // every box takes its colour
    lightBoxes(profile.lit[0]);
    labelBoxes(0);

    m_levelEdit = new QLineEdit(QStringLiteral("0.0dB"), this);
    m_slider = new CCChnVolSlider(this);
    m_muteBtn = new QPushButton(this);
    m_phaseBtn = new QPushButton(tr("正相"), this);
    m_linkBtn = new QPushButton(tr("联调"), this);
    m_linkBtn->setCheckable(true);
    m_delayLabel = new QLabel(tr("延时"), this);
    m_delayEdit = new QLineEdit(QStringLiteral("0.000"), this);
    m_delayEdit->setAlignment(Qt::AlignCenter);
    m_unitBtn = new CCDelayUnitBtn(this);

    m_levelEdit->setObjectName(QStringLiteral("stripLevel"));
    m_levelEdit->setAlignment(Qt::AlignCenter);
    m_delayEdit->setObjectName(QStringLiteral("stripDelay"));
    m_delayLabel->setObjectName(QStringLiteral("stripDelayLabel"));
    styleMute(false);
    m_muteBtn->setCheckable(true);
    m_linkBtn->setStyleSheet(QString::fromLatin1(LinkOffSheet).arg(profile.linkFontBuilt));
    stylePhase(false, profile.phaseFontBuilt);
    m_phaseBtn->setCheckable(true);
    m_phaseBtn->setChecked(false);

    // The buttons are connected by clicked, which setChecked() does not emit, so a state set from
    // outside is not reported back as a user's change.
    connect(m_muteBtn, &QPushButton::clicked, this, &OutputStrip::onMuteBtnClicked);
    connect(m_linkBtn, &QPushButton::clicked, this, &OutputStrip::onBtnLinkClick);
    connect(m_phaseBtn, &QPushButton::clicked, this, &OutputStrip::onBtnPhaseClick);
    // The slider reports through scaleAdjusted and follows dBchange. onScaleAdjusted leaves
    // dBchange out, so a drag is not sent back to the slider it came from.
    connect(m_slider, &CCChnVolSlider::scaleAdjusted, this, &OutputStrip::onScaleAdjusted);
    connect(this, &OutputStrip::muteSet, m_slider, &CCChnVolSlider::onMuteSet);
    connect(this, &OutputStrip::chnBtnDisActive, m_chnBtn, &CCChnBtn::onDisActive);
    connect(this, &OutputStrip::bridgeShow, m_chnBtn, &CCChnBtn::onBridgeShow);
    connect(m_unitBtn, &CCDelayUnitBtn::unitChange, this, &OutputStrip::unitChange);
    connect(m_levelEdit, &QLineEdit::editingFinished, this, &OutputStrip::onChangeDb);
    connect(this, &OutputStrip::dBchange, m_slider, &CCChnVolSlider::dBchange);
    connect(m_chnBtn, &CCChnBtn::changeChnNameSig, this,
            [this](const QString &name) { emit chNameEdit(channelNameField(name)); });
    connect(m_delayEdit, &QLineEdit::editingFinished, this, &OutputStrip::onDelayChange);

    m_levelEdit->installEventFilter(this);
    m_delayEdit->installEventFilter(this);
    NumericField::setUp(m_levelEdit, LevelFormat);
    NumericField::setUp(m_delayEdit, delayFormat());
    m_slider->installEventFilter(this);
    // Every control is placed at each paint: marked as sized, so that showing
    // the strip asks none of them for its size.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->resize(child->size());
}

OutputStrip::~OutputStrip()
{
    // Closing a shown strip takes the focus from its edits, which would report
    // editingFinished to a strip that is half gone.
    m_levelEdit->disconnect(this);
    m_delayEdit->disconnect(this);
}

// Gives the bit of m_sourceMask that a box switches, or -1 for none. Without remaps box i is bit
// i. With them the current source decides: a remap of boxes 4 to 7 with offset 8 turns box 5 into
// bit 13, and a source outside the mapped range gives -1. boxName tests the same ranges, so names
// and bits have to be changed together.
int OutputStrip::bitOfBox(int box) const
{
    if (box < 0 || box >= m_profile.boxCount)
        return -1;
    if (!m_profile.remaps)
        return box;
    const int source = musicSource();
    if (source < 0 || source >= m_profile.mappedSources)
        return -1;
    for (int r = 0; r < m_profile.remapCount; ++r) {
        const SourceRemap &remap = m_profile.remaps[r];
        if (remap.source == source && box >= remap.firstBox && box <= remap.lastBox)
            return box + remap.bitOffset;
    }
    return box;
}

QColor OutputStrip::delayGroupColour(int g)
{
    if (g < 1 || g > GroupsRecord::DelayGroups)
        return QColor(0x99, 0x99, 0x99);
    return QColor(QLatin1String(DelayGroupColours[g - 1]));
}

// --- setters

void OutputStrip::setChannel(int ch)
{
    if (ch < 0 || ch >= AppVarLimits::MaxOutputs)
        qCDebug(lcPanel) << logTag(m_profile.stripClass, "setChannel").constData() << ch
                         << "error!!!!";
    // An index out of range is logged and then clamped, because m_channel serves as an array index
    // here and as a shift count in other methods.
    m_channel = qBound(0, ch, AppVarLimits::MaxOutputs - 1);
    // The whole source word, so that a click keeps the inputs no box shows now.
    const quint32 bits = m_profile.sourceBits >= 32 ? ~0u : (1u << m_profile.sourceBits) - 1;
    // Twelve source bits give the mask 0xFFF. A count of 32 or more has its own branch, since
    // shifting a 32-bit value that far is undefined.
    m_sourceMask = SourceMask(liveAppVar.out[m_channel].mixerSwitches & bits);
    checkBoxes();
}

void OutputStrip::setName(const QString &name)
{
    m_chnBtn->setName(name);
}

void OutputStrip::setChannelActive()
{
    m_chnBtn->setChecked();
    if (m_selected)
        return;
    m_selected = true;
    update();
}

void OutputStrip::setActiveChannel(int ch)
{
    if (ch < 0 || ch >= AppVarLimits::MaxOutputs)
        qCDebug(lcPanel) << logTag(m_profile.stripClass, "setActiveChannel").constData() << ch
                         << "error!!!!";
    m_activeChannel = qBound(0, ch, AppVarLimits::MaxOutputs - 1);
}

void OutputStrip::setBridged(bool on)
{
    const int a = m_activeChannel;
    const int c = m_channel;
    // XOR with 1 gives the other channel of a pair: 2 and 3 are partners, 1 and 2 are not. The
    // pair number c / 2 must also be one the model can bridge.
    const bool partner = (a ^ 1) == c && c / 2 < m_profile.bridgeablePairs;
    m_chnBtn->setBridgeFlags(on, on && (a == c || partner));
}

// dBchange takes the slider to the rounded level. ChdBchangeForUsb is not emitted, so a level set
// from outside does not go out again as a user's edit.
void OutputStrip::setVolume(double dB)
{
    m_levelDb = tenths(dB);
    showLevel();
    emit dBchange(m_levelDb);
}

void OutputStrip::setDbSync(int ch, double dB)
{
    if (ch == m_channel)
        setVolume(dB);
}

void OutputStrip::setDelay(int samples)
{
    m_delaySamples = qBound(0, samples, m_profile.maxDelay);
    showDelay(m_delaySamples);
}

void OutputStrip::setDelaySync(int ch, int samples)
{
    if (m_profile.writes(OutputSectionProfile::LogDelaySync))
        qCDebug(lcPanel) << logTag(m_profile.stripClass, "setDelaySync").constData();
    if (ch == m_channel)
        setDelay(samples);
}

void OutputStrip::setUnit(int u)
{
    if (!DelayValue::validUnit(u)) {
        qCDebug(lcPanel) << logTag(m_profile.stripClass, "setUnit").constData() << u << "error!!!!";
        return;
    }
    m_unitBtn->onUnitChange(u);
    // The unit must be stored before the next two calls, which read m_unit for the field's format
    // and text. The delay itself stays in samples, so switching units loses no precision.
    m_unit = u;
    NumericField::setFormat(m_delayEdit, delayFormat());
    showDelay(m_delaySamples);
}

// Takes a word with one bit per channel and picks this strip's bit. setMuteSync builds such a word
// for a single channel: channel 3 muted is 1 << 3 = 8, which shifted back by 3 gives 1.
void OutputStrip::setMuteFlags(int flags)
{
    const bool muted = (flags >> m_channel) & 1;
    m_muteBtn->setChecked(muted);
    styleMute(muted);
}

void OutputStrip::setMuteSync(int ch, bool flg)
{
    if (ch == m_channel)
        setMuteFlags(flg ? 1 << ch : 0);
}

void OutputStrip::setPhaseFlags(int flags)
{
    const bool inverted = (flags >> m_channel) & 1;
    m_phaseBtn->setChecked(inverted);
    stylePhase(inverted, m_profile.phaseFontSet);
}

void OutputStrip::setPhaseSync(int ch, bool flg)
{
    if (ch == m_channel)
        setPhaseFlags(flg ? 1 << ch : 0);
}

void OutputStrip::setGroups(const GroupsRecord &groups)
{
    m_chnBtn->setBassChFlg((groups.bassMask() >> m_channel) & 1);
    int group = 0;
    for (int g = 1; g <= m_profile.delayGroups && !group; ++g) {
        if ((groups.delayGroup(g) >> m_channel) & 1)
            group = g;
    }
    m_unitBtn->setColor(delayGroupColour(group));
}

void OutputStrip::setSrcFlags(int mask)
{
    // The whole word is replaced, including bits that no box shows at the moment.
    m_sourceMask = mask;
    checkBoxes();
}

void OutputStrip::setSrcSync(int ch, int mask)
{
    if (ch == m_channel)
        setSrcFlags(mask);
}

void OutputStrip::setLinkFlag(const LinkMasks &masks)
{
    const int n = m_profile.channels;
    for (int i = 0; i < n; ++i)
        m_linkMasks[i] = masks[i];
    if (lcPanel().isDebugEnabled() && m_profile.writes(OutputSectionProfile::LogLinkFlag)) {
        QDebug line = QMessageLogger().debug(lcPanel());
        line << logTag(m_profile.stripClass, "setLinkFlag").constData() << "******";
        if (m_profile.writes(OutputSectionProfile::LogLinkFlagMasks)) {
            for (int i = 0; i < n; ++i)
                line << m_linkMasks[i];
        }
    }
    // The link button shows the group; the strip's own painting does not.
    const int c = m_channel;
    if (c >= m_profile.linkChannels)
        return;
    const bool leads = m_linkMasks.leads(c);
    // A leader is shown by its own channel and a follower by the first channel whose mask names
    // it, so both get the same colour. With mask 0 = 0b0101 channels 0 and 2 both find leader 0. A
    // channel in no group gives -1, which turns the button off.
    const int leader = leads ? c : m_linkMasks.firstHolder(c, m_profile.linkChannels);
    m_linkBtn->setChecked(leader >= 0);
    styleLink(leader);
    if (leader >= 0 && lcPanel().isDebugEnabled()
        && m_profile.writes(OutputSectionProfile::LogLinkRole)) {
        QDebug line = QMessageLogger().debug(lcPanel());
        line << c << (leads ? "main link" : "sub link");
        if (m_profile.writes(OutputSectionProfile::LogLinkRoleLeader))
            line << leader;
    }
}

// --- selection and bridge

void OutputStrip::onChannelSelect(bool check)
{
    if (m_profile.writes(OutputSectionProfile::LogChannelSelect))
        qCDebug(lcPanel) << logTag(m_profile.stripClass, "onChannelSelect").constData() << check;
    m_selected = check;
    emit channelChangeActive();
    update();
}

void OutputStrip::onChnDisActive()
{
    if (m_selected) {
        m_selected = false;
        update();
    }
    emit chnBtnDisActive();
}

void OutputStrip::onBridgeSlot(bool flg)
{
    m_chnBtn->setBridgeFlag(flg);
}

// --- level

QString OutputStrip::levelText(double dB) const
{
    if (dB <= OffDb)
        return tr("OFF");
    return QString::number(dB, 'f', 1) + QStringLiteral("dB");
}

void OutputStrip::showLevel()
{
    NumericField::show(m_levelEdit, levelText(m_levelDb));
}

void OutputStrip::reportLevel()
{
    emit dBchange(m_levelDb);
    emit ChdBchangeForUsb(m_channel, m_levelDb);
}

// A text that is no number is no entry, and an entry of the level held
// changes nothing: the subwoofer channels keep theirs.
void OutputStrip::onChangeDb()
{
    const std::optional<double> level = NumericField::entry(m_levelEdit, m_levelDb, tenths);
    m_levelDb = level.value_or(m_levelDb);
    // Shown in either case, so a refused text is replaced by the level still held.
    showLevel();
    if (level)
        reportLevel();
}

// Starts from the value stepStart gives, or from the level held if it gives none. tenths() stops
// the step at both ends of the range and removes the binary error of adding 0.1. The level is
// reported even when an end kept it from moving.
void OutputStrip::stepLevel(Step step)
{
    const double from = NumericField::stepStart(m_levelEdit, m_levelDb).value_or(m_levelDb);
    m_levelDb = tenths(step == Step::Up ? from + 0.1 : from - 0.1);
    showLevel();
    reportLevel();
}

void OutputStrip::onScaleAdjusted(double scale)
{
    // The scale runs from 0 at full level to 1 at OFF: 0.5 gives -30.0 dB, and 0.333 gives -19.98,
    // rounded to -20.0.
    m_levelDb = scale == 1.0 ? OffDb : tenths(OffDb * scale);
    showLevel();
    emit ChdBchangeForUsb(m_channel, m_levelDb);
}

// --- delay

void OutputStrip::showDelay(int samples)
{
    NumericField::show(m_delayEdit, DelayValue::text(samples, m_unit));
}

NumericField::Format OutputStrip::delayFormat() const
{
    return DelayValue::format(m_unit, m_profile.maxDelay);
}

void OutputStrip::onDelayChange()
{
    const int old = m_delaySamples;
    const std::optional<int> typed = NumericField::entry(m_delayEdit, old, [this](double v) {
        return DelayValue::samples(v, m_unit, m_profile.maxDelay);
    });
    m_delaySamples = typed.value_or(old);
    showDelay(m_delaySamples);
    // No entry, or one of the delay held: the delay group keeps its own.
    if (m_delaySamples == old)
        return;
    // The change goes out beside the new value: from 480 to 500 samples it is 20.
    const int delt = m_delaySamples - old;
    if (m_profile.writes(OutputSectionProfile::LogDelayChange))
        qCDebug(lcPanel) << logTag(m_profile.stripClass, "onDelayChange").constData()
                         << m_delaySamples << "delt" << delt;
    emit delayChangeForUsb(m_channel, m_delaySamples, delt);
}

// One step is one sample whatever the unit. The start can differ from the delay held, so the
// change is measured from the held one: held 100 and started at 200, a step up gives 201 and a
// change of 101. At a limit the change reported can be 0.
void OutputStrip::stepDelay(Step step)
{
    const int old = m_delaySamples;
    const int from = NumericField::stepStart(m_delayEdit, old, [this](double v) {
                         return DelayValue::samples(v, m_unit, m_profile.maxDelay);
                     }).value_or(old);
    m_delaySamples = qBound(0, from + (step == Step::Up ? 1 : -1), m_profile.maxDelay);
    showDelay(m_delaySamples);
    emit delayChangeForUsb(m_channel, m_delaySamples, m_delaySamples - old);
    m_delayEdit->selectAll();
}

// --- mute and phase

void OutputStrip::styleMute(bool muted)
{
    setSheet(m_muteBtn,
             QString::fromLatin1(MuteSheet).arg(muted ? "#FF5A00" : "rgb(77,73,73)",
                                                muted ? "chn_mute_active" : "chn_mute_default"));
}

// Keeps the state and the wanted font size apart from the size shown, so that paintEvent can fit
// the text again once the button has its real width.
void OutputStrip::stylePhase(bool inverted, int fontPx)
{
    m_phaseInverted = inverted;
    m_phasePx = fontPx;
    m_phaseBtn->setText(inverted ? tr("反相") : tr("正相"));
    // A text wider than the button steps its font down.
    m_phaseShownPx = PopupStyle::fittingPixelSize(m_phaseBtn->font(), m_phaseBtn->text(),
                                                  PopupStyle::clearRoom(m_phaseBtn), fontPx);
    setSheet(m_phaseBtn,
             QString::fromLatin1(PhaseSheet)
                     .arg(inverted ? m_profile.phaseInvertedBack : "#4D4949",
                          inverted ? m_profile.phaseInvertedText : "#999999")
                     .arg(m_phaseShownPx));
}

void OutputStrip::onMuteBtnClicked(bool checked)
{
    styleMute(checked);
    emit muteChange(m_channel, checked ? 1 : 0);
}

void OutputStrip::onBtnPhaseClick(bool flg)
{
    // Qt toggles a checkable button before it emits clicked, so isChecked() already gives the new
    // state.
    Q_UNUSED(flg)
    const bool inverted = m_phaseBtn->isChecked();
    stylePhase(inverted, m_profile.phaseFontClicked);
    emit phaseChange(m_channel, inverted ? 1 : 0);
}

// --- sources

int OutputStrip::musicSource() const
{
    return liveAppVar.inputSource;
}

// Takes the source as an argument instead of reading the live one, so that boxColumnWidth can ask
// for the names under sources that are not playing. Labels count from the remap's first box: with
// boxes 4 to 7, box 5 takes labels[1].
const char *OutputStrip::boxName(int box, int source) const
{
    for (int r = 0; r < m_profile.remapCount; ++r) {
        const SourceRemap &remap = m_profile.remaps[r];
        if (remap.source == source && box >= remap.firstBox && box <= remap.lastBox)
            return remap.labels[box - remap.firstBox];
    }
    return m_profile.boxes[box];
}

void OutputStrip::labelBoxes(int source)
{
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QString name = InputNames::shown(boxName(i, source));
        if (m_profile.boxNamesAsToolTips)
            m_boxes[i]->setToolTip(name);
        else
            m_boxes[i]->setText(name);
    }
}

void OutputStrip::checkBoxes()
{
    for (int i = 0; i < m_boxes.size(); ++i) {
        const int bit = bitOfBox(i);
        // A box without a bit keeps its check. setChecked() does not emit clicked, so onSrcClicked
        // does not run from here.
        if (bit >= 0)
            m_boxes[i]->setChecked((m_sourceMask >> bit) & 1);
    }
}

void OutputStrip::onSrcClicked(bool flg)
{
    // Works on the box that sent the signal, so it has to be run by a connection. For a sender
    // that is no source box indexOf gives -1, bitOfBox passes that on, and the mask stays as it
    // is.
    const int box = m_boxes.indexOf(qobject_cast<QCheckBox *>(sender()));
    const int bit = bitOfBox(box);
    if (bit >= 0) {
        // One bit changes and the rest are kept, so inputs without a box under the current source
        // stay switched as they were.
        if (flg)
            m_sourceMask |= 1 << bit;
        else
            m_sourceMask &= ~(1 << bit);
    }
    if (m_profile.writes(OutputSectionProfile::LogSourceClick))
        qCDebug(lcPanel) << "ch:" << m_channel << "src:" << m_sourceMask;
    emit srcChange(m_channel, m_sourceMask);
}

void OutputStrip::lightBoxes(quint32 lit)
{
    SourceLight::light(m_boxes, lit, &m_litBoxes);
}

void OutputStrip::onMusicSrcChange(int index)
{
    // The lighting follows whatever source is given, the names just a mapped one: for another
    // index the boxes keep the names they had.
    lightBoxes(m_profile.litBy(index));
    if (m_profile.remaps && index >= 0 && index < m_profile.mappedSources)
        labelBoxes(index);
}

// --- link

QString OutputStrip::channelName(int ch) const
{
    const OutChannelRecord *record = outChannel(liveAppVar, ch);
    return record ? fieldText(record->name, AppVarLimits::ChannelNameSize) : QString();
}

void OutputStrip::styleLink(int leader)
{
    if (leader < 0 || leader >= ChannelColourCount) {
        setSheet(m_linkBtn, QString::fromLatin1(LinkOffSheet).arg(m_profile.linkFontPx));
        return;
    }
    setSheet(m_linkBtn,
             QString::fromLatin1(LinkOnSheet)
                     .arg(QLatin1String(ChannelColourTable[leader].colour))
                     .arg(m_profile.linkFontPx));
}

// The button is already toggled when this runs, so flg is the wanted state. Switching off
// dissolves the group of a leader or takes a follower out of it. Switching on makes a selected
// strip a leader; on another strip it asks first, then joins this channel to the active channel's
// group. The masks are emitted at the end even after a refusal, which leaves them unchanged.
void OutputStrip::onBtnLinkClick(bool flg)
{
    const int c = m_channel;
    const int n = m_profile.linkChannels;
    if (c >= n) {
        // Not a channel of the model: it never joins a group.
        m_linkBtn->setChecked(false);
    } else if (!flg) {
        styleLink(-1);
        if (m_linkMasks.leads(c)) {
            m_linkMasks[c] = 0; // the whole group goes
        } else {
            // The follower's bit is cleared wherever it stands, without looking for its leader:
            // for channel 2 each other mask is ANDed with 0xFFFB. Leader 0 with mask 0b0101 is
            // left with 0b0001 and still leads.
            for (int k = 0; k < LinkMasks::Count; ++k) {
                if (k != c)
                    m_linkMasks[k] &= quint16(~(1u << c));
            }
        }
    } else if (m_selected) {
        styleLink(c);
        m_linkMasks[c] |= quint16(1u << c);
    } else {
        const int a = m_activeChannel;
        const QString text = tr("确定将") + channelName(a) + tr("的EQ和滤波器设置复制给")
                + channelName(c) + tr("吗?");
        // Device traffic goes on while the question is open: the strip may be
        // gone and the masks changed when it closes.
        QPointer<OutputStrip> self(this);
        int answer = 0;
        {
            // The dialog lives on the stack and is given no parent here. The inner block ends its
            // life before self is tested.
            CCLinkBox box(text);
            answer = box.exec();
        }
        if (!self)
            return;
        // The click has already checked the button, so a refusal has to uncheck it. link() relies
        // on the test that follows: two different channels, both within the linkable range.
        if (!answer)
            m_linkBtn->setChecked(false);
        else if (a != c && a < n)
            link(a, c);
    }
    if (m_profile.writes(OutputSectionProfile::LogLinkClick)) {
        for (int i = 0; i < m_profile.channels; ++i)
            qCDebug(lcPanel) << "link" << i << " :" << m_linkMasks[i];
    }
    emit linkGroupChangeByUI(c, m_linkMasks);
}

// Adds channel c to the group of channel a. If a leads, c goes into its mask; if a follows, c goes
// into the mask of its leader. If a is in no group it becomes a leader: with a = 1 and c = 3, mask
// 1 gets 0b1010.
void OutputStrip::link(int a, int c)
{
    const quint16 bitC = quint16(1u << c);
    const int n = m_profile.linkChannels;
    if (m_linkMasks.leads(a)) {
        m_linkMasks[a] |= bitC;
    } else if ((m_linkMasks.linked(n) >> a) & 1) {
        // c is left out of the search, so that its own mask is not taken for the leader's. If no
        // other channel holds a, nothing changes.
        const int leader = m_linkMasks.firstHolder(a, n, c);
        if (leader >= 0)
            m_linkMasks[leader] |= bitC;
    } else {
        m_linkMasks[a] |= quint16(bitC | (1u << a));
    }
}

// --- events

bool OutputStrip::editKey(QLineEdit *edit, QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Up to the all-channel panel, which moves the focus along the strips.
        key->ignore();
        // Both parts are needed: returning true keeps the edit from moving its cursor, and the
        // ignored event lets Qt offer the key to the parent widget.
        return true;
    case Qt::Key_Comma:
        edit->insert(QStringLiteral("."));
        return true;
    default:
        return false;
    }
}

// Stepping::field gets the event first, and editKey sees the key presses it did not take. The size
// of d is dropped, so one call of the lambda is one step of 0.1 dB.
bool OutputStrip::levelEvent(QEvent *event)
{
    const auto step = [this](int d) { stepLevel(d > 0 ? Step::Up : Step::Down); };
    return Stepping::field(m_levelEdit, event, step)
            || (event->type() == QEvent::KeyPress
                && editKey(m_levelEdit, static_cast<QKeyEvent *>(event)));
}

bool OutputStrip::delayEvent(QEvent *event)
{
    const auto step = [this](int d) { stepDelay(d > 0 ? Step::Up : Step::Down); };
    return Stepping::field(m_delayEdit, event, step)
            || (event->type() == QEvent::KeyPress
                && editKey(m_delayEdit, static_cast<QKeyEvent *>(event)));
}

bool OutputStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_levelEdit && levelEvent(event))
        return true;
    if (watched == m_delayEdit && delayEvent(event))
        return true;
    // The slider and the level field step the one level.
    const auto step = [this](int d) { stepLevel(d > 0 ? Step::Up : Step::Down); };
    if (watched == m_slider && Stepping::fader(m_slider, event, m_levelEdit, step))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Places the children as well as drawing the frame, so a new size or text width takes effect at
// the next paint. The order matters: the boxes come before delayRow, which looks at their
// geometry, and the mute button before the phase button, which may be placed by its width.
void OutputStrip::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const int w = width();
    const int h = height();
    const QColor frame(QLatin1String(m_profile.stripFrame));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_selected ? QColor(0xFF, 0x5A, 0x00) : frame, 3, Qt::SolidLine,
                        Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(frame);
    painter.drawRoundedRect(QRectF(0, 0, w, h), 14, 14);

    const int b = qMin(h / 8, 25);
    m_chnBtn->setGeometry(0, 0, w, b);
    const int top = b + 8;
    const int bottom = h - m_profile.bottomMargin;
    const int span = bottom - top;

    // The boxes are one column as wide as its widest name; the last one ends
    // on the bottom margin.
    const int boxWidth = boxColumnWidth();
    const int boxHeight = m_boxes.isEmpty() ? 0 : m_boxes[0]->sizeHint().height();
    const int last = m_boxes.size() - 1;
    for (int i = 0; i <= last; ++i) {
        // Multiplied first, so that the last box lands exactly.
        const int y = top + (last > 0 ? int(double(i) * (span - boxHeight) / last) : 0);
        // Three boxes 14 px high in a span of 100 start 0, 43 and 86 px below top, so the last one
        // ends at 100.
        m_boxes[i]->setGeometry(m_profile.boxX, y, boxWidth, boxHeight);
    }

    const int x = m_profile.boxX + boxWidth + m_profile.boxGap;
    const int c = qMax(0, w - x - m_profile.rightMargin);
    const int sliderHeight = qMax(0, int(m_profile.sliderShare * span));
    const double u = m_profile.rowShare * span;
    // u is the pitch of the rows, and 5 px of it are the gap. The lower rows are counted up from
    // the bottom edge: the delay field one u, its label two, the link button three. With u = 25 a
    // row is 20 px high, and the delay field starts 20 px above bottom and ends on it.
    const int row = qMax(0, int(u - 5));
    const int labelY = int(bottom - 2 * u + 5);
    const DelayRow delay = delayRow(x, c, QRect(0, labelY, w, row));

    m_levelEdit->setGeometry(x, top, c, row);
    m_slider->setGeometry(x, int(top + u), c, sliderHeight);
    const int muteY = int(top + u + sliderHeight + 5);
    m_muteBtn->setGeometry(x, muteY, int(1.3 * row), row);
    QRect phase(int(x + 1.3 * u), muteY, qMax(0, int(c - 1.3 * u)), row);
    // A text too wide for the button with its margins even at the smallest
    // font takes the gap beside the mute button, 2 px short of it.
    QFont smallest = m_phaseBtn->font();
    smallest.setPixelSize(PopupStyle::SmallestPixelSize);
    const int border = m_phaseBtn->width() - PopupStyle::clearRoom(m_phaseBtn);
    if (QFontMetrics(smallest).horizontalAdvance(m_phaseBtn->text()) > phase.width() - border)
        phase.setLeft(qMin(phase.left(), x + m_muteBtn->width() + 2));
    m_phaseBtn->setGeometry(phase);
    // The fit is repeated now that the button has its new width. stylePhase runs when the size
    // comes out different, so a repaint that changes nothing sets no sheet.
    if (PopupStyle::fittingPixelSize(m_phaseBtn->font(), m_phaseBtn->text(),
                                     PopupStyle::clearRoom(m_phaseBtn), m_phasePx)
        != m_phaseShownPx)
        stylePhase(m_phaseInverted, m_phasePx);
    m_linkBtn->setGeometry(x, int(bottom - 3 * u + 5), c, row);
    m_delayLabel->setGeometry(delay.labelX, labelY, delay.labelWidth, row);
    m_unitBtn->setGeometry(delay.labelX + delay.labelWidth, labelY, delay.unitWidth, row);
    m_delayEdit->setGeometry(x, int(bottom - u + 5), c, row);
}

OutputStrip::DelayRow OutputStrip::delayRow(int x, int c, const QRect &band)
{
    // The label takes its text's width and the unit button the rest, up to
    // the column's right side.  Where that leaves the button too narrow for
    // its texts, the row reaches into half the right margin, the button
    // takes what its texts need (up to half the row) and the label's font
    // steps down to fit what remains.  A source box beside the row that runs
    // into the column pushes the label right.  The label's text keeps its
    // margin from the boxes and from the unit button.
    DelayRow r{x, 0, 0};
    for (const QCheckBox *box : qAsConst(m_boxes)) {
        if (box->isVisible() && box->geometry().intersects(band))
            r.labelX = qMax(r.labelX, textRight(box) + PopupStyle::TextMargin);
    }
    // The font is put back to the full 10 px before measuring. A label now drawn at 9 px would
    // otherwise be measured small and could not return to the larger size.
    QFont font = m_delayLabel->font();
    font.setPixelSize(DelayLabelPixelSize);
    const QString text = m_delayLabel->text();
    const int extra = qMax(m_profile.delayLabelExtra, PopupStyle::TextMargin);
    int rowWidth = x + c - r.labelX;
    r.labelWidth = PopupStyle::textWidth(PopupStyle::drawnFont(font), text) + extra;
    const int unitWant = CCDelayUnitBtn::fittingWidth();
    if (rowWidth - r.labelWidth < unitWant) {
        rowWidth += m_profile.rightMargin / 2;
        // Take 60 px for the row, a label of 40, a button that wants 30 and a right margin of 8.
        // The row grows to 64, the button gets max(24, min(30, 32)) = 30, and the label is cut to
        // 34.
        r.labelWidth = rowWidth - qMax(rowWidth - r.labelWidth, qMin(unitWant, rowWidth / 2));
    }
    const int px
            = PopupStyle::fittingPixelSize(font, text, r.labelWidth - extra, DelayLabelPixelSize);
    PopupStyle::setVariant(m_delayLabel, "fitPx", px);
    r.unitWidth = qMax(0, rowWidth - r.labelWidth);
    return r;
}

int OutputStrip::boxColumnWidth()
{
    if (m_boxColumnWidth >= 0)
        return m_boxColumnWidth;
    if (m_boxes.isEmpty())
        return m_boxColumnWidth = 0;
    // Every box takes the width of the widest name any music source gives a
    // box, so that a source change neither moves the column beside the boxes
    // nor lets a name run under it, and every name keeps the one box size.
    // That width follows from the model's boxes, their look and font, the
    // texts they show and the names they may show: measured once for all the
    // strips that share them.
    const int sources = qMax(1, m_profile.mappedSources);
    // Each box adds its present text and then one name per source, sources + 1 entries together.
    // With 3 sources box 2 owns entries 8 to 11, and the measuring loop below reads its names from
    // 9 on.
    QStringList names;
    for (int i = 0; i < m_boxes.size(); ++i) {
        names << m_boxes[i]->text();
        for (int source = 0; source < sources; ++source)
            names << InputNames::shown(boxName(i, source));
    }
    QCheckBox *first = m_boxes[0];
    // The sheet's font reaches the box when it is polished; a hint taken earlier could be measured
    // in another font.
    first->ensurePolished();
    const QSize firstHint = first->sizeHint();
    // The key carries the texts, the font and the first box's size, so a change of language or
    // font finds a new entry and not a stale width. The profile counts by its address.
    const QString key = QStringLiteral("%1 %2 %3 %4\n")
                                .arg(quintptr(&m_profile), 0, 16)
                                .arg(firstHint.width())
                                .arg(firstHint.height())
                                .arg(first->font().key())
            + names.join(QLatin1Char('\n'));
    static QHash<QString, int> measured;
    const auto kept = measured.constFind(key);
    if (kept != measured.constEnd())
        return m_boxColumnWidth = *kept;

    int widest = 0;
    for (int i = 0; i < m_boxes.size(); ++i) {
        QCheckBox *box = m_boxes[i];
        box->ensurePolished();
        const QSize hint = box->sizeHint();
        widest = qMax(widest, hint.expandedTo(box->minimumSize()).width());
        if (box->text().isEmpty())
            continue;
        const QFontMetricsF fm(box->font());
        const auto need
                = [&fm](const QString &text) { return int(std::ceil(fm.horizontalAdvance(text))); };
        // A hint of 70 px for a text of 50 leaves 20 for the indicator and spacing, so a name of
        // 64 under another source needs 84.
        const int overhead = hint.width() - need(box->text());
        for (int source = 0; source < sources; ++source)
            widest = qMax(widest, overhead + need(names.at(i * (sources + 1) + 1 + source)));
    }
    measured.insert(key, widest);
    return m_boxColumnWidth = widest;
}

void OutputStrip::retranslate()
{
    labelBoxes(m_profile.remaps ? musicSource() : 0);
    m_linkBtn->setText(tr("联调"));
    m_delayLabel->setText(tr("延时"));
    // The new text may have another length; its font is fitted in the paint that changeEvent asks
    // for.
    m_phaseBtn->setText(m_phaseBtn->isChecked() ? tr("反相") : tr("正相"));
    // A level being typed stays as typed; its off text follows once it is left.
    if (!NumericField::holdsEdit(m_levelEdit))
        showLevel();
}

void OutputStrip::changeEvent(QEvent *event)
{
    // The names, or the font they are measured in, change.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::StyleChange)
        m_boxColumnWidth = -1;
    // The kept width is cleared before the texts are renewed, and update() at the end has the
    // strip laid out again with a newly measured one.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
    update();
}
