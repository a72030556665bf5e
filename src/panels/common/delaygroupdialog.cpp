/*
 * Edits which output channels share a delay group, with one row per group and one button per
 * channel. m_masks holds a bit mask per group; selectRow() turns the chosen group's mask into
 * button states, and recordSelected() turns the checked buttons back into its mask and row text.
 * Channels of other groups are made uncheckable, so a click cannot put a channel into two groups.
 * The caller constructs the dialog, calls setGroups() to fill it, and reads the masks after an
 * accepted exec().
 */
#include "delaygroupdialog.h"

#include "dialogbody.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>

namespace {
const char NormalStyle[]
        = "QPushButton{background-color:#4C4949;color:#999999;border:0px;width:80px;height:20px;"
          "border-radius:5px;font:12px Roboto;}QPushButton:checked{background-color:#FF5A00;"
          "color:#999999}";
const char OtherGroupStyle[]
        = "QPushButton{background-color:#000000;color:#999999;border:0px;width:80px;height:20px;"
          "border-radius:5px;font:12px Roboto;}";
const char SaveStyle[]
        = "QPushButton{background-color:#4C4949;color:#999999;border:0px;width:80px;height:20px;"
          "border-radius:5px;font:12px Roboto;}QPushButton:pressed{background-color:#FF5A00;"
          "color:#999999}";
const char RowStyle[]
        = "QPushButton{background-color:#1A1818;color:#999999;width:370px;height:21px;"
          "text-align:left;border:1px solid #4C4949;font:12px Roboto;border-top-left-radius:5px;"
          "border-bottom-left-radius:5px;}QPushButton:checked{background-color:#000000;}";
const char DeleteStyle[]
        = "QPushButton{image:url(:/images/delayDel.png);width:26px;height:23px;border:0px;"
          "font:12px Roboto;}QPushButton:pressed{image:url(:/images/delayDelPressed.png);}";
const char LabelStyle[] = "color:#999999;font:12px Roboto;";

// The owner is both parent, which deletes the button, and event filter. Auto-default is off so
// that Enter does not press one of these buttons.
QPushButton *plainButton(const QString &text, const char *style, QWidget *owner)
{
    auto *b = new QPushButton(text, owner);
    b->setAutoDefault(false);
    b->setStyleSheet(QLatin1String(style));
    b->installEventFilter(owner);
    return b;
}
} // namespace

DelayGroupDialog::DelayGroupDialog(const DelayGroupProfile &profile, const DelayGroupMasks &groups,
                                   QWidget *parent)
    : CCPopupFrameless(parent)
    , m_profile(profile)
    , m_prompt(DialogBody::caption(tr("请选择通道"), QLatin1String(LabelStyle), this))
    , m_groupsLabel(DialogBody::caption(tr("延时分组设置"), QLatin1String(LabelStyle), this))
    , m_save(plainButton(tr("保存"), SaveStyle, this))
    , m_masks(groups)
{
    setFixedSize(m_profile.size);
    setTitleBkColor(Qt::white);
    setTitle(tr("延时分组"), true);

    for (int k = 0; k < m_profile.channels; ++k) {
        auto *b = plainButton(DialogBody::channelName(k), NormalStyle, this);
        b->setCheckable(true);
        DialogBody::fit(b, 80, 20);
        m_channels << b;
    }
    DialogBody::fit(m_save, 80, 20);
    // There are as many groups as channels, enough even if each channel stands alone in its own
    // group.
    for (int g = 0; g < m_profile.channels; ++g) {
        auto *row = plainButton(QString(), RowStyle, this);
        row->setCheckable(true);
        row->setFixedSize(370, 21);
        auto *del = plainButton(QString(), DeleteStyle, this);
        del->setFixedSize(26, 23);
        m_rows << row;
        m_deletes << del;
    }
    for (QPushButton *row : qAsConst(m_rows))
        connect(row, &QPushButton::clicked, this, &DelayGroupDialog::onBtnGroup);
    // Needs at least one row. setChecked() does not emit clicked, so onBtnGroup() does not run and
    // the masks are not shown yet; that is left to setGroups().
    m_rows.first()->setChecked(true);
    for (QPushButton *b : qAsConst(m_channels))
        connect(b, &QPushButton::clicked, this, &DelayGroupDialog::onBtnChn);
    for (QPushButton *del : qAsConst(m_deletes))
        connect(del, &QPushButton::clicked, this, &DelayGroupDialog::onBtnDel);
    connect(m_save, &QPushButton::clicked, this, &DelayGroupDialog::onBtnSave);
}

DelayGroupDialog::~DelayGroupDialog() = default;

void DelayGroupDialog::setGroups(const DelayGroupMasks &groups)
{
    m_masks = groups;
    // Replays a click of row i and then of channel button i, last row first,
    // so that row 0 ends selected and the other groups' members blocked.
    for (int i = m_profile.channels - 1; i >= 0; --i) {
        selectRow(i);
        // Writes the mask back from the buttons, which fills the row's text and drops bits beyond
        // the model's channels.
        recordSelected();
    }
}

