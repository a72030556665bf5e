/*
 * Calls the start-up functions directly in the test process, with an emulated amplifier in place
 * of the device. Since many of these calls block in a modal dialog, a test first registers a
 * whenModal handler, which reads and answers the dialog while the call is still waiting; handlers
 * are nested where one answer brings up the next dialog. The tests share the application object,
 * the settings store, the installed translators and the lock file, so init and cleanup bring
 * settings, locale and language back to a known state around each run.
 */
#include "../frame/modaldriver.h"
#include "appsettings.h"
#include "apptranslator.h"
#include "ccdeletescene.h"
#include "ccframeless.h"
#include "ccg9config.h"
#include "ccnoticebox.h"
#include "ccpopscene.h"
#include "ccpopupframelesstitlebar.h"
#include "ccusbloading.h"
#include "deviceworker.h"
#include "emulatedupdatemode.h"
#include "emulatorfixture.h"
#include "modelselectionpanel.h"
#include "popupstyle.h"
#include "processstate.h"
#include "protocol.h"
#include "singlecopylock.h"
#include "startup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

// Start-up in process: language choice, the single-copy lock, the update-mode
// start and the exit codes of the run.
class TestStartUp : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each test function, and around each row of a
    // data-driven one. A slot ending in _data supplies the rows for the test of the same name.
    void init();
    void cleanup();
    void language_data();
    void language();
    void toolkitTextsFollowTheSwitch_data();
    void toolkitTextsFollowTheSwitch();
    void fileListFollowsTheLanguage_data();
    void fileListFollowsTheLanguage();
    void lockLivesInTheRuntimeDirectory();
    void secondCopyOnlyWarns();
    void identifiedWithOneOpen();
    void updateStartCancelled_data();
    void updateStartCancelled();
    void updateStartRefusesBadImages_data();
    void updateStartRefusesBadImages();
    void updateStartAsksAgainAfterAnIncompleteUpdate();
    void selectionClosedEndsWithMinus2();
    void restartReleasesTheLockFirst();

private:
    // One folder for the whole suite, removed with the test object. Files stay in it from test to
    // test, so a test that writes here needs its own file name or subfolder.
    QTemporaryDir dir;
};

// A firmware file of size bytes: size - 1 data bytes, where byte i is i * 13 cut to 8 bits, then
// the 8-bit sum of them. image(4) gives 0, 13, 26 and the sum 39. image(1) has no data and
// consists of the sum 0 alone.
static QByteArray image(int size)
{
    QByteArray bytes;
    quint8 sum = 0;
    for (int i = 0; i < size - 1; ++i) {
        bytes.append(char(i * 13));
        sum = quint8(sum + quint8(i * 13));
    }
    return bytes.append(char(sum));
}

// False once the process has ended (gone, or a zombie not yet reaped).
static QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    // The path is returned whether or not the file could be opened. The destructor of f closes the
    // file, so its bytes are written out by the time the caller uses the path.
    return path;
}

void TestStartUp::init()
{
    // An absent Language key is a case of its own: the first-start rows of language() depend on
    // nothing being stored.
    AppSettings::store().clear();
}

// A run leaves its translators installed; the next test starts untranslated,
// on the real system's locale.
void TestStartUp::cleanup()
{
    setSystemLocale(QLocale::system());
    // secondCopyOnlyWarns expects appTranslator to be null, so a language left over from an
    // earlier test would make it fail.
    removeLanguage();
}

// What the toolkit's own texts read in a language: the standard "Cancel"
// button, and the file dialog's folder and file name captions.
struct ToolkitTexts
{
    // The texts are UTF-8, and the tests convert them with fromUtf8. The ampersand in fileName
    // marks the shortcut letter; a label's text() includes it, so it is part of the comparison.
    const char *cancel;
    const char *lookIn;
    const char *fileName;
};

// Looks the texts up by the name that appTranslator->language() reports, such as "de_DE". An
// unknown name gives null pointers, which become empty strings and so match no real caption.
static ToolkitTexts toolkitTexts(const QString &language)
{
    static const QHash<QString, ToolkitTexts> texts{
            {"zh_CN", {"取消", "查找范围：", "文件名称(&N)："}},
            {"en_US", {"Cancel", "Look in:", "File &name:"}},
            {"de_DE", {"Abbrechen", "Suchen in:", "Datei&name:"}},
            {"fr_FR", {"Annuler", "Voir dans :", "&Nom de fichier :"}},
            {"it_IT", {"Annulla", "Cerca in:", "&Nome del file:"}},
            {"es_ES", {"Cancelar", "Ver en:", "&Nombre de fichero:"}},
            {"ko_KR", {"취소", "다음에서 찾기:", "파일 이름(&N):"}},
    };
    return texts.value(language);
}

