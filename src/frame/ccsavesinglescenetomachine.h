#ifndef CCSAVESINGLESCENETOMACHINE_H
#define CCSAVESINGLESCENETOMACHINE_H

#include "ccscenelistdialog.h"

class NameFieldValidator;
class QLineEdit;
class QListWidgetItem;

// Picks the device slot to store the current settings into; a double click,
// or F2 or Return on the current row, renames the row in place, in an editor
// that opens with the row's name selected and takes no more than the
// device's name field holds. The edit is kept on its own row when the
// current row moves away; Escape in the editor gives up the edit.
// Renaming changes only the row's label, which the caller reads back with
// currentSceneName() and, in the bytes to store, currentSceneField() (a row
// not renamed gives the name the device gave it, and an editor confirmed
// with the text it opened with renames nothing);
// names given later leave a renamed row as the user left it.
class CCSaveSingleSceneToMachine : public CCSceneListDialog
{
    Q_OBJECT
public:
    explicit CCSaveSingleSceneToMachine(QWidget *parent = nullptr);
    ~CCSaveSingleSceneToMachine() override;

    int selectedScene() const { return chosenScene; }
    // Empty when the list has no current row.
    QString currentSceneName() const;
    // That name in the chosen slot's 20-byte field, as the device is to
    // store it: a renamed row's as its edit made it.
    QByteArray currentSceneField() const;

public slots:
    void onBtnOk();
    void onBtnCancel();
    void onSceneSelect(int index);
    void onSceneDoubClicked(QListWidgetItem *item);
    void onSceneEditFinished();

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void showSceneName(int row, const QString &name) override;

private:
    // The bytes row `row`'s name stands for: a renamed row's, else its slot's.
    QByteArray rowField(int row) const;
    // Shuts the editor, the focus back on the list if the editor had it.
    void closeEditor();
    void cancelEdit();

    QLineEdit *nameEditor;
    NameFieldValidator *nameValidator;
    int renamedRows = 0; // bit r: row r renamed in this run
    // The edited row's text when its editor opened, and whether it was
    // renamed then: confirmed unchanged, the editor renames nothing.
    QString editorOpenedWith;
    bool editedRenamed = false;
    QString editedShown; // what the edited row showed before
    int editedRow = -1;
    QByteArray editorOrigin; // the bytes the edited name stands for
    QByteArray renamedFields[SlotCount];
    int chosenScene = 1;
    bool editingDone = true;
};

#endif // CCSAVESINGLESCENETOMACHINE_H
