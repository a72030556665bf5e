/*
 * Joins two output strips into one pair widget and relays between them and the owner. Signals from
 * the strips are passed upward, some with the side (1 or 2) added, while setters and downward
 * signals reach the strips. Selecting one strip deselects the other through leftChannelDis and
 * rightChanelDis. attach() must run before any setter, position query or paint, because those use
 * the strip pointers unchecked. Strip geometry depends on the profile and on the first channel set
 * by setChannels().
 */
#include "doublechannel.h"

#include "outputstrip.h"

#include <QEvent>
#include <QPainter>

// The profile is held by reference and must outlive the widget.
DoubleChannel::DoubleChannel(const OutputSectionProfile &profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(profile)
{
}

DoubleChannel::~DoubleChannel() = default;

// Call this once per object: a second call with the same strips would duplicate the connections,
// and each signal would then be relayed twice.
void DoubleChannel::attach(OutputStrip *left, OutputStrip *right)
{
    m_left = left;
    m_right = right;
    m_left->installEventFilter(this);
    m_right->installEventFilter(this);
    m_firstChannel = 1;

    // Left strip first, then the right one: receivers run in this order.
    connect(this, &DoubleChannel::leftChannelDis, m_left, &OutputStrip::onChnDisActive);
    connect(this, &DoubleChannel::rightChanelDis, m_right, &OutputStrip::onChnDisActive);
    // bridgeSignal, bridgeShow and MusicSrcChange run down to both strips; the other connections
    // run up. Selection and renaming go through slots instead of straight to a signal, because the
    // side has to be worked out from the sender.
    for (OutputStrip *s : {m_left, m_right}) {
        connect(s, &OutputStrip::channelChangeActive, this, &DoubleChannel::onChannelChange);
        connect(this, &DoubleChannel::bridgeSignal, s, &OutputStrip::onBridgeSlot);
        connect(this, &DoubleChannel::bridgeShow, s, &OutputStrip::bridgeShow);
        connect(s, &OutputStrip::unitChange, this, &DoubleChannel::unitChange);
        connect(this, &DoubleChannel::MusicSrcChange, s, &OutputStrip::onMusicSrcChange);
        connect(s, &OutputStrip::chNameEdit, this, &DoubleChannel::onChNameEdit);
        connect(s, &OutputStrip::ChdBchangeForUsb, this, &DoubleChannel::ChdBchangeForUsb);
        connect(s, &OutputStrip::delayChangeForUsb, this, &DoubleChannel::delayChangeForUsb);
        connect(s, &OutputStrip::srcChange, this, &DoubleChannel::srcChange);
        connect(s, &OutputStrip::phaseChange, this, &DoubleChannel::phaseChange);
        connect(s, &OutputStrip::muteChange, this, &DoubleChannel::muteChange);
        connect(s, &OutputStrip::linkGroupChangeByUI, this, &DoubleChannel::linkGroupChangeByUI);
    }
}

// Relies on sender(), so it has to be reached through a strip's signal; called directly, it would
// take the right-hand branch. The owner hears of the new selection before the other strip is
// deselected, and bridgeShow comes last.
void DoubleChannel::onChannelChange()
{
    if (sender() == m_left) {
        emit channelChange(1);
        emit rightChanelDis();
    } else {
        emit channelChange(2);
        emit leftChannelDis();
    }
    emit bridgeShow();
}

void DoubleChannel::onChNameEdit(const QByteArray &name)
{
    emit chNameEdit(name, sender() == m_left ? 1 : 2);
}

void DoubleChannel::onDoubleChnDisActive()
{
    emit leftChannelDis();
    emit rightChanelDis();
}

void DoubleChannel::onBridgeSlot(bool flg)
{
    emit bridgeSignal(flg);
}

// A wideStripFrom of 0 turns wide strips off. With 9, a pair starting at channel 9 is wide and one
// starting at 7 is not.
bool DoubleChannel::isWide() const
{
    return m_profile.wideStripFrom > 0 && m_firstChannel >= m_profile.wideStripFrom;
}

// n is the 1-based number of the left channel, while the strips take 0-based ones: n = 3 gives
// them 2 and 3. m_firstChannel must be updated before isWide() reads it.
void DoubleChannel::setChannels(int n)
{
    m_left->setChannel(n - 1);
    m_right->setChannel(n);
    m_firstChannel = n;
    // The right strip of a wide pair is a placeholder: never shown.
    if (isWide())
        m_right->hide();
}

void DoubleChannel::setLeftName(const QString &name)
{
    m_left->setName(name);
}

void DoubleChannel::setRightName(const QString &name)
{
    m_right->setName(name);
}

void DoubleChannel::activateLeftChannel()
{
    m_left->setChannelActive();
    emit rightChanelDis();
}

// Both strips get the same ch, with no check here of which one it belongs to; the Sync setters
// work the same way.
void DoubleChannel::setActiveChannel(int ch)
{
    m_left->setActiveChannel(ch);
    m_right->setActiveChannel(ch);
}

void DoubleChannel::setBridged(bool on)
{
    m_left->setBridged(on);
    m_right->setBridged(on);
}

void DoubleChannel::setVolume(double left, double right)
{
    m_left->setVolume(left);
    m_right->setVolume(right);
}

void DoubleChannel::setDbSync(int ch, double dB)
{
    m_left->setDbSync(ch, dB);
    m_right->setDbSync(ch, dB);
}

void DoubleChannel::setMuteFlags(int flags)
{
    m_left->setMuteFlags(flags);
    m_right->setMuteFlags(flags);
}

void DoubleChannel::setMuteSync(int ch, bool flg)
{
    m_left->setMuteSync(ch, flg);
    m_right->setMuteSync(ch, flg);
}

void DoubleChannel::setPhaseFlags(int flags)
{
    m_left->setPhaseFlags(flags);
    m_right->setPhaseFlags(flags);
}

void DoubleChannel::setPhaseSync(int ch, bool flg)
{
    m_left->setPhaseSync(ch, flg);
    m_right->setPhaseSync(ch, flg);
}

void DoubleChannel::setSrcFlags(int left, int right)
{
    m_left->setSrcFlags(left);
    m_right->setSrcFlags(right);
}

void DoubleChannel::setSrcSync(int ch, int mask)
{
    m_left->setSrcSync(ch, mask);
    m_right->setSrcSync(ch, mask);
}

void DoubleChannel::setDelay(int left, int right)
{
    m_left->setDelay(left);
    m_right->setDelay(right);
}

void DoubleChannel::setDelaySync(int ch, int samples)
{
    m_left->setDelaySync(ch, samples);
    m_right->setDelaySync(ch, samples);
}

void DoubleChannel::setUnit(int u)
{
    m_left->setUnit(u);
    m_right->setUnit(u);
}

void DoubleChannel::setGroups(const GroupsRecord &groups)
{
    m_left->setGroups(groups);
    m_right->setGroups(groups);
}

void DoubleChannel::setLinkFlag(const LinkMasks &masks)
{
    m_left->setLinkFlag(masks);
    m_right->setLinkFlag(masks);
}

// The edge and centre queries read the strips' current geometry, so after a resize they are right
// only once placeStrips() has run.
int DoubleChannel::leftChnRightEdge() const
{
    return m_left->x() + m_left->width();
}

int DoubleChannel::leftChnCenter() const
{
    return m_left->x() + m_left->width() / 2;
}

int DoubleChannel::rightChnLeftEdge() const
{
    return m_right->x();
}

int DoubleChannel::rightChnCenter() const
{
    return m_right->x() + m_right->width() / 2;
}

// Returning true keeps the move from the strip; other events get false and are delivered normally.
bool DoubleChannel::eventFilter(QObject *watched, QEvent *event)
{
    // The strips themselves take no mouse moves; their children do.
    return watched && event->type() == QEvent::MouseMove;
}

// Splits the width into two strips with gaps taken from q; doubleDivisor must not be 0. With width
// 400 and divisor 20, q is 20 and sw 190: the strips cover x 5 to 195 and 205 to 395, leaving 5 px
// outside and 10 between. A wide strip covers 10 to 390.
void DoubleChannel::placeStrips()
{
    const int w = width();
    const int h = height();
    const int q = w / m_profile.doubleDivisor;
    const int sw = (w - q) / 2;
    if (isWide()) {
        // The last pair of a section with an odd channel count: one wide strip.
        m_left->setGeometry(q / 2, 0, 2 * sw, h);
        // The placeholder gets no width but keeps its usual x, so rightChnLeftEdge() still gives a
        // position in the right half.
        m_right->setGeometry(w / 2 + q / 4, 0, 0, h);
        return;
    }
    m_left->setGeometry(q / 4, 0, sw, h);
    m_right->setGeometry(w / 2 + q / 4, 0, sw, h);
}

void DoubleChannel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const QColor fill(0x22, 0x22, 0x22);
    QPainter painter(this);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawRect(rect());
    // With no resize handler here, painting is what makes the strips follow a new size. Setting an
    // unchanged geometry does nothing, so repeated paints settle.
    placeStrips();
}

void DoubleChannel::changeEvent(QEvent *event)
{
    // Nothing to retranslate; change events stop here.
    Q_UNUSED(event)
}
