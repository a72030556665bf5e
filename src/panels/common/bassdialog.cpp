/*
 * Lets the user pick output channels for bass with a grid of checkable buttons and keeps the
 * choice as a bit mask, bit c for button c. The constructor sets the buttons from the mask, each
 * click updates it, and OK merely accepts the dialog.
 */
#include "bassdialog.h"

#include "dialogbody.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>

namespace {
const char ChannelStyle[]
        = "QPushButton{background-color:#4c4949;color:#999999;width:80px;height:23px;border:0px;"
          "border-radius:5px;font:12px Roboto;}QPushButton:checked{background-color:#FF5A00;}";
const char OkStyle[]
        = "QPushButton{background-color:#4c4949;color:#999999;width:80px;height:25px;border:0px;"
          "border-radius:5px;font:12px Roboto;}QPushButton:pressed{background-color:#FF5A00;}";
} // namespace

// The AND keeps the low bits only: with 8 channels it is 0xFF, so 0x103 becomes 0x03.
BassDialog::BassDialog(const BassProfile &profile, int bassMask, QWidget *parent)
    : CCPopupFrameless(parent)
    , m_profile(profile)
    , m_prompt(DialogBody::caption(tr("请选择通道(最多4个通道)"),
                                   QStringLiteral("color:#999999;font:12px Roboto;"), this))
    , m_ok(new QPushButton(tr("确定"), this))
    , m_mask(bassMask & ((1 << profile.channels) - 1))
{
    setFixedSize(453, 288);
    setTitleBkColor(Qt::white);
    setTitle(tr("超低音设置"), true);

    for (int c = 0; c < m_profile.channels; ++c) {
        auto *b = new QPushButton(DialogBody::channelName(c), this);
        b->setCheckable(true);
        // Otherwise Enter could press a channel button.
        b->setAutoDefault(false);
        b->setStyleSheet(QLatin1String(ChannelStyle));
        DialogBody::fit(b, 80, 23);
        b->setChecked(m_mask & (1 << c));
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, &BassDialog::onBtnChnClicked);
        m_channels << b;
    }
    m_ok->setAutoDefault(false);
    m_ok->setStyleSheet(QLatin1String(OkStyle));
    DialogBody::fit(m_ok, 80, 25);
    m_ok->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &BassDialog::onBtnOkClicked);
}

BassDialog::~BassDialog() = default;

void BassDialog::onBtnChnClicked(bool flag)
{
    // A call that does not come from one of the buttons gives -1 and is ignored.
    const int c = m_channels.indexOf(qobject_cast<QPushButton *>(sender()));
    if (c < 0)
        return;
    if (!flag) {
        m_mask &= ~(1 << c);
        return;
    }
    // The prompt names the limit; a fifth choice just springs back.
    if (qPopulationCount(quint32(m_mask)) >= MaxChannels) {
        // setChecked() does not emit clicked, so this slot is not entered again.
        m_channels[c]->setChecked(false);
        return;
    }
    m_mask |= 1 << c;
}

void BassDialog::onBtnOkClicked()
{
    accept();
}

void BassDialog::paintEvent(QPaintEvent *event)
{
    DialogBody::paint(this, titleBarHeight());
    m_prompt->move(50, 50);
    // Four buttons per row: button 5 is at x = 50 + 90 * 1 = 140, y = 80 + 35 * 1 = 115.
    for (int c = 0; c < m_channels.size(); ++c)
        m_channels[c]->move(50 + 90 * (c % 4), 80 + 35 * (c / 4));
    m_ok->move(320, 230);
    event->accept();
}
