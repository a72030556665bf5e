#include "../frame/modaldriver.h"
#include "ccbutton.h"
#include "ccchnbtn.h"
#include "ccdeletescene.h"
#include "ccg9config.h"
#include "cclistitemwidget.h"
#include "ccloadersinglesceneonmachine.h"
#include "ccmsgboxchnname.h"
#include "ccnoticebox.h"
#include "ccpopscene.h"
#include "ccsavefinishbox.h"
#include "ccsavesinglescenetomachine.h"
#include "ccscenelistdialog.h"
#include "cctitlebar.h"
#include "ccusbloading.h"
#include "g9inputchn.h"
#include "namedchild.h"
#include "paintedtextfaults.h"
#include "paintedtexts.h"
#include "reportbytes.h"
#include "scenefile.h"
#include "smallscreens.h"
#include "testevents.h"
#include "windowfixture.h"
#include "writepace.h"

#include <QJsonArray>
#include <QListWidget>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

// The window's scenes against the emulated amplifier: device scenes recalled,
// saved (under a name typed in the dialog) and deleted; six-scene and
// single-scene files saved and loaded; files of another model or unreadable
// refused with nothing changed, and the dialog's progress gone with them; the
// scene lists and the title following what the device holds; channel names as
// the device keeps them; and the boxes all this opens, modal to the window.
class TestWindowScenes : public QObject
{
    Q_OBJECT
private slots:
    void deviceScenes_data();
    void deviceScenes();
    void typedSceneNameReachesTheDevice_data();
    void typedSceneNameReachesTheDevice();
    void sceneRenamedByTheKeyboardReachesTheDevice_data();
    void sceneRenamedByTheKeyboardReachesTheDevice();
    void keysPressTheFocusedButtons_data();
    void keysPressTheFocusedButtons();
    void sixSceneFiles_data();
    void sixSceneFiles();
    void singleSceneFiles_data();
    void singleSceneFiles();
    void sceneFileCrossoversComeIntoRange_data();
    void sceneFileCrossoversComeIntoRange();
    void crossoverNoticeFitsASmallScreen_data();
    void crossoverNoticeFitsASmallScreen();
    void refusedSceneFileChangesNothing_data();
    void refusedSceneFileChangesNothing();
    void stoppedTransferHidesTheProgress_data();
    void stoppedTransferHidesTheProgress();
    void boxesAreModalToTheirWindow_data();
    void boxesAreModalToTheirWindow();
    void recallDuringTransferIsRefused_data();
    void recallDuringTransferIsRefused();
    void sceneWritesDuringTransferChangeNothing_data();
    void sceneWritesDuringTransferChangeNothing();
    void deviceActionsWithoutAmplifierAreRefused_data();
    void deviceActionsWithoutAmplifierAreRefused();
    void silentDeviceEndsTheSceneAction_data();
    void silentDeviceEndsTheSceneAction();
    void factoryResetReadsTheStateAgain();
    void failedSixSceneSavesAreTold();
    void sixSceneLoadShowsInTheLists_data();
    void sixSceneLoadShowsInTheLists();
    void deleteListFollowsTheDevice();
    void deviceSceneNameInEveryLanguage_data();
    void deviceSceneNameInEveryLanguage();
    void channelNamesAsTheDeviceKeepsThem_data();
    void channelNamesAsTheDeviceKeepsThem();
    void namesConfirmedByTheKeys_data();
    void namesConfirmedByTheKeys();
    void namesEnterAsTheDeviceStoresThem_data();
    void namesEnterAsTheDeviceStoresThem();
    void inputNamesSurviveFilesAndRestarts();
    void namesKeepWhatTheEntryHeld_data();
    void namesKeepWhatTheEntryHeld();
    void namesConfirmedUnchangedStayAsStored_data();
    void namesConfirmedUnchangedStayAsStored();
    void sceneEditorEditsWhatTheListShows_data();
    void sceneEditorEditsWhatTheListShows();

private:
    QTemporaryDir dir;
};

namespace {

// Closes the modal box `trigger` opens and gives its text, marked with the
// kind of box: the tool's notice, or a toolkit message box.
QString noticeOf(const std::function<void()> &trigger)
{
    QString text;
    whenModal<QDialog>([&text](QDialog *d) {
        if (auto *notice = qobject_cast<CCNoticeBox *>(d))
            text = notice->textLabel()->text();
        else if (auto *box = qobject_cast<QMessageBox *>(d))
            text = QStringLiteral("toolkit box: ") + box->text();
        else
            text = QStringLiteral("other box");
        d->done(QDialog::Accepted);
    });
    trigger();
    if (!waitFor([&text] { return !text.isEmpty(); }))
        return QStringLiteral("no box");
    return text;
}

// What a scene list's rows show: the row widget's name, or the row's text.
QStringList listedNames(CCSceneListDialog *l)
{
    auto *list = child<QListWidget>(l, "sceneList");
    QStringList rows;
    for (int r = 0; r < list->count(); ++r) {
        auto *w = qobject_cast<CCListItemWidget *>(list->itemWidget(list->item(r)));
        rows << (w ? w->nameText() : list->item(r)->text());
    }
    return rows;
}

// The text a channel button draws, and whether all of it lies on the button.
QString headerText(CCChnBtn *button, bool *whole)
{
    QString text;
    QRectF drawn;
    for (const PaintedText &t : paintedTexts(button)) {
        text += t.text;
        drawn = drawn.united(t.box);
    }
    *whole = drawn.left() >= 0 && drawn.right() <= button->width();
    return text;
}

// Saves the state to device scene `row` + 1 from the scene dialog, under the
// name `enter` gives the list's editor on that row; the name the row shows
// then.
QString saveToSlot(ModelWindow *w, int row, const std::function<void(QLineEdit *)> &enter)
{
    QString shown;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<CCSaveSingleSceneToMachine>([&](CCSaveSingleSceneToMachine *l) {
            auto *list = child<QListWidget>(l, "sceneList");
            const QPoint at = list->visualItemRect(list->item(row)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            auto *editor = child<QLineEdit>(l, "nameEditor");
            enter(editor);
            QTest::keyClick(editor, Qt::Key_Return);
            shown = l->currentSceneName();
            child<QPushButton>(l, "okButton")->click();
        });
        child<QPushButton>(d, "saveSceneButton")->click();
    });
    child<QPushButton>(w->findChild<CCTitleBar *>(), "sceneButton")->click();
    return shown;
}

// The names the save list shows for slots 1..6.
QStringList savedListNames(ModelWindow *w)
{
    QStringList listed;
    whenModal<CCPopScene>([&listed](CCPopScene *d) {
        whenModal<CCSaveSingleSceneToMachine>([&listed](CCSaveSingleSceneToMachine *l) {
            listed = listedNames(l);
            l->reject();
        });
        child<QPushButton>(d, "saveSceneButton")->click();
    });
    child<QPushButton>(w->findChild<CCTitleBar *>(), "sceneButton")->click();
    return listed;
}

// The input settings once they have shown the live image's inputs.
bool inputsLoaded(HighInputPanel *panel)
{
    return waitFor([panel] { return panel->pages().size() == panel->inputCount(); });
}

// The name `enter` gives input `k`'s rename box from the input settings,
// and the name its strip shows then.
QString renameInput(ModelWindow *w, int k, const std::function<void(QLineEdit *)> &enter)
{
    QString shown;
    whenModal<HighInputPanel>([&](HighInputPanel *panel) {
        if (!inputsLoaded(panel))
            return panel->reject();
        whenModal<CCMsgBoxChnName>([&](CCMsgBoxChnName *box) {
            enter(box->nameField());
            // Unless the entry confirmed it.
            if (box->isVisible())
                box->okButton()->click();
        });
        QTest::mouseDClick(panel->strips().at(k)->channelButton(), Qt::LeftButton);
        shown = panel->strips().at(k)->channelButton()->name();
        panel->reject();
    });
    emit w->sceneMiscPanel()->showInputDetail();
    return shown;
}

// The same with `typed` pasted (the box's entry afterwards in `entered`).
QString renameInput(ModelWindow *w, int k, const QString &typed, QString *entered = nullptr)
{
    return renameInput(w, k, [&](QLineEdit *field) {
        field->insert(typed);
        if (entered)
            *entered = field->text();
    });
}

// The names the input settings show for inputs 0..count-1.
QStringList inputNames(ModelWindow *w, int count)
{
    QStringList names;
    whenModal<HighInputPanel>([&](HighInputPanel *panel) {
        if (!inputsLoaded(panel))
            return panel->reject();
        for (int k = 0; k < count; ++k)
            names << panel->strips().at(k)->channelButton()->name();
        panel->reject();
    });
    emit w->sceneMiscPanel()->showInputDetail();
    return names;
}

// Shows the tool in `language` (empty: the source texts) through `translator`.
bool installLanguage(QTranslator &translator, const QString &language)
{
    if (language.isEmpty())
        return true;
    if (!translator.load(QStringLiteral(":/language/korvex_%1.qm").arg(language)))
        return false;
    QCoreApplication::installTranslator(&translator);
    return true;
}

QByteArray paddedUtf8(const QString &name, int width)
{
    return name.toUtf8().leftJustified(width, '\0');
}

// The text channel `ch`'s header draws.
QString headerOf(ModelWindow *w, int ch)
{
    bool whole = false;
    return headerText(stripOf(w, ch)->channelButton(), &whole);
}

// A name entered into a full or an empty entry, past its limit, in one of
// two fields: a channel's ten bytes, or a scene's 19.
struct NameEntry
{
    const char *what;
    QString before[2]; // typed first
    int cursor; // then the cursor goes here; -1: it stays at the end
    QString input;
    bool paste; // the input arrives at once; else one code point at a time
    QString kept[2];
};

QVector<NameEntry> nameEntries()
{
    const QString full[2] = {QStringLiteral("abcdefghij"), QStringLiteral("ABCDEFGHIJKLMNOPQRS")};
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D"
                                             "\U0001F466");
    const QString thai = QString::fromUtf8("\u0E01\U0001F600");
    return {
            {"Thai tone mark typed into a full entry",
             {full[0], full[1]},
             -1,
             QStringLiteral("\u0E48"),
             false,
             {full[0], full[1]}},
            {"accent pasted at 4 into a full entry",
             {full[0], full[1]},
             4,
             QStringLiteral("\u0301"),
             true,
             {full[0], full[1]}},
            {"family typed", {}, -1, family, false, {family.left(2), family.left(8)}},
            {"Thai letter and emoji typed", {}, -1, thai, false, {thai, thai}},
            {"emoji typed after a Thai letter at the limit",
             {QStringLiteral("abcdef"), QStringLiteral("ABCDEFGHIJKLMNO")},
             -1,
             thai,
             false,
             {QStringLiteral("abcdef") + thai.left(1),
              QStringLiteral("ABCDEFGHIJKLMNO") + thai.left(1)}},
            {"leading U+FEFF pasted",
             {},
             -1,
             QStringLiteral("\uFEFFAB"),
             true,
             {QStringLiteral("AB"), QStringLiteral("AB")}},
    };
}

} // namespace

void TestWindowScenes::deviceScenes_data()
{
    addWindowRows();
}