// The "Cancel" of the delete confirmation, a toolkit message box.
static QString deleteConfirmationCancel()
{
    // onBtnOk returns only after the confirmation is answered, so the handler is registered before
    // it. The text is read before the click, which closes the box. If no box appears, the result
    // stays empty and the caller's comparison fails.
    CCDeleteScene scenes;
    scenes.onBtnAll();
    QString cancel;
    whenModal<QMessageBox>([&cancel](QMessageBox *box) {
        cancel = box->button(QMessageBox::Cancel)->text();
        box->button(QMessageBox::Cancel)->click();
    });
    scenes.onBtnOk();
    return cancel;
}

// Finds a label by its object name in the toolkit's own file dialog; a native dialog of the
// platform would have no such child. A missing label gives a text like "(no lookInLabel)", so the
// failed comparison names it instead of the test crashing.
static QString childText(QWidget *dialog, const char *name)
{
    auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

void TestStartUp::language_data()
{
    QTest::addColumn<QString>("stored"); // empty: key absent
    QTest::addColumn<int>("systemLanguage");
    QTest::addColumn<QString>("file"); // language of the loaded translation
    QTest::addColumn<QString>("storedAfter");
    const QLocale::Language de = QLocale::German;
    // No setting yet is automatic, like every value that names no language.
    QTest::newRow("first start") << QString() << int(de) << "de_DE"
                                 << "0";
    QTest::newRow("first start, Korean system") << QString() << int(QLocale::Korean) << "ko_KR"
                                                << "0";
    QTest::newRow("1 Chinese") << "1" << int(de) << "zh_CN"
                               << "1";
    QTest::newRow("2 English") << "2" << int(de) << "en_US"
                               << "2";
    // The system is French here, not German as in the neighbouring rows: on a German system a
    // wrong fall back to automatic would also load de_DE and go unnoticed.
    QTest::newRow("3 German") << "3" << int(QLocale::French) << "de_DE"
                              << "3";
    QTest::newRow("4 French") << "4" << int(de) << "fr_FR"
                              << "4";
    QTest::newRow("5 Italian") << "5" << int(de) << "it_IT"
                               << "5";
    QTest::newRow("6 Spanish") << "6" << int(de) << "es_ES"
                               << "6";
    QTest::newRow("7 Korean") << "7" << int(de) << "ko_KR"
                              << "7";
    // The settings list runs from 0 to 7, so 8 is the first number past its end. It is treated as
    // automatic, loads the system's German and is stored back as "0".
    QTest::newRow("8") << "8" << int(de) << "de_DE"
                       << "0";
    QTest::newRow("abc") << "abc" << int(de) << "de_DE"
                         << "0";
    // "EN" is also what readLanguageSetting returns for an absent key. Stored as a real value it
    // does not mean English: the German system decides.
    QTest::newRow("EN") << "EN" << int(de) << "de_DE"
                        << "0";
    QTest::newRow("auto Chinese") << "0" << int(QLocale::Chinese) << "zh_CN"
                                  << "0";
    QTest::newRow("auto English") << "0" << int(QLocale::English) << "en_US"
                                  << "0";
    QTest::newRow("auto French") << "0" << int(QLocale::French) << "fr_FR"
                                 << "0";
    QTest::newRow("auto German") << "0" << int(QLocale::German) << "de_DE"
                                 << "0";
    QTest::newRow("auto Italian") << "0" << int(QLocale::Italian) << "it_IT"
                                  << "0";
    QTest::newRow("auto Spanish") << "0" << int(QLocale::Spanish) << "es_ES"
                                  << "0";
    QTest::newRow("auto Korean") << "0" << int(QLocale::Korean) << "ko_KR"
                                 << "0";
    // The system's language has no translation here, so automatic falls back to English while the
    // setting stays "0".
    QTest::newRow("auto Portuguese") << "0" << int(QLocale::Portuguese) << "en_US"
                                     << "0";
}

void TestStartUp::language()
{
    QFETCH(QString, stored);
    QFETCH(int, systemLanguage);
    QFETCH(QString, file);
    QFETCH(QString, storedAfter);
    // A null string means that the key stays absent.
    if (!stored.isNull())
        AppSettings::store().setValue(QStringLiteral("Language"), stored);
    QCOMPARE(readLanguageSetting(), stored.isNull() ? QStringLiteral("EN") : stored);
    // The locale has to be in place before installTranslation, because the automatic rows take
    // their language from it.
    setSystemLocale(QLocale(QLocale::Language(systemLanguage)));
    installTranslation(*qApp);

    QVERIFY(appTranslator);
    QCOMPARE(appTranslator->language(), file);
    // Installing also tidies the setting: "abc" has become "0" by now, while "3" is still "3".
    QCOMPARE(readLanguageSetting(), storedAfter);
    // The toolkit's own texts come in the same language.
    QVERIFY(qtTranslator);
    QCOMPARE(deleteConfirmationCancel(), QString::fromUtf8(toolkitTexts(file).cancel));
}

void TestStartUp::toolkitTextsFollowTheSwitch_data()
{
    QTest::addColumn<QString>("stored");
    // The list index is the same number that the setting stores: 0 is automatic, 3 German, 4
    // French. Each row picks an item other than its stored number, because setCurrentIndex signals
    // nothing when the index does not change.
    QTest::addColumn<int>("item"); // chosen in the settings dialog's list
    QTest::addColumn<QString>("language");
    QTest::newRow("French to German") << "4" << 3 << "de_DE";
    QTest::newRow("German to French") << "3" << 4 << "fr_FR";
    QTest::newRow("English to Chinese") << "2" << 1 << "zh_CN";
    QTest::newRow("Chinese to Spanish") << "1" << 6 << "es_ES";
    QTest::newRow("Spanish to Korean") << "6" << 7 << "ko_KR";
    QTest::newRow("Korean to Italian") << "7" << 5 << "it_IT";
    QTest::newRow("Italian to English") << "5" << 2 << "en_US";
    QTest::newRow("French to automatic, Korean system") << "4" << 0 << "ko_KR";
}

// A live language switch replaces the toolkit's texts too: the file dialog
// and the standard buttons opened after it speak the new language.
void TestStartUp::toolkitTextsFollowTheSwitch()
{
    QFETCH(QString, stored);
    QFETCH(int, item);
    QFETCH(QString, language);
    AppSettings::store().setValue(QStringLiteral("Language"), stored);
    installTranslation(*qApp);
    // Only the automatic item needs the Korean system. It is set after the first installation,
    // which uses a stored language, and before the switch, which may ask for the system's.
    setSystemLocale(QLocale(QLocale::Korean));
    {
        // The dialog is never shown: changing the index is enough to switch the language. It is
        // destroyed at the end of the block, so the checks below see what remains in force without
        // it.
        CCG9Config settings(nullptr, false);
        settings.findChild<QComboBox *>(QStringLiteral("langCombo"))->setCurrentIndex(item);
    }
    QCOMPARE(appTranslator->language(), language);

    const ToolkitTexts expected = toolkitTexts(language);
    QCOMPARE(deleteConfirmationCancel(), QString::fromUtf8(expected.cancel));
    QString lookIn, fileName, cancel;
    // getSaveFileName builds its dialog internally and blocks, so the handler is the only place
    // where the captions can be read. They are copied out before reject, which ends the call
    // without a file name.
    whenModal<QFileDialog>([&](QFileDialog *fd) {
        lookIn = childText(fd, "lookInLabel");
        fileName = childText(fd, "fileNameLabel");
        cancel = fd->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text();
        fd->reject();
    });
    QFileDialog::getSaveFileName(nullptr, QString(), dir.path(), QStringLiteral("*.scene"));
    QCOMPARE(lookIn, QString::fromUtf8(expected.lookIn));
    QCOMPARE(fileName, QString::fromUtf8(expected.fileName));
    QCOMPARE(cancel, QString::fromUtf8(expected.cancel));
}

void TestStartUp::fileListFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("stored"); // the language the program starts in
    QTest::addColumn<int>("item"); // then chosen in the settings dialog; -1: none
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("date"); // 16 December 2024, 14:05, as the file list shows it
    // 5000 / 1024 is 4.8828, shown with two decimals. German, French and Spanish use a decimal
    // comma, and French calls the unit Kio.
    QTest::addColumn<QString>("size"); // 5000 bytes
    // No row that uses the Italian system expects Italian output, so a list formatted by the
    // system's locale instead of the chosen language is noticed.
    const int it = QLocale::Italian;
    QTest::newRow("start Chinese") << "1" << -1 << it << "2024/12/16 下午2:05"
                                   << "4.88 KiB";
    QTest::newRow("start English") << "2" << -1 << it << "12/16/24 2:05 PM"
                                   << "4.88 KiB";
    QTest::newRow("start German") << "3" << -1 << it << "16.12.24 14:05"
                                  << "4,88 KiB";
    QTest::newRow("start French") << "4" << -1 << it << "16/12/2024 14:05"
                                  << "4,88 Kio";
    QTest::newRow("start Korean") << "7" << -1 << it << "24. 12. 16. 오후 2:05"
                                  << "4.88 KiB";
    QTest::newRow("start automatic, Spanish system")
            << "0" << -1 << int(QLocale::Spanish) << "16/12/24 14:05"
            << "4,88 KiB";
    QTest::newRow("German to English") << "3" << 2 << it << "12/16/24 2:05 PM"
                                       << "4.88 KiB";
    QTest::newRow("English to French") << "2" << 4 << it << "16/12/2024 14:05"
                                       << "4,88 Kio";
    QTest::newRow("French to automatic, German system")
            << "4" << 0 << int(QLocale::German) << "16.12.24 14:05"
            << "4,88 KiB";
}

