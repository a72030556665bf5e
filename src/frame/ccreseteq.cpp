/*
 * Keeps two check boxes down to one choice at most and holds it in m_flags, which the caller reads
 * with resetFlags(). A toggle of either box runs through its slot into follow(), which updates the
 * flags and unticks the other box. The buttons only end the dialog.
 */
#include "ccreseteq.h"
#include "popupstyle.h"

#include <QCheckBox>
#include <QPalette>
#include <QPushButton>

namespace {
QCheckBox *makeChoice(const QString &text, QWidget *owner, int y)
{
    auto *box = new QCheckBox(text, owner);
    box->setGeometry(63, y, 250, 30);
    box->setStyleSheet(
            "QCheckBox{color:#999999;height:14px;font:13px Roboto;background:transparent;}"
            "QCheckBox::indicator{width:14px;height:14px;}"
            "QCheckBox::indicator:checked{image:url(:/icons/checkbox_checked.png);}"
            "QCheckBox::indicator:unchecked{image:url(:/icons/checkbox_unchecked.png);}");
    // The owner's filter swallows mouse moves over the box.
    box->installEventFilter(owner);
    return box;
}
constexpr PopupStyle::ButtonLook ResetButton{85, 25, 5, 12, "#999999", "#333333"};
} // namespace

CCResetEq::CCResetEq(QWidget *parent)
    : CCPopupFrameless(parent)
    , m_current(makeChoice(tr("重置所选通道的EQ"), this, 70))
    , m_all(makeChoice(tr("重置所有通道的EQ"), this, 120))
    , m_ok(PopupStyle::button(tr("确定"), this, this, ResetButton))
    , m_cancel(PopupStyle::button(tr("取消"), this, this, ResetButton))
{
    setFixedSize(408, 247);
    setTitle(tr("重置均衡"), true);
    setTitleBkColor(Qt::white);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(PopupStyle::BodyColor));
    setPalette(pal);
    setAutoFillBackground(true);

    m_ok->move(86, 200);
    m_cancel->move(230, 200);
    // Ticked before the connections exist, so no slot runs; m_flags already starts as
    // CurrentChannel and must match the box ticked here.
    m_current->setChecked(true);

    connect(m_current, &QCheckBox::toggled, this, &CCResetEq::onCurrentChn);
    connect(m_all, &QCheckBox::toggled, this, &CCResetEq::onAllChn);
    connect(m_ok, &QPushButton::clicked, this, &CCResetEq::onOk);
    connect(m_cancel, &QPushButton::clicked, this, &CCResetEq::onCance);
}

void CCResetEq::onOk()
{
    accept();
}

void CCResetEq::onCance()
{
    // The flags keep the last choice, so only the dialog's result tells a cancel from an OK.
    reject();
}

void CCResetEq::onCurrentChn()
{
    follow(m_current, CurrentChannel, m_all);
}

void CCResetEq::onAllChn()
{
    follow(m_all, AllChannels, m_current);
}

// Ticking a box makes its flag the only one and unticks the other box.
void CCResetEq::follow(QCheckBox *box, Flag flag, QCheckBox *other)
{
    if (box->isChecked()) {
        m_flags = flag;
        // Runs follow() again, nested, for the other box if it was ticked.
        other->setChecked(false);
    } else {
        // Clears just this box's bit, as the nested call needs: ticking "all" over "current" sets
        // 2, then 2 & ~1 keeps 2. Unticking the only choice gives 1 & ~1 = 0.
        m_flags &= ~flag;
    }
}
