#pragma once

// A model window as the window tests run it: built by the window factory's
// row (so it has the program's services), against the emulated amplifier,
// with a fast tick, identified, and with its exit codes recorded.  Also the
// seeded device image the refresh tests compare the controls with.

#include "allchannelpanel.h"
#include "appvar.h"
#include "ccdevicenotices.h"
#include "cceqgainallch.h"
#include "cceqpanel.h"
#include "ccequilibrium.h"
#include "ccfilter.h"
#include "ccsceneandmiscpanel.h"
#include "cctotalvolpanel.h"
#include "deviceinfo.h"
#include "doublechannel.h"
#include "dspcommunicator.h"
#include "emulatorfixture.h"
#include "eqbandtable.h"
#include "focusmark.h"
#include "highinputpanel.h"
#include "modelwindow.h"
#include "outputstrip.h"
#include "pairpanel.h"
#include "protocol.h"
#include "report.h"
#include "responsechart.h"
#include "responsechartpanel.h"
#include "updatepanel.h"
#include "usbthread.h"
#include "windowfactory.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QtTest>

// The window whose worker waitFor drives: the newest WindowRun's.
inline QPointer<ModelWindow> &drivenWindow()
{
    static QPointer<ModelWindow> window;
    return window;
}

// The driven window's worker keeps time on the wall clock plus one tick
// period for every driven tick, so that a pause it keeps (the settling
// after an EQ reset) passes with the ticks that drive it.
inline std::atomic<qint64> &drivenMs()
{
    static std::atomic<qint64> ms{0};
    return ms;
}

inline std::function<qint64()> drivenClock()
{
    static QElapsedTimer wall;
    if (!wall.isValid())
        wall.start();
    return [] { return wall.elapsed() + drivenMs().load(); };
}

// The window's worker done with what was queued to it.  A worker a test
// holds in a device call (writes held by the amplifier) cannot finish it: it
// is waited for only so long.
inline void workerCatchesUp(const ModelWindow *w)
{
    if (UsbThread *worker = w->usbThread()) {
        const auto done = std::make_shared<QSemaphore>();
        QMetaObject::invokeMethod(
                worker, [done] { done->release(); }, Qt::QueuedConnection);
        done->tryAcquire(1, 200);
    }
}

// One tick of the driven window: the tick its timer would give, the worker
// done with it, and whatever it passed on delivered to the window.
inline void driveTick()
{
    ModelWindow *w = drivenWindow();
    if (w && w->hasWorker() && w->tickTimer()->isActive()) {
        drivenMs() += w->profile().tickMs;
        w->onTimerOut();
        workerCatchesUp(w);
    }
    QCoreApplication::processEvents();
}

// Ticks the driven window (and runs the event loop) until `done` holds;
// nothing waits for the window's timer.  The time limit only ends a wait
// that fails.
inline bool waitFor(const std::function<bool()> &done, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        driveTick();
    }
    return true;
}

// `count` ticks of the driven window: room for what must not happen.
inline void driveTicks(int count)
{
    for (int i = 0; i < count; ++i)
        driveTick();
}

// QTRY_VERIFY and QTRY_COMPARE on the driven ticks.
#define TICK_VERIFY(expr) QVERIFY(waitFor([&] { return bool(expr); }))
#define TICK_VERIFY_WITH_TIMEOUT(expr, timeoutMs)                                                  \
    QVERIFY(waitFor([&] { return bool(expr); }, timeoutMs))
#define TICK_COMPARE(actual, expected)                                                             \
    do {                                                                                           \
        waitFor([&] { return (actual) == (expected); });                                           \
        QCOMPARE(actual, expected);                                                                \
    } while (false)

// The models whose windows these tests cover: one data row each.
inline void addWindowRows()
{
    QTest::addColumn<quint32>("model");
    QTest::newRow("F5") << quint32(Model::F5);
    QTest::newRow("W47") << quint32(Model::W47);
    QTest::newRow("R3") << quint32(Model::R3);
    QTest::newRow("G9Ace") << quint32(Model::G9Ace);
    QTest::newRow("ORBI59") << quint32(Model::ORBI59);
    QTest::newRow("J35") << quint32(Model::J35);
    QTest::newRow("H2") << quint32(Model::H2);
    QTest::newRow("V7") << quint32(Model::V7);
    QTest::newRow("R3Lite") << quint32(Model::R3Lite);
    QTest::newRow("G9") << quint32(Model::G9);
    QTest::newRow("R3+") << quint32(Model::R3Plus);
    QTest::newRow("QLX71") << quint32(Model::QLX71);
}

inline quint16 bit(int c)
{
    return quint16(1u << c);
}

