#include "../frame/modaldriver.h"
#include "appsettings.h"
#include "apptranslator.h"
#include "ccframeless.h"
#include "ccpopupframelesstitlebar.h"
#include "ccusbloading.h"
#include "emulatedupdatemode.h"
#include "emulatorfixture.h"
#include "modelselectionpanel.h"
#include "processstate.h"
#include "protocol.h"
#include "singlecopylock.h"
#include "startup.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Start-up in process: language choice, the single-copy lock, the update-mode
// start and the exit codes of the run.
class TestStartUp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void language_data();
    void language();
    void lockLivesInTheRuntimeDirectory();
    void secondCopyOnlyWarns();
    void identifiedWithOneOpen();
    void updateStartCancelled();
    void updateStartRefusesBadImages_data();
    void updateStartRefusesBadImages();
    void updateStartAsksAgainAfterAnIncompleteUpdate();
    void selectionClosedEndsWithMinus2();
    void restartReleasesTheLockFirst();

private:
    QTemporaryDir dir;
};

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
    return path;
}

void TestStartUp::init()
{
    AppSettings::store().clear();
}

// A run leaves its translator installed; the next test starts untranslated.
void TestStartUp::cleanup()
{
    if (appTranslator) {
        QCoreApplication::removeTranslator(appTranslator);
        delete appTranslator;
        appTranslator = nullptr;
    }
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
    QTest::newRow("8") << "8" << int(de) << "de_DE"
                       << "0";
    QTest::newRow("abc") << "abc" << int(de) << "de_DE"
                         << "0";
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
    QTest::newRow("auto Portuguese") << "0" << int(QLocale::Portuguese) << "en_US"
                                     << "0";
}

void TestStartUp::language()
{
    QFETCH(QString, stored);
    QFETCH(int, systemLanguage);
    QFETCH(QString, file);
    QFETCH(QString, storedAfter);
    if (!stored.isNull())
        AppSettings::store().setValue(QStringLiteral("Language"), stored);
    QCOMPARE(readLanguageSetting(), stored.isNull() ? QStringLiteral("EN") : stored);
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Language(systemLanguage)));
    installTranslation(*qApp);
    QLocale::setDefault(previous);

    QVERIFY(appTranslator);
    QCOMPARE(appTranslator->language(), file);
    QCOMPARE(readLanguageSetting(), storedAfter);
}

void TestStartUp::lockLivesInTheRuntimeDirectory()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QVERIFY(!runtime.isEmpty());
    QCOMPARE(SingleCopyLock::lockFilePath(), QDir(runtime).filePath("korvex_qzn2.lock"));
}

void TestStartUp::secondCopyOnlyWarns()
{
    EmulatorFixture emu(Model::F5);
    SingleCopyLock first;
    QVERIFY(first.tryLock());
    QString title;
    QString text;
    whenModal<QMessageBox>([&title, &text](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(runKorvex(*qApp, QString()), 0);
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
    QCOMPARE(emu.requests(Cmd::DeviceModel).size(), 1);
    QCOMPARE(emu->openHandleCount(), 0);
    QVERIFY2(emu->violations().isEmpty(), emu.violationText());
}

void TestStartUp::updateStartCancelled()
{
    EmulatorFixture emu(Model::F5);
    emu->setBootInUpdateMode(true);
    AppSettings::store().setValue(QStringLiteral("fireWarePath"), dir.path());
    QString startDir;
    answerFileDialog(QString(), &startDir);
    QVERIFY(!runUpdateModeStart(0));
    QCOMPARE(QDir(startDir), QDir(dir.path()));
    QCOMPARE(AppSettings::store().value(QStringLiteral("fireWarePath")).toString(), dir.path());
    QVERIFY(emu->received().isEmpty());
    QCOMPARE(emu->openHandleCount(), 0); // the probe let its handle go
}

void TestStartUp::updateStartRefusesBadImages_data()
{
    QTest::addColumn<QByteArray>("refused");
    QByteArray wrongSum = image(200);
    wrongSum[199] = char(wrongSum[199] + 1);
    QTest::newRow("wrong checksum") << wrongSum;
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
        whenModal<QMessageBox>([goodPath, &refusal](QMessageBox *box) {
            refusal = box->text();
            answerFileDialog(goodPath);
            // The good file's transfer ends with the word that it is in.
            answerMessageBox(QMessageBox::Ok);
            box->button(QMessageBox::Ok)->click();
        });
        fd->selectFile(bad);
        QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
    });
    QVERIFY(runUpdateModeStart(0));
    QCOMPARE(refusal, QStringLiteral("错误校验和,升级失败"));
    QCOMPARE(AppSettings::store().value(QStringLiteral("fireWarePath")).toString(), sub.path());
    const EmulatedUpdateMode device = emu->updateMode();
    QCOMPARE(device.completedUpdates(), 1);
    QCOMPARE(device.receivedImage().left(299), good.left(299));
    QVERIFY(!emu->inUpdateMode());
}

// Cancelled part-way: the user is told, and the file is asked for again.
void TestStartUp::updateStartAsksAgainAfterAnIncompleteUpdate()
{
    EmulatorFixture emu(Model::F5);
    emu->setBootInUpdateMode(true);
    const QString goodPath = writeFile(dir.filePath("again.img"), image(56 * 200));
    QString notice;
    int dialogs = 0;
    whenModal<QFileDialog>([&](QFileDialog *fd) {
        ++dialogs;
        whenModal<CCUsbLoading>([&](CCUsbLoading *box) {
            whenModal<QMessageBox>([&](QMessageBox *message) {
                notice = message->text();
                whenModal<QFileDialog>([&](QFileDialog *second) {
                    ++dialogs;
                    second->reject();
                });
                message->button(QMessageBox::Ok)->click();
            });
            box->reject();
        });
        fd->selectFile(goodPath);
        QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
    });
    QVERIFY(!runUpdateModeStart(0));
    QCOMPARE(dialogs, 2);
    QVERIFY(notice.contains(QStringLiteral("固件升级未完成")));
    QVERIFY(emu->inUpdateMode());
}

void TestStartUp::selectionClosedEndsWithMinus2()
{
    EmulatorFixture emu(Model::F5);
    emu->unplug();
    whenModal<ModelSelectionPanel>(
            [](ModelSelectionPanel *panel) { emit panel->titleBar()->closeSignal(); });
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
        QTimer::singleShot(0, qApp, []() { QCoreApplication::exit(StartUp::ExitRestart); });
    });
    QCOMPARE(runKorvex(*qApp, binary), StartUp::ExitRestart);

    // The new copy got the lock; it is ours to end.
    QString app;
    const qint64 pid = lockHolder(SingleCopyLock::lockFilePath(), &app);
    QVERIFY(pid > 0);
    QCOMPARE(app, QStringLiteral("korvex"));
    QVERIFY(endProcess(pid));
    // Where nothing reaps the ended copy at once, its lock only goes stale
    // after a while; the test does not wait for that.
    QFile::remove(SingleCopyLock::lockFilePath());
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
