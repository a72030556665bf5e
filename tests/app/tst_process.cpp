#include "appsettings.h"
#include "emulatedamplifier.h"
#include "emulatorcodec.h"
#include "processstate.h"
#include "protocol.h"
#include "singlecopylock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The built program as a process, on a virtual X display that the test drives
// with xdotool as a user would: exit codes, the single copy, the start in
// firmware-update mode and the windows on a small screen.
class TestProcess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void cancelledUpdateFileEndsWith1();
    void selectionClosedEndsWithMinus2();
    void secondCopyWarnsAndEnds0();
    void windowsFitASmallScreen_data();
    void windowsFitASmallScreen();
    void updateStartThenSelection();
    void completedUpdateIsNotAskedForAgain();
    void windowUpdateRestartsWithMinus1();
    void killedToolLosesNoChange();
    void closeDuringLinkUpEndsTheTool_data();
    void closeDuringLinkUpEndsTheTool();

private:
    // The settings dialog, opened from the model window's title bar once the
    // window's link-up read is over.
    QString linkedSettings(QProcess *process);
    QProcess *start(const QString &emulator, const QString &state = QString());
    // A visible window of the process with this title, or (empty title) this size.
    QString waitWindow(QProcess *process, const QString &name, QSize size = QSize(),
                       int timeoutMs = 20000);
    QSize windowSize(const QString &id);
    // Position and size on the screen, in the display's pixels.
    QRect windowGeometry(const QString &id);
    bool clickClose(const QString &panel);
    // Waits for the notice that the update is in and answers it.
    bool answerUpdateComplete(QProcess *process);
    bool click(const QString &window, int x, int y);
    bool xdotool(const QStringList &args, QString *out = nullptr);

    QString binary;
    QString display;
    QProcess xserver;
    // A laptop's screen, for the rows that need one.
    QString smallDisplay;
    QProcess smallServer;
    QTemporaryDir dir;
    QList<QProcess *> running;
};

// The GL drivers a running process has mapped: Mesa's DRI drivers, the
// vendor libraries of the GL dispatcher and the toolkit's GL integration.
static QStringList glDrivers(const QProcess *process)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process->processId()));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(maps unreadable)")};
    QStringList drivers;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if ((path.contains("/dri/") || path.contains("/libGLX_") || path.contains("libgallium")
             || path.contains("/xcbglintegrations/"))
            && !drivers.contains(path))
            drivers << path;
    }
    return drivers;
}

// The exit code as the program returned it (negative codes included); 1000
// when it did not end by itself in time.
static int finish(QProcess *process, int timeoutMs = 20000)
{
    if (!process->waitForFinished(timeoutMs) || process->exitStatus() != QProcess::NormalExit)
        return 1000;
    return qint8(quint8(process->exitCode()));
}

// The update mode the emulator keeps beside its state, "1" or "0".
static QByteArray readMode(const QString &state)
{
    QFile mode(state + ".update");
    return mode.open(QIODevice::ReadOnly) ? mode.readLine().trimmed() : QByteArray();
}

// A firmware image of `bytes` bytes (byte i is i * step) and its sum; the
// path, or nothing when it could not be written.
static QString writeImage(const QString &path, int bytes, int step)
{
    QByteArray image;
    quint8 sum = 0;
    for (int i = 0; i < bytes; ++i) {
        image.append(char(i * step));
        sum = quint8(sum + quint8(i * step));
    }
    image.append(char(sum));
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(image) == image.size() ? path : QString();
}

static QString stored(const char *key)
{
    QSettings settings(AppSettings::Organisation, AppSettings::Application);
    return settings.value(QLatin1String(key)).toString();
}

// The server picks a free display and tells its number (-displayfd): suites
// of other runs may start servers at the same moment.  It does not reset
// when its last client goes (-noreset): a program starting during a reset
// could not connect.  The display's name, or nothing when it did not start.
static QString startServer(QProcess &server, const QString &screen, const QString &dpi)
{
    server.start("Xvfb",
                 {"-displayfd", "1", "-noreset", "-screen", "0", screen, "-dpi", dpi, "-nolisten",
                  "tcp"});
    if (!server.waitForStarted())
        return QString();
    while (!server.canReadLine() && server.waitForReadyRead(10000)) { }
    const QByteArray number = server.readLine().trimmed();
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
}

