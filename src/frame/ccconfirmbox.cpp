/*
 * Shows the caller's text with two buttons, which end the dialog through accept() and reject().
 * The children are placed at construction and again at each paint.
 */
#include "ccconfirmbox.h"
#include "popupstyle.h"

#include <QLabel>
#include <QPushButton>

CCConfirmBox::CCConfirmBox(const QString &text, QWidget *parent)
    : CCPopupFrameless(parent)
    , m_text(PopupStyle::label(text, this, 12))
    , m_ok(PopupStyle::button(tr("确定"), this, this, PopupStyle::BoxButton))
    , m_cancel(PopupStyle::button(tr("取消"), this, this, PopupStyle::BoxButton))
{
    setFixedSize(480, titleBarHeight() + 244);
    setTitle(tr("提示"), true);
    setTitleBkColor(Qt::white);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    placeChildren();
}

void CCConfirmBox::paintEvent(QPaintEvent *)
{
    placeChildren();
    PopupStyle::paintBody(this, titleBarHeight());
}

void CCConfirmBox::placeChildren()
{
    // Box height and button positions both count from the strip, so the buttons' tops stay 244 -
    // 200 = 44 pixels above the bottom.
    const int strip = titleBarHeight();
    PopupStyle::centreAt(m_text, 130);
    m_ok->move(220, strip + 200);
    m_cancel->move(330, strip + 200);
}