void TestWindowScenes::deviceScenes()
{
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    CCTitleBar *bar = w->findChild<CCTitleBar *>();
    // A six-scene save first: its reads must not count towards the recall's.
    QSignalSpy frames(w, &CCFrameless::loadMultiSceneInPcFrames);
    w->onSaveMultiSceneToPc(dir.filePath(QStringLiteral("%1.ini").arg(run.profile().label)));
    QVERIFY(waitFor([&] { return !frames.isEmpty() && frames.last().at(0).toInt() == 100; }));

    // Recall: the ties of the old state go at once; the box waits for the
    // state the device reads out, counting it from its start, and is gone
    // once it has closed.
    QSignalSpy links(w->chnPanel(), &AllChannelPanel::linkMasksChanged);
    emit bar->loadSingleSceneOnDsp(4);
    const QPointer<CCUsbLoading> box = w->loadingBox();
    QVERIFY(box);
    QList<int> shown;
    connect(w->dsp(), &DSPCommunicator::loadingProgressUpdated, box, [&](bool last) {
        if (!last)
            shown << box->progressBar()->value();
    });
    QVERIFY(!w->chnPanel()->pair(0)->isBridged());
    QCOMPARE(w->sceneMiscPanel()->groups(), GroupsRecord());
    QVERIFY(waitFor([&] { return !box; }));
    QVERIFY(!w->loadingBox());
    QCOMPARE(shown.size(), w->dsp()->stateReadSteps());
    QCOMPARE(shown.first(), 100 / w->dsp()->stateReadSteps());
    QCOMPARE(stripOf(w, 0)->level(), codeToLevel(104));
    QCOMPARE(w->bridgeFlags(), 0);
    QCOMPARE(titleText(w, "presetLabel"), QStringLiteral("预设 Scene 4"));
    QCOMPARE(quint16(run.amp().image(0).out[0].levelWord), quint16(104));

    // Save: the device stores its live state as scene 2, and acknowledges
    // it (the delete that follows waits for that, as the user does).
    run.amp().clearLog();
    QSignalSpy saved(w->dsp(), &DSPCommunicator::sceneSaved);
    emit bar->saveSingleScenToDsp(2);
    TICK_COMPARE(quint16(run.amp().image(2).out[0].levelWord), quint16(104));
    TICK_COMPARE(saved.count(), 1);

    // Delete scenes 1 and 3: the delete dialog hears the device's answer.
    QSignalSpy deleted(w, &CCFrameless::sceneDeleteFinish);
    emit bar->deleteSingleSceneOnDsp(0x05);
    TICK_COMPARE(deleted.count(), 1);
    QCOMPARE(run.amp().image(1).name[0], '\0');
    QCOMPARE(run.amp().image(3).name[0], '\0');
    QCOMPARE(QString::fromUtf8(run.amp().image(2).name), QStringLiteral("Scene 2"));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::typedSceneNameReachesTheDevice_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept"); // what the row shows and the device stores
    QTest::newRow("W47") << quint32(Model::W47) << "Club"
                         << "Club";
    QTest::newRow("G9") << quint32(Model::G9) << "Club"
                        << "Club";
    // The name field holds 19 bytes of UTF-8 and a terminator.
    QTest::newRow("W47, 32 letters") << quint32(Model::W47) << "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"
                                     << "ABCDEFGHIJKLMNOPQRS";
    QTest::newRow("G9, CJK") << quint32(Model::G9) << "一二三四五六七八"
                             << "一二三四五六";
}

// Scenes, save to the device, slot 3 renamed in the list: the device stores
// the settings under the typed name, as far as its field takes it and as the
// row shows it, and the next link-up reads it back.
void TestWindowScenes::typedSceneNameReachesTheDevice()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QString before;
    const QString shown = saveToSlot(w, 2, [&](QLineEdit *editor) {
        before = editor->text();
        editor->clear();
        typeText(editor, typed);
    });
    QCOMPARE(before, QStringLiteral("Scene 3"));

    QVERIFY(waitFor([&] {
        const QList<QDialog *> boxes = w->notices()->openBoxes();
        return !boxes.isEmpty() && qobject_cast<CCSaveFinishBox *>(boxes.first());
    }));
    QCOMPARE(shown, kept);
    QCOMPARE(QString::fromUtf8(run.amp().image(3).name), kept);
    QCOMPARE(quint16(run.amp().image(3).out[0].levelWord), quint16(liveAppVar.out[0].levelWord));
    QCOMPARE(QString::fromUtf8(sceneNames[3]), kept);

    // The next start reads the name from the device, and the list shows it.
    delete run.window.data();
    std::memset(sceneNames, 0, sizeof sceneNames);
    w = run.open();
    QVERIFY(run.linkUp());
    QStringList listed;
    whenModal<CCPopScene>([&listed](CCPopScene *d) {
        whenModal<CCSaveSingleSceneToMachine>([&listed](CCSaveSingleSceneToMachine *l) {
            auto *list = child<QListWidget>(l, "sceneList");
            for (int r = 0; r < list->count(); ++r)
                listed << static_cast<CCListItemWidget *>(list->itemWidget(list->item(r)))
                                  ->nameText();
            l->reject();
        });
        child<QPushButton>(d, "saveSceneButton")->click();
    });
    child<QPushButton>(w->findChild<CCTitleBar *>(), "sceneButton")->click();
    QCOMPARE(listed.value(2), kept);
    QCOMPARE(listed.value(1), QStringLiteral("Scene 2"));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::sceneRenamedByTheKeyboardReachesTheDevice_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<int>("key");
    QTest::newRow("W47, F2") << quint32(Model::W47) << int(Qt::Key_F2);
    QTest::newRow("G9, Return") << quint32(Model::G9) << int(Qt::Key_Return);
}

// Scenes, save to the device, by the keyboard alone: Tab to the list, down
// to slot 3, the key, a name typed, Return, Tab to OK and Space: the device
// stores the settings under that name.
void TestWindowScenes::sceneRenamedByTheKeyboardReachesTheDevice()
{
    QFETCH(int, key);
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QString fault = QStringLiteral("the save list did not open");
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<CCSaveSingleSceneToMachine>([&](CCSaveSingleSceneToMachine *l) {
            const auto tabTo = [l](QWidget *target) {
                for (int i = 0; i < 8 && QApplication::focusWidget() != target; ++i)
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : l,
                                    Qt::Key_Tab);
                return QApplication::focusWidget() == target;
            };
            auto *list = child<QListWidget>(l, "sceneList");
            auto *ok = child<QPushButton>(l, "okButton");
            QApplication::setActiveWindow(l);
            if (!QTest::qWaitForWindowActive(l) || !tabTo(list)) {
                fault = QStringLiteral("Tab does not reach the list");
                l->reject();
                return;
            }
            for (int i = 0; i < 6 && list->currentRow() != 2; ++i)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key(key));
            auto *editor = child<QLineEdit>(l, "nameEditor");
            if (!editor->hasFocus()) {
                fault = QStringLiteral("the key opens no editor");
                l->reject();
                return;
            }
            QTest::keyClicks(editor, QStringLiteral("Club"));
            QTest::keyClick(editor, Qt::Key_Return);
            fault = tabTo(ok) ? QString() : QStringLiteral("Tab does not reach OK");
            QTest::keyClick(ok, Qt::Key_Space);
            if (l->isVisible())
                l->reject();
        });
        child<QPushButton>(d, "saveSceneButton")->click();
    });
    child<QPushButton>(w->findChild<CCTitleBar *>(), "sceneButton")->click();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(waitFor([&] {
        const QList<QDialog *> boxes = w->notices()->openBoxes();
        return !boxes.isEmpty() && qobject_cast<CCSaveFinishBox *>(boxes.first());
    }));
    QCOMPARE(QString::fromUtf8(run.amp().image(3).name), QStringLiteral("Club"));
    QCOMPARE(QString::fromUtf8(sceneNames[3]), QStringLiteral("Club"));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::keysPressTheFocusedButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Scenes by the keyboard alone, through each box's window, every button
