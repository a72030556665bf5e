#include "cccombox.h"

#include <utility>
#include <QAbstractItemView>
#include <QFrame>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>

CCCombox::CCCombox(QWidget *parent)
    : QComboBox(parent)
{
    setCursor(Qt::PointingHandCursor);
}

CCCombox::~CCCombox() = default;

void CCCombox::showPopup()
{
    settle();
    if (m_popupMinimumWidth > 0)
        view()->setMinimumWidth(m_popupMinimumWidth);
    QComboBox::showPopup();
}

QSize CCCombox::sizeHint() const
{
    m_sized = true;
    return QComboBox::sizeHint();
}

QSize CCCombox::minimumSizeHint() const
{
    m_sized = true;
    return QComboBox::minimumSizeHint();
}

void CCCombox::changeEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
    const int change = type == QEvent::FontChange ? FontPending
            : type == QEvent::StyleChange         ? StylePending
                                                  : 0;
    if (!change) {
        QComboBox::changeEvent(event);
        return;
    }
    // The toolkit answers a style or font change by making the pop-up list
    // (a frame, a list view and its scrollers) to give it the style and the
    // font, and both reach every box as its style sheet first applies: a
    // window's 31 band rows would each make a list inside show().  Until the
    // list is made the changes are kept and handed on then, unless the
    // toolkit keeps a size of the box, which only they make it forget.
    m_pending |= change;
    if (isEditable() || m_sized || findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly))
        settle();
    else
        QWidget::changeEvent(event);
}

void CCCombox::settle()
{
    const int pending = std::exchange(m_pending, 0);
    if (pending & StylePending) {
        QEvent change(QEvent::StyleChange);
        QComboBox::changeEvent(&change);
    }
    if (pending & FontPending) {
        QEvent change(QEvent::FontChange);
        QComboBox::changeEvent(&change);
    }
}

void CCCombox::paintEvent(QPaintEvent *)
{
    QStyleOptionComboBox opt;
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        initStyleOption(&opt);
        painter.drawComplexControl(QStyle::CC_ComboBox, opt);
        if (isEditable()) {
            painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
            return;
        }
    }

    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField,
                                          this);
    button.text = currentText();
    button.icon = itemIcon(currentIndex());
    button.iconSize = iconSize();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButtonLabel, button);
}