// The scene dialog's file list gives dates and sizes in the chosen language,
// from the start and after a live switch.
void TestStartUp::fileListFollowsTheLanguage()
{
    QFETCH(QString, stored);
    QFETCH(int, item);
    QFETCH(int, system);
    QFETCH(QString, date);
    QFETCH(QString, size);
    // Each row gets its own folder, named after its tag: "start Chinese" becomes start_Chinese.
    const QString folder = dir.filePath(QString(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + "/scenes.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(5000, 'x')), qint64(5000));
    // The bytes must reach the file before its time is set; a buffered write arriving later would
    // replace the modification time with the current one.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(QDateTime(QDate(2024, 12, 16), QTime(14, 5)),
                             QFileDevice::FileModificationTime));
    file.close();
    AppSettings::store().setValue(QStringLiteral("Language"), stored);
    // The scene dialog's file dialog opens in this stored folder, which is how the prepared
    // scenes.ini comes to be listed.
    AppSettings::store().setValue(QStringLiteral("MultiLoadPath"), folder);
    setSystemLocale(QLocale(QLocale::Language(system)));
    installTranslation(*qApp);
    if (item >= 0) {
        CCG9Config settings(nullptr, false);
        settings.findChild<QComboBox *>(QStringLiteral("langCombo"))->setCurrentIndex(item);
    }

    QString shownDate;
    QString shownSize;
    CCPopScene scenes;
    // The outer handler runs inside scenes.exec(). The click on the load button blocks in the file
    // dialog, so the inner handler is registered first; once that dialog is rejected the click
    // returns, and d->reject() ends exec().
    whenModal<CCPopScene>([&](CCPopScene *d) {
        whenModal<QFileDialog>([&](QFileDialog *fd) {
            auto *view = fd->findChild<QTreeView *>(QStringLiteral("treeView"));
            // Searches the model afresh on each call instead of keeping an index, since the rows
            // can change while the folder is still being read.
            const auto row = [view]() -> QModelIndex {
                const QAbstractItemModel *m = view->model();
                for (int r = 0; r < m->rowCount(view->rootIndex()); ++r) {
                    const QModelIndex name = m->index(r, 0, view->rootIndex());
                    if (name.data().toString() == QLatin1String("scenes.ini"))
                        return name;
                }
                return QModelIndex();
            };
            // The folder is read on the toolkit's own thread.
            if (QTest::qWaitFor([&row] { return row().isValid(); })) {
                // In the toolkit's file model column 1 is the size and column 3 the modification
                // date. If the file never shows up, both strings stay empty and the comparisons at
                // the end fail.
                shownSize = row().siblingAtColumn(1).data().toString();
                shownDate = row().siblingAtColumn(3).data().toString();
            }
            // Rejected whether or not the file was found, otherwise the blocked click would never
            // return.
            fd->reject();
        });
        d->findChild<QPushButton *>(QStringLiteral("loadAllFileButton"))->click();
        d->reject();
    });
    scenes.exec();
    QCOMPARE(shownDate, date);
    QCOMPARE(shownSize, size);
}

