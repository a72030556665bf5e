#include "appfonts.h"
#include "apptranslator.h"
#include "appvar.h"
#include "ccdeletescene.h"
#include "cclistitemwidget.h"
#include "ccloadersinglesceneonmachine.h"
#include "ccpopscene.h"
#include "ccsavefinishbox.h"
#include "ccsavesinglescenetomachine.h"
#include "ccscenelistdialog.h"
#include "filedialogfixture.h"
#include "modaldriver.h"
#include "namedchild.h"
#include "settingsstore.h"
#include "testevents.h"

#include <cstring>
#include <memory>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// The scene dialog and its three device lists: the name field, the delete
// masks, the load/save choices and the file paths with their stored folders.
class TstPopScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void nameField_data();
    void nameField();
    void saveToDevice_data();
    void saveToDevice();
    void renameInPlace();
    void keysRenameTheCurrentRow_data();
    void keysRenameTheCurrentRow();
    void editStaysOnItsRow_data();
    void editStaysOnItsRow();
    void escapeCancelsTheEdit_data();
    void escapeCancelsTheEdit();
    void editorEditsTheNameAsStored_data();
    void editorEditsTheNameAsStored();
    void loadFromDevice_data();
    void loadFromDevice();
    void namesFollowWhileOpen_data();
    void namesFollowWhileOpen();
    void deviceDefaultNamesAsTheTitleShowsThem_data();
    void deviceDefaultNamesAsTheTitleShowsThem();
    void deleteMask_data();
    void deleteMask();
    void deleteRequest_data();
    void deleteRequest();
    void files_data();
    void files();
    void savedFileTakesTheFilterSuffix_data();
    void savedFileTakesTheFilterSuffix();
    void firstFolderIsTheDocuments_data();
    void firstFolderIsTheDocuments();
    void fileListShowsItsColumnsWhole_data();
    void fileListShowsItsColumnsWhole();
    void progressAndFinish();
    void currentRowLooksChosen_data();
    void currentRowLooksChosen();

private:
    QTemporaryDir tmp;
};

namespace {

CCListItemWidget *row(QDialog *list, int r)
{
    auto *view = child<QListWidget>(list, "sceneList");
    return qobject_cast<CCListItemWidget *>(view->itemWidget(view->item(r)));
}

const QStringList SevenNames{"Now", "Club", "", "Hall", "", "", "Road"};

void giveNames(CCPopScene &dlg)
{
    for (int i = 0; i < 7; ++i)
        dlg.setSceneName(i, SevenNames[i]);
}

// A slot's name as the device's table holds it, and as the lists show it.
void giveStoredName(CCPopScene &dlg, int slot, const QByteArray &bytes)
{
    std::memset(sceneNames[slot], 0, AppVarLimits::SceneNameSize);
    std::memcpy(sceneNames[slot], bytes.constData(),
                size_t(qMin(int(bytes.size()), AppVarLimits::SceneNameSize)));
    dlg.setSceneName(slot, fieldText(sceneNames[slot], AppVarLimits::SceneNameSize));
}

} // namespace

void TstPopScene::initTestCase()
{
    // The tests clear the settings store: only ever the temporary one CTest sets up.
    QVERIFY2(qEnvironmentVariableIsSet("KORVEX_TEST_BINARY_DIR"),
             "run through ctest, which points XDG_CONFIG_HOME at a temporary folder");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(tmp.isValid());
}

void TstPopScene::init()
{
    settingsStore().clear();
    std::memset(sceneNames, 0, sizeof sceneNames);
}

void TstPopScene::nameField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field");

    auto padded = [](const QByteArray &b) { return b + QByteArray(20 - b.size(), '\0'); };
    QTest::newRow("four letters") << "Club" << padded("Club");
    QTest::newRow("exactly 19") << "ABCDEFGHIJKLMNOPQRS" << padded("ABCDEFGHIJKLMNOPQRS");
    // The twentieth byte stays zero: the device relies on the terminator.
    QTest::newRow("20 cut to 19") << "ABCDEFGHIJKLMNOPQRST" << padded("ABCDEFGHIJKLMNOPQRS");
    QTest::newRow("UTF-8") << QString::fromUtf8("Café 中") << padded("Caf\xC3\xA9 \xE4\xB8\xAD");
    // 17 ASCII bytes leave no room for a 3-byte character: cut before it.
    QTest::newRow("cut at a character boundary")
            << QString::fromUtf8("ABCDEFGHIJKLMNOPQ中") << padded("ABCDEFGHIJKLMNOPQ");
    QTest::newRow("four-byte character fits") << QString::fromUtf8("ABCDEFGHIJKLMNO\U0001F50A")
                                              << padded("ABCDEFGHIJKLMNO\xF0\x9F\x94\x8A");
    QTest::newRow("four-byte character cut")
            << QString::fromUtf8("ABCDEFGHIJKLMNOP\U0001F50A") << padded("ABCDEFGHIJKLMNOP");
    // A family of four (25 bytes) is not cut to a family of three.
    QTest::newRow("family cut whole")
            << QString::fromUtf8("A\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466")
            << padded("A");
    QTest::newRow("accent cut with its letter")
            << QStringLiteral("ABCDEFGHIJKLMNOPQRe\u0301") << padded("ABCDEFGHIJKLMNOPQR");
    QTest::newRow("zero left out") << QStringLiteral("AB") + QChar(0) + "CD" << padded("ABCD");
}

void TstPopScene::nameField()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    QCOMPARE(sceneNameField(name), field);
}

// Save into a device slot through both dialogs.
void TstPopScene::saveToDevice_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rename"); // "-": keep the row's name
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QByteArray>("field"); // empty: nothing emitted
    QTest::addColumn<QByteArray>("stored"); // the slot's stored name, where not the usual one

    auto padded = [](const QByteArray &b) { return b + QByteArray(20 - b.size(), '\0'); };
    QTest::newRow("slot 3 renamed") << 2 << "Club" << true << "" << padded("Club") << QByteArray();
    QTest::newRow("slot 1 keeps name") << 0 << "-" << true << "" << padded("Club") << QByteArray();
    QTest::newRow("empty name refused")
            << 1 << "-" << true << "场景名为空, 保存失败！" << QByteArray() << QByteArray();
    QTest::newRow("renamed to empty")
            << 3 << "" << true << "场景名为空, 保存失败！" << QByteArray() << QByteArray();
    QTest::newRow("non-ASCII name kept") << 4 << QString::fromUtf8("中文") << true << ""
                                         << padded("\xE4\xB8\xAD\xE6\x96\x87") << QByteArray();
    QTest::newRow("cancelled") << 2 << "Club" << false << "" << QByteArray() << QByteArray();
    // The editor takes what the 19 bytes of the field hold, whole characters only.
    QTest::newRow("32 letters cut to the field")
            << 2 << "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345" << true << ""
            << padded("ABCDEFGHIJKLMNOPQRS") << QByteArray();
    QTest::newRow("CJK cut before a character")
            << 5 << QString::fromUtf8("一二三四五六七八") << true << ""
            << padded("\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94"
                      "\xE5\x85\xAD")
            << QByteArray();
    // An earlier version's Latin-1 name, 23 bytes in UTF-8: saved without
    // renaming, the slot keeps its 19 bytes.
    const QByteArray latin1("Musique pr\xE9\x66\xE9r\xE9\x65 \xE9t");
    QTest::newRow("Latin-1 name kept") << 4 << "-" << true << "" << padded(latin1) << latin1;
}