void TestProcess::initTestCase()
{
    binary = qEnvironmentVariable("KORVEX_TEST_BINARY_DIR") + "/src/app/korvex";
    if (!QFileInfo(binary).isExecutable())
        QSKIP("the korvex program is not built");
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()
        || QStandardPaths::findExecutable("xdotool").isEmpty())
        QSKIP("Xvfb and xdotool (Debian: xvfb, xdotool) drive the program");
    // 96 dpi: the program's high-DPI scaling stays at 1, so sizes are exact.
    display = startServer(xserver, "1600x1000x24", "96");
    QVERIFY(!display.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(xdotool({"getdisplaygeometry"}), 10000);
}

void TestProcess::cleanupTestCase()
{
    for (QProcess *server : {&xserver, &smallServer}) {
        if (server->state() != QProcess::NotRunning) {
            server->terminate();
            server->waitForFinished(5000);
        }
    }
}

void TestProcess::init()
{
    QSettings settings(AppSettings::Organisation, AppSettings::Application);
    settings.clear();
}

void TestProcess::cleanup()
{
    for (QProcess *p : qAsConst(running)) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
        delete p;
    }
    running.clear();
}

bool TestProcess::xdotool(const QStringList &args, QString *out)
{
    QProcess x;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    x.setProcessEnvironment(env);
    x.start("xdotool", args);
    if (!x.waitForFinished(10000))
        return false;
    if (out)
        *out = QString::fromLocal8Bit(x.readAllStandardOutput()).trimmed();
    return x.exitStatus() == QProcess::NormalExit && x.exitCode() == 0;
}

QProcess *TestProcess::start(const QString &emulator, const QString &state)
{
    auto *p = new QProcess;
    running.append(p);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("KORVEX_AMP_EMULATOR", emulator);
    env.insert("KORVEX_AMP_EMULATOR_STATE", state);
    // The tool draws no OpenGL: without the toolkit's GLX integration the
    // program loads no GL driver of the host, whose leaks at unload (Mesa's
    // software driver has them) would fail the leak check for code not ours.
    env.insert("QT_XCB_GL_INTEGRATION", "none");
    // libxkbcommon-x11 reads past a string's end inside strndup, which the
    // strict string check reports; the check stays on for the program's code
    // everywhere else.
    QStringList asan = env.value("ASAN_OPTIONS").split(':', Qt::SkipEmptyParts);
    asan.removeAll("strict_string_checks=1");
    env.insert("ASAN_OPTIONS", asan.join(':'));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->setStandardOutputFile(QProcess::nullDevice());
    p->start(binary, QStringList());
    p->waitForStarted();
    return p;
}

QString TestProcess::waitWindow(QProcess *process, const QString &name, QSize size, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs && process->state() == QProcess::Running) {
        QString ids;
        if (xdotool({"search", "--onlyvisible", "--pid", QString::number(process->processId())},
                    &ids)) {
            for (const QString &id : ids.split('\n', Qt::SkipEmptyParts)) {
                QString title;
                if (!name.isEmpty() && xdotool({"getwindowname", id}, &title) && title == name)
                    return id;
                // Rounding of the window system may add a pixel.
                const QSize got = windowSize(id);
                if (name.isEmpty() && qAbs(got.width() - size.width()) <= 2
                    && qAbs(got.height() - size.height()) <= 2)
                    return id;
            }
        }
        QTest::qWait(100);
    }
    return QString();
}

QSize TestProcess::windowSize(const QString &id)
{
    return windowGeometry(id).size();
}

QRect TestProcess::windowGeometry(const QString &id)
{
    QString shell;
    if (!xdotool({"getwindowgeometry", "--shell", id}, &shell))
        return QRect();
    QRect geometry;
    for (const QString &line : shell.split('\n')) {
        const QString key = line.section('=', 0, 0);
        const int value = line.section('=', 1).toInt();
        if (key == "X")
            geometry.moveLeft(value);
        else if (key == "Y")
            geometry.moveTop(value);
        else if (key == "WIDTH")
            geometry.setWidth(value);
        else if (key == "HEIGHT")
            geometry.setHeight(value);
    }
    return geometry;
}

// The close button sits in the top right corner of the popup title bar.
bool TestProcess::clickClose(const QString &panel)
{
    const QSize size = windowSize(panel);
    return xdotool({"mousemove", "--window", panel, QString::number(size.width() - 12), "12",
                    "click", "1"});
}

