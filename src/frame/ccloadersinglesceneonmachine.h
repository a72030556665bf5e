#ifndef CCLOADERSINGLESCENEONMACHINE_H
#define CCLOADERSINGLESCENEONMACHINE_H

#include "ccscenelistdialog.h"

class QListWidgetItem;

// Picks the device scene to load; rows carry a radio-style tick.
class CCLoaderSingleSceneOnMachine : public CCSceneListDialog
{
    Q_OBJECT
public:
    explicit CCLoaderSingleSceneOnMachine(QWidget *parent = nullptr);

    int selectedScene() const { return chosenScene; }

public slots:
    void onBtnOk();
    void onBtnCancle();
    void onSceneSelect(int index);
    void onCurrentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);

private:
    int chosenScene = 1;
};

#endif // CCLOADERSINGLESCENEONMACHINE_H