// A device image in which every field a window shows differs from the
// defaults and from channel to channel (but for the bridged pair): levels, mutes, phases, delays,
// bands, crossovers, names, sources, a bridged pair (and a bridge bit of a pair no model can
// bridge), a link group, subwoofer and delay groups, master level and mute, the high-level mix,
// thresholds, the scene and the music source.
inline AppVar seededImage(const AmpProfile &p, const AppVar &base)
{
    const int n = p.outputs;
    AppVar img = base;
    std::memset(img.name, 0, sizeof img.name);
    std::strcpy(img.name, "Seeded");
    img.currentSoundEffect = 3;
    img.masterLevelWord = 0x8000 | 125;
    img.flags = AppVarFlags::HiLevelMixed;
    img.hiLevelVolume = 37;
    img.subwooferWord = bit(1) | bit(n - 1);
    std::memset(img.linkGroups, 0, sizeof img.linkGroups);
    img.linkGroups[2] = bit(2) | bit(4) | bit(5);
    img.bridgeWord = 0x0003 | 0xC000;
    std::memset(img.delayLinkGroups, 0, sizeof img.delayLinkGroups);
    img.delayLinkGroups[0] = bit(0) | bit(3);
    img.delayLinkGroups[1] = bit(n - 2);
    // Bluetooth, the third entry of every model's selector.
    img.inputSource = quint8(WindowProfiles::forModel(p.flag)->codeOfEntry(2));
    img.outChDisplaySet = quint16(0x5);
    img.thresholds[0] = 45;
    img.thresholds[1] = 50;
    img.thresholds[2] = 55;
    for (int c = 0; c < n; ++c) {
        OutChannelRecord &r = img.out[c];
        for (int b = 0; b < AppVarLimits::OutputBands; ++b) {
            EqBandRecord &e = r.bands[b];
            e.kind = quint8(((b + c) % 3) | (b == c ? 0x80 : 0));
            e.freq = quint16(IsoThirdOctaveCentres[b] + (b < 15 ? c + 1 : -c - 1));
            e.gain = qint16(150 - 10 * ((b + c) % 13 - 6));
            e.q = quint16(100 + 7 * b + c);
        }
        r.hpType = quint8(c % 3);
        r.hpFreq = quint16(40 + 10 * c);
        r.hpSlope = quint8(1 + c % 7);
        r.lpType = quint8((c + 1) % 3);
        r.lpFreq = quint16(8000 + 100 * c);
        r.lpSlope = quint8(2 + c % 6);
        r.mixerSwitches = quint32((c * 37 + 5) & 0xFF);
        r.levelWord = quint16((15 * c + 10) | (c % 2 ? 0x8000 : 0));
        r.phaseDelayWord = quint16((25 * c + 3) | (c % 3 == 0 ? 0x8000 : 0));
        std::memset(r.name, 0, sizeof r.name);
        const QByteArray name = QStringLiteral("Out%1低").arg(c + 1).toUtf8();
        std::memcpy(r.name, name.constData(), size_t(qMin(name.size(), 10)));
    }
    // A bridged pair runs as one: its right channel holds what its left does.
    char rightName[AppVarLimits::ChannelNameSize];
    std::memcpy(rightName, img.out[1].name, sizeof rightName);
    img.out[1] = img.out[0];
    std::memcpy(img.out[1].name, rightName, sizeof rightName);
    return img;
}

// The bridges a window takes from the seeded image: pair 0 where the model
// can bridge it (QLX71 cannot).
inline int seededBridges(const WindowProfile &p)
{
    return 0x1 & p.bridgeMask();
}

inline Select rowModel()
{
    QFETCH(quint32, model);
    return Select(model);
}