void TstPopScene::saveToDevice()
{
    QFETCH(int, row);
    QFETCH(QString, rename);
    QFETCH(bool, ok);
    QFETCH(QString, warning);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, stored);

    CCPopScene dlg;
    giveNames(dlg);
    if (!stored.isEmpty())
        giveStoredName(dlg, row + 1, stored);
    QStringList log;
    connect(&dlg, &CCPopScene::setSingleScenName, this, [&](const QByteArray &n, int s) {
        log << QString("name(%1,%2)").arg(QString(n.toHex())).arg(s);
    });
    connect(&dlg, &CCPopScene::saveSingleScenToDsp, this,
            [&](int s) { log << QString("save(%1)").arg(s); });

    QString shownWarning;
    QString shownName;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<CCSaveSingleSceneToMachine>([&](CCSaveSingleSceneToMachine *l) {
            auto *list = child<QListWidget>(l, "sceneList");
            list->setCurrentRow(row);
            if (rename != "-") {
                emit list->itemDoubleClicked(list->currentItem());
                auto *editor = child<QLineEdit>(l, "nameEditor");
                editor->setText(rename);
                emit editor->editingFinished();
            }
            shownName = l->currentSceneName();
            if (!warning.isEmpty())
                answerMessageBox(QMessageBox::Ok, &shownWarning);
            child<QPushButton>(l, ok ? "okButton" : "cancelButton")->click();
        });
        child<QPushButton>(d, "saveSceneButton")->click();
    });
    dlg.exec(); // ends after the list in every case

    QCOMPARE(shownWarning, warning);
    QStringList want;
    if (!field.isEmpty())
        want << QString("name(%1,%2)").arg(QString(field.toHex())).arg(row + 1)
             << QString("save(%1)").arg(row + 1);
    QCOMPARE(log, want);
    // The row shows the name the device is given.
    if (!field.isEmpty())
        QCOMPARE(sceneNameField(shownName,
                                QByteArray(sceneNames[row + 1], AppVarLimits::SceneNameSize)),
                 field);
    QVERIFY(!dlg.isVisible());
}

void TstPopScene::renameInPlace()
{
    CCSaveSingleSceneToMachine list;
    for (int i = 0; i < 7; ++i)
        list.setSceneName(i, SevenNames[i]);
    auto *view = child<QListWidget>(&list, "sceneList");
    auto *editor = child<QLineEdit>(&list, "nameEditor");
    QCOMPARE(list.currentSceneName(), QString()); // no current row yet
    QCOMPARE(row(&list, 3)->indexText(), QString("4:"));
    QCOMPARE(row(&list, 3)->nameText(), QString());
    QCOMPARE(row(&list, 2)->nameText(), QString("Hall"));
    QCOMPARE(row(&list, 5)->nameText(), QString("Road"));

    // Row 2 (slot 2, "") opens an empty editor; row 1 hands its name over.
    view->setCurrentRow(1);
    emit view->itemDoubleClicked(view->item(1));
    QVERIFY(editor->isVisibleTo(&list));
    QCOMPARE(editor->text(), QString());
    view->setCurrentRow(0);
    emit view->itemDoubleClicked(view->item(0));
    QCOMPARE(editor->text(), QString("Club"));
    QCOMPARE(row(&list, 0)->nameText(), QString());
    QCOMPARE(editor->geometry(), view->visualItemRect(view->item(0)).adjusted(20, 0, 0, 0));
    editor->setText("Disco");
    emit editor->editingFinished();
    QCOMPARE(row(&list, 0)->nameText(), QString("Disco"));
    QVERIFY(!editor->isVisibleTo(&list));
    QCOMPARE(list.selectedScene(), 1);
    QCOMPARE(list.currentSceneName(), QString("Disco"));

    // A second finish without a new double click changes nothing.
    view->setCurrentRow(2);
    editor->setText("Stray");
    emit editor->editingFinished();
    QCOMPARE(row(&list, 2)->nameText(), QString("Hall"));
    QCOMPARE(list.selectedScene(), 3);
}

void TstPopScene::keysRenameTheCurrentRow_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("F2") << int(Qt::Key_F2);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// By the keyboard alone: on the list's current row the key opens the
// editor there; typed and closed by Return, the row takes the name, the
// focus is back on the list with the editor shut, and the key opens it again.
void TstPopScene::keysRenameTheCurrentRow()
{
    QFETCH(int, key);
    CCSaveSingleSceneToMachine list;
    for (int i = 0; i < 7; ++i)
        list.setSceneName(i, SevenNames[i]);
    list.show();
    QApplication::setActiveWindow(&list);
    QVERIFY(QTest::qWaitForWindowActive(&list));
    auto *view = child<QListWidget>(&list, "sceneList");
    auto *editor = child<QLineEdit>(&list, "nameEditor");
    view->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 6 && view->currentRow() != 2; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentRow(), 2);

    QTest::keyClick(view, Qt::Key(key));
    QVERIFY(editor->isVisible());
    QVERIFY(editor->hasFocus());
    QCOMPARE(editor->text(), QString("Hall"));
    QVERIFY(view->visualItemRect(view->item(2)).contains(editor->geometry().center()));
    QTest::keyClicks(editor, "Disco");
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(!editor->isVisible());
    QVERIFY(view->hasFocus());
    QCOMPARE(row(&list, 2)->nameText(), QString("Disco"));
    QCOMPARE(list.currentSceneName(), QString("Disco"));
    QCOMPARE(list.selectedScene(), 3);

    QTest::keyClick(view, Qt::Key(key));
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(), QString("Disco"));
}

namespace {

// The save list shown and active, the focus on its list.
struct ShownSaveList
{
    CCSaveSingleSceneToMachine list;
    QListWidget *view = child<QListWidget>(&list, "sceneList");
    QLineEdit *editor = child<QLineEdit>(&list, "nameEditor");