bool TestProcess::answerUpdateComplete(QProcess *process)
{
    // The message box's title in whichever language the program chose.
    const QStringList titles{QStringLiteral("提示"),    QStringLiteral("Notice"),
                             QStringLiteral("Hinweis"), QStringLiteral("Information"),
                             QStringLiteral("Avviso"),  QStringLiteral("Aviso"),
                             QStringLiteral("알림")};
    QElapsedTimer clock;
    clock.start();
    QString box;
    while (box.isEmpty() && clock.elapsed() < 60000 && process->state() == QProcess::Running) {
        for (const QString &title : titles) {
            box = waitWindow(process, title, QSize(), 50);
            if (!box.isEmpty())
                break;
        }
    }
    return !box.isEmpty() && xdotool({"windowfocus", "--sync", box}) && xdotool({"key", "Return"});
}

bool TestProcess::click(const QString &window, int x, int y)
{
    return xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y),
                    "click", "1"});
}

QString TestProcess::linkedSettings(QProcess *process)
{
    const QString window = waitWindow(process, QString(), QSize(1366, 768));
    // The link-up read runs behind its loading box; the settings wait for it.
    if (window.isEmpty() || waitWindow(process, QString(), QSize(560, 240)).isEmpty())
        return QString();
    QElapsedTimer loading;
    loading.start();
    while (!waitWindow(process, QString(), QSize(560, 240), 200).isEmpty()
           && loading.elapsed() < 30000)
        QTest::qWait(100);
    if (!click(window, 1366 - 160 + 12, 20))
        return QString();
    return waitWindow(process, QString(), QSize(460, 380));
}

void TestProcess::cancelledUpdateFileEndsWith1()
{
    {
        QSettings settings(AppSettings::Organisation, AppSettings::Application);
        settings.setValue("fireWarePath", dir.path());
        settings.setValue("Language", "2");
    }
    QProcess *p = start("F5:update");
    const QString dialog = waitWindow(p, "Open update file");
    QVERIFY(!dialog.isEmpty());
    QVERIFY(xdotool({"windowfocus", "--sync", dialog}));
    QVERIFY(xdotool({"key", "Escape"}));
    // Before it ends, the program says that the amplifier stays in update mode.
    const QString notice = waitWindow(p, QString(), QSize(440, 230));
    QVERIFY(!notice.isEmpty());
    QCOMPARE(p->state(), QProcess::Running);
    QVERIFY(click(notice, 235, 30 + 160 + 12));
    QCOMPARE(finish(p), 1);
    QCOMPARE(stored("fireWarePath"), dir.path());
}

void TestProcess::selectionClosedEndsWithMinus2()
{
    // No amplifier at all: the selection panel waits for a manual choice.
    QProcess *p = start(QString());
    const QString panel = waitWindow(p, QString(), QSize(600, 400));
    QVERIFY(!panel.isEmpty());
    // Whatever the host's GL driver leaks at the end is not the program's.
    const QStringList drivers = glDrivers(p);
    QVERIFY2(drivers.isEmpty(), qPrintable(drivers.join(", ")));
    QVERIFY(clickClose(panel));
    QCOMPARE(finish(p), -2);
    // The first start stored the automatic language.
    QCOMPARE(stored("Language"), QStringLiteral("0"));
}

void TestProcess::secondCopyWarnsAndEnds0()
{
    QProcess *first = start(QString());
    const QString panel = waitWindow(first, QString(), QSize(600, 400));
    QVERIFY(!panel.isEmpty());
    QProcess *second = start(QString());
    const QString box = waitWindow(second, "Warnning");
    QVERIFY(!box.isEmpty());
    QVERIFY(xdotool({"windowfocus", "--sync", box}));
    QVERIFY(xdotool({"key", "Return"}));
    QCOMPARE(finish(second), 0);
    QCOMPARE(first->state(), QProcess::Running);
    QVERIFY(clickClose(panel));
    QCOMPARE(finish(first), -2);
}

// On a laptop's screen, 1366 x 768 at 100 dpi, the program's high-DPI scaling
// makes every model window's minimum size larger than the screen (W47's
// 1416 x 806 becomes 1475 x 839): each window opens within the screen, and a
// click on its close button, at the title bar's right end, ends the program.
void TestProcess::windowsFitASmallScreen_data()
{
    QTest::addColumn<QString>("model");
    for (const char *model :
         {"R3", "R3+", "G9", "F5", "QLX71", "ORBI59", "W47", "G9Ace", "J35", "H2", "V7", "R3Lite"})
        QTest::newRow(model) << model;
}