// pressed by the key: Tab to "save a scene to the device" and the key; in
// the list, Tab to the rows, Down to slot 3, F2, a name typed and the key,
// which finishes the name and closes nothing; Tab to OK and the key; then
// the notice of the save, whose button has the focus, and the key.  The
// device stores the settings under the name, and the notice is gone.
void TestWindowScenes::keysPressTheFocusedButtons()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const auto press = [&](QWidget *box) {
        QTest::keyClick(box->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };
    const auto tabTo = [](QWidget *box, QWidget *target) {
        QApplication::setActiveWindow(box);
        if (!QTest::qWaitForWindowActive(box))
            return false;
        for (int i = 0; i < 12 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(box->windowHandle(), Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    };
    WindowRun run(Model::W47);
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QString fault = QStringLiteral("the scene dialog did not open");
    whenModal<CCPopScene>([&](CCPopScene *d) {
        if (!tabTo(d, child<QPushButton>(d, "saveSceneButton"))) {
            fault = QStringLiteral("Tab does not reach the save button");
            return d->reject();
        }
        fault = QStringLiteral("the key did not press the save button");
        whenModal<CCSaveSingleSceneToMachine>([&](CCSaveSingleSceneToMachine *l) {
            auto *list = child<QListWidget>(l, "sceneList");
            auto *editor = child<QLineEdit>(l, "nameEditor");
            if (!tabTo(l, list)) {
                fault = QStringLiteral("Tab does not reach the list");
                return l->reject();
            }
            for (int i = 0; i < 6 && list->currentRow() != 2; ++i)
                QTest::keyClick(l->windowHandle(), Qt::Key_Down);
            QTest::keyClick(l->windowHandle(), Qt::Key_F2);
            QTest::keyClick(l->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            for (const char c : QByteArray("Club"))
                QTest::keyClick(l->windowHandle(), c);
            press(l);
            if (!l->isVisible()) {
                fault = QStringLiteral("the key that finished the name closed the list");
                return;
            }
            if (editor->isVisible() || l->currentSceneName() != QLatin1String("Club")) {
                fault = QStringLiteral("the key did not finish the name");
                return l->reject();
            }
            if (!tabTo(l, child<QPushButton>(l, "okButton"))) {
                fault = QStringLiteral("Tab does not reach OK");
                return l->reject();
            }
            press(l);
            if (l->isVisible()) {
                fault = QStringLiteral("the key did not press OK");
                return l->reject();
            }
            fault.clear();
        });
        press(d);
        if (d->isVisible() && !fault.isEmpty())
            d->reject();
    });
    child<QPushButton>(w->findChild<CCTitleBar *>(), "sceneButton")->click();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    CCNoticeBox *notice = nullptr;
    QVERIFY(waitFor([&] {
        const QList<QDialog *> boxes = w->notices()->openBoxes();
        notice = boxes.isEmpty() ? nullptr : qobject_cast<CCSaveFinishBox *>(boxes.first());
        return notice != nullptr;
    }));
    QApplication::setActiveWindow(notice);
    QVERIFY(QTest::qWaitForWindowActive(notice));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(notice->okButton()));
    press(notice);
    QVERIFY(waitFor([&] { return w->notices()->openBoxes().isEmpty(); }));
    QCOMPARE(QString::fromUtf8(run.amp().image(3).name), QStringLiteral("Club"));
    QCOMPARE(quint16(run.amp().image(3).out[0].levelWord), quint16(liveAppVar.out[0].levelWord));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::sixSceneFiles_data()
{
    addWindowRows();
}

void TestWindowScenes::sixSceneFiles()
{
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const QString file = dir.filePath(QStringLiteral("%1.ini").arg(run.profile().label));

    // Save: the six scenes read from the device go into one file; the
    // dialog's progress starts from 0 and shows 100 only at the end.
    QSignalSpy frames(w, &CCFrameless::loadMultiSceneInPcFrames);
    w->onSaveMultiSceneToPc(file);
    QVERIFY(waitFor([&] { return !frames.isEmpty() && frames.last().at(0).toInt() == 100; }));
    const QJsonArray prefs = readJson(file).value("prefs").toArray();
    QCOMPARE(prefs.size(), 6);
    QCOMPARE(prefs.at(2).toObject().value("name").toString(), QStringLiteral("Scene 3"));
    QCOMPARE(frames.at(0).at(0).toInt(), 100 / w->dsp()->sceneTransferSteps(true));
    QCOMPARE(frames.at(frames.size() - 2).at(0).toInt(), 99);
    // A second save counts from 0 again.
    frames.clear();
    w->onSaveMultiSceneToPc(file);
    QVERIFY(waitFor([&] { return !frames.isEmpty() && frames.last().at(0).toInt() == 100; }));
    QCOMPARE(frames.at(0).at(0).toInt(), 100 / w->dsp()->sceneTransferSteps(true));

    // Load: the file's six scenes (renamed here) go to the device.
    QJsonObject root = readJson(file);
    QJsonArray renamed = root.value("prefs").toArray();
    QJsonObject third = renamed.at(2).toObject();
    third["name"] = QStringLiteral("From file");
    renamed[2] = third;
    root["prefs"] = renamed;
    writeFile(file, QJsonDocument(root).toJson());
    QSignalSpy uploaded(w, &CCFrameless::saveMultiSceneToPcFrames);
    w->onLoadMultiSceneInPc(file);
    QVERIFY(waitFor([&] { return !uploaded.isEmpty() && uploaded.last().at(0).toInt() == 100; }));
    QCOMPARE(QString::fromUtf8(run.amp().image(3).name), QStringLiteral("From file"));
    QCOMPARE(w->sceneMiscPanel()->sceneName(3), QStringLiteral("From file"));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::singleSceneFiles_data()
{
    addWindowRows();
}

void TestWindowScenes::singleSceneFiles()
{
    WindowRun run(rowModel());
    const AppVar img = run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const QString file = dir.filePath(QStringLiteral("%1.txt").arg(run.profile().label));

    // Each save is told in the tool's own notice, as the device's saves are.
    QCOMPARE(noticeOf([&] { w->onSaveSingleSceneToPc(file); }), QStringLiteral("保存成功！"));
    QJsonObject root = readJson(file);
    QCOMPARE(root.value("ProductModel").toString(), QLatin1String(run.profile().modelText));
    QCOMPARE(root.value("prefs").toObject().value("name").toString(), QStringLiteral("Seeded"));

    // A failed save says so.
    const QString unwritable = dir.filePath(QStringLiteral("missing/folder/scene.txt"));
    QCOMPARE(noticeOf([&] { w->onSaveSingleSceneToPc(unwritable); }),
             QStringLiteral("场景文件保存失败！"));

    // Load a changed scene: the device takes it as its live state, and the
    // controls show it, with no bridge left from before.
    AppVar changed = liveAppVar;
    changed.bridgeWord = 0;
    changed.out[3].levelWord = 333;
    root["prefs"] = appVarToJson(changed);
    writeFile(file, QJsonDocument(root).toJson());
    QSignalSpy single(w, &CCFrameless::saveMultiSceneToPcFrames);
    w->onLoadSingleSceneInPc(file);
    QCOMPARE(w->bridgeFlags(), 0);
    QVERIFY(!w->chnPanel()->pair(0)->isBridged());
    QCOMPARE(stripOf(w, 3)->level(), codeToLevel(333));
    QVERIFY(waitFor([&] { return !single.isEmpty() && single.last().at(0).toInt() == 100; }));
    QCOMPARE(single.at(0).at(0).toInt(), 100 / w->dsp()->sceneTransferSteps(false));
    QCOMPARE(quint16(run.amp().image(0).bridgeWord), quint16(0));
    QCOMPARE(quint16(run.amp().image(0).out[3].levelWord), quint16(333));
    QCOMPARE(quint16(run.amp().image(0).out[4].levelWord), quint16(img.out[4].levelWord));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::sceneFileCrossoversComeIntoRange_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("wholeDevice");
    QTest::addColumn<int>("hp");
    QTest::addColumn<int>("lp");
    QTest::addColumn<int>("hpHeld");
    QTest::addColumn<int>("lpHeld");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("told"); // the lines of the notice after the load
    const QString range = QStringLiteral("场景文件中有超出20~20000Hz的分频频率,已调整到范围内：");
    QTest::newRow("J35 single: hp 0")
            << quint32(Model::J35) << false << 0 << 5000 << 20 << 5000 << 0
            << QStringList{range, QStringLiteral("CH1 高通滤波：文件中为0Hz,现为20Hz")};
    QTest::newRow("J35 single: lp 30000")
            << quint32(Model::J35) << false << 80 << 30000 << 80 << 20000 << 0
            << QStringList{range, QStringLiteral("CH1 低通滤波：文件中为30000Hz,现为20000Hz")};
    QTest::newRow("W47 single: hp 5, lp 65535")
            << quint32(Model::W47) << false << 5 << 65535 << 20 << 20000 << 0
            << QStringList{range, QStringLiteral("CH1 高通滤波：文件中为5Hz,现为20Hz"),
                           QStringLiteral("CH1 低通滤波：文件中为65535Hz,现为20000Hz")};
    QTest::newRow("W47 all scenes: hp 0, lp 30000")
            << quint32(Model::W47) << true << 0 << 30000 << 20 << 20000 << 0
            << QStringList{range, QStringLiteral("场景2 CH1 高通滤波：文件中为0Hz,现为20Hz"),
                           QStringLiteral("场景2 CH1 低通滤波：文件中为30000Hz,现为20000Hz")};
    QTest::newRow("J35 all scenes: hp 19, lp 20001")
            << quint32(Model::J35) << true << 19 << 20001 << 20 << 20000 << 0
            << QStringList{range, QStringLiteral("场景2 CH1 高通滤波：文件中为19Hz,现为20Hz"),
                           QStringLiteral("场景2 CH1 低通滤波：文件中为20001Hz,现为20000Hz")};
    QTest::newRow("J35 single: CH3 hp 0")
            << quint32(Model::J35) << false << 0 << 20000 << 20 << 20000 << 2
            << QStringList{range, QStringLiteral("CH3 高通滤波：文件中为0Hz,现为20Hz")};
    QTest::newRow("W47 all scenes: CH3 hp 0")
            << quint32(Model::W47) << true << 0 << 20000 << 20 << 20000 << 2
            << QStringList{range, QStringLiteral("场景2 CH3 高通滤波：文件中为0Hz,现为20Hz")};
    QTest::newRow("W47 single: in range, nothing told")
            << quint32(Model::W47) << false << 20 << 20000 << 20 << 20000 << 2 << QStringList();
}

// A file's crossover frequency outside 20..20000 Hz reaches the amplifier
// brought into range, the other side of the channel as the file gives it;
// the notice after the load names each channel and both values.
void TestWindowScenes::sceneFileCrossoversComeIntoRange()
{
    QFETCH(bool, wholeDevice);
    QFETCH(int, hp);
    QFETCH(int, lp);
    QFETCH(int, hpHeld);
    QFETCH(int, lpHeld);
    QFETCH(int, channel);
    QFETCH(QStringList, told);
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const QString file
            = dir.filePath(QStringLiteral("crossover-%1.%2")
                                   .arg(run.profile().label, wholeDevice ? "ini" : "txt"));
    if (wholeDevice) {
        QSignalSpy saved(w, &CCFrameless::loadMultiSceneInPcFrames);
        w->onSaveMultiSceneToPc(file);
        QVERIFY(waitFor([&] { return !saved.isEmpty() && saved.last().at(0).toInt() == 100; }));
    } else {
        w->onSaveSingleSceneToPc(file);
    }
    QJsonObject root = readJson(file);
    QJsonObject scene
            = wholeDevice ? root["prefs"].toArray()[1].toObject() : root["prefs"].toObject();
    QJsonArray channels = scene["channels"].toArray();
    QJsonObject ch = channels[channel].toObject();
    QJsonObject cut = ch["cut"].toObject();
    cut["gq_pl"] = hp;
    cut["dq_pl"] = lp;
    ch["cut"] = cut;
    channels[channel] = ch;
    scene["channels"] = channels;
    if (wholeDevice) {
        QJsonArray scenes = root["prefs"].toArray();
        scenes[1] = scene;
        root["prefs"] = scenes;
    } else {
        root["prefs"] = scene;
    }
    writeFile(file, QJsonDocument(root).toJson());
    run.amp().clearLog();
    const QList<QDialog *> saveNotices = w->notices()->openBoxes();
    QSignalSpy frames(w, &CCFrameless::saveMultiSceneToPcFrames);
    if (wholeDevice)
        w->onLoadMultiSceneInPc(file);
    else
        w->onLoadSingleSceneInPc(file);
    QVERIFY(waitFor([&] { return !frames.isEmpty() && frames.last().at(0).toInt() == 100; }));
    const OutChannelRecord &held = run.amp().image(wholeDevice ? 2 : 0).out[channel];
    QCOMPARE(int(held.hpFreq), hpHeld);
    QCOMPARE(int(held.lpFreq), lpHeld);
    QStringList shown;
    for (QDialog *box : w->notices()->openBoxes()) {
        auto *notice = qobject_cast<CCNoticeBox *>(box);
        if (notice && !saveNotices.contains(box))
            shown << notice->textLabel()->text().split(QLatin1Char('\n'));
    }
    QCOMPARE(shown, told);
    QVERIFY(!run.emulator.requests(Cmd::PresetChunk).isEmpty());
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::crossoverNoticeFitsASmallScreen_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("language"); // empty: the source texts
    QTest::addColumn<QRect>("room");
    const SmallScreen &smallest = laptopScreens().last();
    for (const char *language : {"", "en", "de", "fr", "it", "sp", "kr"})
        QTest::addRow("J35 %s on %s", *language ? language : "cn", smallest.name)
                << quint32(Model::J35) << QString::fromLatin1(language) << smallest.room;
}

// The longest notice of a load, a six-scene file with both crossovers of
// every channel out of range, on the smallest screen: within its available
// area, its OK and every text of it shown whole where a click reaches it.
void TestWindowScenes::crossoverNoticeFitsASmallScreen()
{
    QFETCH(QString, language);
    QFETCH(QRect, room);
    QTranslator translator;
    QVERIFY(installLanguage(translator, language));
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const QString file = dir.filePath(QStringLiteral("crossovers-%1.ini").arg(language));
    {
        QSignalSpy saved(w, &CCFrameless::loadMultiSceneInPcFrames);
        w->onSaveMultiSceneToPc(file);
        QVERIFY(waitFor([&] { return !saved.isEmpty() && saved.last().at(0).toInt() == 100; }));
    }
    QJsonObject root = readJson(file);
    QJsonArray scenes = root["prefs"].toArray();
    for (QJsonValueRef scene : scenes) {
        QJsonObject s = scene.toObject();
        QJsonArray channels = s["channels"].toArray();
        for (QJsonValueRef channel : channels) {
            QJsonObject ch = channel.toObject();
            QJsonObject cut = ch["cut"].toObject();
            cut["gq_pl"] = 0;
            cut["dq_pl"] = 65535;
            ch["cut"] = cut;
            channel = ch;
        }
        s["channels"] = channels;
        scene = s;
    }
    root["prefs"] = scenes;
    writeFile(file, QJsonDocument(root).toJson());
    const ScreenRoom screen(room);
    QSignalSpy frames(w, &CCFrameless::saveMultiSceneToPcFrames);
    w->onLoadMultiSceneInPc(file);
    QVERIFY(waitFor([&] { return !frames.isEmpty() && frames.last().at(0).toInt() == 100; }));
    const QList<QDialog *> open = w->notices()->openBoxes();
    QCOMPARE(open.size(), 1);
    QDialog *notice = open.first();
    QVERIFY(QTest::qWaitForWindowExposed(notice));
    notice->repaint(); // places the children
    QVERIFY2(room.contains(notice->frameGeometry()),
             qPrintable(QStringLiteral("the notice at %1,%2 %3x%4")
                                .arg(notice->x())
                                .arg(notice->y())
                                .arg(notice->width())
                                .arg(notice->height())));
    const auto *popup = qobject_cast<CCPopupFrameless *>(notice);
    ContentScroller *scroller = popup ? popup->contentScroller() : nullptr;
    QList<QWidget *> reach = leavesToReach(notice, scroller);
    for (QLabel *text : notice->findChildren<QLabel *>())
        if (text->isVisibleTo(notice) && !text->text().isEmpty() && !reach.contains(text))
            reach << text;
    const auto describe = [](QWidget *w) {
        QString text = w->objectName();
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), text);
    };
    QStringList faults = viewFaults(notice, scroller, reach, describe);
    for (QWidget *w : qAsConst(reach))
        faults << paintedTextFaults(w, describe(w));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestWindowScenes::refusedSceneFileChangesNothing_data()
{
    addWindowRows();
}

void TestWindowScenes::refusedSceneFileChangesNothing()
{
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const GroupsRecord groups = groupsCopy;
    const int bridged = w->profile().bridgePairs > 0 ? 0x1 : 0;
    QJsonObject root;
    root["ProductModel"] = QStringLiteral("XX    01");
    root["prefs"] = appVarToJson(liveAppVar);
    const QString other = writeFile(dir.filePath("other.txt"), QJsonDocument(root).toJson());
    const QString broken = writeFile(dir.filePath("broken.txt"), "{\"prefs\": ");
    const int writes = run.framedWrites();
    for (const QString &file : {other, broken, dir.filePath("none.txt")}) {
        w->onLoadSingleSceneInPc(file);
        driveTicks(30);
        QCOMPARE(w->bridgeFlags(), bridged);
        QCOMPARE(w->chnPanel()->pair(0)->isBridged(), bridged != 0);
        QCOMPARE(w->splinePanel()->chart->bridgeMask, bridged);
        QCOMPARE(stripOf(w, 2)->linkMasks()[2], quint16(liveAppVar.linkGroups[2]));
        QCOMPARE(w->sceneMiscPanel()->groups(), groups);
        QCOMPARE(groupsCopy, groups);
        QCOMPARE(run.framedWrites(), writes);
    }
    // Each refusal was told, the missing file's as unreadable.
    QCOMPARE(w->notices()->openBoxes().size(), 3);
    for (QDialog *box : w->notices()->openBoxes())
        box->close();
}

void TestWindowScenes::stoppedTransferHidesTheProgress_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file"); // "other", "broken"; "silent": a good file the
                                       // device stops taking
    QTest::newRow("single scene of another model") << "loadSingleFileButton"
                                                   << "other";
    QTest::newRow("corrupt single scene") << "loadSingleFileButton"
                                          << "broken";
    QTest::newRow("six scenes of another model") << "loadAllFileButton"
                                                 << "other";
    QTest::newRow("six scenes, device silent") << "loadAllFileButton"
                                               << "silent";
}

// A refused or failed transfer takes the scene dialog's progress bar away,
// as a finished one does; the refusal itself is told in its own box.
void TestWindowScenes::stoppedTransferHidesTheProgress()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    WindowRun run(Model::W47);
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const bool all = button == QLatin1String("loadAllFileButton");
    const QString path = dir.filePath(QStringLiteral("%1.%2").arg(file, all ? "ini" : "txt"));
    QFile::remove(path);
    if (file == QLatin1String("silent")) {
        QSignalSpy frames(w, &CCFrameless::loadMultiSceneInPcFrames);
        w->onSaveMultiSceneToPc(path);
        QVERIFY(waitFor([&] { return !frames.isEmpty() && frames.last().at(0).toInt() == 100; }));
        w->dsp()->setAnswerTimeout(20);
        run.amp().dropAnswers(1000, Cmd::PresetChunk);
    } else if (file == QLatin1String("other")) {
        QJsonObject root;
        root["ProductModel"] = QStringLiteral("XX    01");
        if (all) {
            QJsonArray six;
            for (int k = 0; k < 6; ++k)
                six.append(appVarToJson(liveAppVar));
            root["prefs"] = six;
        } else {
            root["prefs"] = appVarToJson(liveAppVar);
        }
        writeFile(path, QJsonDocument(root).toJson());
    } else if (file == QLatin1String("broken")) {
        writeFile(path, "{\"prefs\": ");
    }

    QSignalSpy stopped(w, &CCFrameless::sceneTransferStopped);
    bool shownAfterRefusal = true;
    bool shownAfterFailure = true;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        auto *bar = child<QProgressBar>(d, "progress");
        answerFileDialog(path);
        child<QPushButton>(d, button.toLatin1().constData())->click();
        shownAfterRefusal = bar->isVisibleTo(d);
        if (file == QLatin1String("silent"))
            shownAfterFailure = waitFor([&] { return !stopped.isEmpty(); }) && bar->isVisibleTo(d);
        d->reject();
    });
    child<QPushButton>(w->findChild<CCTitleBar *>(), "sceneButton")->click();

    if (file == QLatin1String("silent")) {
        // The upload starts: the bar shows it until the device falls silent.
        QVERIFY(shownAfterRefusal);
        QVERIFY(!shownAfterFailure);
    } else {
        QVERIFY(!shownAfterRefusal);
    }
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(w->notices()->openBoxes().size(), 1);
    for (QDialog *box : w->notices()->openBoxes())
        box->close();
}