    bool show()
    {
        for (int i = 0; i < 7; ++i)
            list.setSceneName(i, SevenNames[i]);
        list.show();
        QApplication::setActiveWindow(&list);
        if (!QTest::qWaitForWindowActive(&list))
            return false;
        view->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Opens the editor on row `r` by F2 or by a click and a double click.
    void open(int r, bool byKey)
    {
        view->setCurrentRow(r);
        if (byKey) {
            QTest::keyClick(view, Qt::Key_F2);
            return;
        }
        const QPoint c = view->visualItemRect(view->item(r)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, c);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, c);
    }
    QStringList shown() const
    {
        QStringList s;
        for (int r = 0; r < view->count(); ++r)
            s << row(const_cast<CCSaveSingleSceneToMachine *>(&list), r)->nameText();
        return s;
    }
};

} // namespace

void TstPopScene::editStaysOnItsRow_data()
{
    QTest::addColumn<int>("opened");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("current");
    QTest::newRow("slot 1 by F2, Down") << 0 << true << int(Qt::Key_Down) << 1;
    QTest::newRow("slot 1 by a double click, Down") << 0 << false << int(Qt::Key_Down) << 1;
    QTest::newRow("slot 3 by F2, Up") << 2 << true << int(Qt::Key_Up) << 1;
    QTest::newRow("slot 3 by a double click, PageDown") << 2 << false << int(Qt::Key_PageDown) << 5;
}

// A key in the editor that moves the list's current row commits the edit to
// the row it was opened on, as desktop lists do: that row shows the typed
// name, the others theirs, the editor is shut and the focus on the list, and
// the new current row is the one to save, under its own name.
void TstPopScene::editStaysOnItsRow()
{
    QFETCH(int, opened);
    QFETCH(bool, byKey);
    QFETCH(int, key);
    QFETCH(int, current);
    ShownSaveList s;
    QVERIFY(s.show());
    const QStringList before = s.shown();
    s.open(opened, byKey);
    QVERIFY(s.editor->isVisible());
    QTest::keyClicks(s.editor, "Disco");
    QTest::keyClick(s.editor, Qt::Key(key));

    QStringList want = before;
    want[opened] = "Disco";
    QCOMPARE(s.shown(), want);
    QVERIFY(!s.editor->isVisible());
    QVERIFY(s.view->hasFocus());
    QCOMPARE(s.view->currentRow(), current);
    QCOMPARE(s.list.selectedScene(), current + 1);
    QCOMPARE(s.list.currentSceneField(),
             sceneNameField(before[current], QByteArray(AppVarLimits::SceneNameSize, '\0')));

    // Return on the list now renames the new current row, under its name.
    QTest::keyClick(s.view, Qt::Key_Return);
    QVERIFY(s.editor->isVisible());
    QCOMPARE(s.editor->text(), before[current]);
    QTest::keyClick(s.editor, Qt::Key_Return);
    QCOMPARE(s.shown(), want);
}

void TstPopScene::escapeCancelsTheEdit_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("renamedBefore"); // empty: not renamed before
    QTest::addColumn<QString>("givenMeanwhile"); // empty: no name given while open
    QTest::addColumn<QString>("shown");
    QTest::newRow("by F2") << true << ""
                           << ""
                           << "Hall";
    QTest::newRow("by a double click") << false << ""
                                       << ""
                                       << "Hall";
    QTest::newRow("renamed before") << true << "Arena"
                                    << ""
                                    << "Arena";
    QTest::newRow("name given while open") << true << ""
                                           << "Arena"
                                           << "Arena";
}

// Escape in the editor gives up the edit: the row shows its name again (the
// device's, also one given while the editor was open, or the rename it had),
// and is saved under it; the dialog stays open, the focus on its list, and
// Escape there closes the dialog.
void TstPopScene::escapeCancelsTheEdit()
{
    QFETCH(bool, byKey);
    QFETCH(QString, renamedBefore);
    QFETCH(QString, givenMeanwhile);
    QFETCH(QString, shown);
    ShownSaveList s;
    QVERIFY(s.show());
    QSignalSpy finished(&s.list, &QDialog::finished);
    if (!renamedBefore.isEmpty()) {
        s.open(2, true);
        QTest::keyClicks(s.editor, renamedBefore);
        QTest::keyClick(s.editor, Qt::Key_Return);
    }
    QStringList want = s.shown();
    want[2] = shown;
    s.open(2, byKey);
    QVERIFY(s.editor->isVisible());
    QTest::keyClicks(s.editor, "Disco");
    if (!givenMeanwhile.isEmpty())
        s.list.setSceneName(3, givenMeanwhile);
    QTest::keyClick(s.editor, Qt::Key_Escape);

    QVERIFY(s.list.isVisible());
    QCOMPARE(finished.size(), 0);
    QVERIFY(!s.editor->isVisible());
    QVERIFY(s.view->hasFocus());
    QCOMPARE(s.shown(), want);
    QCOMPARE(s.list.selectedScene(), 3);
    QCOMPARE(s.list.currentSceneField(),
             sceneNameField(shown, QByteArray(AppVarLimits::SceneNameSize, '\0')));

    QTest::keyClick(s.view, Qt::Key_Escape);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
}