void TestStartUp::lockLivesInTheRuntimeDirectory()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QVERIFY(!runtime.isEmpty());
    // Copies of the program notice each other only by using the same path, so the file name is
    // checked literally.
    QCOMPARE(SingleCopyLock::lockFilePath(), QDir(runtime).filePath("korvex_qzn2.lock"));
}

void TestStartUp::secondCopyOnlyWarns()
{
    EmulatorFixture emu(Model::F5);
    SingleCopyLock first;
    // The lock is held until the test returns, so runKorvex meets it as a second copy would,
    // although both are in one process.
    QVERIFY(first.tryLock());
    QString title;
    QString text;
    whenModal<QMessageBox>([&title, &text](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(runKorvex(*qApp, QString()), 0);
    // Compared letter for letter. The process test finds the box by the same title, so a change
    // has to be made in both places.
    QCOMPARE(title, QStringLiteral("Warnning"));
    QCOMPARE(text, QStringLiteral("The software is running!"));
    // Nothing else was created: no translation, no device access, no panel.
    QVERIFY(!appTranslator);
    QVERIFY(emu->received().isEmpty());
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<ModelSelectionPanel *>(w));
}

// The normal start as main runs it, with the panel's own timer: the device is
// opened once and the answer to the first identification request decides.
void TestStartUp::identifiedWithOneOpen()
{
    EmulatorFixture emu(Model::W47);
    QString windowName;
    // runKorvex blocks in the event loop, so a timer inside that loop looks for the model window
    // every 10 ms. When one is visible it notes the name and ends the loop; the 0 that runKorvex
    // returns is the one passed to exit here.
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&watch, &windowName] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<CCFrameless *>(w) && w->isVisible()) {
                windowName = w->objectName();
                watch.stop();
                QCoreApplication::exit(0);
            }
        }
    });
    watch.start();
    QCOMPARE(runKorvex(*qApp, QString()), 0);
    QCOMPARE(windowName, QStringLiteral("W47Window"));
    // The panel opened the device once; the window opens its own handle on
    // its first tick, which may have come before the loop ended.
    QVERIFY(emu->openCount() == 1 || emu->openCount() == 2);
    // A single identification request shows that the first answer was enough and that the panel
    // did not ask again.
    QCOMPARE(emu.requests(Cmd::DeviceModel).size(), 1);
    QCOMPARE(emu->openHandleCount(), 0);
    QVERIFY2(emu->violations().isEmpty(), emu.violationText());
}