// Falls back to row 0 if no row is checked, so the result can be used as an index without a test.
int DelayGroupDialog::selectedRow() const
{
    for (int g = 0; g < m_rows.size(); ++g)
        if (m_rows[g]->isChecked())
            return g;
    return 0;
}

void DelayGroupDialog::onBtnGroup()
{
    const int row = m_rows.indexOf(qobject_cast<QPushButton *>(sender()));
    if (row >= 0)
        selectRow(row);
}

// A blocked channel still emits clicked, but it cannot become checked, so the same mask is simply
// recorded again.
void DelayGroupDialog::onBtnChn()
{
    recordSelected();
}

void DelayGroupDialog::onBtnDel()
{
    const int row = m_deletes.indexOf(qobject_cast<QPushButton *>(sender()));
    if (row >= 0)
        deleteRow(row);
}

// There is nothing left to collect: the masks were updated at each channel click and each
// deletion. Accepting only tells the caller to read them.
void DelayGroupDialog::onBtnSave()
{
    accept();
}

void DelayGroupDialog::selectRow(int row)
{
    // A click on the selected row has just unchecked it; it stays selected.
    for (int g = 0; g < m_rows.size(); ++g)
        m_rows[g]->setChecked(g == row);
    // Has to come before the new members are checked, or they would be blocked together with the
    // old ones. With channels 0 and 1 in row 0 and channel 2 in row 1, choosing row 1 blocks 0 and
    // 1 and then checks 2.
    releaseChecked();
    for (int k = 0; k < m_channels.size(); ++k)
        if (m_masks[size_t(row)] & (1 << k))
            setState(m_channels[k], ChannelState::Member);
}

// Builds the mask from scratch, so an unchecked channel drops out by itself. Channels 0 and 2
// checked give 1 | 4 = 5 and a row text of their two names; no checked channel gives 0 and an
// empty text.
void DelayGroupDialog::recordSelected()
{
    const int row = selectedRow();
    int mask = 0;
    QStringList names;
    for (int k = 0; k < m_channels.size(); ++k) {
        if (m_channels[k]->isChecked()) {
            mask |= 1 << k;
            names << DialogBody::channelName(k);
        }
    }
    m_masks[size_t(row)] = mask;
    m_rows[row]->setText(names.join(QLatin1Char(',')));
}

void DelayGroupDialog::deleteRow(int row)
{
    // The deleted row becomes the selected one, so the group shown until now
    // gives up its checked channels first, exactly as a row click does; left
    // checked they would join the deleted row's group at the next click.
    releaseChecked();
    // Reads the mask, so it must run before the mask is cleared. If the deleted row was the
    // selected one, its channels were blocked a moment ago and are freed here; members of other
    // groups stay blocked.
    for (int k = 0; k < m_channels.size(); ++k)
        if (m_masks[size_t(row)] & (1 << k))
            setState(m_channels[k], ChannelState::Free);
    m_masks[size_t(row)] = 0;
    for (int g = 0; g < m_rows.size(); ++g)
        m_rows[g]->setChecked(g == row);
    m_rows[row]->setText(QString());
}

// Changes the buttons only: the channels remain in their group's mask and show as members again
// when that row is selected.
void DelayGroupDialog::releaseChecked()
{
    for (QPushButton *b : qAsConst(m_channels))
        if (b->isChecked())
            setState(b, ChannelState::OtherGroup);
}

void DelayGroupDialog::setState(QPushButton *button, ChannelState state)
{
    const bool taken = state == ChannelState::OtherGroup;
    // Not checkable also clears the checked state.
    button->setCheckable(!taken);
    // Takes effect only on a checkable button, so setCheckable() has to come first. Free and
    // Member share one style sheet, whose :checked rule tells them apart.
    button->setChecked(state == ChannelState::Member);
    button->setStyleSheet(QLatin1String(taken ? OtherGroupStyle : NormalStyle));
}

void DelayGroupDialog::paintEvent(QPaintEvent *event)
{
    const int top = titleBarHeight();
    DialogBody::paint(this, top);
    m_prompt->move(30, top + 5);
    // Four buttons to a row: k = 5 lands in column 1 of row 1, at x = 130 and y = 80.
    for (int k = 0; k < m_channels.size(); ++k)
        m_channels[k]->move(25 + 105 * (k % 4), 55 + 25 * (k / 4));
    m_groupsLabel->move(30, m_profile.groupsLabelY);
    const int firstRow = m_profile.groupsLabelY + 20;
    for (int g = 0; g < m_rows.size(); ++g) {
        m_rows[g]->move(25, firstRow + 25 * g);
        // A row starts at 25 and is 370 wide, so its delete button at 395 joins it without a gap.
        m_deletes[g]->move(395, firstRow + 25 * g);
    }
    m_save->move(330, m_profile.saveY);
    event->accept();
}
