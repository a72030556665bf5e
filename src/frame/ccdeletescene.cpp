/*
 * Keeps the ticks of a slot list and a bit mask in step, and emits the mask once the user has
 * confirmed. Ticks set by hand or by code reach the mask through onCheckChanged(). onBtnOk() notes
 * the slots it asked for in requested; onDeleteFinish() unticks just those and clears the note.
 */
#include "ccdeletescene.h"
#include "logging.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace {
// The type serves as the style sheet's selector, so one helper gives the list items and the check
// box the same tick images.
QString checkImages(const QString &type)
{
    return type + QStringLiteral("::indicator{width:18px;height:18px;}") + type
            + QStringLiteral("::indicator:checked{image:url(\":/images/popup_check box_on.png\");}")
            + type
            + QStringLiteral(
                    "::indicator:unchecked{image:url(\":/images/popup_check box_off.png\");}");
}
} // namespace

CCDeleteScene::CCDeleteScene(QWidget *parent)
    : CCSceneListDialog(tr("删除机器单个场景"), tr("退出"), {382, 65, 336}, parent)
{
    list->setStyleSheet(checkImages(QStringLiteral("QListWidget")));
    for (int r = 0; r < SlotCount; ++r) {
        QListWidgetItem *item = list->item(r);
        item->setText(QString::number(r + 1) + QStringLiteral(": "));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only for an item that has a check state, so it is set even though
        // it is unticked.
        item->setCheckState(Qt::Unchecked);
    }

    allCheck = new QCheckBox(tr("全部选择"), this);
    allCheck->setObjectName(QStringLiteral("allCheck"));
    allCheck->setStyleSheet(QStringLiteral("QCheckBox{color:#FFFFFF;font:18px Roboto;}")
                            + checkImages(QStringLiteral("QCheckBox")));
    allCheck->move(23, 40);
    allCheck->adjustSize();
    allCheck->installEventFilter(this);

    statusLabel = new QLabel(tr("完成"), this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->adjustSize();
    statusLabel->move((width() - 39) / 2, 306);
    statusLabel->hide();

    connect(allCheck, &QCheckBox::clicked, this, &CCDeleteScene::onBtnAll);
    connect(okButton, &QPushButton::clicked, this, &CCDeleteScene::onBtnOk);
    connect(cancelButton, &QPushButton::clicked, this, &CCDeleteScene::onBtnExit);
    // Connected last, so that setting up the rows above does not run the slot.
    connect(list, &QListWidget::itemChanged, this, &CCDeleteScene::onCheckChanged);
}

void CCDeleteScene::showSceneName(int row, const QString &name)
{
    list->item(row)->setText(QString::number(row + 1) + QStringLiteral(": ") + name);
}

// A mere text change, as in showSceneName(), comes here too; it writes the bit again with the same
// value.
void CCDeleteScene::onCheckChanged(QListWidgetItem *item)
{
    const int row = list->row(item);
    if (row < 0 || row >= SlotCount)
        return;
    qCDebug(lcFrame) << "CCDeleteScene::onCheckChanged" << row;
    // Ticking row 2 sets 1 << 2 = 4; with row 0 ticked as well the mask is 5.
    if (item->checkState() == Qt::Checked)
        mask |= 1 << row;
    else
        mask &= ~(1 << row);
}

void CCDeleteScene::onBtnAll()
{
    // Decided before the loop, because each setCheckState() changes the mask. A mask of 0x3F
    // unticks all; any other, such as 0x05, ticks all.
    const bool untickAll = mask == AllSlots;
    for (int r = 0; r < SlotCount; ++r)
        list->item(r)->setCheckState(untickAll ? Qt::Unchecked : Qt::Checked);
    mask = untickAll ? 0 : AllSlots;
}

void CCDeleteScene::onBtnOk()
{
    if (mask == 0) {
        statusLabel->setText(tr("请勾选!"));
        statusLabel->resize(80, statusLabel->height());
        statusLabel->show();
        return;
    }
    statusLabel->hide();
    const auto answer
            = QMessageBox::information(nullptr, tr("提示"), tr("您确定要删除选中的场景？"),
                                       QMessageBox::Ok | QMessageBox::Cancel);
    if (answer == QMessageBox::Ok) {
        // Added rather than assigned, and before the signal: a request for 0x06 while 0x01 is
        // still open leaves 0x07 to untick.
        requested |= mask;
        emit selectedSceneFlgsToDelete(mask);
    }
}

void CCDeleteScene::onBtnExit()
{
    reject();
}

void CCDeleteScene::onDeleteFinish()
{
    // The ticks follow the mask through onCheckChanged.
    for (int r = 0; r < SlotCount; ++r) {
        // Slots ticked since the request keep their ticks: requested 0x03 with mask 0x07 leaves
        // 0x04.
        if (requested & (1 << r))
            list->item(r)->setCheckState(Qt::Unchecked);
    }
    requested = 0;
    // Nothing left ticked: "select all" no longer looks ticked either.
    if (mask == 0)
        allCheck->setChecked(false);
    statusLabel->setText(tr("完成"));
    statusLabel->show();
}