void TestWindowScenes::boxesAreModalToTheirWindow_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("notice of a save") << "saved";
    QTest::newRow("refused file") << "refused";
    QTest::newRow("file written") << "written";
}

// While a box is up the window takes no input (a click on a channel selects
// nothing) and the box is kept above it; once closed the window works again.
void TestWindowScenes::boxesAreModalToTheirWindow()
{
    QFETCH(QString, box);
    WindowRun run(Model::W47);
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    CCChnBtn *channel = stripOf(w, 3)->channelButton();
    const QPoint at = channel->mapTo(w, channel->rect().center());
    QVERIFY(!channel->isChecked());

    bool shown = false;
    bool keptAbove = false;
    bool selectedBehind = true;
    whenModal<QDialog>([&](QDialog *d) {
        shown = true;
        keptAbove = d->windowHandle()->transientParent() == w->windowHandle();
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        selectedBehind = channel->isChecked();
        d->done(QDialog::Accepted);
    });
    if (box == QLatin1String("saved")) {
        emit w->findChild<CCTitleBar *>()->saveSingleScenToDsp(2);
    } else if (box == QLatin1String("refused")) {
        w->onLoadSingleSceneInPc(writeFile(dir.filePath("refused.txt"), "{"));
    } else {
        w->onSaveSingleSceneToPc(dir.filePath("written.txt"));
    }
    QVERIFY(waitFor([&] { return shown && !QApplication::activeModalWidget(); }));
    QVERIFY(!selectedBehind);
    QVERIFY(keptAbove);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(channel->isChecked());
}

void TestWindowScenes::recallDuringTransferIsRefused_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("transfer");
    int count = 0;
    const AmpProfile *models = AmpProfile::all(&count);
    for (const char *transfer : {"single upload", "six-scene upload", "six-scene save"}) {
        for (int m = 0; m < count; ++m)
            QTest::addRow("%s, %s", models[m].label, transfer)
                    << quint32(models[m].flag) << QString::fromLatin1(transfer);
    }
}

// A recall while a transfer runs is refused with the busy notice, before
// anything is cleared or sent: the transfer ends as it would have, its
// result is on the device (or in the file), and no loading box waits for a
// read that never comes.
void TestWindowScenes::recallDuringTransferIsRefused()
{
    QFETCH(QString, transfer);
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const bool save = transfer == QLatin1String("six-scene save");
    const bool single = transfer == QLatin1String("single upload");
    const QString file = dir.filePath(
            QStringLiteral("recall-%1.%2").arg(run.profile().label, single ? "txt" : "ini"));
    AppVar scene = liveAppVar;
    scene.bridgeWord = 0; // the seeded bridges include pairs no model has
    scene.out[3].levelWord = 333;
    std::strcpy(scene.name, "From file");
    QJsonObject root;
    root["ProductModel"] = QLatin1String(run.profile().modelText);
    if (single) {
        root["prefs"] = appVarToJson(scene);
    } else {
        QJsonArray six;
        for (int k = 0; k < 6; ++k)
            six.append(appVarToJson(scene));
        root["prefs"] = six;
    }
    writeFile(file, QJsonDocument(root).toJson());

    // A save reports its progress on one signal, an upload on the other.
    QSignalSpy frames(w,
                      save ? &CCFrameless::loadMultiSceneInPcFrames
                           : &CCFrameless::saveMultiSceneToPcFrames);
    if (save) {
        QFile::remove(file);
        w->onSaveMultiSceneToPc(file);
    } else if (single) {
        w->onLoadSingleSceneInPc(file);
    } else {
        w->onLoadMultiSceneInPc(file);
    }
    QVERIFY(w->dsp()->isTransferRunning());
    const int bridges = w->bridgeFlags();
    emit w->findChild<CCTitleBar *>()->loadSingleSceneOnDsp(4);
    QVERIFY(!w->loadingBox());
    QCOMPARE(w->bridgeFlags(), bridges);
    QCOMPARE(w->notices()->openBoxes().size(), 1);
    auto *busy = qobject_cast<CCNoticeBox *>(w->notices()->openBoxes().first());
    QVERIFY(busy);
    QCOMPARE(busy->textLabel()->text(), QStringLiteral("数据传输进行中,请稍后再试！"));
    busy->close();

    QVERIFY(waitFor([&] { return !frames.isEmpty() && frames.last().at(0).toInt() == 100; }));
    QVERIFY(!w->loadingBox());
    QVERIFY(w->notices()->openBoxes().isEmpty());
    for (const AmpRequest &r : run.emulator.requests(Cmd::PresetChunk))
        QVERIFY2(!(r.direction == Report::DirRead && r.in == 0xFF), "a recall reached the device");
    if (save) {
        QCOMPARE(readJson(file).value("prefs").toArray().size(), 6);
        QCOMPARE(QString::fromUtf8(run.amp().image(0).name), QStringLiteral("Seeded"));
    } else if (single) {
        QCOMPARE(quint16(run.amp().image(0).out[3].levelWord), quint16(333));
        QCOMPARE(stripOf(w, 3)->level(), codeToLevel(333));
    } else {
        for (int k = 1; k < AppVarLimits::SceneCount; ++k)
            QCOMPARE(QString::fromUtf8(run.amp().image(k).name), QStringLiteral("From file"));
    }
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::sceneWritesDuringTransferChangeNothing_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::newRow("save under a new name") << false;
    QTest::newRow("delete") << true;
}

// A scene recalled from a device that does not answer it, its loading box
// cancelled: the load still runs.  Device scene 3 saved under a new name, or
// deleted, meanwhile is refused with the busy notice before anything
// changes: the device is not asked and every list keeps the slot's name.
void TestWindowScenes::sceneWritesDuringTransferChangeNothing()
{
    QFETCH(bool, deleting);
    WindowRun run(Model::W47);
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const QStringList before = savedListNames(w);
    QCOMPARE(before.value(2), QStringLiteral("Scene 3"));
    auto *bar = w->findChild<CCTitleBar *>();
    w->tickTimer()->setInterval(1000000);
    qint64 now = 0;
    w->dsp()->setClock([&now] { return now; });
    run.amp().dropAnswers(1000000);
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<CCSceneListDialog>([](CCSceneListDialog *l) {
            auto *list = child<QListWidget>(l, "sceneList");
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(3)).center());
            child<QPushButton>(l, "okButton")->click();
        });
        child<QPushButton>(d, "loadSceneButton")->click();
    });
    child<QPushButton>(bar, "sceneButton")->click();
    QVERIFY(w->loadingBox());
    QTest::mouseClick(w->loadingBox()->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!w->loadingBox());
    QVERIFY(w->dsp()->isTransferRunning());
    run.amp().clearLog();

    // Whatever opens on the way is gone through as the user would: slot 3
    // renamed and saved, or ticked, deleted and confirmed.  Local, so that
    // nothing outlives the row.
    QTimer user;
    connect(&user, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->button(QMessageBox::Ok)->click();
        } else if (auto *l = qobject_cast<CCSceneListDialog *>(modal)) {
            user.stop();
            auto *list = child<QListWidget>(l, "sceneList");
            const QPoint at = list->visualItemRect(list->item(2)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            if (deleting) {
                list->item(2)->setCheckState(Qt::Checked);
            } else {
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                auto *editor = child<QLineEdit>(l, "nameEditor");
                QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(editor, QStringLiteral("Neu"));
                QTest::keyClick(editor, Qt::Key_Return);
            }
            user.start();
            child<QPushButton>(l, "okButton")->click();
            if (l->isVisible())
                l->reject();
        }
    });
    QStringList told;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        user.start(5);
        child<QPushButton>(d, deleting ? "deleteSceneButton" : "saveSceneButton")->click();
        user.stop();
        for (QDialog *box : w->notices()->openBoxes()) {
            if (auto *notice = qobject_cast<CCNoticeBox *>(box))
                told << notice->textLabel()->text();
            box->close();
        }
        if (d->isVisible())
            d->reject();
    });
    child<QPushButton>(bar, "sceneButton")->click();
    QCOMPARE(told, QStringList{QStringLiteral("数据传输进行中,请稍后再试！")});
    for (const AmpRequest &r : run.amp().received()) {
        const bool scene = r.command == Cmd::PresetChunk && r.in == 0xFF && r.out == 0xFF;
        QVERIFY2(!scene && r.command != Cmd::SceneDelete, "the device was asked");
    }
    QCOMPARE(QString::fromUtf8(sceneNames[3]), QStringLiteral("Scene 3"));

    // The load ends with its failure notice; the lists open again.
    QSignalSpy failed(w->dsp(), &DSPCommunicator::transferFailed);
    for (int i = 0; i < 60000 / w->profile().tickMs && failed.isEmpty(); ++i) {
        now += w->profile().tickMs;
        driveTick();
        w->dsp()->checkAnswerTimeout();
    }
    QCOMPARE(failed.count(), 1);
    for (QDialog *box : w->notices()->openBoxes())
        box->close();
    QStringList deleteList;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<CCDeleteScene>([&](CCDeleteScene *l) {
            deleteList = listedNames(l);
            l->reject();
        });
        child<QPushButton>(d, "deleteSceneButton")->click();
    });
    child<QPushButton>(bar, "sceneButton")->click();
    QCOMPARE(deleteList.value(2), QStringLiteral("3: Scene 3"));
    QCOMPARE(savedListNames(w), before);
}