// The save list's editor opens with the row's name as the list shows it,
// selected: typing replaces it, an arrow key keeps it, and an edit changes
// only what it edits, in the bytes the device is given.  `steps` (keys or
// text typed, editText) are followed by Return and OK.
void TstPopScene::editorEditsTheNameAsStored_data()
{
    QTest::addColumn<QByteArray>("stored"); // the slot's name as the device holds it
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("field"); // before the zero fill

    const QByteArray latin1("Musique pr\xE9\x66\xE9r\xE9\x65 \xE9t");
    QTest::newRow("Latin-1 name confirmed") << latin1 << QStringList() << latin1;
    QTest::newRow("Latin-1 name, last letter deleted")
            << latin1 << QStringList{"<End>", "<Backspace>"} << latin1.left(18);
    QTest::newRow("Latin-1 name, last letter typed anew")
            << latin1 << QStringList{"<End>", "<Backspace>", QString::fromUtf8("ä")}
            << latin1.left(18) + "\xE4";
    QTest::newRow("Latin-1 name replaced by typing")
            << latin1 << QStringList{QString::fromUtf8("Hall ÄÖ")} << QByteArray("Hall \xC4\xD6");
    QTest::newRow("Latin-1 name, first and last letters deleted")
            << latin1 << QStringList{"<Home>", "<Delete>", "<End>", "<Backspace>"}
            << latin1.mid(1, 17);
    QTest::newRow("Latin-1 name, last letter deleted, one typed first")
            << latin1 << QStringList{"<End>", "<Backspace>", "<Home>", QString::fromUtf8("ä")}
            << "\xE4" + latin1.left(18);
    QTest::newRow("device's name replaced by typing")
            << QByteArray("Preset 3") << QStringList{QString::fromUtf8("Front 3way ÄÖ")}
            << QByteArray("Front 3way \xC3\x84\xC3\x96");
    QTest::newRow("arrow key keeps the name, one letter mended")
            << latin1 << QStringList{"<Left>", "<Backspace>", "e"}
            << QByteArray("Musique pr\xE9\x66\xE9r\xE9\x65 et");
    // Control bytes are characters of the name: kept, and stored as they were.
    QTest::newRow("control byte, not UTF-8, confirmed")
            << QByteArray("\x01\xE9") << QStringList() << QByteArray("\x01\xE9");
    QTest::newRow("control byte, not UTF-8, letter added")
            << QByteArray("\x01\xE9") << QStringList{"<End>", "x"} << QByteArray("\x01\xE9x");
    QTest::newRow("control byte in UTF-8, confirmed")
            << QByteArray("A\x01\xE4\xBD\x8E") << QStringList() << QByteArray("A\x01\xE4\xBD\x8E");
    QTest::newRow("control byte in UTF-8, letter added")
            << QByteArray("A\x01\xE4\xBD\x8E") << QStringList{"<End>", "B"}
            << QByteArray("A\x01\xE4\xBD\x8E\x42");
    // Undo and a paste of the name put back what it held, control bytes too.
    const QByteArray control("\x01\xE9");
    QTest::newRow("control byte, deleted and undone")
            << control << QStringList{"<Home>", "<Right>", "<Backspace>", "<Undo>"} << control;
    QTest::newRow("control byte, name replaced and undone")
            << control << QStringList{"<SelectAll>", "x", "<Undo>"} << control;
    QTest::newRow("control byte, name cut and pasted back")
            << control << QStringList{"<SelectAll>", "<Cut>", "<Paste>"} << control;
    QTest::newRow("C1 control byte in Latin-1, name replaced and undone")
            << QByteArray("Caf\xE9 \x85\x41") << QStringList{"<SelectAll>", "x", "<Undo>"}
            << QByteArray("Caf\xE9 \x85\x41");
    // A name keeps the form it is stored in: UTF-8 with a control byte,
    // Latin-1 that UTF-8 would hold as well.
    QTest::newRow("control byte and a Latin-1 letter in UTF-8, confirmed")
            << QByteArray("\x01\x43\x61\x66\xC3\xA9") << QStringList()
            << QByteArray("\x01\x43\x61\x66\xC3\xA9");
    QTest::newRow("control byte in UTF-8, Latin-1 letter added")
            << QByteArray("\x01\x41\x42") << QStringList{"<End>", QString::fromUtf8("é")}
            << QByteArray("\x01\x41\x42\xC3\xA9");
    QTest::newRow("Latin-1 that UTF-8 holds, confirmed")
            << QByteArray("Caf\xE9") << QStringList() << QByteArray("Caf\xE9");
    QTest::newRow("Latin-1 that UTF-8 holds, letter added")
            << QByteArray("Caf\xE9") << QStringList{"<End>", "s"} << QByteArray("Caf\xE9s");
    // 16 bytes, 19 in UTF-8: the field holds two more Latin-1 letters.
    const QByteArray short16("Musique pr\xE9\x66\xE9r\xE9\x65");
    QTest::newRow("Latin-1 name, letters added as Latin-1")
            << short16 << QStringList{"<End>", QString::fromUtf8(" é")} << short16 + " \xE9";
    // Only the edited letter changes, though the bytes then read as UTF-8 (a
    // flag, "é"): no other letter is cut or stored anew.
    QTest::newRow("Latin-1 name, a letter deleted, the rest reads as UTF-8")
            << QByteArray("\xCC\x81\xA0\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA")
            << QStringList{"<Home>", "<Right>", "<Right>", "<Backspace>"}
            << QByteArray("\xCC\xA0\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");
    QTest::newRow("Latin-1 name, a letter typed, the name reads as UTF-8")
            << QByteArray("Caf\xC3 x")
            << QStringList{"<End>", "<Left>", "<Left>", QString::fromUtf8("©")}
            << QByteArray("Caf\xC3\xA9 x");
    // Latin-1 bytes that would read as UTF-8 with a U+FEFF or a last joiner,
    // which no view shows: the edit is stored in UTF-8, or, where that does
    // not fit, refused.
    const QByteArray markLetters("\xC3\xAF\xC2\xBB\xC2\xBF\x41");
    QTest::newRow("Latin-1 letters of a U+FEFF, last letter deleted")
            << QByteArray("\xEF\xBB\xBF\x41\xFF") << QStringList{"<End>", "<Backspace>"}
            << markLetters;
    QTest::newRow("Latin-1 letters of a U+FEFF completed by one typed")
            << QByteArray("\xEF\xBB\x41")
            << QStringList{"<Home>", "<Right>", "<Right>", QString::fromUtf8("¿")} << markLetters;
    QTest::newRow("Latin-1 letters of a joiner last, last letter deleted")
            << QByteArray("X\xE2\x80\x8D\xFF") << QStringList{"<End>", "<Backspace>"}
            << QByteArray("X\xC3\xA2\xC2\x80\xC2\x8D");
    const QByteArray fullMark = QByteArray("\xEF\xBB\xBF") + "ABCDEFGHIJKLMNO\xFF";
    QTest::newRow("Latin-1 letters of a U+FEFF in a full name, last letter deleted")
            << fullMark << QStringList{"<End>", "<Backspace>"} << fullMark;
}

void TstPopScene::editorEditsTheNameAsStored()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, field);
    const int slot = 3;
    CCPopScene dlg;
    giveNames(dlg);
    giveStoredName(dlg, slot, stored);
    QByteArray emitted;
    connect(&dlg, &CCPopScene::setSingleScenName, this, [&](const QByteArray &n, int s) {
        emitted = s == slot ? n : QByteArray("other slot");
    });

    QString listed;
    QString opened;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<CCSaveSingleSceneToMachine>([&](CCSaveSingleSceneToMachine *l) {
            auto *list = child<QListWidget>(l, "sceneList");
            const QPoint at = list->visualItemRect(list->item(slot - 1)).center();
            listed = row(l, slot - 1)->nameText();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            auto *editor = child<QLineEdit>(l, "nameEditor");
            opened = editor->text();
            editText(editor, steps);
            QTest::keyClick(editor, Qt::Key_Return);
            child<QPushButton>(l, "okButton")->click();
        });
        child<QPushButton>(d, "saveSceneButton")->click();
    });
    dlg.exec();

    QCOMPARE(opened, listed);
    QCOMPARE(emitted, field.leftJustified(AppVarLimits::SceneNameSize, '\0'));
}

