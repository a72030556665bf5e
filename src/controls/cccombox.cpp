#include "cccombox.h"

#include <QAbstractItemView>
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
    if (m_popupMinimumWidth > 0)
        view()->setMinimumWidth(m_popupMinimumWidth);
    QComboBox::showPopup();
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
