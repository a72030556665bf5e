/*
 * Holds a row of channel pairs and stands between them and the window. Edits in a pair come up as
 * signals, some renumbered from the pair's own channel to the device's; values from the window go
 * down to the pairs through the setters and sync slots. Selection and bridging also deselect the
 * other pairs, in an order the receivers can notice. Left and Right move the focus along the
 * channels' level or delay fields. build() has to run before there is anything to show, and the
 * pairs get their geometry in paintEvent.
 */
#include "allchannelpanel.h"

#include "appvar.h"
#include "doublechannel.h"
#include "logging.h"
#include "outputstrip.h"
#include "sourcelabelcolumn.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

// Makes no pairs: until build runs, m_pairs is empty and the loops over it do nothing.
AllChannelPanel::AllChannelPanel(const OutputSectionProfile &profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(profile)
{
}

AllChannelPanel::~AllChannelPanel() = default;

// `ch` counts from 0, so the fallback for channel 0 is CH1. A profile with its own names needs one
// for each of its 2 * pairs channels, as the index is not checked.
QString AllChannelPanel::defaultName(int ch) const
{
    if (m_profile.defaultNames)
        return QString::fromUtf8(m_profile.defaultNames[ch]);
    return QStringLiteral("CH%1").arg(ch + 1);
}

// Meant to run once: a second call would append more pairs and connect the first ones again,
// doubling their signals. `labels` may be null, which also selects the other layout in paintEvent.
void AllChannelPanel::build(const std::function<PairPanel *(bool)> &makePair,
                            SourceLabelColumn *labels)
{
    m_labels = labels;
    const int pairs = m_profile.pairs;
    for (int k = 0; k < pairs; ++k)
        m_pairs.append(makePair(k < m_profile.bridgeablePairs));
    // The first channel is counted from 1 here, unlike the channel numbers elsewhere in this
    // class: pair 2 gets 5, while its channels are 4 and 5.
    for (int k = 0; k < pairs; ++k)
        m_pairs[k]->setFirstChannel(2 * k + 1);
    for (int k = 0; k < pairs; ++k) {
        m_pairs[k]->setLeftName(defaultName(2 * k));
        m_pairs[k]->setRightName(defaultName(2 * k + 1));
    }
    setMinimumWidth(m_profile.minimumWidth);
    // Done before the connects below, so that a signal this raises does not run onChannelChange.
    if (!m_pairs.isEmpty())
        m_pairs[0]->activateLeftChannel();

    // One kind after the other, each for pair 0 to P-1: receivers of one
    // signal run in this order.  The relay of a link edit comes before its
    // hand-out to the strips, so the window hears it first.
    for (PairPanel *p : qAsConst(m_pairs))
        connect(p, &PairPanel::channelChange, this, &AllChannelPanel::onChannelChange);
    for (PairPanel *p : qAsConst(m_pairs))
        connect(p, &PairPanel::chNameEdit, this, &AllChannelPanel::onChNameEdit);
    for (PairPanel *p : qAsConst(m_pairs))
        connect(p, &PairPanel::bridgeSignal, this, &AllChannelPanel::onBridgeSlots);
    for (PairPanel *p : qAsConst(m_pairs))
        connect(p, &PairPanel::unitChange, this, &AllChannelPanel::onUnitChange);
    for (PairPanel *p : qAsConst(m_pairs))
        connect(this, &AllChannelPanel::MusicSrcChange, p, &PairPanel::MusicSrcChange);
    if (m_labels)
        connect(this, &AllChannelPanel::MusicSrcChange, m_labels,
                &SourceLabelColumn::onMusicSrcChange);
    // Signal to signal: the arguments go out as the pair gave them, without the 2 * k that
    // onChannelChange and onChNameEdit add.
    for (PairPanel *p : qAsConst(m_pairs)) {
        connect(p, &PairPanel::ChdBchangeForUsb, this, &AllChannelPanel::ChdBchangeForUsb);
        connect(p, &PairPanel::delayChangeForUsb, this, &AllChannelPanel::delayChangeForUsb);
        connect(p, &PairPanel::srcChange, this, &AllChannelPanel::srcChange);
        connect(p, &PairPanel::phaseChange, this, &AllChannelPanel::phaseChange);
        connect(p, &PairPanel::muteChange, this, &AllChannelPanel::muteChange);
        connect(p, &PairPanel::linkGroupChangeByUI, this, &AllChannelPanel::linkMasksChanged);
    }
    for (PairPanel *p : qAsConst(m_pairs))
        connect(p, &PairPanel::linkGroupChangeByUI, this, &AllChannelPanel::applyLinkGroupChange);
    for (PairPanel *p : qAsConst(m_pairs))
        p->installEventFilter(this);
}

// The index is what turns a pair's channel into the device's. A sender that is no pair, or null as
// in a slot called directly, gives -1, and the callers then do nothing.
int AllChannelPanel::pairOf(QObject *sender) const
{
    for (int k = 0; k < m_pairs.size(); ++k) {
        if (m_pairs[k] == sender)
            return k;
    }
    return -1;
}

// An entry in m_deactivate takes the place of the direct call for its pair; pairs beyond its end
// are called directly. `k` must be a valid pair index.
void AllChannelPanel::deactivate(int k)
{
    if (k < int(m_deactivate.size()))
        m_deactivate[size_t(k)]();
    else
        m_pairs[k]->onChnPanelDisActive();
}

// --- from the pairs

void AllChannelPanel::onChannelChange(int chn)
{
    const int k = pairOf(sender());
    if (k < 0)
        return;
    // Channel 1 of pair 3 goes out as 7. Directly connected receivers run before the other pairs
    // are deselected.
    emit channelChange(chn + 2 * k);
    for (int j = 0; j < m_pairs.size(); ++j) {
        if (j != k)
            deactivate(j);
    }
}

void AllChannelPanel::onChNameEdit(const QByteArray &name, int chn)
{
    const int k = pairOf(sender());
    if (k >= 0)
        emit chNameEdit(name, chn + 2 * k);
}

// Switching a bridge off only reports it. Switching it on also deselects every other pair, some
// before the signal and the rest after it: with bridgeDeselectBefore 2, four pairs and pair 0
// bridged, pair 1 is deselected, the signal goes out, then pairs 2 and 3 follow.
void AllChannelPanel::onBridgeSlots(bool flg)
{
    const int k = pairOf(sender());
    if (k < 0 || k >= m_profile.bridgeablePairs)
        return;
    const int sn = Bridge::pairBit(k);
    if (!flg) {
        emit bridgeSignal(sn, false);
        return;
    }
    const int before = m_profile.bridgeDeselectBefore;
    for (int j = 0; j < before && j < m_pairs.size(); ++j) {
        if (j != k)
            deactivate(j);
    }
    emit bridgeSignal(sn, true);
    for (int j = before; j < m_pairs.size(); ++j) {
        if (j != k)
            deactivate(j);
    }
}

// The unit is common to the panel: the pairs, the sender among them, have it before the window
// hears of it.
void AllChannelPanel::onUnitChange(int u)
{
    for (PairPanel *p : qAsConst(m_pairs))
        p->setUnit(u);
    emit unitChange(u);
}

// An edit in one pair changes masks the others show too, so the whole set goes to every pair and
// `ch` is not needed.
void AllChannelPanel::applyLinkGroupChange(int ch, const LinkMasks &masks)
{
    Q_UNUSED(ch)
    if (m_profile.logLinkGroupChange)
        qCDebug(lcPanel) << logTag(m_profile.panelClass, "onLinkGroupChangeByUI").constData();
    setLinkMasks(masks);
}

// --- from the window

void AllChannelPanel::setChnName(const char *name, int ch)
{
    if (ch < 0 || ch >= 2 * m_pairs.size())
        return;
    const QString text = fieldText(name, AppVarLimits::ChannelNameSize);
    // Even channels are a pair's left, odd ones its right: 5 is the right name of pair 2.
    if (ch % 2 == 0)
        m_pairs[ch / 2]->setLeftName(text);
    else
        m_pairs[ch / 2]->setRightName(text);
}

void AllChannelPanel::setActiveChannel(int ch)
{
    for (PairPanel *p : qAsConst(m_pairs))
        p->setActiveChannel(ch);
}

// Two entries a pair, left then right. A vector that is too short is no error: value() gives 0 for
// what is missing, so with five entries channel 5 is set to 0 dB. setDelays and setSourceMasks
// read theirs the same way.
void AllChannelPanel::setVolumes(const QVector<double> &dB)
{
    for (int k = 0; k < m_pairs.size(); ++k)
        m_pairs[k]->setVolume(dB.value(2 * k), dB.value(2 * k + 1));
}

void AllChannelPanel::setDelays(const QVector<int> &samples)
{
    for (int k = 0; k < m_pairs.size(); ++k)
        m_pairs[k]->setDelay(samples.value(2 * k), samples.value(2 * k + 1));
}

void AllChannelPanel::setSourceMasks(const QVector<int> &masks)
{
    for (int k = 0; k < m_pairs.size(); ++k)
        m_pairs[k]->setSrcFlags(masks.value(2 * k), masks.value(2 * k + 1));
}

void AllChannelPanel::setLinkMasks(const LinkMasks &masks)
{
    for (PairPanel *p : qAsConst(m_pairs))
        p->setLinkFlag(masks);
}

void AllChannelPanel::onBridgeFromEnvSlots(int flgs)
{
    // Bit k is pair k: 5 bridges pairs 0 and 2 and clears pair 1. Pairs the profile does not let
    // bridge are left alone.
    for (int k = 0; k < m_profile.bridgeablePairs && k < m_pairs.size(); ++k)
        m_pairs[k]->setBridge((flgs >> k) & 1);
}

// Like the other sync slots, hands the device channel unshifted to every pair rather than picking
// one by ch / 2.
void AllChannelPanel::onChnDbSync(int ch, double v)
{
    for (PairPanel *p : qAsConst(m_pairs))
        p->setDbSync(ch, v);
}

void AllChannelPanel::onPhaseSync(int ch, bool flg)
{
    for (PairPanel *p : qAsConst(m_pairs))
        p->setPhaseSync(ch, flg);
}

void AllChannelPanel::onChnSrcSwSync(int ch, int flags)
{
    for (PairPanel *p : qAsConst(m_pairs))
        p->setSrcSync(ch, flags);
}

void AllChannelPanel::onChnDelaySync(int ch, int delay)
{
    for (PairPanel *p : qAsConst(m_pairs))
        p->setDelaySync(ch, delay);
}

void AllChannelPanel::onChnPhase(int flags)
{
    for (PairPanel *p : qAsConst(m_pairs))
        p->setPhaseFlags(flags);
}

void AllChannelPanel::onGroupsChange(const GroupsRecord &groups)
{
    for (PairPanel *p : qAsConst(m_pairs))
        p->setGroups(groups);
}

void AllChannelPanel::onGroupsChangeEnv(const QByteArray &groups)
{
    if (groups.size() < GroupsRecord::DeviceBytes)
        qCDebug(lcPanel) << logTag(m_profile.panelClass, "onGroupsChangeEnv").constData()
                         << groups.size() << "error!!!!";
    onGroupsChange(GroupsRecord::fromDeviceBytes(groups, m_profile.envGroupWords));
}

void AllChannelPanel::onMuteSync(int ch, bool flg)
{
    for (PairPanel *p : qAsConst(m_pairs))
        p->setMuteSync(ch, flg);
}

void AllChannelPanel::onChnMute(int flags)
{
    for (PairPanel *p : qAsConst(m_pairs))
        p->setMuteFlags(flags);
}

// --- focus ring

OutputStrip *AllChannelPanel::strip(int ch) const
{
    // The sign is tested first because -1 / 2 is 0 in C++: channel -1 would otherwise name pair 0.
    PairPanel *p = ch >= 0 ? pair(ch / 2) : nullptr;
    if (!p)
        return nullptr;
    DoubleChannel *d = p->doubleChannel();
    return ch % 2 ? d->rightStrip() : d->leftStrip();
}

// Moves from a level field to the neighbour's level field, or from delay to delay, wrapping at
// both ends. Returns false, moving nothing, when neither field of pair `k` has the focus.
bool AllChannelPanel::moveFocus(int k, bool right)
{
    // The ring holds the device channels only: V7's placeholder is left out.
    const int n = qMin(m_profile.linkChannels, 2 * m_pairs.size());
    // Stops at n as well: with 7 device channels, pair 3 is searched for channel 6 only.
    for (int ch = 2 * k; ch < 2 * k + 2 && ch < n; ++ch) {
        OutputStrip *from = strip(ch);
        const bool level = from->levelEdit()->hasFocus();
        if (!level && !from->delayEdit()->hasFocus())
            continue;
        // Going left adds n - 1 instead of taking 1 away, which keeps the remainder from turning
        // negative: with n = 8, left of 0 is 7 and right of 7 is 0.
        OutputStrip *to = strip((ch + (right ? 1 : n - 1)) % n);
        QLineEdit *target = level ? to->levelEdit() : to->delayEdit();
        target->setFocus(Qt::OtherFocusReason);
        // A line edit selects its text by itself for focus by Tab, not for OtherFocusReason;
        // selected, the value is replaced by typing.
        target->selectAll();
        return true;
    }
    return false;
}

bool AllChannelPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees every event of every pair, so the search is made for key presses alone.
    const int k = event->type() == QEvent::KeyPress ? pairOf(watched) : -1;
    if (k < 0)
        return QWidget::eventFilter(watched, event);
    if (k < m_profile.keyLogPairs)
        qCDebug(lcPanel) << logTag(m_profile.panelClass, "eventFilter").constData() << "keypress";
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
        // The result is not used: the arrows end here even when no field had the focus.
        moveFocus(k, key == Qt::Key_Right);
        return true;
    }
    // Every other key goes on to the parents, from every pair.
    return QWidget::eventFilter(watched, event);
}

