#include "ccnoticebox.h"
#include "popupstyle.h"

#include <QLabel>
#include <QPushButton>

namespace {
// What the text keeps clear of each side of the box.
constexpr int TextMargin = 20;
} // namespace

CCNoticeBox::CCNoticeBox(const QString &text, QWidget *parent)
    : CCPopupFrameless(parent)
    , m_text(PopupStyle::label(text, this, 13))
    , m_ok(PopupStyle::button(tr("确定"), this, this, PopupStyle::BoxButton))
{
    setFixedSize(440, titleBarHeight() + 200);
    setTitle(tr("提示"), true);
    setTitleBkColor(Qt::white);
    // A device notice in a long language runs to two or three lines.
    PopupStyle::wrapWithin(m_text, width() - 2 * TextMargin);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    placeChildren();
}

void CCNoticeBox::paintEvent(QPaintEvent *)
{
    placeChildren();
    PopupStyle::paintBody(this, titleBarHeight());
}

void CCNoticeBox::placeChildren()
{
    PopupStyle::centreAt(m_text, 90);
    m_ok->move(200, titleBarHeight() + 160);
}
