/*
 * Collects a password in two masked entries and gives it out by signal once both agree. The
 * validator and the length limit stop unwanted characters and a ninth one during typing. OK then
 * checks the minimum length and the equality, and either shows a hint and stays open or emits and
 * accepts. Accepting and rejecting both lead to done(), which empties the entries, so the signal
 * has to go out before the box ends.
 */
#include "ccpasswordinputbox.h"
#include "popupstyle.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

// The lower bound is 1, not MinLength: a text of two characters passes here, and onBtnOKClicked()
// turns it down with a message. The upper bound repeats MaxLength and has to change with it.
const char CCPasswordInputBox::PasswordRule[] = "^[A-Za-z0-9]{1,8}$";

namespace {
constexpr PopupStyle::ButtonLook PasswordButton{130, 25, 5, 12, "#DDDDDD", "#403D3D"};
constexpr int FieldWidth = 220;
constexpr int FieldHeight = 30;
constexpr int KeySize = 24;

QLabel *makeCaption(const QString &text, QWidget *owner, int y)
{
    QLabel *l = PopupStyle::label(text, owner, 12, "#DDDDDD");
    l->setFixedHeight(20);
    l->move(30, y);
    return l;
}

QLineEdit *makeField(const QString &placeholder, QWidget *owner, int y)
{
    auto *field = new QLineEdit(owner);
    field->setGeometry(30, y, FieldWidth, FieldHeight);
    field->setEchoMode(QLineEdit::Password);
    field->setPlaceholderText(placeholder);
    field->setMaxLength(CCPasswordInputBox::MaxLength);
    // The validator is a child of the field and is deleted with it.
    field->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QString::fromLatin1(CCPasswordInputBox::PasswordRule)), field));
    // Keep the typed text clear of the show/hide key at the trailing end.
    field->setTextMargins(0, 0, KeySize + 4, 0);
    field->setStyleSheet("QLineEdit{background:transparent;color:#999999;font:12px Roboto;"
                         "border:none;border-bottom:1px solid rgba(255,255,255,10%);}"
                         "QLineEdit:focus{border-bottom:1px solid rgba(255,255,255,40%);}");
    field->installEventFilter(owner);
    return field;
}

QCheckBox *makeKey(QLineEdit *field)
{
    auto *key = new QCheckBox(field);
    // The key is a child of the field, so its position counts from the field's corner: x = 220 -
    // 24 - 2 = 194 and y = (30 - 24) / 2 = 3. The text margin of 28 set in makeField() covers this
    // strip.
    key->setGeometry(FieldWidth - KeySize - 2, (FieldHeight - KeySize) / 2, KeySize, KeySize);
    // Checked means masked, which matches the echo mode makeField() starts with.
    key->setChecked(true);
    key->setCursor(Qt::PointingHandCursor);
    // A Tab stop that a click leaves the focus in the field beside.
    key->setFocusPolicy(Qt::TabFocus);
    key->setStyleSheet("QCheckBox{background:transparent;}"
                       "QCheckBox::indicator{width:24px;height:24px;}"
                       "QCheckBox::indicator:checked{image:url(:/icons/ic_24px_key_normal.png);}"
                       "QCheckBox::indicator:unchecked{image:url(:/icons/ic_24px_key_off.png);}");
    return key;
}
} // namespace

// Each key is created inside its field, so m_first has to be built before m_firstHide and m_second
// before m_secondHide. The declaration order in the class decides this, not the order written
// here.
CCPasswordInputBox::CCPasswordInputBox(QWidget *parent)
    : CCPopupFrameless(parent)
    , m_firstCaption(makeCaption(tr("请输入密码"), this, 40))
    , m_first(makeField(tr("请输入3-8位数字或字母"), this, 60))
    , m_firstHide(makeKey(m_first))
    , m_secondCaption(makeCaption(tr("请再次输入密码"), this, 110))
    , m_second(makeField(tr("请再输入一遍确认"), this, 130))
    , m_secondHide(makeKey(m_second))
    , m_hint(PopupStyle::label(tr("密码提示"), this, 12, "#DDDDDD"))
    , m_ok(PopupStyle::button(tr("确认"), this, this, PasswordButton))
    , m_cancel(PopupStyle::button(tr("取消"), this, this, PasswordButton))
{
    setFixedSize(320, 240);
    setTitleBkColor(QColor(0x3C, 0x3C, 0x3C));

    m_hint->setGeometry(30, 165, 200, 20);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->hide();
    m_ok->move(30, 205);
    m_cancel->move(180, 205);
    m_first->setFocus();

    // clicked() reports the user's clicks only. The setChecked() calls in clearEntries() therefore
    // do not come back through onPwdModeChanged(), and clearEntries() resets the echo modes
    // itself.
    connect(m_firstHide, &QCheckBox::clicked, this, &CCPasswordInputBox::onPwdModeChanged);
    connect(m_secondHide, &QCheckBox::clicked, this, &CCPasswordInputBox::onPwdModeChanged);
    connect(m_ok, &QPushButton::clicked, this, &CCPasswordInputBox::onBtnOKClicked);
    connect(m_cancel, &QPushButton::clicked, this, &CCPasswordInputBox::onBtnCancelClicked);
}

void CCPasswordInputBox::onBtnOKClicked()
{
    const QString first = m_first->text();
    // The length is checked first: "ab" typed twice gets the length message although both entries
    // agree. Both refusals leave the box open with the entries as they are.
    if (first.size() < MinLength) {
        showHint(tr("密码不能小于3位！"));
        return;
    }
    if (first != m_second->text()) {
        showHint(tr("俩次输入不一致，请重新输入！"));
        return;
    }
    // This has to come before accept(), which leads to done() and empties the fields. The local
    // copy in first is not affected by that.
    emit passwordConfirmed(first);
    accept();
}

void CCPasswordInputBox::onBtnCancelClicked()
{
    reject();
}

void CCPasswordInputBox::onPwdModeChanged(bool checked)
{
    // One slot serves both keys and tells them apart by sender(); a direct call, which has no
    // sender, acts on the first field.
    QLineEdit *field = sender() == m_secondHide ? m_second : m_first;
    field->setEchoMode(checked ? QLineEdit::Password : QLineEdit::Normal);
}

void CCPasswordInputBox::done(int result)
{
    // However the box ends, the entries do not outlive it on screen or in the widgets.
    clearEntries();
    // The entries are emptied before the base ends the dialog, so code that runs after exec()
    // finds both fields blank.
    CCPopupFrameless::done(result);
}

void CCPasswordInputBox::paintEvent(QPaintEvent *)
{
    PopupStyle::paintBody(this, 0);
}

void CCPasswordInputBox::showHint(const QString &message)
{
    // The first message stays until the box ends.
    if (!m_hint->isHidden())
        return;
    m_hint->setText(message);
    m_hint->show();
}

void CCPasswordInputBox::clearEntries()
{
    for (QLineEdit *field : {m_first, m_second}) {
        field->clear();
        field->setEchoMode(QLineEdit::Password);
    }
    // The keys go back to checked together with the password echo mode, so that icon and field
    // keep telling the same state.
    m_firstHide->setChecked(true);
    m_secondHide->setChecked(true);
}
