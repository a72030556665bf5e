/*
 * Joins two output strips into one pair, with a bridge button above them. User changes rise from
 * the double channel through signals wired once in attach(), while device data goes down through
 * plain forwarding setters. attach() has to run before the setters or the first paint, since they
 * use m_double without a null check. A bridge can start from the user, who is asked first and
 * whose choice is signalled, or from setBridge(), which shows it without emitting bridgeSignal.
 * Layout is done while painting, because the brace needs the strips' final places.
 */
#include "pairpanel.h"

#include "appvar.h"
#include "ccbridgebox.h"
#include "doublechannel.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int Band = 30; // height of the bridge band above the strips

const char *const OffSheet = "border:0px solid  rgb(0,0,0);border-radius:5px;"
                             "background-color:#1A1818;color:#999999;font:14px Roboto;";
const char *const OnSheet = "border:0px solid  rgb(0,0,0);border-radius:5px;"
                            "background-color:#4D4949;color:#CCCCCC;font:16px Roboto;";
const char *const ImageSheet = "border:0px solid  rgb(0,0,0);border-radius:5px;"
                               "background-color:#1A1818;image:url(:/images/bridge.png)";

} // namespace

PairPanel::PairPanel(const OutputSectionProfile &profile, bool bridgeable, QWidget *parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_bridgeable(bridgeable)
    , m_button(new QPushButton(this))
{
    // Only a bridgeable pair gets a checkable button with text. paintEvent() and changeEvent()
    // rely on this: they test isCheckable() to tell it from the image button.
    m_button->setFixedSize(profile.bridgeButtonWidth, 20);
    if (bridgeable) {
        m_button->setText(tr("桥接"));
        m_button->setCheckable(true);
        m_button->setStyleSheet(QString::fromLatin1(OffSheet));
    } else {
        m_button->setStyleSheet(QString::fromLatin1(ImageSheet));
    }
}

PairPanel::~PairPanel() = default;

// Direct connections run in the order they are made, so listeners to this panel's chNameEdit hear
// of a new name before onChNameEdit() has stored it here.
void PairPanel::attach(DoubleChannel *doubleChannel)
{
    m_double = doubleChannel;
    m_button->installEventFilter(this);
    m_firstChannel = 1;
    if (m_bridgeable)
        connect(m_button, &QPushButton::clicked, this, &PairPanel::onBtnBtlClicked);

    DoubleChannel *d = m_double;
    connect(d, &DoubleChannel::channelChange, this, &PairPanel::onChannelChange);
    connect(this, &PairPanel::doubleChnDisActive, d, &DoubleChannel::onDoubleChnDisActive);
    connect(this, &PairPanel::bridgeSignal, d, &DoubleChannel::onBridgeSlot);
    connect(d, &DoubleChannel::unitChange, this, &PairPanel::unitChange);
    connect(this, &PairPanel::MusicSrcChange, d, &DoubleChannel::MusicSrcChange);
    connect(d, &DoubleChannel::chNameEdit, this, &PairPanel::chNameEdit);
    connect(d, &DoubleChannel::chNameEdit, this, &PairPanel::onChNameEdit);
    connect(d, &DoubleChannel::ChdBchangeForUsb, this, &PairPanel::ChdBchangeForUsb);
    connect(d, &DoubleChannel::delayChangeForUsb, this, &PairPanel::delayChangeForUsb);
    connect(d, &DoubleChannel::srcChange, this, &PairPanel::srcChange);
    connect(d, &DoubleChannel::phaseChange, this, &PairPanel::phaseChange);
    connect(d, &DoubleChannel::muteChange, this, &PairPanel::muteChange);
    connect(d, &DoubleChannel::linkGroupChangeByUI, this, &PairPanel::linkGroupChangeByUI);
}

bool PairPanel::isBridged() const
{
    return m_bridgeable && m_button->isChecked();
}

// The first channel of the pair decides: with hideBridgeFrom at 9, the pair starting at 9 shows no
// bridge and the one starting at 7 does. Zero hides none.
bool PairPanel::showsBridge() const
{
    return !(m_profile.hideBridgeFrom > 0 && m_firstChannel >= m_profile.hideBridgeFrom);
}

void PairPanel::styleButton(bool bridged)
{
    // A new sheet re-polishes the button: only a change sets one.
    const QString sheet = QString::fromLatin1(bridged ? OnSheet : OffSheet);
    if (m_button->styleSheet() != sheet)
        m_button->setStyleSheet(sheet);
}

// --- the user bridges

void PairPanel::onBtnBtlClicked(bool flg)
{
    // clicked comes after the button has toggled, so it already counts as checked while the
    // question is open and must be unchecked again on a refusal.
    if (flg) {
        const QString text
                = tr("确定要将") + m_leftName + tr("和") + m_rightName + tr("设置为桥接模式?");
        // Device traffic goes on while the question is open; the pair may be gone.
        QPointer<PairPanel> self(this);
        int answer = 0;
        {
            // The box lives on the stack and is given no parent here, so deleting the panel
            // meanwhile does not delete the box as its child. The block ends it before the panel
            // is tested.
            CCBridgeBox box(text);
            answer = box.exec();
        }
        if (!self)
            return;
        if (answer) {
            // Set again because a setBridge(false) arriving during the question may have cleared
            // it. setChecked() emits no clicked, so this slot is not entered a second time.
            m_button->setChecked(true);
            styleButton(true);
            update();
            m_double->activateLeftChannel();
            // Within a pair 1 means the left channel. The selection moves there before the bridge
            // is announced.
            emit channelChange(1);
            emit bridgeSignal(true);
            return;
        }
        m_button->setChecked(false);
    }
    // Reached both when the user switches the bridge off and when the question is refused; either
    // way bridgeSignal(false) goes out.
    styleButton(false);
    update();
    emit bridgeSignal(false);
}

void PairPanel::setBridge(bool on)
{
    // A pair that cannot be bridged keeps its image sheet; styleButton() would replace it with a
    // text sheet.
    if (!m_bridgeable)
        return;
    styleButton(on);
    // The brace is drawn in the bridge's colours: a refresh that keeps the
    // bridge repaints nothing of the pair.
    if (m_button->isChecked() != on) {
        m_button->setChecked(on);
        update();
    }
    m_double->setBridged(on);
}

// --- selection and names

void PairPanel::onChannelChange(int chn)
{
    emit channelChange(chn);
}

void PairPanel::onChnPanelDisActive()
{
    emit doubleChnDisActive();
}

void PairPanel::onChNameEdit(const QByteArray &name, int chn)
{
    // The length is capped by the array's own size, so a name shorter than the full field is not
    // read past its end.
    const QString text
            = fieldText(name.constData(), qMin(int(name.size()), AppVarLimits::ChannelNameSize));
    if (chn == 1)
        m_leftName = text;
    else
        m_rightName = text;
}

void PairPanel::setFirstChannel(int n)
{
    m_firstChannel = n;
    m_double->setChannels(n);
    if (!showsBridge())
        m_button->hide();
}

void PairPanel::setLeftName(const QString &name)
{
    m_leftName = name;
    m_double->setLeftName(name);
}

void PairPanel::setRightName(const QString &name)
{
    m_rightName = name;
    m_double->setRightName(name);
}

void PairPanel::activateLeftChannel()
{
    m_double->activateLeftChannel();
}

// --- data down to the strips

void PairPanel::setSrcFlags(int left, int right)
{
    m_double->setSrcFlags(left, right);
}

void PairPanel::setActiveChannel(int ch)
{
    m_double->setActiveChannel(ch);
}

void PairPanel::setDelay(int left, int right)
{
    m_double->setDelay(left, right);
}

// The channel number is passed on unchecked, here and in the other Sync setters; picking the strip
// is left to the double channel.
void PairPanel::setDelaySync(int ch, int samples)
{
    m_double->setDelaySync(ch, samples);
}

void PairPanel::setUnit(int u)
{
    m_double->setUnit(u);
}

void PairPanel::setGroups(const GroupsRecord &groups)
{
    m_double->setGroups(groups);
}

void PairPanel::setLinkFlag(const LinkMasks &masks)
{
    m_double->setLinkFlag(masks);
}

void PairPanel::setMuteFlags(int flags)
{
    m_double->setMuteFlags(flags);
}

void PairPanel::setMuteSync(int ch, bool flg)
{
    m_double->setMuteSync(ch, flg);
}

void PairPanel::setPhaseFlags(int flags)
{
    m_double->setPhaseFlags(flags);
}

void PairPanel::setPhaseSync(int ch, bool flg)
{
    m_double->setPhaseSync(ch, flg);
}

void PairPanel::setSrcSync(int ch, int mask)
{
    m_double->setSrcSync(ch, mask);
}

void PairPanel::setVolume(double left, double right)
{
    m_double->setVolume(left, right);
}

void PairPanel::setDbSync(int ch, double dB)
{
    m_double->setDbSync(ch, dB);
}

// --- events

bool PairPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Swallowing mouse moves keeps a pressed button looking pressed when the pointer is dragged
    // off it. Other events pass through.
    return watched == m_button && event->type() == QEvent::MouseMove;
}