void TestStartUp::updateStartCancelled_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("told"); // a part of the notice
    // The title and the notice come from the program's translation, lookIn from the toolkit's, so
    // a row passes only when both are in the chosen language.
    QTest::addColumn<QString>("lookIn");
    QTest::newRow("cn") << "1"
                        << "打开升级文件"
                        << "功放仍处于升级模式"
                        << "查找范围：";
    QTest::newRow("en") << "2"
                        << "Open update file"
                        << "The amplifier stays in update mode"
                        << "Look in:";
    QTest::newRow("de") << "3"
                        << "Update-Datei öffnen"
                        << "Der Verstärker bleibt im Update-Modus"
                        << "Suchen in:";
    QTest::newRow("fr") << "4"
                        << "Ouvrir le fichier de mise à jour"
                        << "L'amplificateur reste en mode mise à jour"
                        << "Voir dans :";
    QTest::newRow("it") << "5"
                        << "Apri file di aggiornamento"
                        << "L'amplificatore resta in modalità aggiornamento"
                        << "Cerca in:";
    QTest::newRow("sp") << "6"
                        << "Abrir archivo de actualización"
                        << "El amplificador sigue en modo de actualización"
                        << "Ver en:";
    QTest::newRow("kr") << "7"
                        << "업데이트 파일 열기"
                        << "앰프는 업데이트 모드에 그대로 있습니다"
                        << "다음에서 찾기:";
}