// --- mouse, painting, language

void AllChannelPanel::enterEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    emit enterSignal();
    event->accept();
}

void AllChannelPanel::leaveEvent(QEvent *event)
{
    event->accept();
}

// Also lays the children out, so a change of size takes effect with the next paint.
void AllChannelPanel::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    const QColor fill(QLatin1String(m_profile.panelBackground));
    QPainter painter(this);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawRect(rect());

    const int pairHeight = qMax(0, h - 5);
    const int n = m_pairs.size();
    if (m_labels) {
        // The column takes a share of one pair's width; it lies under pair 0's edge.
        const int u = int(w / (n + m_profile.labelColumnShare));
        // With w = 900, four pairs and a share of 0.5, u is 200 and c is 100: the pairs start at
        // 100, 300, 500 and 700.
        const double c = m_profile.labelColumnShare * u;
        m_labels->setGeometry(3, 30, int(c), qMax(0, h - 35));
        for (int k = 0; k < n; ++k)
            m_pairs[k]->setGeometry(int(c + k * u), 0, u, pairHeight);
    } else {
        int units = 0;
        for (int k = 0; k < n; ++k)
            units += m_profile.pairWeights ? m_profile.pairWeights[k] : 1;
        // Whole pixels a unit: weights 2, 1, 1 in 803 pixels give f = 200 and pairs at 0, 400 and
        // 600; the 3 pixels left over stay background at the right.
        const int f = units > 0 ? w / units : 0;
        int x = 0;
        for (int k = 0; k < n; ++k) {
            const int weight = m_profile.pairWeights ? m_profile.pairWeights[k] : 1;
            m_pairs[k]->setGeometry(x * f, 0, weight * f, pairHeight);
            x += weight;
        }
    }
    event->accept();
}

void AllChannelPanel::changeEvent(QEvent *event)
{
    if (m_profile.panelChange != OutputSectionProfile::ChangeLogged)
        return; // the children retranslate themselves
    qCDebug(lcPanel) << logTag(m_profile.panelClass, "changeEvent").constData();
    if (event->type() != QEvent::LanguageChange)
        QWidget::changeEvent(event);
    // The repaint sets the pairs' geometry again as well.
    update();
}