void TstPopScene::loadFromDevice_data()
{
    QTest::addColumn<int>("row"); // -1: no row touched
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVariantList>("loads");

    QTest::newRow("untouched loads slot 1") << -1 << true << QVariantList{1};
    QTest::newRow("row 5 loads slot 6") << 5 << true << QVariantList{6};
    QTest::newRow("cancelled") << 2 << false << QVariantList{};
}

void TstPopScene::loadFromDevice()
{
    QFETCH(int, row);
    QFETCH(bool, ok);
    QFETCH(QVariantList, loads);

    CCPopScene dlg;
    giveNames(dlg);
    QSignalSpy spy(&dlg, &CCPopScene::loadSingleSceneOnDsp);
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<CCLoaderSingleSceneOnMachine>([&](CCLoaderSingleSceneOnMachine *l) {
            auto *list = child<QListWidget>(l, "sceneList");
            QCOMPARE(::row(l, 1)->nameText(), QString("")); // slot 2 has no name
            QCOMPARE(::row(l, 0)->nameText(), QString("Club"));
            if (row >= 0) {
                list->setCurrentRow(2);
                list->setCurrentRow(row);
                // Radio look: only the current row is ticked.
                for (int r = 0; r < 6; ++r)
                    QCOMPARE(list->item(r)->checkState(), r == row ? Qt::Checked : Qt::Unchecked);
                QVERIFY(!(list->item(row)->flags() & Qt::ItemIsUserCheckable));
            }
            child<QPushButton>(l, ok ? "okButton" : "cancelButton")->click();
        });
        child<QPushButton>(d, "loadSceneButton")->click();
    });
    dlg.exec();

    QVariantList got;
    for (const QList<QVariant> &args : spy)
        got << args.at(0);
    QCOMPARE(got, loads);
    QVERIFY(!dlg.isVisible());
}

// Names the scene dialog is given while one of its lists is open (the
// device's after a load or a deletion) show in that list at once, an empty
// one as the bare number; a row the user renamed in the save list keeps the
// typed name.
void TstPopScene::namesFollowWhileOpen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("shown"); // rows 1..6 at the end

    QTest::newRow("load list") << "loadSceneButton"
                               << QStringList{"Renamed", "From file", "Hall", "", "", ""};
    QTest::newRow("save list") << "saveSceneButton"
                               << QStringList{"Mine", "From file", "Hall", "", "", ""};
    QTest::newRow("delete list") << "deleteSceneButton"
                                 << QStringList{"1: Renamed", "2: From file", "3: Hall",
                                                "4: ",        "5: ",          "6: "};
}

void TstPopScene::namesFollowWhileOpen()
{
    QFETCH(QString, button);
    QFETCH(QStringList, shown);

    CCPopScene dlg;
    giveNames(dlg);
    QStringList rows;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<CCSceneListDialog>([&](CCSceneListDialog *l) {
            auto *list = child<QListWidget>(l, "sceneList");
            if (qobject_cast<CCSaveSingleSceneToMachine *>(l)) {
                list->setCurrentRow(0);
                emit list->itemDoubleClicked(list->currentItem());
                auto *editor = child<QLineEdit>(l, "nameEditor");
                editor->setText("Mine");
                emit editor->editingFinished();
            }
            d->setSceneName(1, "Renamed");
            d->setSceneName(2, "From file");
            d->setSceneName(6, "");
            for (int r = 0; r < 6; ++r)
                rows << (::row(l, r) ? ::row(l, r)->nameText() : list->item(r)->text());
            l->reject();
        });
        child<QPushButton>(d, button.toLatin1().constData())->click();
    });
    dlg.exec();

    QCOMPARE(rows, shown);
}

void TstPopScene::deviceDefaultNamesAsTheTitleShowsThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("shown"); // rows 1..5
    const QList<QPair<const char *, const char *>> words{
            {"fr", "Préréglage "}, {"sp", "Preajuste "}, {"kr", "프리셋 "}, {"cn", "预设 "}};
    for (const auto &w : words) {
        const QString word = QString::fromUtf8(w.second);
        const QStringList names{word + "1", "Club", " preset3 ", "Preset 5", word + "5"};
        QStringList numbered;
        for (int r = 0; r < names.size(); ++r)
            numbered << QString::number(r + 1) + ": " + names[r];
        QTest::addRow("%s load list", w.first) << w.first << "loadSceneButton" << names;
        QTest::addRow("%s save list", w.first) << w.first << "saveSceneButton" << names;
        QTest::addRow("%s delete list", w.first) << w.first << "deleteSceneButton" << numbered;
    }
}

// The device's own "Preset N" reads in the lists as in the title bar: the
// language's word and N; a user's own "Preset 5" in slot 4 or " preset3 " in
// slot 3 reads as typed.  Saved without renaming, a slot keeps the device's
// name.
void TstPopScene::deviceDefaultNamesAsTheTitleShowsThem()
{
    QFETCH(QString, language);
    QFETCH(QString, button);
    QFETCH(QStringList, shown);
    QTranslator translator;
    QVERIFY(translator.load(":/language/korvex_" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);

    CCPopScene dlg;
    for (const auto &[slot, name] : {std::pair(1, "Preset 1"),
                                     {2, "Club"},
                                     {3, " preset3 "},
                                     {4, "Preset 5"},
                                     {5, "Preset 5"}})
        dlg.setSceneName(slot, name);
    QByteArray savedName;
    connect(&dlg, &CCPopScene::setSingleScenName, this,
            [&savedName](const QByteArray &n) { savedName = n; });
    QStringList rows;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<CCSceneListDialog>([&](CCSceneListDialog *l) {
            auto *list = child<QListWidget>(l, "sceneList");
            for (int r = 0; r < shown.size(); ++r)
                rows << (::row(l, r) ? ::row(l, r)->nameText() : list->item(r)->text());
            if (qobject_cast<CCSaveSingleSceneToMachine *>(l)) {
                list->setCurrentRow(0);
                child<QPushButton>(l, "okButton")->click();
            } else {
                l->reject();
            }
        });
        child<QPushButton>(d, button.toLatin1().constData())->click();
    });
    dlg.exec();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(rows, shown);
    if (button == QLatin1String("saveSceneButton"))
        QCOMPARE(savedName, QByteArray("Preset 1").leftJustified(20, '\0'));
}