// The dialog speaks the chosen language, and cancelling it tells the user,
// in the tool's own notice, that the amplifier stays in update mode.
void TestStartUp::updateStartCancelled()
{
    QFETCH(QString, stored);
    QFETCH(QString, title);
    QFETCH(QString, told);
    QFETCH(QString, lookIn);
    AppSettings::store().setValue(QStringLiteral("Language"), stored);
    installTranslation(*qApp);
    EmulatorFixture emu(Model::F5);
    emu->setBootInUpdateMode(true);
    AppSettings::store().setValue(QStringLiteral("fireWarePath"), dir.path());
    QString startDir, shownTitle, shownLookIn, notice;
    // Faults are collected and checked after the run. A failing QVERIFY inside a handler would
    // return from the handler alone, leave the dialog open and keep the run blocked.
    QStringList fitFaults;
    whenModal<QFileDialog>([&](QFileDialog *fd) {
        startDir = fd->directory().absolutePath();
        shownTitle = fd->windowTitle();
        shownLookIn = childText(fd, "lookInLabel");
        // Registered before fd->reject(), because the notice comes up as a result of that cancel.
        whenModal<CCNoticeBox>([&](CCNoticeBox *box) {
            notice = box->textLabel()->text();
            if (PopupStyle::textShortfall(box->textLabel()) > 0)
                fitFaults << "text cut";
            if (!box->rect().contains(box->textLabel()->geometry()))
                fitFaults << "text outside the box";
            // bottom() is the last pixel row inside the label. With the button at y 100, a label
            // ending at row 99 just fits and one ending at 100 overlaps.
            if (box->textLabel()->geometry().bottom() >= box->okButton()->y())
                fitFaults << "text over the button";
            box->okButton()->click();
        });
        fd->reject();
    });
    QVERIFY(!runUpdateModeStart(0));
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownLookIn, lookIn);
    QVERIFY2(notice.contains(told), qPrintable(notice));
    QVERIFY2(fitFaults.isEmpty(), qPrintable(fitFaults.join(", ")));
    QCOMPARE(QDir(startDir), QDir(dir.path()));
    QCOMPARE(AppSettings::store().value(QStringLiteral("fireWarePath")).toString(), dir.path());
    // Cancelling must not send the device anything: it is still in update mode, as the notice
    // tells the user.
    QVERIFY(emu->received().isEmpty());
    QCOMPARE(emu->openHandleCount(), 0); // the probe let its handle go
    QVERIFY(emu->inUpdateMode());
}

void TestStartUp::updateStartRefusesBadImages_data()
{
    QTest::addColumn<QByteArray>("refused");
    QByteArray wrongSum = image(200);
    // Byte 199 is the last of the 200 and holds the sum. Only the sum is changed, so the data
    // bytes are still good.
    wrongSum[199] = char(wrongSum[199] + 1);
    QTest::newRow("wrong checksum") << wrongSum;
    // A single zero is the correct sum of no data, the same as image(1). It has to be refused for
    // its missing data, not for a wrong sum.
    QTest::newRow("one byte") << QByteArray(1, '\0');
    QTest::newRow("empty") << QByteArray();
}

// A refused file gives the refusal and the file dialog again; only the good
// file reaches the device.
void TestStartUp::updateStartRefusesBadImages()
{
    QFETCH(QByteArray, refused);
    EmulatorFixture emu(Model::W47);
    emu->setBootInUpdateMode(true);
    QTemporaryDir sub(dir.filePath("fw-XXXXXX"));
    const QString bad = writeFile(sub.filePath("bad.img"), refused);
    const QByteArray good = image(300);
    const QString goodPath = writeFile(sub.filePath("good.img"), good);
    QString refusal;
    whenModal<QFileDialog>([bad, goodPath, &refusal](QFileDialog *fd) {
        // Clicking OK on the refusal brings up the file dialog again, so the answers to that
        // dialog and to the closing message are prepared before the click.
        whenModal<QMessageBox>([goodPath, &refusal](QMessageBox *box) {
            refusal = box->text();
            answerFileDialog(goodPath);
            // The good file's transfer ends with the word that it is in.
            answerMessageBox(QMessageBox::Ok);
            box->button(QMessageBox::Ok)->click();
        });
        fd->selectFile(bad);
        // accept is protected in QFileDialog, so it is called through the meta-object; the direct
        // connection runs it at once.
        QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
    });
    QVERIFY(runUpdateModeStart(0));
    // The panel's worker writes the final frame after the panel let it go,
    // as the program's exit wait lets it.
    QVERIFY(WorkerHost::finish());
    // This test installs no translation, so the box shows the program's Chinese source text.
    QCOMPARE(refusal, QStringLiteral("错误校验和,升级失败"));
    QCOMPARE(AppSettings::store().value(QStringLiteral("fireWarePath")).toString(), sub.path());
    const EmulatedUpdateMode device = emu->updateMode();
    QCOMPARE(device.completedUpdates(), 1);
    // The 300 bytes of the good file are 299 of data and the sum; only the data are compared.
    QCOMPARE(device.receivedImage().left(299), good.left(299));
    QVERIFY(!emu->inUpdateMode());
}