void PairPanel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const int w = width();
    const int h = height();
    const QColor fill(QLatin1String(m_profile.pairBackground));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawRect(rect());

    // The strips take what lies below the band; a panel lower than 30 pixels gives them height 0
    // instead of a negative one.
    m_double->setGeometry(0, Band, w, qMax(0, h - Band));
    m_double->placeStrips(); // the brace follows the strips' new places
    if (!showsBridge())
        return;

    const int bw = m_button->width();
    const int bh = m_button->height();
    // Centred over the gap between the strips: edges at 100 and 120 give the middle 110, and a
    // button 60 wide starts at 80.
    const int bx = (m_double->leftChnRightEdge() + m_double->rightChnLeftEdge()) / 2 - bw / 2;
    const int by = (Band - bh) / 2;
    m_button->move(bx, by);

    // The brace from the button down to the two strips' centre lines.
    const bool bridged = m_button->isCheckable() && m_button->isChecked();
    painter.setPen(QPen(bridged ? QColor(0x4D, 0x49, 0x49) : QColor(0x1A, 0x18, 0x18), 2.0,
                        Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // With a button 20 high in the band of 30, by is 5 and cy is 15. The horizontal lines run at
    // 15 and the vertical ones start at 22.5, leaving 7.5 pixels each way for the rounded corners.
    const double cy = by + bh / 2;
    const double lc = m_double->leftChnCenter();
    const double rc = m_double->rightChnCenter();
    QPainterPath lines;
    lines.moveTo(bx, cy);
    lines.lineTo(lc + 7.5, cy);
    lines.moveTo(lc, cy + 7.5);
    lines.lineTo(lc, h);
    lines.moveTo(bx + bw, cy);
    lines.lineTo(rc - 7.5, cy);
    lines.moveTo(rc, cy + 7.5);
    lines.lineTo(rc, h);
    painter.drawPath(lines);
    // Angles count in sixteenths of a degree. The left arc turns from the top of its 15-pixel
    // square to its left side, the right arc from the top to its right side, meeting the line
    // ends.
    painter.drawArc(QRectF(lc, cy, 15, 15), 90 * 16, 90 * 16);
    painter.drawArc(QRectF(rc - 15, cy, 15, 15), 90 * 16, -90 * 16);
}

// Only a repaint is asked for, as paintEvent() places the children.
void PairPanel::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    update();
}

void PairPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The image button has no text to translate and must not gain one.
        if (m_button->isCheckable())
            m_button->setText(tr("桥接"));
    } else {
        QWidget::changeEvent(event);
    }
    update();
}