void TstPopScene::deleteMask_data()
{
    QTest::addColumn<QList<int>>("ticks"); // rows toggled one by one; -1 = "全部选择"
    QTest::addColumn<int>("mask");

    QTest::newRow("rows 1 and 3") << QList<int>{0, 2} << 0x05;
    QTest::newRow("then select all") << QList<int>{0, 2, -1} << 0x3F;
    QTest::newRow("select all twice") << QList<int>{0, 2, -1, -1} << 0;
    QTest::newRow("all six by hand, then all") << QList<int>{0, 1, 2, 3, 4, 5, -1} << 0;
    QTest::newRow("tick and untick") << QList<int>{4, 4, 5} << 0x20;
}

void TstPopScene::deleteMask()
{
    QFETCH(QList<int>, ticks);
    QFETCH(int, mask);

    CCDeleteScene del;
    auto *list = child<QListWidget>(&del, "sceneList");
    auto *all = child<QCheckBox>(&del, "allCheck");
    for (int t : ticks) {
        if (t < 0) {
            all->click();
        } else {
            QListWidgetItem *item = list->item(t);
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
    }
    QCOMPARE(del.selectionMask(), mask);
    for (int r = 0; r < 6; ++r)
        QCOMPARE(list->item(r)->checkState() == Qt::Checked, bool(mask & (1 << r)));
}

// The whole road of a deletion: question, mask, cleared names, "完成".
void TstPopScene::deleteRequest_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QVariantList>("masks");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("ticked"); // rows ticked at the end, as a mask

    // Slot 3, ticked after the request went out, stays ticked when the
    // device confirms the others.
    QTest::newRow("slots 1 and 6")
            << QList<int>{0, 5} << true << QVariantList{0x21} << "完成" << 0x04;
    QTest::newRow("question cancelled") << QList<int>{1} << false << QVariantList{} << "" << 0x06;
    QTest::newRow("nothing ticked") << QList<int>{} << true << QVariantList{} << "请勾选!" << 0x04;
}

void TstPopScene::deleteRequest()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, confirm);
    QFETCH(QVariantList, masks);
    QFETCH(QString, status);
    QFETCH(int, ticked);

    for (int i = 0; i < 7; ++i)
        std::memcpy(sceneNames[i], "NameNameNameNameName", 20);
    CCPopScene dlg;
    giveNames(dlg);
    QSignalSpy spy(&dlg, &CCPopScene::deleteSingleSceneOnDsp);
    QString question, shownStatus, rowText;
    int tickedAtEnd = -1;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<CCDeleteScene>([&](CCDeleteScene *l) {
            auto *list = child<QListWidget>(l, "sceneList");
            rowText = list->item(3)->text() + '|' + list->item(2)->text();
            for (int r : rows)
                list->item(r)->setCheckState(Qt::Checked);
            if (!rows.isEmpty())
                answerMessageBox(confirm ? QMessageBox::Ok : QMessageBox::Cancel, &question);
            child<QPushButton>(l, "okButton")->click();
            list->item(2)->setCheckState(Qt::Checked);
            if (!masks.isEmpty())
                emit d->sceneDeleteFinish(); // the window's confirmation, relayed
            auto *label = child<QLabel>(l, "statusLabel");
            shownStatus = label->isVisibleTo(l) ? label->text() : QString();
            tickedAtEnd = 0;
            for (int r = 0; r < 6; ++r)
                tickedAtEnd |= list->item(r)->checkState() == Qt::Checked ? 1 << r : 0;
            QCOMPARE(l->selectionMask(), tickedAtEnd);
            QVERIFY(l->isVisible()); // stays open for more deletions
            child<QPushButton>(l, "cancelButton")->click();
        });
        child<QPushButton>(d, "deleteSceneButton")->click();
    });
    dlg.exec();

    QCOMPARE(rowText, QString("4: |3: Hall"));
    QCOMPARE(question, rows.isEmpty() ? QString() : QString("您确定要删除选中的场景？"));
    QVariantList got;
    for (const QList<QVariant> &args : spy)
        got << args.at(0);
    QCOMPARE(got, masks);
    QCOMPARE(shownStatus, status);
    QCOMPARE(tickedAtEnd, ticked);
    for (int i = 0; i < 7; ++i) {
        const bool cleared = i > 0 && !masks.isEmpty() && (masks[0].toInt() & (1 << (i - 1)));
        QCOMPARE(QByteArray(sceneNames[i], 20),
                 cleared ? QByteArray(20, '\0') : QByteArray("NameNameNameNameName"));
    }
    QVERIFY(!dlg.isVisible());
}

void TstPopScene::files_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("staysOpen");

    QTest::newRow("load single") << "loadSingleFileButton"
                                 << "singleLoadPath"
                                 << ".txt" << false << true;
    QTest::newRow("save single") << "saveSingleFileButton"
                                 << "singleSavePath"
                                 << ".txt" << false << false;
    QTest::newRow("load whole") << "loadAllFileButton"
                                << "MultiLoadPath"
                                << ".ini" << false << true;
    QTest::newRow("save whole") << "saveAllFileButton"
                                << "MultiSavePath"
                                << ".ini" << false << true;
    QTest::newRow("load single cancelled") << "loadSingleFileButton"
                                           << "singleLoadPath"
                                           << ".txt" << true << true;
    QTest::newRow("save single cancelled") << "saveSingleFileButton"
                                           << "singleSavePath"
                                           << ".txt" << true << false;
    QTest::newRow("load whole cancelled") << "loadAllFileButton"
                                          << "MultiLoadPath"
                                          << ".ini" << true << true;
    QTest::newRow("save whole cancelled") << "saveAllFileButton"
                                          << "MultiSavePath"
                                          << ".ini" << true << true;
}