void TestWindowScenes::deviceActionsWithoutAmplifierAreRefused_data()
{
    QTest::addColumn<QString>("dialog"); // "scenes" or "settings"
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed"); // into the control, a field; else it is pressed
    QTest::addColumn<bool>("refused");
    const char *const scenes[][2] = {
            {"load from the device", "loadSceneButton"},
            {"save to the device", "saveSceneButton"},
            {"delete on the device", "deleteSceneButton"},
            {"upload of a scene file", "loadSingleFileButton"},
            {"upload of a six-scene file", "loadAllFileButton"},
            {"six device scenes to a file", "saveAllFileButton"},
    };
    for (const auto &row : scenes)
        QTest::newRow(row[0]) << "scenes" << row[1] << QString() << true;
    QTest::newRow("factory reset") << "settings"
                                   << "defaultButton" << QString() << true;
    QTest::newRow("firmware update") << "settings"
                                     << "fireButton" << QString() << true;
    QTest::newRow("mix level typed") << "settings"
                                     << "mixEdit"
                                     << "-20" << true;
    QTest::newRow("threshold typed") << "settings"
                                     << "hlEdit"
                                     << "-30" << true;
    // The state the window shows reaches no device: no refusal.
    QTest::newRow("the current state to a file") << "scenes"
                                                 << "saveSingleFileButton" << QString() << false;
}

// No amplifier attached, the window showing a state with bridges, links and
// groups: each device action asked in the scene or the settings dialog is
// refused at once with the tool's notice, opening nothing else (no list, file
// dialog or question); the dialog stays, a typed value shows the held one
// again, and the window's links and values, the live image and what the
// frame sends are unchanged.
void TestWindowScenes::deviceActionsWithoutAmplifierAreRefused()
{
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    WindowRun run(Model::W47);
    run.amp().unplug();
    ModelWindow *w = run.open();
    driveTicks(20);
    QVERIFY(!w->isLinked());
    QCOMPARE(titleText(w, "linkText"), QStringLiteral("未连接"));
    liveAppVar = seededImage(run.profile(), run.amp().factoryImage(0));
    w->reloadFromLiveImage("test");
    const AppVar live = liveAppVar;
    const int bridged = w->bridgeFlags();
    const LinkMasks links = stripOf(w, 2)->linkMasks();
    const GroupsRecord groups = w->sceneMiscPanel()->groups();
    QVERIFY(bridged != 0 && links[2] != 0 && groups != GroupsRecord());
    QList<QSignalSpy *> sends;
    for (auto signal : {&CCFrameless::mixDb, &CCFrameless::HLThresDb})
        sends << new QSignalSpy(w, signal);
    sends << new QSignalSpy(w, &CCFrameless::resetDSP)
          << new QSignalSpy(w, &CCFrameless::updateFire)
          << new QSignalSpy(w->dsp(), &DSPCommunicator::eqParams_0x16);
    const auto cleanUp = qScopeGuard([&] { qDeleteAll(sends); });

    QString fault = QStringLiteral("the dialog did not open");
    QStringList opened; // what else showed
    const auto play = [&](QDialog *d) {
        QApplication::setActiveWindow(d);
        if (!QTest::qWaitForWindowActive(d))
            return d->reject();
        for (const char *kind : {"CCSceneListDialog", "QFileDialog", "QMessageBox"})
            whenModal<QDialog>([&opened, kind](QDialog *other) {
                if (other->inherits(kind)) {
                    opened << QLatin1String(kind);
                    other->reject();
                }
            });
        auto *target = child<QWidget>(d, control.toLatin1().constData());
        QString before;
        if (auto *field = qobject_cast<QLineEdit *>(target)) {
            before = field->text();
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
        } else {
            QTest::mouseClick(target, Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        QString told;
        for (QDialog *box : w->notices()->openBoxes()) {
            if (auto *notice = qobject_cast<CCNoticeBox *>(box))
                told = notice->textLabel()->text();
        }
        const QString expected
                = refused ? QStringLiteral("未连接设备,请连接DSP后再试！") : QString();
        if (told != expected)
            fault = QStringLiteral("told \"%1\"").arg(told);
        else if (!d->isVisible() && refused)
            fault = QStringLiteral("the dialog closed");
        else if (auto *field = qobject_cast<QLineEdit *>(target); field && field->text() != before)
            fault = QStringLiteral("the field shows ") + field->text();
        else
            fault.clear();
        for (QDialog *box : w->notices()->openBoxes())
            box->close();
        if (d->isVisible())
            d->reject();
    };
    if (dialog == QLatin1String("scenes")) {
        whenModal<CCPopScene>(play);
        child<QPushButton>(w->findChild<CCTitleBar *>(), "sceneButton")->click();
    } else {
        whenModal<CCG9Config>(play);
        QTest::keyClick(w->findChild<CCButton *>(QStringLiteral("settingsButton")), Qt::Key_Space);
    }
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // What the row's action opens when it is no device action; else nothing.
    QTRY_COMPARE(opened, refused ? QStringList() : QStringList{"QFileDialog"});
    driveTicks(20);
    QVERIFY(!w->loadingBox());
    QVERIFY(!w->dsp()->isTransferRunning());
    QCOMPARE(w->bridgeFlags(), bridged);
    QCOMPARE(stripOf(w, 2)->linkMasks()[2], links[2]);
    QCOMPARE(w->sceneMiscPanel()->groups(), groups);
    QVERIFY(std::memcmp(&live, &liveAppVar, sizeof live) == 0);
    for (QSignalSpy *spy : qAsConst(sends))
        QCOMPARE(spy->count(), 0);
}

void TestWindowScenes::silentDeviceEndsTheSceneAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("silentFrom");
    // The request the device fell silent at is one the tool asks again.
    QTest::addColumn<bool>("askedAgain");
    QTest::addColumn<QString>("told");
    // The scene's request is answered this long after it, past the failure
    // notice (0: never); the notice the user is left with is the last one.
    QTest::addColumn<int>("lateMs");
    const QString transfer = QStringLiteral("设备无应答,数据传输失败！");
    QTest::newRow("load, silent from the recall") << "load"
                                                  << "recall" << false << transfer << 0;
    QTest::newRow("load, silent from the state's second chunk") << "load"
                                                                << "chunk" << true << transfer << 0;
    QTest::newRow("load, silent from the scene names") << "load"
                                                       << "names" << true << transfer << 0;
    QTest::newRow("save to the device, never acknowledged")
            << "save"
            << "request" << false << QStringLiteral("设备无应答,场景保存未完成！") << 0;
    QTest::newRow("delete on the device, never acknowledged")
            << "delete"
            << "request" << false << QStringLiteral("设备无应答,场景删除未完成！") << 0;
    QTest::newRow("save to the device, acknowledged late")
            << "save"
            << "request" << false << QStringLiteral("恭喜，保存数据成功！") << 13000;
    QTest::newRow("delete on the device, acknowledged late")
            << "delete"
            << "request" << false << QStringLiteral("删除成功！") << 13000;
}

// Scenes, a scene loaded from, saved to or deleted on the device, which stops
// answering on the way: at the scene's request itself (the recall, the save,
// the delete), after the first chunk of the state a recall reads out, or
// after the first scene name.  On a driven clock the action ends within the
// answer budget from the device's last answer, four answer timeouts and a
// tick, and not before three: the loading box goes and the tool's notice
// tells it.  A save or a delete acknowledged after that notice did happen:
// the user is told so, and no longer that it did not.  A request asked again
// may wait out the worker's keep-alive wait once on top (the keep-alive it
// wrote just after that answer lost its answer too: the resend goes after
// that wait); the scene's request, asked once, has no such slack.  It
// reached the device once, never asked again.
void TestWindowScenes::silentDeviceEndsTheSceneAction()
{
    QFETCH(QString, action);
    QFETCH(QString, silentFrom);
    QFETCH(bool, askedAgain);
    QFETCH(QString, told);
    QFETCH(int, lateMs);
    WindowRun run(Model::W47);
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    w->tickTimer()->setInterval(1000000);
    qint64 now = 0;
    w->dsp()->setClock([&now] { return now; });
    QSignalSpy failed(w->dsp(), &DSPCommunicator::transferFailed);
    QSignalSpy progress(w->dsp(), &DSPCommunicator::loadingProgressUpdated);
    const int received = run.amp().received().size();
    // Answers the device gives before it falls silent (none: from the request).
    int answered = -1;
    if (silentFrom == QLatin1String("chunk"))
        answered = 1;
    else if (silentFrom == QLatin1String("names"))
        answered = w->dsp()->sceneTransferSteps(false) + 1;
    if (lateMs > 0) {
        run.amp().setManualClock(true);
        run.amp().setLatency(lateMs);
    } else if (answered < 0) {
        run.amp().dropAnswers(1000000);
    }
    const auto tick = [&] {
        now += w->profile().tickMs;
        if (lateMs > 0)
            run.amp().advanceClock(w->profile().tickMs);
        driveTick();
        w->dsp()->checkAnswerTimeout();
    };
    const auto pick = [](CCSceneListDialog *l) {
        auto *list = child<QListWidget>(l, "sceneList");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(2)).center());
        if (auto *dl = qobject_cast<CCDeleteScene *>(l)) {
            list->item(2)->setCheckState(Qt::Checked);
            answerMessageBox(QMessageBox::Ok);
            child<QPushButton>(dl, "okButton")->click();
            dl->reject();
        } else {
            child<QPushButton>(l, "okButton")->click();
        }
    };
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<CCSceneListDialog>(pick);
        const char *button = action == QLatin1String("load") ? "loadSceneButton"
                : action == QLatin1String("save")            ? "saveSceneButton"
                                                             : "deleteSceneButton";
        child<QPushButton>(d, button)->click();
    });
    child<QPushButton>(w->findChild<CCTitleBar *>(), "sceneButton")->click();
    QCOMPARE(bool(w->loadingBox()), action == QLatin1String("load"));

    qint64 silentAt = answered < 0 ? 0 : -1;
    const int tickMs = w->profile().tickMs;
    for (int i = 0; i < 60000 / tickMs && failed.isEmpty(); ++i) {
        tick();
        if (silentAt < 0 && progress.count() >= answered) {
            run.amp().dropAnswers(1000000);
            silentAt = now;
        }
    }
    QCOMPARE(failed.count(), 1);
    const qint64 waited = now - silentAt;
    const qint64 timeout = DSPCommunicator::DefaultAnswerTimeoutMs;
    const qint64 cycle = UsbThread::CycleTicks * tickMs;
    const qint64 budget = (DSPCommunicator::MaxResends + 1) * timeout
            + (askedAgain ? (WritePace::KeepAliveWaitCycles + 1) * cycle : tickMs);
    QVERIFY2(waited > DSPCommunicator::MaxResends * timeout && waited <= budget,
             qPrintable(QStringLiteral("ended %1 ms after the last answer").arg(waited)));
    QTRY_VERIFY(!w->loadingBox());
    if (lateMs > 0) {
        QSignalSpy acknowledged(w->dsp(),
                                action == QLatin1String("save") ? &DSPCommunicator::sceneSaved
                                                                : &DSPCommunicator::scenesDeleted);
        for (int i = 0; i < lateMs / tickMs && acknowledged.isEmpty(); ++i)
            tick();
        QCOMPARE(acknowledged.count(), 1);
    }
    QStringList notices;
    for (QDialog *box : w->notices()->openBoxes()) {
        if (auto *notice = qobject_cast<CCNoticeBox *>(box))
            notices << notice->textLabel()->text();
    }
    QCOMPARE(notices, QStringList{told});
    int asked = 0;
    for (const AmpRequest &r : run.amp().received().mid(received)) {
        const bool scene = r.command == Cmd::PresetChunk && r.in == 0xFF && r.out == 0xFF;
        asked += scene || r.command == Cmd::SceneDelete ? 1 : 0;
    }
    QCOMPARE(asked, 1);
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::factoryResetReadsTheStateAgain()
{
    WindowRun run(Model::W47);
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QSignalSpy done(w->findChild<CCTitleBar *>(), &CCTitleBar::factoryResetDone);
    QSignalSpy refreshed(w->dsp(), &DSPCommunicator::initUsbReady);
    // The settings dialog's factory reset: the device takes its factory
    // state, the dialog hears of it, and the controls show what is read anew.
    emit w->resetDSP();
    QVERIFY(waitFor([&] { return refreshed.count() == 1; }));
    QCOMPARE(done.count(), 1);
    QCOMPARE(stripOf(w, 3)->level(), 0.0);
    QCOMPARE(w->bridgeFlags(), 0);
    QCOMPARE(w->sceneMiscPanel()->groups(), GroupsRecord());
}