// Cancelled part-way: the user is told, and the file is asked for again.
void TestStartUp::updateStartAsksAgainAfterAnIncompleteUpdate()
{
    EmulatorFixture emu(Model::F5);
    emu->setBootInUpdateMode(true);
    // 56 * 200 is 11200 bytes, about 200 blocks of 56, so that the transfer is still running when
    // the progress box is cancelled.
    const QString goodPath = writeFile(dir.filePath("again.img"), image(56 * 200));
    QString notice;
    int dialogs = 0;
    // The handlers nest in the order of the dialogs: file dialog, progress box, message, second
    // file dialog, notice. Each one registers the next before the action that brings it up.
    whenModal<QFileDialog>([&](QFileDialog *fd) {
        ++dialogs;
        whenModal<CCUsbLoading>([&](CCUsbLoading *box) {
            whenModal<QMessageBox>([&](QMessageBox *message) {
                notice = message->text();
                whenModal<QFileDialog>([&](QFileDialog *second) {
                    ++dialogs;
                    whenModal<CCNoticeBox>([](CCNoticeBox *kept) { kept->okButton()->click(); });
                    second->reject();
                });
                message->button(QMessageBox::Ok)->click();
            });
            box->reject();
        });
        fd->selectFile(goodPath);
        QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
    });
    // The result is false because the second file dialog is cancelled, which ends the start just
    // as cancelling the first would.
    QVERIFY(!runUpdateModeStart(0));
    QCOMPARE(dialogs, 2);
    QVERIFY(notice.contains(QStringLiteral("固件升级未完成")));
    QVERIFY(emu->inUpdateMode());
}

void TestStartUp::selectionClosedEndsWithMinus2()
{
    EmulatorFixture emu(Model::F5);
    // With no device to identify, the panel stays open and waits for the user.
    emu->unplug();
    whenModal<ModelSelectionPanel>(
            [](ModelSelectionPanel *panel) { emit panel->titleBar()->closeSignal(); });
    // The path is the program to start on a restart. Closing the panel asks for none, so a path
    // where no program exists is enough.
    QCOMPARE(runKorvex(*qApp, QStringLiteral("/nonexistent/korvex")), StartUp::ExitSelectionClosed);
    // The lock is free again once the run is over.
    SingleCopyLock next;
    QVERIFY(next.tryLock(0));
}

void TestStartUp::restartReleasesTheLockFirst()
{
    const QString binary = qEnvironmentVariable("KORVEX_TEST_BINARY_DIR") + "/src/app/korvex";
    if (!QFileInfo(binary).isExecutable())
        QSKIP("the korvex program is not built");
    EmulatorFixture emu(Model::F5);
    // A model window asking for a restart ends the loop with -1.
    whenModal<ModelSelectionPanel>([](ModelSelectionPanel *) {
        // The exit is queued, not called from the handler, so it reaches the event loop after the
        // handler has returned.
        QTimer::singleShot(0, qApp, []() { QCoreApplication::exit(StartUp::ExitRestart); });
    });
    QCOMPARE(runKorvex(*qApp, binary), StartUp::ExitRestart);

    // The new copy got the lock; it is ours to end.
    QString app;
    // The holder is read from the lock file. The new copy can appear there only if this run gave
    // up the lock before starting it; otherwise the copy would have found the lock taken and only
    // warned.
    const qint64 pid = lockHolder(SingleCopyLock::lockFilePath(), &app);
    QVERIFY(pid > 0);
    QCOMPARE(app, QStringLiteral("korvex"));
    // The copy is a separate process that would outlive the test and keep the lock.
    QVERIFY(endProcess(pid));
    // Where nothing reaps the ended copy at once, its lock only goes stale
    // after a while; the test does not wait for that.
    QFile::remove(SingleCopyLock::lockFilePath());
}

// Creates the one QApplication that the tests pass to runKorvex and installTranslation as qApp. It
// lives through the whole suite, which is why translators have to be removed between tests.
QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