void TestProcess::windowsFitASmallScreen()
{
    QFETCH(QString, model);
    if (smallDisplay.isEmpty())
        smallDisplay = startServer(smallServer, "1366x768x24", "100");
    QVERIFY(!smallDisplay.isEmpty());
    const QString wideDisplay = display;
    display = smallDisplay;
    const auto back = qScopeGuard([&] { display = wideDisplay; });

    QProcess *p = start(model);
    // The link-up's loading box, 560 x 240 scaled, comes and goes before the
    // window takes a close.
    const QSize loadingBox(583, 250);
    QVERIFY(!waitWindow(p, QString(), loadingBox, 60000).isEmpty());
    QElapsedTimer loading;
    loading.start();
    while (!waitWindow(p, QString(), loadingBox, 200).isEmpty() && loading.elapsed() < 30000)
        QTest::qWait(100);
    QString ids;
    QVERIFY(xdotool({"search", "--onlyvisible", "--pid", QString::number(p->processId())}, &ids));
    const QStringList windows = ids.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(windows.size(), 1);
    const QRect window = windowGeometry(windows[0]);
    const QRect screen(0, 0, 1366, 768);
    QVERIFY2(screen.contains(window),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window.x())
                                .arg(window.y())
                                .arg(window.width())
                                .arg(window.height())));
    QVERIFY(xdotool({"mousemove", QString::number(window.right() - 20),
                     QString::number(window.top() + 20), "click", "1"}));
    QCOMPARE(finish(p), 0);
}

void TestProcess::updateStartThenSelection()
{
    const QString file = writeImage(dir.filePath("system_K4P5.img"), 500, 5);
    QVERIFY(!file.isEmpty());
    const QString state = dir.filePath("f5.state");

    {
        QSettings settings(AppSettings::Organisation, AppSettings::Application);
        settings.setValue("Language", "2");
    }
    QProcess *p = start("F5:update", state);
    const QString dialog = waitWindow(p, "Open update file");
    QVERIFY(!dialog.isEmpty());
    QVERIFY(xdotool({"windowfocus", "--sync", dialog}));
    QVERIFY(xdotool({"type", "--delay", "20", file}));
    QVERIFY(xdotool({"key", "Return"}));
    // The transfer ends with the device back in normal mode and the user told
    // so; after the pause the selection panel identifies it and the F5
    // window opens in this run.
    QTRY_COMPARE_WITH_TIMEOUT(readMode(state), QByteArray("0"), 15000);
    QVERIFY(answerUpdateComplete(p));
    QElapsedTimer sinceUpdate;
    sinceUpdate.start();
    QVERIFY(!waitWindow(p, QString(), QSize(1080, 720), 15000).isEmpty());
    QVERIFY(sinceUpdate.elapsed() > 4000);
    QVERIFY(!waitWindow(p, QString(), QSize(1366, 768), 15000).isEmpty());
    QCOMPARE(stored("fireWarePath"), dir.path());
    QCOMPARE(p->state(), QProcess::Running);
}

// A program restarted after an update inherits ":update" from the one that
// ran it; the amplifier it finds has taken the image and runs the new
// firmware, so the program goes straight to the model's window.
void TestProcess::completedUpdateIsNotAskedForAgain()
{
    const QString state = dir.filePath("updated.state");
    {
        EmulatedAmplifier amp(Model::F5, state);
        amp.setBootInUpdateMode(true);
        amp.hidInit();
        const int h = amp.open(Usb::VendorId, Usb::ProductUpdate);
        QVERIFY(h > 0);
        const QByteArray block = QByteArray::fromHex("FD0000") + QByteArray(56, char(1));
        for (const QByteArray &payload : {QByteArray::fromHex("FC"), block,
                                          QByteArray::fromHex("FE38"), QByteArray::fromHex("FF")}) {
            const QByteArray w = QByteArray(1, '\0') + EmulatorCodec::legacyReport(payload);
            amp.write(h, reinterpret_cast<const unsigned char *>(w.constData()), 65);
        }
        amp.close(h);
        QCOMPARE(amp.updateMode().completedUpdates(), 1);
    }
    QProcess *p = start("F5:update", state);
    QVERIFY(!waitWindow(p, QString(), QSize(1366, 768)).isEmpty());
    QCOMPARE(readMode(state), QByteArray("0"));
    QCOMPARE(p->state(), QProcess::Running);
}

