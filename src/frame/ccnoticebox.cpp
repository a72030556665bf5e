#include "ccnoticebox.h"
#include "popupstyle.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int BoxWidth = 440;
// What the text keeps clear of each side of the box.
constexpr int TextMargin = 20;
constexpr int TextTop = 90;
// The button's top below the title strip, while the text leaves it room;
// a longer text keeps ButtonGap above it.
constexpr int ButtonTop = 160;
constexpr int ButtonGap = 30;
constexpr int BelowButton = 40;
} // namespace

CCNoticeBox::CCNoticeBox(const QString &text, QWidget *parent)
    : CCPopupFrameless(parent)
    , m_text(PopupStyle::label(text, this, 13))
    , m_ok(PopupStyle::button(tr("确定"), this, this, PopupStyle::BoxButton))
{
    // A device notice in a long language runs to two or three lines; a list
    // (what a loaded file changed) makes the box taller, and where that is
    // taller than the screen, it scrolls within its room.
    PopupStyle::wrapWithin(m_text, BoxWidth - 2 * TextMargin);
    setFixedSize(BoxWidth, buttonTop() + BelowButton);
    setTitle(tr("提示"), true);
    setTitleBkColor(Qt::white);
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
    PopupStyle::centreAt(m_text, TextTop);
    m_ok->move(200, buttonTop());
}

int CCNoticeBox::buttonTop() const
{
    return qMax(titleBarHeight() + ButtonTop, TextTop + m_text->height() + ButtonGap);
}
