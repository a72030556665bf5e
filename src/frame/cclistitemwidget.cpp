/*
 * Builds one list row from four children in a tight horizontal line, then lets the caller fill the
 * two labels and read them back. The children are made once in the constructor; later calls change
 * only their text or hide a check box.
 */
#include "cclistitemwidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

CCListItemWidget::CCListItemWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    leadingCheck = new QCheckBox(this);
    indexLabel = new QLabel(this);
    indexLabel->setFixedWidth(20);
    indexLabel->setAlignment(Qt::AlignCenter);
    nameLabel = new QLabel(this);
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    trailingCheck = new QCheckBox(this);
    layout->addWidget(leadingCheck);
    layout->addWidget(indexLabel);
    layout->addWidget(nameLabel);
    layout->addWidget(trailingCheck);
}

// The argument acts as a keep flag: false hides the leading box, true changes nothing.
void CCListItemWidget::hideCheckBox(bool show)
{
    if (!show)
        leadingCheck->hide();
}

void CCListItemWidget::hideTrailingCheckBox(bool show)
{
    if (!show)
        trailingCheck->hide();
}

void CCListItemWidget::setIndexText(const QString &text)
{
    // The colon is stored in the label, so after setIndexText("3") indexText() returns "3:", not
    // "3".
    indexLabel->setText(text + QLatin1Char(':'));
}

void CCListItemWidget::setNameText(const QString &text)
{
    nameLabel->setText(text);
}

QString CCListItemWidget::nameText() const
{
    return nameLabel->text();
}

QString CCListItemWidget::indexText() const
{
    return indexLabel->text();
}