// A model window from the start to its restart: identified, linked, told by
// the settings dialog to update the firmware; it hands the device to the
// update panel, and once the image is in, the program ends with -1 and a new
// copy starts.
void TestProcess::windowUpdateRestartsWithMinus1()
{
    const QString file = writeImage(dir.filePath("F5_Firmware_test.img"), 300, 7);
    QVERIFY(!file.isEmpty());
    const QString state = dir.filePath("window.state");

    QProcess *p = start("F5", state);
    const QString settings = linkedSettings(p);
    QVERIFY(!settings.isEmpty());
    QVERIFY(click(settings, 70, 327));
    const QString dialog = waitWindow(p, "Open");
    QVERIFY(!dialog.isEmpty());
    QVERIFY(xdotool({"windowfocus", "--sync", dialog}));
    QVERIFY(xdotool({"type", "--delay", "20", file}));
    QVERIFY(xdotool({"key", "Return"}));

    QVERIFY(answerUpdateComplete(p));
    QCOMPARE(finish(p, 60000), -1);
    // The transfer ended with the device back in normal mode.
    QCOMPARE(readMode(state), QByteArray("0"));
    // The new copy holds the lock; it is ours to end.
    QString app;
    const qint64 pid = lockHolder(SingleCopyLock::lockFilePath(), &app);
    QVERIFY(pid > 0);
    QCOMPARE(app, QStringLiteral("korvex"));
    QVERIFY(endProcess(pid));
    QFile::remove(SingleCopyLock::lockFilePath());
}

// Ended by SIGTERM, the program never closes the device nor ends the
// emulator: the state file holds each change the amplifier took all the same.
void TestProcess::killedToolLosesNoChange()
{
    const QString state = dir.filePath("killed.state");
    QProcess *p = start("F5", state);
    const QString settings = linkedSettings(p);
    QVERIFY(!settings.isEmpty());
    const QStringList drivers = glDrivers(p);
    QVERIFY2(drivers.isEmpty(), qPrintable(drivers.join(", ")));
    // The mix level field has the focus when the dialog opens.
    QVERIFY(xdotool({"windowfocus", "--sync", settings}));
    QVERIFY(xdotool({"key", "ctrl+a"}));
    QVERIFY(xdotool({"key", "--delay", "20", "minus", "1", "2"}));
    QVERIFY(xdotool({"key", "Tab"}));
    const quint8 factory = EmulatedAmplifier(Model::F5).image(0).hiLevelVolume;
    // Read from a copy: an emulator left with no state writes its own.
    const QString copy = dir.filePath("killed.copy");
    auto storedMix = [&state, &copy] {
        QFile::remove(copy);
        if (!QFile::copy(state, copy))
            return quint8(0xFF);
        return EmulatedAmplifier(Model::F5, copy).image(0).hiLevelVolume;
    };
    // The file follows the change while the program still holds the device.
    QTRY_VERIFY_WITH_TIMEOUT(storedMix() != factory, 15000);
    const quint8 taken = storedMix();
    p->terminate();
    QVERIFY(p->waitForFinished(10000));
    QCOMPARE(storedMix(), taken);
}

void TestProcess::closeDuringLinkUpEndsTheTool_data()
{
    // Milliseconds after the window appears; -1: once the loading box shows.
    QTest::addColumn<int>("afterMs");
    QTest::newRow("at 0.3 s") << 300;
    QTest::newRow("at 1 s") << 1000;
    QTest::newRow("box up") << -1;
}

// A close clicked while the link-up read runs (its loading box on the screen
// or still on its way there) is a close like any other.
void TestProcess::closeDuringLinkUpEndsTheTool()
{
    QFETCH(int, afterMs);
    QProcess *p = start("F5", dir.filePath("closed.state"));
    const QSize size(1366, 768);
    const QString window = waitWindow(p, QString(), size);
    QVERIFY(!window.isEmpty());
    if (afterMs < 0)
        QVERIFY(!waitWindow(p, QString(), QSize(560, 240)).isEmpty());
    else
        QTest::qWait(afterMs);
    QVERIFY(click(window, size.width() - 40 + 12, 20));
    QCOMPARE(finish(p), 0);
}

QTEST_MAIN(TestProcess)
#include "tst_process.moc"