inline QString titleText(const ModelWindow *w, const char *name)
{
    const auto *label = w->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

// An image of `size` bytes whose last byte is the sum of the others.
inline QByteArray firmwareImage(int size)
{
    QByteArray bytes;
    quint8 sum = 0;
    for (int i = 0; i < size - 1; ++i) {
        bytes.append(char(i * 3 + 1));
        sum = quint8(sum + quint8(i * 3 + 1));
    }
    bytes.append(char(sum));
    return bytes;
}

inline QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

inline QJsonObject readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The shared state a window reads and writes, as the process started: every
// WindowRun puts it back, so that no row's result depends on the row before.
struct SharedState
{
    AppVar live;
    QByteArray sceneTable;
    QByteArray channelTable;

    static SharedState capture()
    {
        SharedState state;
        state.live = liveAppVar;
        state.sceneTable = QByteArray(&sceneNames[0][0], sizeof sceneNames);
        state.channelTable = QByteArray(&chnNames[0][0], sizeof chnNames);
        return state;
    }
    void restore() const
    {
        liveAppVar = live;
        std::memcpy(&sceneNames[0][0], sceneTable.constData(), sizeof sceneNames);
        std::memcpy(&chnNames[0][0], channelTable.constData(), sizeof chnNames);
        groupsCopy = GroupsRecord();
        UpdatePanel::setAnswerWaitMs(UpdatePanel::DefaultAnswerWaitMs);
    }
};

// Taken as the program starts, before any row runs.
inline const SharedState initialSharedState = SharedState::capture();

// Runs one model's window against the emulated amplifier.
class WindowRun
{
public:
    // `stateFile` (may be empty) keeps the amplifier's state across runs, as
    // across a restart of the program.
    explicit WindowRun(Select model, bool identified = true, const QString &stateFile = QString())
        : emulator(model, stateFile)
    {
        // Thousands of reports go back and forth per test; their log lines only slow it.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        initialSharedState.restore();
        linkType = Report::LinkFramed;
        deviceInfo = identified ? QString::fromLatin1(emulator->profile().modelText) : QString();
        selectedModel = model;
        WindowServices services;
        services.exitEventLoop = [this](int code) { exitCodes.append(code); };
        ModelWindow::setServices(services);
        // The program marks the focused control from its start.
        FocusMark::follow();
    }
    ~WindowRun()
    {
        delete window.data();
        // A worker a row left in a device call goes before the amplifier.
        if (!QTest::qWaitFor([] { return WorkerHost::lingering() == 0; }))
            qWarning("WindowRun: a stopped worker is still in a device call");
        // Boxes a test left behind (message boxes belong to the test).
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(w) && w->isVisible())
                w->close();
        }
    }

    EmulatedAmplifier &amp() const { return emulator.amp(); }
    const AmpProfile &profile() const { return emulator->profile(); }

    // Seeds the emulator's live image and scenes 1..6 (scene k named "Scene k").
    AppVar seed()
    {
        const AppVar img = seededImage(profile(), amp().factoryImage(0));
        amp().setImage(0, img);
        for (int k = 1; k < AppVarLimits::SceneCount; ++k) {
            AppVar scene = amp().factoryImage(k);
            std::memset(scene.name, 0, sizeof scene.name);
            std::strcpy(scene.name, qPrintable(QStringLiteral("Scene %1").arg(k)));
            scene.out[0].levelWord = quint16(100 + k);
            amp().setImage(k, scene);
        }
        return img;
    }

    // Builds the window through the factory and shows it; `tickMs` speeds
    // the link up.
    ModelWindow *open(int tickMs = 1)
    {
        const ModelWindowEntry *entry = modelWindowEntry(emulator->profile().flag);
        window = qobject_cast<ModelWindow *>(entry->create(*entry));
        window->tickTimer()->setInterval(tickMs);
        window->usbThread()->setClock(drivenClock());
        // A device held is counted in driven ticks alone.
        window->setClock([] { return drivenMs().load(); });
        window->show();
        drivenWindow() = window;
        return window;
    }

    // Waits for the link-up read to end (the loading box has closed).
    bool linkUp(int timeoutMs = 60000)
    {
        QSignalSpy end(window->dsp(), &DSPCommunicator::loadingProgressUpdated);
        return waitFor(
                [&] {
                    for (const QList<QVariant> &args : qAsConst(end))
                        if (args.at(0).toBool() && !window->loadingBox())
                            return true;
                    return false;
                },
                timeoutMs);
    }

    int framedWrites() const
    {
        int count = 0;
        for (const AmpRequest &r : amp().received())
            count += r.framed && r.direction == Report::DirWrite ? 1 : 0;
        return count;
    }

    EmulatorFixture emulator;
    QPointer<ModelWindow> window;
    QList<int> exitCodes;
};

inline OutputStrip *stripOf(const ModelWindow *w, int ch)
{
    PairPanel *pair = w->chnPanel()->pair(ch / 2);
    if (!pair)
        return nullptr;
    return ch % 2 ? pair->doubleChannel()->rightStrip() : pair->doubleChannel()->leftStrip();
}

// The source boxes a strip lights (bit i = box i: its text white as the
// style draws it), and those its model lights for a strip index.
inline quint32 litBoxes(const OutputStrip *s)
{
    quint32 lit = 0;
    for (int i = 0; i < s->sourceBoxes().size(); ++i) {
        QCheckBox *box = s->sourceBoxes()[i];
        box->ensurePolished();
        if (box->palette().color(QPalette::WindowText) == QColor(0xFF, 0xFF, 0xFF))
            lit |= 1u << i;
    }
    return lit;
}

inline quint32 litFor(const OutputStrip *s, int stripIndex)
{
    return stripIndex >= 0 && stripIndex < OutputSectionProfile::MusicSources
            ? s->profile().lit[stripIndex]
            : 0;
}

// The crossover editor's two frequency fields, high-pass first; asking makes
// the controls of an editor not shown yet.
inline QList<QLineEdit *> filterFields(const CCFilter *f)
{
    return {f->freqField(false), f->freqField(true)};
}
