/*
 * Turns the base dialog's list into a single-choice picker. When the current row moves, the tick
 * leaves the old row, goes to the new one, and the row is kept as a scene number for
 * selectedScene(). OK and cancel only end the dialog, so a caller has to check its result before
 * using the number.
 */
#include "ccloadersinglesceneonmachine.h"

#include <QListWidget>
#include <QPushButton>

CCLoaderSingleSceneOnMachine::CCLoaderSingleSceneOnMachine(QWidget *parent)
    : CCSceneListDialog(tr("加载机器单个场景"), tr("取消"), {378, 42, 324}, parent)
{
    list->setStyleSheet(QStringLiteral(
            "QListWidget::indicator:checked{image:url(\":/images/popup_radio box_on.png\");}"
            "QListWidget::indicator:unchecked{image:url(\":/images/popup_radio box_off.png\");}"));
    for (int r = 0; r < SlotCount; ++r) {
        QListWidgetItem *item = list->item(r);
        // Qt::ItemIsUserCheckable is left out, so a click on the indicator cannot toggle it; the
        // tick follows the current row alone.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        addRowWidget(r);
    }

    connect(okButton, &QPushButton::clicked, this, &CCLoaderSingleSceneOnMachine::onBtnOk);
    connect(cancelButton, &QPushButton::clicked, this, &CCLoaderSingleSceneOnMachine::onBtnCancle);
    connect(list, &QListWidget::currentRowChanged, this,
            &CCLoaderSingleSceneOnMachine::onSceneSelect);
    connect(list, &QListWidget::currentItemChanged, this,
            &CCLoaderSingleSceneOnMachine::onCurrentItemChanged);
}

void CCLoaderSingleSceneOnMachine::onBtnOk()
{
    accept();
}

void CCLoaderSingleSceneOnMachine::onBtnCancle()
{
    reject();
}

void CCLoaderSingleSceneOnMachine::onSceneSelect(int index)
{
    // Rows count from 0 and scenes from 1: row 4 gives scene 5. The list reports -1 when no row is
    // current, and the last choice then stays.
    if (index >= 0 && index < SlotCount)
        chosenScene = index + 1;
}

void CCLoaderSingleSceneOnMachine::onCurrentItemChanged(QListWidgetItem *current,
                                                        QListWidgetItem *previous)
{
    // There is no previous item the first time a row becomes current.
    if (previous)
        previous->setCheckState(Qt::Unchecked);
    if (current) {
        current->setCheckState(Qt::Checked);
        onSceneSelect(list->row(current));
    }
}