// A save that cannot happen, or whose file cannot be written, says so.
void TestWindowScenes::failedSixSceneSavesAreTold()
{
    WindowRun run(Model::R3);
    ModelWindow *w = run.open();
    QVERIFY(waitFor(
            [&] { return w->dsp()->transferState() == DSPCommunicator::TransferState::Reading; }));
    w->onSaveMultiSceneToPc(dir.filePath(QStringLiteral("busy.ini")));
    QCOMPARE(w->notices()->openBoxes().size(), 1);
    auto *busy = qobject_cast<CCNoticeBox *>(w->notices()->openBoxes().first());
    QCOMPARE(busy->textLabel()->text(), QStringLiteral("数据传输进行中,请稍后再试！"));
    busy->close();
    QVERIFY(run.linkUp());

    w->onSaveMultiSceneToPc(dir.filePath(QStringLiteral("missing/folder/all.ini")));
    QVERIFY(waitFor([&] { return !w->notices()->openBoxes().isEmpty(); }));
    auto *failed = qobject_cast<CCNoticeBox *>(w->notices()->openBoxes().first());
    QCOMPARE(failed->textLabel()->text(), QStringLiteral("场景文件保存失败！"));
    failed->close();
}

void TestWindowScenes::sixSceneLoadShowsInTheLists_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("recall list") << "loadSceneButton";
    QTest::newRow("save list") << "saveSceneButton";
    QTest::newRow("delete list") << "deleteSceneButton";
}

// Six scenes loaded from a file in the scene dialog: once the load has ended,
// the list opened from the same dialog shows the names the device now holds.
void TestWindowScenes::sixSceneLoadShowsInTheLists()
{
    QFETCH(QString, button);
    WindowRun run(Model::W47);
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const QString file = dir.filePath(QStringLiteral("lists-%1.ini").arg(button));
    QSignalSpy fetched(w, &CCFrameless::loadMultiSceneInPcFrames);
    w->onSaveMultiSceneToPc(file);
    QVERIFY(waitFor([&] { return !fetched.isEmpty() && fetched.last().at(0).toInt() == 100; }));
    QJsonObject root = readJson(file);
    QJsonArray prefs = root.value("prefs").toArray();
    for (int k = 0; k < prefs.size(); ++k) {
        QJsonObject scene = prefs.at(k).toObject();
        scene["name"] = QStringLiteral("File %1").arg(k + 1);
        prefs[k] = scene;
    }
    root["prefs"] = prefs;
    writeFile(file, QJsonDocument(root).toJson());

    QSignalSpy uploaded(w, &CCFrameless::saveMultiSceneToPcFrames);
    QStringList listed;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        answerFileDialog(file);
        child<QPushButton>(d, "loadAllFileButton")->click();
        waitFor([&] { return !uploaded.isEmpty() && uploaded.last().at(0).toInt() == 100; });
        whenModal<CCSceneListDialog>([&](CCSceneListDialog *l) {
            listed = listedNames(l);
            l->reject();
        });
        child<QPushButton>(d, button.toLatin1().constData())->click();
    });
    child<QPushButton>(w->findChild<CCTitleBar *>(), "sceneButton")->click();

    QStringList want;
    for (int k = 1; k < AppVarLimits::SceneCount; ++k) {
        QCOMPARE(QString::fromUtf8(run.amp().image(k).name), QStringLiteral("File %1").arg(k));
        want << (button == QLatin1String("deleteSceneButton") ? QStringLiteral("%1: ").arg(k)
                                                              : QString())
                        + QStringLiteral("File %1").arg(k);
    }
    QCOMPARE(listed, want);
    for (QDialog *box : w->notices()->openBoxes())
        box->close();
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

// Deleting in the delete list: once the device has deleted the scenes, their
// rows show no name and are unticked; a row ticked meanwhile stays ticked.
void TestWindowScenes::deleteListFollowsTheDevice()
{
    WindowRun run(Model::W47);
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QSignalSpy deleted(w, &CCFrameless::sceneDeleteFinish);
    QStringList listed;
    QList<bool> ticked;
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<CCDeleteScene>([&](CCDeleteScene *l) {
            auto *list = child<QListWidget>(l, "sceneList");
            list->item(0)->setCheckState(Qt::Checked);
            list->item(2)->setCheckState(Qt::Checked);
            answerMessageBox(QMessageBox::Ok);
            child<QPushButton>(l, "okButton")->click();
            list->item(4)->setCheckState(Qt::Checked);
            waitFor([&] { return !deleted.isEmpty(); });
            listed = listedNames(l);
            for (int r = 0; r < list->count(); ++r)
                ticked << (list->item(r)->checkState() == Qt::Checked);
            l->reject();
        });
        child<QPushButton>(d, "deleteSceneButton")->click();
    });
    child<QPushButton>(w->findChild<CCTitleBar *>(), "sceneButton")->click();

    QCOMPARE(deleted.count(), 1);
    QCOMPARE(run.amp().image(1).name[0], '\0');
    QCOMPARE(run.amp().image(3).name[0], '\0');
    QCOMPARE(listed,
             QStringList({"1: ", "2: Scene 2", "3: ", "4: Scene 4", "5: Scene 5", "6: Scene 6"}));
    QCOMPARE(ticked, QList<bool>({false, false, false, false, true, false}));
    for (QDialog *box : w->notices()->openBoxes())
        box->close();
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::deviceSceneNameInEveryLanguage_data()
{
    QTest::addColumn<QString>("language"); // empty: the source texts
    for (const char *language : {"", "en", "de", "fr", "it", "sp", "kr"})
        QTest::newRow(*language ? language : "cn") << QString::fromLatin1(language);
}

// The device names its scenes "Preset N": the title shows the number once,
// after the language's own word for a preset.
void TestWindowScenes::deviceSceneNameInEveryLanguage()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(installLanguage(translator, language));
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    WindowRun run(Model::W47);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QCOMPARE(QString::fromUtf8(run.amp().image(3).name), QStringLiteral("Preset 3"));
    emit w->findChild<CCTitleBar *>()->loadSingleSceneOnDsp(3);
    QVERIFY(waitFor([&] { return !w->loadingBox(); }));
    const QString shown = QCoreApplication::translate("CCTitleBar", "预设 ") + QStringLiteral("3");
    TICK_COMPARE(titleText(w, "presetLabel"), shown);
}

void TestWindowScenes::channelNamesAsTheDeviceKeepsThem_data()
{
    addWindowRows();
}

