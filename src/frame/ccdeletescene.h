#ifndef CCDELETESCENE_H
#define CCDELETESCENE_H

#include "ccscenelistdialog.h"

class QCheckBox;
class QListWidgetItem;

// Lets the user tick any number of device slots and asks for their deletion
// as a mask (bit r = slot r + 1). It stays open after each request, so several
// deletions can be made in one run; once the device has deleted them, the
// deleted slots are unticked.
class CCDeleteScene : public CCSceneListDialog
{
    Q_OBJECT
public:
    explicit CCDeleteScene(QWidget *parent = nullptr);

    int selectionMask() const { return mask; }

signals:
    void selectedSceneFlgsToDelete(int flgs);

public slots:
    void onBtnAll();
    void onBtnOk();
    void onBtnExit();
    void onCheckChanged(QListWidgetItem *item);
    void onDeleteFinish();

protected:
    void showSceneName(int row, const QString &name) override;

private:
    static constexpr int AllSlots = 0x3F;

    QCheckBox *allCheck;
    QLabel *statusLabel;
    int mask = 0;
    int requested = 0; // slots asked for and not yet confirmed deleted
};

#endif // CCDELETESCENE_H