void TstPopScene::files()
{
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(QString, suffix);
    QFETCH(bool, cancel);
    QFETCH(bool, staysOpen);

    const QString start = tmp.filePath("start");
    const QString chosenDir = tmp.filePath(QString(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(start) && QDir().mkpath(chosenDir));
    const QString path = chosenDir + "/scenes" + suffix;
    if (button.startsWith("load")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    settingsStore().setValue(key, start);

    CCPopScene dlg;
    QStringList log;
    connect(&dlg, &CCPopScene::loadSingleSceneInPc, this,
            [&](QString f) { log << "loadSingle " + f; });
    connect(&dlg, &CCPopScene::saveSingleSceneToPc, this,
            [&](QString f) { log << "saveSingle " + f; });
    connect(&dlg, &CCPopScene::loadAllSceneInPc, this, [&](QString f) { log << "loadWhole " + f; });
    connect(&dlg, &CCPopScene::saveAllSceneToPc, this, [&](QString f) { log << "saveWhole " + f; });
    QString startDir;
    bool openAfter = false, progressShown = false;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        answerFileDialog(cancel ? QString() : path, &startDir);
        child<QPushButton>(d, button.toLatin1().constData())->click();
        openAfter = d->isVisible();
        progressShown = child<QProgressBar>(d, "progress")->isVisibleTo(d);
        if (d->isVisible())
            d->reject();
    });
    dlg.exec();

    QCOMPARE(QDir(startDir), QDir(start));
    QCOMPARE(openAfter, staysOpen);
    // Every chosen file but the single-scene save shows the transfer's progress.
    QCOMPARE(progressShown, !cancel && staysOpen);
    QCOMPARE(log.size(), cancel ? 0 : 1);
    if (!cancel)
        QVERIFY2(log[0].endsWith(' ' + path), qPrintable(log[0]));
    QCOMPARE(QDir(settingsStore().value(key).toString()), QDir(cancel ? start : chosenDir));
    // The other keys stay untouched.
    for (const char *other : {"singleLoadPath", "singleSavePath", "MultiLoadPath", "MultiSavePath"})
        QCOMPARE(settingsStore().contains(other), key == other);
}

void TstPopScene::savedFileTakesTheFilterSuffix_data()
{
    QTest::addColumn<QString>("save"); // the save button, beside its load button
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("suffix"); // of the dialogs' filter
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    const QStringList single{"saveSingleFileButton", "loadSingleFileButton", ".txt"};
    const QStringList whole{"saveAllFileButton", "loadAllFileButton", ".ini"};
    const auto row = [](const char *name, const QStringList &kind) -> QTestData & {
        return QTest::newRow(name) << kind[0] << kind[1] << kind[2];
    };
    row("one scene, no suffix", single) << "daily"
                                        << "daily.txt";
    row("all scenes, no suffix", whole) << "alle"
                                        << "alle.ini";
    row("all scenes, the filter's suffix", whole) << "alle.ini"
                                                  << "alle.ini";
    row("one scene, a suffix of its own", single) << "daily.bak"
                                                  << "daily.bak";
    row("all scenes, a suffix of its own", whole) << "alle.2024"
                                                  << "alle.2024";
}

// A name typed without a suffix is saved with the filter's, so the load
// dialog, which lists only that suffix, finds the file again; a name with a
// suffix of its own is kept as typed.
void TstPopScene::savedFileTakesTheFilterSuffix()
{
    QFETCH(QString, save);
    QFETCH(QString, load);
    QFETCH(QString, suffix);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    const QString folder = tmp.filePath(QString(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(folder));
    for (const char *key : {"singleLoadPath", "singleSavePath", "MultiLoadPath", "MultiSavePath"})
        settingsStore().setValue(key, folder);

    QString path;
    {
        CCPopScene dlg;
        const auto keep = [&path](const QString &file) { path = file; };
        connect(&dlg, &CCPopScene::saveSingleSceneToPc, this, keep);
        connect(&dlg, &CCPopScene::saveAllSceneToPc, this, keep);
        whenModal<CCPopScene>([&](CCPopScene *d) {
            answerFileDialog(folder + '/' + typed);
            child<QPushButton>(d, save.toLatin1().constData())->click();
            if (d->isVisible())
                d->reject();
        });
        dlg.exec();
    }
    QCOMPARE(path, folder + '/' + saved);

    // The file as the window writes it, beside one the load dialog lists
    // whatever the row; then what that dialog lists.
    for (const QString &name : {path, folder + "/marker" + suffix}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList listed;
    CCPopScene dlg;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<QFileDialog>([&listed, suffix](QFileDialog *fd) {
            auto *view = fd->findChild<QListView *>(QStringLiteral("listView"));
            const auto names = [view] {
                QStringList shown;
                for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
                    shown << view->model()->index(r, 0, view->rootIndex()).data().toString();
                return shown;
            };
            // The folder is read on the toolkit's own thread.
            if (QTest::qWaitFor([&] { return names().contains("marker" + suffix); }))
                listed = names();
            fd->reject();
        });
        child<QPushButton>(d, load.toLatin1().constData())->click();
        d->reject();
    });
    dlg.exec();
    QVERIFY2(listed.contains("marker" + suffix), qPrintable(listed.join(", ")));
    QCOMPARE(listed.contains(saved), saved.endsWith(suffix));
}

// Before a folder was chosen, each file dialog starts in the documents
// folder, or at home where there is none, not where the program was started.
void TstPopScene::firstFolderIsTheDocuments_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("documents");
    QTest::addColumn<QString>("gone"); // the key of a folder used before and removed since
    const QList<QPair<const char *, const char *>> buttons{
            {"loadSingleFileButton", "singleLoadPath"},
            {"saveSingleFileButton", "singleSavePath"},
            {"loadAllFileButton", "MultiLoadPath"},
            {"saveAllFileButton", "MultiSavePath"}};
    for (const auto &b : buttons) {
        QTest::addRow("%s, documents", b.first) << b.first << true << QString();
        QTest::addRow("%s, home only", b.first) << b.first << false << QString();
        QTest::addRow("%s, the folder used before gone", b.first) << b.first << true << b.second;
    }
}

void TstPopScene::firstFolderIsTheDocuments()
{
    QFETCH(QString, button);
    QFETCH(bool, documents);
    QFETCH(QString, gone);
    const TemporaryHome home(tmp.filePath(QString(QTest::currentDataTag()).replace(' ', '_')),
                             documents);
    if (!gone.isEmpty())
        settingsStore().setValue(gone, tmp.filePath(QStringLiteral("removed/sub")));

    QString startDir;
    CCPopScene dlg;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        answerFileDialog(QString(), &startDir);
        child<QPushButton>(d, button.toLatin1().constData())->click();
        if (d->isVisible())
            d->reject();
    });
    dlg.exec();
    QCOMPARE(QDir(startDir), QDir(home.firstFolder()));
}

// The file list opens with its size, type and date columns whole, in every
// language (a size as "143.55 KiB", a date as "12/16/24 3:03 PM"), and the
// dialog wide enough for all its columns.
void TstPopScene::fileListShowsItsColumnsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("en, load single") << "en"
                                     << "loadSingleFileButton"
                                     << "singleLoadPath"
                                     << ".txt";
    QTest::newRow("de, save single") << "de"
                                     << "saveSingleFileButton"
                                     << "singleSavePath"
                                     << ".txt";
    QTest::newRow("fr, load whole") << "fr"
                                    << "loadAllFileButton"
                                    << "MultiLoadPath"
                                    << ".ini";
    QTest::newRow("it, save whole") << "it"
                                    << "saveAllFileButton"
                                    << "MultiSavePath"
                                    << ".ini";
    QTest::newRow("sp, load single") << "sp"
                                     << "loadSingleFileButton"
                                     << "singleLoadPath"
                                     << ".txt";
    QTest::newRow("kr, save whole") << "kr"
                                    << "saveAllFileButton"
                                    << "MultiSavePath"
                                    << ".ini";
    QTest::newRow("cn, load whole") << "cn"
                                    << "loadAllFileButton"
                                    << "MultiLoadPath"
                                    << ".ini";
}

void TstPopScene::fileListShowsItsColumnsWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(QString, suffix);
    const QString folder = tmp.filePath(QString(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(fillFolder(folder, "scenes" + suffix));
    settingsStore().setValue(key, folder);
    // The toolkit keeps a dialog's column widths for the next one.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).clear();
    const QFont font = QApplication::font();
    installAppFonts(*qApp);
    QVERIFY(installLanguage(language));
    const auto restore = qScopeGuard([&font] {
        removeLanguage();
        QApplication::setFont(font);
    });

    QStringList cutShort{QStringLiteral("no file dialog")};
    QRect shown;
    QRect room;
    CCPopScene dlg;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<QFileDialog>([&](QFileDialog *fd) {
            cutShort = columnsCutShort(fd, "scenes" + suffix);
            shown = fd->frameGeometry();
            room = fd->screen()->availableGeometry();
            fd->reject();
        });
        child<QPushButton>(d, button.toLatin1().constData())->click();
        if (d->isVisible())
            d->reject();
    });
    dlg.exec();
    QVERIFY2(cutShort.isEmpty(), qPrintable(cutShort.join(QStringLiteral("; "))));
    // Widened, it still stands where the toolkit centres a dialog.
    const QPoint off = shown.center() - room.center();
    QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
             qPrintable(QStringLiteral("%1 px, %2 px off the centre").arg(off.x()).arg(off.y())));
}

void TstPopScene::progressAndFinish()
{
    CCPopScene dlg;
    auto *bar = child<QProgressBar>(&dlg, "progress");
    QVERIFY(!bar->isVisibleTo(&dlg));
    bar->show();
    dlg.onSetProgressNum(99);
    QVERIFY(bar->isVisibleTo(&dlg));
    QCOMPARE(bar->value(), 99);
    dlg.onSetProgressNum(100);
    QVERIFY(!bar->isVisibleTo(&dlg));

    bool finishShown = false;
    whenModal<CCSaveFinishBox>([&](CCSaveFinishBox *box) {
        finishShown = true;
        box->accept();
    });
    dlg.onSaveSingleSceneInPcFinish();
    QVERIFY(finishShown);
}

QTEST_MAIN(TstPopScene)
#include "tst_popscene.moc"

void TstPopScene::currentRowLooksChosen_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("hovered");
    QTest::addColumn<QString>("then"); // on the current row: "ctrl-click", "ctrl-space"
    QTest::newRow("save, pointer below the current row") << "save" << 1 << 3 << "";
    QTest::newRow("save, pointer above the current row") << "save" << 1 << 0 << "";
    QTest::newRow("save, current by the list's first focus") << "save" << 0 << 3 << "";
    QTest::newRow("save, then Ctrl and a click on the current row")
            << "save" << 1 << 3 << "ctrl-click";
    QTest::newRow("save, then Ctrl+Space") << "save" << 1 << 3 << "ctrl-space";
    QTest::newRow("delete, pointer below the current row") << "delete" << 1 << 3 << "";
    QTest::newRow("delete, pointer above the current row") << "delete" << 1 << 0 << "";
    QTest::newRow("delete, then Ctrl+Space") << "delete" << 1 << 3 << "ctrl-space";
    QTest::newRow("load, pointer below the current row") << "load" << 1 << 3 << "";
}

// Tab into the list and Down to the current row (then, in some rows, Ctrl
// and a click or Space on it, as one toggling a selection would), the
// pointer resting on another row: the current row is still the one OK acts
// on, and by the pixels of the rows' ground beside their texts it looks
// unlike the hovered one and unlike a row that is neither, and the hovered
// row unlike that one too.
void TstPopScene::currentRowLooksChosen()
{
    QFETCH(QString, list);
    QFETCH(int, current);
    QFETCH(int, hovered);
    QFETCH(QString, then);
    std::unique_ptr<CCSceneListDialog> dlg;
    if (list == "save")
        dlg.reset(new CCSaveSingleSceneToMachine);
    else if (list == "delete")
        dlg.reset(new CCDeleteScene);
    else
        dlg.reset(new CCLoaderSingleSceneOnMachine);
    for (int i = 0; i < 7; ++i)
        dlg->setSceneName(i, SevenNames[i]);
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    auto *view = child<QListWidget>(dlg.get(), "sceneList");
    for (int i = 0; i < 8 && QApplication::focusWidget() != view; ++i)
        QTest::keyClick(dlg->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(view));
    for (int i = 0; i < 6 && view->currentRow() != current; ++i)
        QTest::keyClick(dlg->windowHandle(), Qt::Key_Down);
    QCOMPARE(view->currentRow(), current);
    const auto groundAt = [&](int r) {
        const QRect rect = view->visualItemRect(view->item(r));
        return view->viewport()->mapTo(dlg.get(), QPoint(rect.right() - 6, rect.center().y()));
    };
    if (then == "ctrl-click")
        QTest::mouseClick(dlg->windowHandle(), Qt::LeftButton, Qt::ControlModifier,
                          groundAt(current));
    else if (then == "ctrl-space")
        QTest::keyClick(dlg->windowHandle(), Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(view->currentRow(), current);
    // From the current row, so that the pointer moves even where the last
    // row's left it on the same spot of the screen.
    QTest::mouseMove(dlg->windowHandle(), groundAt(current));
    QTest::mouseMove(dlg->windowHandle(), groundAt(hovered));
    QCoreApplication::processEvents();

    const QImage image = dlg->grab().toImage();
    const QColor chosen = image.pixelColor(groundAt(current));
    const QColor pointed = image.pixelColor(groundAt(hovered));
    const QColor plain = image.pixelColor(groundAt(5));
    const auto text = [](const QColor &c) { return c.name(); };
    QVERIFY2(pointed != plain,
             qPrintable("hovered row " + text(pointed) + " plain " + text(plain)));
    QVERIFY2(chosen != pointed,
             qPrintable("current row " + text(chosen) + " hovered " + text(pointed)));
    QVERIFY2(chosen != plain, qPrintable("current row " + text(chosen) + " plain " + text(plain)));
}