// A channel renamed in its box takes what the device's 10-byte field holds,
// whole characters only: the header shows all of it, the device stores
// exactly it, and the next start reads it back.
void TestWindowScenes::channelNamesAsTheDeviceKeepsThem()
{
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    // CJK cut before a character; a name that fills the field; the widest one.
    constexpr int Named = 3;
    const QString typed[Named] = {QStringLiteral("低音左前门高"), QStringLiteral("Tweeter-LFX"),
                                  QStringLiteral("WWWWWWWWWWW")};
    const QString kept[Named] = {QStringLiteral("低音左"), QStringLiteral("Tweeter-LF"),
                                 QStringLiteral("WWWWWWWWWW")};
    for (int ch = 0; ch < Named; ++ch) {
        QString entered;
        whenModal<CCMsgBoxChnName>([&](CCMsgBoxChnName *box) {
            typeText(box->nameField(), typed[ch]);
            entered = box->nameField()->text();
            box->okButton()->click();
        });
        QTest::mouseDClick(stripOf(w, ch)->channelButton(), Qt::LeftButton);
        QCOMPARE(entered, kept[ch]);
    }
    for (int ch = 0; ch < Named; ++ch) {
        const QByteArray field = utf8Field(kept[ch], AppVarLimits::ChannelNameSize);
        TICK_COMPARE(QByteArray(run.amp().image(0).out[ch].name, AppVarLimits::ChannelNameSize),
                     field);
        bool whole = false;
        QCOMPARE(headerText(stripOf(w, ch)->channelButton(), &whole), kept[ch]);
        QVERIFY(whole);
    }

    // The next start shows the names the device kept, whole.
    delete run.window.data();
    for (int ch = 0; ch < Named; ++ch)
        std::memset(liveAppVar.out[ch].name, 0, AppVarLimits::ChannelNameSize);
    w = run.open();
    QVERIFY(run.linkUp());
    for (int ch = 0; ch < Named; ++ch) {
        QCOMPARE(stripOf(w, ch)->channelButton()->name(), kept[ch]);
        bool whole = false;
        QCOMPARE(headerText(stripOf(w, ch)->channelButton(), &whole), kept[ch]);
        QVERIFY(whole);
    }
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::namesConfirmedByTheKeys_data()
{
    QTest::addColumn<bool>("input");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (bool input : {false, true}) {
        const char *entry = input ? "input" : "channel";
        QTest::addRow("%s, Return", entry) << input << int(Qt::Key_Return) << 0;
        QTest::addRow("%s, keypad Enter", entry)
                << input << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
}

// A channel's or an input's rename box, a name typed, then Return or the
// keypad's Enter: the box closes, the device stores the name and the header
// shows it.
void TestWindowScenes::namesConfirmedByTheKeys()
{
    QFETCH(bool, input);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    WindowRun run(Model::W47);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const QString name = QStringLiteral("Agudo Izq");
    bool closed = false;
    const auto enter = [&](QLineEdit *field) {
        QWidget *box = field->window();
        QApplication::setActiveWindow(box);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        typeText(field, name);
        QTest::keyClick(box->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        closed = !box->isVisible();
        if (!closed)
            qobject_cast<QDialog *>(box)->reject();
    };
    const int k = 1;
    QString shown;
    if (input) {
        shown = renameInput(w, k, enter);
    } else {
        whenModal<CCMsgBoxChnName>([&](CCMsgBoxChnName *box) { enter(box->nameField()); });
        QTest::mouseDClick(stripOf(w, k)->channelButton(), Qt::LeftButton);
        shown = headerOf(w, k);
    }
    QVERIFY(closed);
    TICK_COMPARE(QByteArray(input ? run.amp().image(0).in[k].name : run.amp().image(0).out[k].name,
                            AppVarLimits::ChannelNameSize),
                 paddedUtf8(name, AppVarLimits::ChannelNameSize));
    QCOMPARE(shown, name);
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::namesEnterAsTheDeviceStoresThem_data()
{
    QTest::addColumn<QString>("entry"); // "channel", "input", "scene"
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept"); // what the entry shows and the device stores

    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D"
                                             "\U0001F466");
    const QString flag = QString::fromUtf8("\U0001F1E9\U0001F1EA");
    struct Case
    {
        const char *name;
        QString channel[2]; // pasted, kept: a ten-byte field
        QString scene[2]; // the same in a 19-byte field
    };
    const Case cases[] = {
            {"combining mark",
             {QStringLiteral("ABCDEFGHIe\u0301"), QStringLiteral("ABCDEFGHI")},
             {QStringLiteral("ABCDEFGHIJKLMNOPQRe\u0301"), QStringLiteral("ABCDEFGHIJKLMNOPQR")}},
            {"ZWJ sequence",
             {QStringLiteral("X") + family, QStringLiteral("X")},
             {QStringLiteral("X") + family, QStringLiteral("X")}},
            {"flag",
             {QStringLiteral("ABC") + flag, QStringLiteral("ABC")},
             {QStringLiteral("ABCDEFGHIJKLMN") + flag, QStringLiteral("ABCDEFGHIJKLMN")}},
            {"pasted NUL",
             {QStringLiteral("ab") + QChar(0) + "cd", QStringLiteral("abcd")},
             {QStringLiteral("ab") + QChar(0) + "cd", QStringLiteral("abcd")}},
            {"control characters",
             {QStringLiteral("a\tb") + QChar(0x1b) + "c\r", QStringLiteral("abc")},
             {QStringLiteral("a\tb") + QChar(0x1b) + "c\r", QStringLiteral("abc")}},
            {"lone surrogate",
             {QStringLiteral("ab") + QChar(0xD83D) + "cd", QStringLiteral("abcd")},
             {QStringLiteral("ab") + QChar(0xDE00) + "cd", QStringLiteral("abcd")}},
    };
    for (const Case &c : cases) {
        for (const char *entry : {"channel", "input", "scene"}) {
            const QString *k = QLatin1String(entry) == QLatin1String("scene") ? c.scene : c.channel;
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(entry, c.name)))
                    << entry << k[0] << k[1];
        }
    }
}

// A name pasted into a channel's, an input's or a scene's entry: the entry
// shows what the device then stores, and the window shows it as well.
void TestWindowScenes::namesEnterAsTheDeviceStoresThem()
{
    QFETCH(QString, entry);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    WindowRun run(Model::W47);
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QString entered;
    QString shown;
    if (entry == QLatin1String("channel")) {
        whenModal<CCMsgBoxChnName>([&](CCMsgBoxChnName *box) {
            box->nameField()->insert(pasted);
            entered = box->nameField()->text();
            box->okButton()->click();
        });
        QTest::mouseDClick(stripOf(w, 1)->channelButton(), Qt::LeftButton);
        TICK_COMPARE(QByteArray(run.amp().image(0).out[1].name, AppVarLimits::ChannelNameSize),
                     paddedUtf8(kept, AppVarLimits::ChannelNameSize));
        bool whole = false;
        shown = headerText(stripOf(w, 1)->channelButton(), &whole);
    } else if (entry == QLatin1String("input")) {
        shown = renameInput(w, 1, pasted, &entered);
        TICK_COMPARE(QByteArray(run.amp().image(0).in[1].name, AppVarLimits::ChannelNameSize),
                     paddedUtf8(kept, AppVarLimits::ChannelNameSize));
    } else {
        shown = saveToSlot(w, 2, [&](QLineEdit *editor) {
            editor->clear();
            editor->insert(pasted);
            entered = editor->text();
        });
        TICK_COMPARE(QByteArray(run.amp().image(3).name, AppVarLimits::SceneNameSize),
                     paddedUtf8(kept, AppVarLimits::SceneNameSize));
    }
    QCOMPARE(entered, kept);
    QCOMPARE(shown, kept);
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

// Inputs named with accented and CJK letters keep their names through a
// single-scene file saved and loaded again, and through a restart of the
// program on the amplifier that stored them.
void TestWindowScenes::inputNamesSurviveFilesAndRestarts()
{
    const QString state = dir.filePath(QStringLiteral("amplifier.state"));
    const QString file = dir.filePath(QStringLiteral("inputs.txt"));
    const QStringList names{QStringLiteral("Entrée"), QStringLiteral("低音输入")};
    const QStringList kept{QStringLiteral("Entrée"), QStringLiteral("低音输")};
    {
        WindowRun run(Model::W47, true, state);
        ModelWindow *w = run.open();
        QVERIFY(run.linkUp());
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(renameInput(w, k, names[k]), kept[k]);
            TICK_COMPARE(QByteArray(run.amp().image(0).in[k].name, AppVarLimits::ChannelNameSize),
                         paddedUtf8(kept[k], AppVarLimits::ChannelNameSize));
        }
        QCOMPARE(noticeOf([&] { w->onSaveSingleSceneToPc(file); }), QStringLiteral("保存成功！"));
        const QJsonArray ins
                = readJson(file).value("prefs").toObject().value("inChannels").toArray();
        QCOMPARE(ins.at(0).toObject().value("name").toString(), kept[0]);
        QCOMPARE(ins.at(1).toObject().value("name").toString(), kept[1]);

        // Renamed since, then the file loaded: the device and the dialog have the
        // file's names again.
        renameInput(w, 0, QStringLiteral("Other"));
        TICK_COMPARE(QByteArray(run.amp().image(0).in[0].name, 5), QByteArray("Other"));
        QSignalSpy single(w, &CCFrameless::saveMultiSceneToPcFrames);
        w->onLoadSingleSceneInPc(file);
        QVERIFY(waitFor([&] { return !single.isEmpty() && single.last().at(0).toInt() == 100; }));
        for (int k = 0; k < 2; ++k)
            QCOMPARE(QByteArray(run.amp().image(0).in[k].name, AppVarLimits::ChannelNameSize),
                     paddedUtf8(kept[k], AppVarLimits::ChannelNameSize));
        QCOMPARE(inputNames(w, 2), kept);
        QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
    }
    // The next start, on the amplifier's kept state.
    WindowRun run(Model::W47, true, state);
    QCOMPARE(QByteArray(run.amp().image(0).in[1].name, AppVarLimits::ChannelNameSize),
             paddedUtf8(kept[1], AppVarLimits::ChannelNameSize));
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QCOMPARE(inputNames(w, 2), kept);
}

void TestWindowScenes::namesKeepWhatTheEntryHeld_data()
{
    QTest::addColumn<QString>("entry"); // "channel", "input", "scene"
    for (const char *entry : {"channel", "input", "scene"})
        QTest::newRow(entry) << entry;
}

// Names typed or pasted past the limit of a channel's, an input's and a
// scene's entry: what the entry held stays, what does not fit of the new
// text goes (a joiner with the partner it waited for), never half a
// surrogate pair; the entry shows what the device stores, and so does the
// next start.  A name an earlier version stored in Latin-1 shows its letters.
void TestWindowScenes::namesKeepWhatTheEntryHeld()
{
    QFETCH(QString, entry);
    const bool scene = entry == QLatin1String("scene");
    const bool input = entry == QLatin1String("input");
    const int width = scene ? AppVarLimits::SceneNameSize : AppVarLimits::ChannelNameSize;
    const QVector<NameEntry> cases = nameEntries();
    const int n = cases.size();
    // Channel and input n are named as earlier versions named them.
    const QByteArray latin1("Entr\xE9\x65 G");
    const QString latin1Shown = QStringLiteral("Entrée G");
    WindowRun run(Model::W47);
    AppVar image = run.seed();
    std::memcpy(input ? image.in[n].name : image.out[n].name, latin1.constData(),
                size_t(latin1.size()));
    run.amp().setImage(0, image);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());

    auto stored = [&] {
        QList<QByteArray> fields;
        for (int k = 0; k < n; ++k) {
            const AppVar img = run.amp().image(scene ? k + 1 : 0);
            fields << QByteArray(scene           ? img.name
                                         : input ? img.in[k].name
                                                 : img.out[k].name,
                                 width);
        }
        return fields;
    };
    auto shownNames = [&]() -> QStringList {
        QStringList names;
        if (scene)
            return savedListNames(w).mid(0, n);
        if (input)
            return inputNames(w, n + 1);
        for (int k = 0; k <= n; ++k)
            names << headerOf(w, k);
        return names;
    };

    QStringList kept;
    QList<QByteArray> fields;
    QStringList entered;
    QStringList shown;
    for (int k = 0; k < n; ++k) {
        const NameEntry &c = cases[k];
        kept << c.kept[scene];
        fields << paddedUtf8(c.kept[scene], width);
        const auto enter = [&](QLineEdit *field) {
            field->clear();
            typeText(field, c.before[scene]);
            if (c.cursor >= 0)
                field->setCursorPosition(c.cursor);
            if (c.paste)
                field->insert(c.input);
            else
                typeText(field, c.input);
            entered << field->text();
        };
        if (scene) {
            shown << saveToSlot(w, k, enter);
            QVERIFY(waitFor([&] {
                const QList<QDialog *> boxes = w->notices()->openBoxes();
                return !boxes.isEmpty() && qobject_cast<CCSaveFinishBox *>(boxes.first());
            }));
            w->notices()->openBoxes().first()->close();
        } else if (input) {
            shown << renameInput(w, k, enter);
        } else {
            whenModal<CCMsgBoxChnName>([&](CCMsgBoxChnName *box) {
                enter(box->nameField());
                box->okButton()->click();
            });
            QTest::mouseDClick(stripOf(w, k)->channelButton(), Qt::LeftButton);
            shown << headerOf(w, k);
        }
    }
    QCOMPARE(entered, kept);
    QCOMPARE(shown, kept);
    TICK_COMPARE(stored(), fields);
    if (!scene)
        kept << latin1Shown;
    QCOMPARE(shownNames(), kept);

    // The next start shows what the device kept.
    delete run.window.data();
    for (int k = 0; k <= n; ++k)
        std::memset(input ? liveAppVar.in[k].name : liveAppVar.out[k].name, 0,
                    AppVarLimits::ChannelNameSize);
    std::memset(sceneNames, 0, sizeof sceneNames);
    w = run.open();
    QVERIFY(run.linkUp());
    QCOMPARE(shownNames(), kept);
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::namesConfirmedUnchangedStayAsStored_data()
{
    QTest::addColumn<QString>("language"); // empty: the source texts
    QTest::addColumn<QByteArray>("channel"); // an output's and an input's name
    QTest::addColumn<QByteArray>("scene"); // scene 2's
    // An earlier version's Latin-1: nine bytes, eleven in UTF-8; 19, 23 in UTF-8.
    const QByteArray latin1("Entr\xE9\x65 G\xE9");
    const QByteArray latin1Scene("Musique pr\xE9\x66\xE9r\xE9\x65 \xE9t");
    QTest::newRow("cn") << QString() << latin1 << latin1Scene;
    QTest::newRow("fr") << QStringLiteral("fr") << latin1 << latin1Scene;
    // Control bytes, in bytes that are not UTF-8 and in UTF-8.
    QTest::newRow("control byte, not UTF-8")
            << QString() << QByteArray("\x01\xE9")
            << QByteArray("\x01Musique pr\xE9\x66\xE9r\xE9\x65 \xE9");
    QTest::newRow("control bytes in UTF-8") << QString() << QByteArray("A\x01\xE4\xBD\x8E")
                                            << QByteArray("\x1B[\xE4\xBD\x8E\x7F\t");
    // Names that read the same in another form: Latin-1 that UTF-8 holds as
    // well, UTF-8 whose control byte and letter Latin-1 holds as well.
    QTest::newRow("Latin-1 that UTF-8 holds")
            << QString() << QByteArray("Caf\xE9") << QByteArray("Caf\xE9");
    QTest::newRow("control byte and a Latin-1 letter in UTF-8")
            << QString() << QByteArray("\x01\x43\x61\x66\xC3\xA9")
            << QByteArray("\x01\x43\x61\x66\xC3\xA9");
}

// Entries confirmed with the text they opened with rename nothing: a scene
// slot the device names "Preset 1" (shown in the language's word) keeps the
// device's name when saved, and an output and an input named in bytes UTF-8
// does not give back (an earlier version's Latin-1, control bytes) show them
// as they read and get no write at all.  A single-scene file saved and
// loaded again leaves those names' bytes too.  A scene slot so named keeps
// its bytes when saved without renaming and through an all-scenes file.
void TestWindowScenes::namesConfirmedUnchangedStayAsStored()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, channel);
    QFETCH(QByteArray, scene);
    QTranslator translator;
    QVERIFY(installLanguage(translator, language));
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const QString letters = fieldText(channel.constData(), channel.size());
    WindowRun run(Model::W47);
    AppVar image = run.seed();
    for (char *field : {image.out[2].name, image.in[1].name}) {
        std::memset(field, 0, AppVarLimits::ChannelNameSize);
        std::memcpy(field, channel.constData(), size_t(channel.size()));
    }
    run.amp().setImage(0, image);
    AppVar one = run.amp().image(1);
    std::memset(one.name, 0, sizeof one.name);
    std::strcpy(one.name, "Preset 1");
    run.amp().setImage(1, one);
    const QString sceneLetters = fieldText(scene.constData(), scene.size());
    const QByteArray sceneField = scene.leftJustified(AppVarLimits::SceneNameSize, '\0');
    AppVar two = run.amp().image(2);
    std::memcpy(two.name, sceneField.constData(), size_t(sceneField.size()));
    run.amp().setImage(2, two);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const QString presetShown
            = QCoreApplication::translate("CCTitleBar", "预设 ") + QStringLiteral("1");

    QString opened;
    const QString saved = saveToSlot(w, 0, [&](QLineEdit *editor) { opened = editor->text(); });
    QCOMPARE(opened, presetShown);
    QCOMPARE(saved, QStringLiteral("Preset 1"));
    QVERIFY(waitFor([&] {
        const QList<QDialog *> boxes = w->notices()->openBoxes();
        return !boxes.isEmpty() && qobject_cast<CCSaveFinishBox *>(boxes.first());
    }));
    w->notices()->openBoxes().first()->close();
    QCOMPARE(QByteArray(run.amp().image(1).name, AppVarLimits::SceneNameSize),
             paddedUtf8(QStringLiteral("Preset 1"), AppVarLimits::SceneNameSize));
    QCOMPARE(savedListNames(w).value(0), presetShown);
    QCOMPARE(saveToSlot(w, 1, [](QLineEdit *) {}), sceneLetters);
    QVERIFY(waitFor([&] {
        const QList<QDialog *> boxes = w->notices()->openBoxes();
        return !boxes.isEmpty() && qobject_cast<CCSaveFinishBox *>(boxes.first());
    }));
    w->notices()->openBoxes().first()->close();
    QCOMPARE(QByteArray(run.amp().image(2).name, AppVarLimits::SceneNameSize), sceneField);

    const int writes = run.framedWrites();
    whenModal<CCMsgBoxChnName>([](CCMsgBoxChnName *box) { box->okButton()->click(); });
    QTest::mouseDClick(stripOf(w, 2)->channelButton(), Qt::LeftButton);
    QCOMPARE(renameInput(w, 1, [](QLineEdit *) {}), letters);
    driveTicks(20);
    QCOMPARE(run.framedWrites(), writes);
    const auto stored = [&] {
        const AppVar img = run.amp().image(0);
        return QList<QByteArray>{QByteArray(img.out[2].name, AppVarLimits::ChannelNameSize),
                                 QByteArray(img.in[1].name, AppVarLimits::ChannelNameSize)};
    };
    const QByteArray field = channel.leftJustified(AppVarLimits::ChannelNameSize, '\0');
    QCOMPARE(stored(), (QList<QByteArray>{field, field}));
    QCOMPARE(headerOf(w, 2), letters);

    const QString file = dir.filePath(QStringLiteral("names-%1.txt").arg(QTest::currentDataTag()));
    QCOMPARE(noticeOf([&] { w->onSaveSingleSceneToPc(file); }),
             QCoreApplication::translate("ModelWindow", "保存成功！"));
    QSignalSpy single(w, &CCFrameless::saveMultiSceneToPcFrames);
    w->onLoadSingleSceneInPc(file);
    QVERIFY(waitFor([&] { return !single.isEmpty() && single.last().at(0).toInt() == 100; }));
    QCOMPARE(stored(), (QList<QByteArray>{field, field}));
    QCOMPARE(headerOf(w, 2), letters);
    QCOMPARE(inputNames(w, 2).value(1), letters);

    const QString all = dir.filePath(QStringLiteral("names-%1.ini").arg(QTest::currentDataTag()));
    QSignalSpy fetched(w, &CCFrameless::loadMultiSceneInPcFrames);
    w->onSaveMultiSceneToPc(all);
    QVERIFY(waitFor([&] { return !fetched.isEmpty() && fetched.last().at(0).toInt() == 100; }));
    QSignalSpy uploaded(w, &CCFrameless::saveMultiSceneToPcFrames);
    w->onLoadMultiSceneInPc(all);
    QVERIFY(waitFor([&] { return !uploaded.isEmpty() && uploaded.last().at(0).toInt() == 100; }));
    QCOMPARE(QByteArray(run.amp().image(2).name, AppVarLimits::SceneNameSize), sceneField);
    QCOMPARE(savedListNames(w).value(1), sceneLetters);
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowScenes::sceneEditorEditsWhatTheListShows_data()
{
    QTest::addColumn<QString>("language"); // empty: the source texts
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("stored"); // the slot's name as the device holds it
    QTest::addColumn<QStringList>("steps"); // keys or text typed (editText)
    QTest::addColumn<QByteArray>("kept"); // what the device then stores
    const QByteArray latin1("Musique pr\xE9\x66\xE9r\xE9\x65 \xE9t");
    QTest::newRow("Latin-1 name, last letter deleted")
            << QString() << 1 << latin1 << QStringList{"<End>", "<Backspace>"} << latin1.left(18);
    QTest::newRow("device's Preset 3 renamed")
            << QStringLiteral("en") << 2 << QByteArray("Preset 3")
            << QStringList{QString::fromUtf8("Front 3way ÄÖ")}
            << QByteArray("Front 3way \xC3\x84\xC3\x96");
    QTest::newRow("control byte kept, letter added")
            << QString() << 3 << QByteArray("\x01\xE9") << QStringList{"<End>", "x"}
            << QByteArray("\x01\xE9x");
    // Undo and a paste put back what the name held, its control byte too.
    QTest::newRow("control byte deleted, undone")
            << QString() << 2 << QByteArray("\x01\xE9")
            << QStringList{"<Home>", "<Right>", "<Backspace>", "<Undo>"} << QByteArray("\x01\xE9");
    QTest::newRow("name with a control byte cut, pasted back")
            << QString() << 2 << QByteArray("\x01\xE9")
            << QStringList{"<SelectAll>", "<Cut>", "<Paste>"} << QByteArray("\x01\xE9");
    // An edit keeps the form the name is stored in.
    QTest::newRow("UTF-8 with a control byte, Latin-1 letter added")
            << QString() << 2 << QByteArray("\x01\x41\x42")
            << QStringList{"<End>", QString::fromUtf8("é")} << QByteArray("\x01\x41\x42\xC3\xA9");
    const QByteArray short16("Musique pr\xE9\x66\xE9r\xE9\x65");
    QTest::newRow("Latin-1 name of 16 bytes, letters added")
            << QString() << 2 << short16 << QStringList{"<End>", QString::fromUtf8(" é")}
            << short16 + " \xE9";
    // Only the edited letter changes, though the bytes then read as UTF-8.
    QTest::newRow("Latin-1 name, a letter deleted, the rest reads as UTF-8")
            << QString() << 2 << QByteArray("\xCC\x81\xA0\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA")
            << QStringList{"<Home>", "<Right>", "<Right>", "<Backspace>"}
            << QByteArray("\xCC\xA0\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");
    QTest::newRow("Latin-1 name, a letter typed, the name reads as UTF-8")
            << QString() << 4 << QByteArray("Caf\xC3 x")
            << QStringList{"<End>", "<Left>", "<Left>", QString::fromUtf8("©")}
            << QByteArray("Caf\xC3\xA9 x");
    // Latin-1 bytes that would read as UTF-8 with a U+FEFF or a last joiner,
    // which no view shows: the edit is stored in UTF-8, or, where that does
    // not fit, refused.
    QTest::newRow("Latin-1 letters of a U+FEFF, last letter deleted")
            << QString() << 2 << QByteArray("\xEF\xBB\xBF\x41\xFF")
            << QStringList{"<End>", "<Backspace>"} << QByteArray("\xC3\xAF\xC2\xBB\xC2\xBF\x41");
    QTest::newRow("Latin-1 letters of a joiner last, last letter deleted")
            << QString() << 2 << QByteArray("X\xE2\x80\x8D\xFF")
            << QStringList{"<End>", "<Backspace>"} << QByteArray("X\xC3\xA2\xC2\x80\xC2\x8D");
    const QByteArray fullMark = QByteArray("\xEF\xBB\xBF") + "ABCDEFGHIJKLMNO\xFF";
    QTest::newRow("Latin-1 letters of a U+FEFF in a full name, last letter deleted")
            << QString() << 3 << fullMark << QStringList{"<End>", "<Backspace>"} << fullMark;
}

