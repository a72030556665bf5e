#include "ccsavesinglescenetomachine.h"

#include "appvar.h"
#include "cclistitemwidget.h"
#include "namefieldvalidator.h"
#include "scenenametext.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

namespace {
constexpr NameField SceneNameField{AppVarLimits::SceneNameText};
} // namespace

CCSaveSingleSceneToMachine::CCSaveSingleSceneToMachine(QWidget *parent)
    : CCSceneListDialog(tr("保存单个场景到机器"), tr("取消"), {378, 42, 324}, parent)
{
    for (int r = 0; r < SlotCount; ++r)
        addRowWidget(r);

    // A child of the list's viewport, so the row rectangles need no mapping.
    nameEditor = new QLineEdit(list->viewport());
    nameEditor->setObjectName(QStringLiteral("nameEditor"));
    nameEditor->setStyleSheet(
            QStringLiteral("background:transparent;color:#FFFFFF;border:none;font:14px Roboto;"));
    nameValidator = new NameFieldValidator(SceneNameField, nameEditor);
    nameEditor->setValidator(nameValidator);
    nameEditor->hide();
    nameEditor->installEventFilter(this);

    connect(okButton, &QPushButton::clicked, this, &CCSaveSingleSceneToMachine::onBtnOk);
    connect(cancelButton, &QPushButton::clicked, this, &CCSaveSingleSceneToMachine::onBtnCancel);
    connect(list, &QListWidget::currentRowChanged, this,
            &CCSaveSingleSceneToMachine::onSceneSelect);
    connect(list, &QListWidget::itemDoubleClicked, this,
            &CCSaveSingleSceneToMachine::onSceneDoubClicked);
    connect(nameEditor, &QLineEdit::editingFinished, this,
            &CCSaveSingleSceneToMachine::onSceneEditFinished);
    // As in desktop lists, F2 and Return rename the current row; only while
    // the list has the focus, so the Return that closes the editor does not
    // open it again.
    for (const QKeySequence &key :
         {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(key, list, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this] { onSceneDoubClicked(list->currentItem()); });
    }
}

CCSaveSingleSceneToMachine::~CCSaveSingleSceneToMachine()
{
    // A focused editor finishes its edit when the dying dialog hides.
    disconnect(nameEditor, nullptr, this, nullptr);
}

QString CCSaveSingleSceneToMachine::currentSceneName() const
{
    const int row = list->currentRow();
    const CCListItemWidget *w = rowWidget(row);
    if (!w)
        return QString();
    // A row not renamed keeps the name the device gave it, whatever it shows.
    return renamedRows & (1 << row) ? w->nameText() : sceneName(row + 1);
}

QByteArray CCSaveSingleSceneToMachine::currentSceneField() const
{
    const int row = list->currentRow();
    return rowWidget(row) ? sceneNameField(currentSceneName(), rowField(row)) : QByteArray();
}

QByteArray CCSaveSingleSceneToMachine::rowField(int row) const
{
    // The device's scene name table holds the slot's.
    return renamedRows & (1 << row) ? renamedFields[row]
                                    : QByteArray(sceneNames[row + 1], AppVarLimits::SceneNameSize);
}

void CCSaveSingleSceneToMachine::showSceneName(int row, const QString &name)
{
    if (!(renamedRows & (1 << row)))
        CCSceneListDialog::showSceneName(row, name);
}

void CCSaveSingleSceneToMachine::onBtnOk()
{
    accept();
}

void CCSaveSingleSceneToMachine::onBtnCancel()
{
    reject();
}

void CCSaveSingleSceneToMachine::onSceneSelect(int index)
{
    // As in desktop lists, a move away commits the edit to its own row.
    if (!editingDone && index != editedRow)
        onSceneEditFinished();
    if (index >= 0 && index < SlotCount)
        chosenScene = index + 1;
}

void CCSaveSingleSceneToMachine::onSceneDoubClicked(QListWidgetItem *item)
{
    CCListItemWidget *w = item ? rowWidget(list->row(item)) : nullptr;
    if (!w)
        return;
    if (!editingDone)
        onSceneEditFinished();
    editingDone = false;
    editedRow = list->row(item);
    const int bit = 1 << editedRow;
    editedRenamed = renamedRows & bit;
    editedShown = w->nameText();
    editorOrigin = rowField(editedRow);
    renamedRows |= bit;
    const QRect r = list->visualItemRect(item);
    nameEditor->setGeometry(r.x() + 20, r.y(), r.width() - 20, r.height());
    nameValidator->open(nameEditor, w->nameText(), editorOrigin);
    w->setNameText(QString());
    editorOpenedWith = nameEditor->text();
    nameEditor->show();
    nameEditor->setFocus();
}

void CCSaveSingleSceneToMachine::onSceneEditFinished()
{
    if (editingDone)
        return;
    // Set first: hiding the focused editor finishes the edit a second time.
    editingDone = true;
    const int row = editedRow;
    if (CCListItemWidget *w = rowWidget(row)) {
        if (nameEditor->text() == editorOpenedWith && !editedRenamed) {
            // Not a rename: the row keeps the device's name, which it may
            // show in other words (the language's for the device's "Preset N").
            renamedRows &= ~(1 << row);
            CCSceneListDialog::showSceneName(row,
                                             SceneNameText::shown(sceneName(row + 1), row + 1));
        } else {
            // Stored as edited: its text read back need not store the same
            // bytes (an earlier version's Latin-1 letters that read as UTF-8).
            renamedFields[row] = sceneNameField(nameEditor->text(), editorOrigin);
            w->setNameText(nameValidator->fitting(nameEditor->text()));
            renamedRows |= 1 << row;
        }
    }
    closeEditor();
}

void CCSaveSingleSceneToMachine::cancelEdit()
{
    editingDone = true;
    const int row = editedRow;
    if (CCListItemWidget *w = rowWidget(row)) {
        if (editedRenamed) {
            w->setNameText(editedShown);
        } else {
            // The device's name, also one given while the editor was open.
            renamedRows &= ~(1 << row);
            CCSceneListDialog::showSceneName(row,
                                             SceneNameText::shown(sceneName(row + 1), row + 1));
        }
    }
    closeEditor();
}

void CCSaveSingleSceneToMachine::closeEditor()
{
    editedRow = -1;
    // A rename from the keyboard goes back to the list, as it came.
    if (nameEditor->hasFocus())
        list->setFocus(Qt::OtherFocusReason);
    nameEditor->clear();
    nameEditor->hide();
}

bool CCSaveSingleSceneToMachine::eventFilter(QObject *watched, QEvent *event)
{
    // Escape in the editor cancels the edit, not the dialog.
    if (watched == nameEditor) {
        if (event->type() != QEvent::KeyPress
            || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        if (!editingDone)
            cancelEdit();
        return true;
    }
    return CCSceneListDialog::eventFilter(watched, event);
}
