#include "cccombox.h"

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
    settle();
    return QComboBox::sizeHint();
}

QSize CCCombox::minimumSizeHint() const
{
    settle();
    return QComboBox::minimumSizeHint();
}

void CCCombox::changeEvent(QEvent *event)
{
    // The toolkit answers a style or font change by making the pop-up list
    // (a frame, a list view and its scrollers) to give it the style and the
    // font, and both reach every box as its style sheet first applies: a
    // window's 31 band rows would each make a list inside show().  Until the
    // list is made, or a size is asked for, the changes are kept and handed on
    // then.
    const QEvent::Type type = event->type();
    if ((type == QEvent::FontChange || type == QEvent::StyleChange) && !isEditable()
        && !findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly)) {
        m_pending |= type == QEvent::FontChange ? FontPending : StylePending;
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void CCCombox::settle() const
{
    const int pending = m_pending;
    m_pending = 0;
    auto *self = const_cast<CCCombox *>(this);
    if (pending & StylePending) {
        QEvent change(QEvent::StyleChange);
        self->QComboBox::changeEvent(&change);
    }
    if (pending & FontPending) {
        QEvent change(QEvent::FontChange);
        self->QComboBox::changeEvent(&change);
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