// W47, scenes, save to the device: a double click on a row opens its editor
// with the name the list shows, selected; typing replaces it, and a key
// that moves the cursor keeps it, so that an edit changes only what it
// edits.  The device stores the name so edited, and the row shows it.
void TestWindowScenes::sceneEditorEditsWhatTheListShows()
{
    QFETCH(QString, language);
    QFETCH(int, row);
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, kept);
    QTranslator translator;
    QVERIFY(installLanguage(translator, language));
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    WindowRun run(Model::W47);
    run.seed();
    AppVar slot = run.amp().image(row + 1);
    std::memset(slot.name, 0, sizeof slot.name);
    std::memcpy(slot.name, stored.constData(), size_t(stored.size()));
    run.amp().setImage(row + 1, slot);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());

    const QString listed = savedListNames(w).value(row);
    QString opened;
    const QString shown = saveToSlot(w, row, [&](QLineEdit *editor) {
        opened = editor->text();
        editText(editor, steps);
    });
    QCOMPARE(opened, listed);
    const QByteArray field = kept.leftJustified(AppVarLimits::SceneNameSize, '\0');
    TICK_COMPARE(QByteArray(run.amp().image(row + 1).name, AppVarLimits::SceneNameSize), field);
    QCOMPARE(shown, fieldText(kept.constData(), kept.size()));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

QTEST_MAIN(TestWindowScenes)
#include "tst_windowscenes.moc"
