/*
 * Shows the present channel name above an entry for a new one and ends as accepted or rejected,
 * without changing the channel itself. The validator limits the entry during typing, and chnName()
 * passes the text through it once more for the caller. Positions are measured from the title bar's
 * height, so the children are placed in the constructor and again at each paint.
 */
#include "ccmsgboxchnname.h"
#include "popupstyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int FieldWidth = 180;
constexpr int FieldHeight = 25;
} // namespace

// Members are built in the order of their declaration: m_validator is declared after m_newName
// because it takes that entry as an argument.
CCMsgBoxChnName::CCMsgBoxChnName(const QString &currentName, QWidget *parent,
                                 const NameField &field)
    : CCPopupFrameless(parent)
    , m_currentCaption(PopupStyle::label(tr("当前通道的名称"), this, 12))
    , m_currentName(new QLineEdit(currentName, this))
    , m_newCaption(PopupStyle::label(tr("请输入你需要的名称"), this, 12))
    , m_newName(new QLineEdit(this))
    , m_ok(PopupStyle::button(tr("确定"), this, this, PopupStyle::BoxButton))
    , m_cancel(PopupStyle::button(tr("取消"), this, this, PopupStyle::BoxButton))
    , m_validator(new NameFieldValidator(field, m_newName))
{
    setFixedSize(430, titleBarHeight() + 244);
    setTitle(tr("设置通道名称"), true);

    m_currentName->setReadOnly(true);
    // Neither Tab nor a click can bring the focus here, so typing stays with the entry for the new
    // name.
    m_currentName->setFocusPolicy(Qt::NoFocus);
    m_currentName->setFixedSize(FieldWidth, FieldHeight);
    m_currentName->setStyleSheet("background-color:#f0f0f0;color:#222222;font:12px Roboto;");
    m_currentName->installEventFilter(this);

    m_newName->setValidator(m_validator);
    m_newName->setFixedSize(FieldWidth, FieldHeight);
    m_newName->setStyleSheet("QLineEdit{background-color:#1A1818;color:#FFFFFF;"
                             "border:1px solid #333333;font:12px Roboto;}"
                             "QLineEdit:focus{border:1px solid #FF5A00;}");
    m_newName->installEventFilter(this);
    m_newName->setFocus();

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    placeChildren();
}

QString CCMsgBoxChnName::chnName() const
{
    // As stored: without a joiner typed last, which has nothing to join.
    return m_validator->fitting(m_newName->text());
}

// Return and Enter confirm the name, which the popup base would drop; on a
// button reached by Tab they press that button.
void CCMsgBoxChnName::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        CCPopupFrameless::keyPressEvent(event);
        return;
    }
    event->accept();
    // With the focus in the entry the cast gives null and the box accepts. With the focus on the
    // cancel button, Return clicks it and the box rejects.
    if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
        button->click();
    else
        accept();
}

void CCMsgBoxChnName::paintEvent(QPaintEvent *)
{
    // Moving a child to the place it already has changes nothing, so this does not set off further
    // paints.
    placeChildren();
    PopupStyle::paintBody(this, titleBarHeight());
}

void CCMsgBoxChnName::placeChildren()
{
    const int strip = titleBarHeight();
    m_currentCaption->move(140, strip + 47);
    m_currentName->move(140, strip + 67);
    m_newCaption->move(140, strip + 120);
    m_newName->move(140, strip + 140);
    m_ok->move(250, strip + 213);
    m_cancel->move(330, strip + 213);
}
