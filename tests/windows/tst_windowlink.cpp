#include "../frame/modaldriver.h"
#include "apptranslator.h"
#include "ccchnbtn.h"
#include "ccg9config.h"
#include "ccnoticebox.h"
#include "cctitlebar.h"
#include "ccusbloading.h"
#include "deviceworker.h"
#include "eqbandrow.h"
#include "eqbandtable.h"
#include "heldwrites.h"
#include "reportbytes.h"
#include "scenefile.h"
#include "startup.h"
#include "windowfixture.h"

#include <atomic>
#include <memory>
#include <QJsonArray>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

// The window's link lifecycle against the emulated amplifier: link loss and
// the selection panel, closing (what the user set still delivered, nothing
// waited for, the link-up box no bar to it), a device held in a call (told,
// the pace kept after it), the one restart of an unidentified device, the
// firmware hand-off to the update panel (and a refused image), and the
// copies the worker is given.
class TestWindowLink : public QObject
{
    Q_OBJECT
private slots:
    void unplugOpensTheSelection_data();
    void unplugOpensTheSelection();
    void closingStopsTheWorker_data();
    void closingStopsTheWorker();
    void stuckWorkerIsLeftToFinish_data();
    void stuckWorkerIsLeftToFinish();
    void closeDeliversQueuedEdits_data();
    void closeDeliversQueuedEdits();
    void closeCommitsTheTypedValue_data();
    void closeCommitsTheTypedValue();
    void closeDuringTheLinkUpBoxIsTaken_data();
    void closeDuringTheLinkUpBoxIsTaken();
    void dialogOpenBeforeTheLinkUpBoxIsHeld_data();
    void dialogOpenBeforeTheLinkUpBoxIsHeld();
    void ticksAfterAHeldWriteKeepThePace();
    void tickRightAfterAHeldWriteWaits_data();
    void tickRightAfterAHeldWriteWaits();
    void stalledDeviceIsTold_data();
    void stalledDeviceIsTold();
    void lostLinkEndsItsTransferQuietly();
    void resetDuringTheReReadReadsOnce_data();
    void resetDuringTheReReadReadsOnce();
    void retryDuringTheFailedWriteAsksOnce_data();
    void retryDuringTheFailedWriteAsksOnce();
    void unidentifiedDeviceRestartsOnce_data();
    void unidentifiedDeviceRestartsOnce();
    void firmwareHandOff_data();
    void firmwareHandOff();
    void handOffWaitKeepsTheWindowRunning_data();
    void handOffWaitKeepsTheWindowRunning();
    void refusedFirmwareKeepsTheWindow();
    void workerGetsCopies();
    void refusedReportsAreShown();
    void signalsPostedBeforeTheStopAreDropped_data();
    void signalsPostedBeforeTheStopAreDropped();
    void nameFloodEndsWithTheShownNames();
    void refusedNameKeepsTheDeviceName();

private:
    QTemporaryDir dir;
};

void TestWindowLink::unplugOpensTheSelection_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("code");
    QTest::newRow("F5 closed") << quint32(Model::F5) << false << -2;
    QTest::newRow("W47 found") << quint32(Model::W47) << true << -1;
    QTest::newRow("R3 found") << quint32(Model::R3) << true << -1;
    QTest::newRow("G9 closed") << quint32(Model::G9) << false << -2;
    QTest::newRow("R3+ found") << quint32(Model::R3Plus) << true << -1;
    QTest::newRow("QLX71 found") << quint32(Model::QLX71) << true << -1;
    QTest::newRow("G9Ace found") << quint32(Model::G9Ace) << true << -1;
    QTest::newRow("ORBI59 closed") << quint32(Model::ORBI59) << false << -2;
    QTest::newRow("J35 found") << quint32(Model::J35) << true << -1;
    QTest::newRow("H2 closed") << quint32(Model::H2) << false << -2;
    QTest::newRow("V7 found") << quint32(Model::V7) << true << -1;
    QTest::newRow("R3Lite closed") << quint32(Model::R3Lite) << false << -2;
}

void TestWindowLink::unplugOpensTheSelection()
{
    QFETCH(bool, found);
    QFETCH(int, code);
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QPointer<ModelWindow> window(w);
    bool workerStopped = false;
    QString linkText;
    whenModal<QDialog>([&](QDialog *panel) {
        workerStopped = !window->hasWorker() && !window->tickTimer()->isActive();
        linkText = titleText(window, "linkText");
        if (found)
            run.amp().replug();
        else
            panel->close();
    });
    run.amp().unplug();
    TICK_VERIFY_WITH_TIMEOUT(!run.exitCodes.isEmpty(), 15000);
    QCOMPARE(run.exitCodes, QList<int>{code});
    QVERIFY(workerStopped);
    QCOMPARE(linkText, QStringLiteral("未连接"));
    TICK_VERIFY(!window || !window->isVisible());
    TICK_COMPARE(run.amp().openHandleCount(), 0);
}

void TestWindowLink::closingStopsTheWorker_data()
{
    addWindowRows();
}

void TestWindowLink::closingStopsTheWorker()
{
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    emit w->findChild<CCTitleBar *>()->closeSignal();
    QVERIFY(!w->hasWorker());
    // The worker goes on its own thread, its handle with it.
    TICK_COMPARE(run.amp().openHandleCount(), 0);
    QVERIFY(run.exitCodes.isEmpty());
    // A report the worker had passed on before it stopped is dropped.
    QSignalSpy beat(w->dsp(), &DSPCommunicator::heartbeat);
    w->onUsbRead(ReportBytes::padded(
            ReportBytes::hex("A5 5A 0C 00 81 00 66 02 01 58 82 00 00 07 78 80 B4 B5")));
    QCOMPARE(beat.count(), 0);
    // Closing again only closes.
    w->onWindowClose();
    QCOMPARE(run.amp().openCount(), 1);
}

void TestWindowLink::stuckWorkerIsLeftToFinish_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("queued");
    QTest::newRow("F5 closed") << quint32(Model::F5) << false;
    QTest::newRow("W47 deleted, ticks, a source and a name queued") << quint32(Model::W47) << true;
}

// A worker stuck in a device call is neither killed nor waited for: the
// window's stop returns while the call is still held, the event loop runs on,
// and once the call returns the worker closes the device and goes, its
// thread with it.  Of what was queued behind the call, only what the user
// set reaches the device (no tick runs after the stop), and nothing of a
// deleted window is touched.
void TestWindowLink::stuckWorkerIsLeftToFinish()
{
    QFETCH(bool, queued);
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const WorkerWatch watch(w->usbThread());
    const int sources = run.emulator.requests(Cmd::Source).size();
    const int names = run.emulator.requests(Cmd::ChannelName).size();
    if (queued) {
        // The worker waits at a gate while two cycles of ticks, a source and
        // a name are posted: Qt delivers all of them in one batch once the
        // gate opens.
        const auto gate = std::make_shared<QSemaphore>();
        QMetaObject::invokeMethod(
                w->usbThread(), [gate] { gate->acquire(); }, Qt::QueuedConnection);
        for (int i = 0; i < 2 * UsbThread::CycleTicks; ++i)
            emit w->usbReadWrite();
        emit w->MusicSrcChange(1);
        CCChnBtn *button = stripOf(w, 1)->channelButton();
        emit button->changeChnNameSig(QStringLiteral("Late"));
        run.amp().holdWrites(true);
        gate->release();
    }
    HeldWrites held(run.amp());
    QVERIFY(waitFor([&] { return run.amp().heldWrites() == 1; }));
    const int before = run.amp().received().size();
    if (queued) {
        delete run.window.data();
    } else {
        w->onWindowClose();
        QVERIFY(!w->hasWorker());
    }
    QCOMPARE(run.amp().heldWrites(), 1);
    QVERIFY(watch.threadRunning());
    QCOMPARE(run.amp().openHandleCount(), 1);
    bool handled = false;
    QMetaObject::invokeMethod(
            qApp, [&handled] { handled = true; }, Qt::QueuedConnection);
    QVERIFY(waitFor([&] { return handled; }));
    QCOMPARE(run.amp().heldWrites(), 1);

    held.release();
    QVERIFY(waitFor([&] { return watch.gone(); }));
    const QVector<AmpRequest> after = run.amp().received().mid(before);
    QVERIFY(!after.isEmpty()); // the held write
    for (int i = 1; i < after.size(); ++i)
        QVERIFY2(after[i].command == Cmd::Source || after[i].command == Cmd::ChannelName,
                 qPrintable(QString::number(after[i].command, 16)));
    QCOMPARE(run.emulator.requests(Cmd::Source).size(), sources + (queued ? 1 : 0));
    QCOMPARE(run.emulator.requests(Cmd::ChannelName).size(), names + (queued ? 1 : 0));
    QCOMPARE(run.amp().openHandleCount(), 0);
    QCOMPARE(WorkerHost::lingering(), 0);
    QVERIFY(run.exitCodes.isEmpty());
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

// Edits of `count` EQ bands of their own (channel c, band b), each through
// the window's road; what each band now holds.
static QVector<EqBandRecord> editBands(ModelWindow *w, int count)
{
    QVector<EqBandRecord> stored;
    for (int i = 0; i < count; ++i) {
        const int ch = i / 10;
        const int band = i % 10;
        w->onEqChange(ch, band, 0, 100 + 10 * band, 1.5, 2 + ch, false);
        stored.append(liveAppVar.out[ch].bands[band]);
    }
    return stored;
}

// The edits of editBands the amplifier holds.
static int bandsReached(const EmulatedAmplifier &amp, const QVector<EqBandRecord> &stored)
{
    const AppVar device = amp.image(0);
    int reached = 0;
    for (int i = 0; i < stored.size(); ++i)
        reached += std::memcmp(&device.out[i / 10].bands[i % 10], &stored[i], sizeof(EqBandRecord))
                        == 0
                ? 1
                : 0;
    return reached;
}

void TestWindowLink::closeDeliversQueuedEdits_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("deleted"); // as at the program's end, else closed
    QTest::addColumn<bool>("heldWrite");
    QTest::newRow("W47 closed") << quint32(Model::W47) << false << false;
    QTest::newRow("F5 deleted") << quint32(Model::F5) << true << false;
    QTest::newRow("J35 closed while a write is held") << quint32(Model::J35) << false << true;
}

// Edits made just before the window closes still reach a device that takes
// them; the close itself waits for nothing, not even a held write.
void TestWindowLink::closeDeliversQueuedEdits()
{
    QFETCH(bool, deleted);
    QFETCH(bool, heldWrite);
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const WorkerWatch watch(w->usbThread());
    HeldWrites held(run.amp());
    if (heldWrite)
        QVERIFY(waitFor([&] { return run.amp().heldWrites() == 1; }));
    else
        held.release();
    const QVector<EqBandRecord> stored = editBands(w, 10);
    if (deleted) {
        delete run.window.data();
    } else {
        w->onWindowClose();
        QVERIFY(!w->isVisible());
        QVERIFY(!w->hasWorker());
    }
    if (heldWrite) {
        QCOMPARE(run.amp().heldWrites(), 1);
        QVERIFY(watch.workerAlive());
        QCOMPARE(bandsReached(run.amp(), stored), 0);
        held.release();
    }
    QVERIFY(waitFor([&] { return watch.gone(); }));
    QCOMPARE(bandsReached(run.amp(), stored), stored.size());
    QCOMPARE(run.amp().openHandleCount(), 0);
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

// The fields a close finds a value typed into, and what each of them sets.
enum class TypedField { Level, Delay, EqFreq, EqGain, EqQ, HighPassFreq };
Q_DECLARE_METATYPE(TypedField)

static QLineEdit *typedField(const ModelWindow *w, TypedField field)
{
    const int ch = w->currentChannel();
    EqBandRow *band = w->eqPanel(ch)->table()->row(4);
    switch (field) {
    case TypedField::Level:
        return stripOf(w, ch)->levelEdit();
    case TypedField::Delay:
        return stripOf(w, ch)->delayEdit();
    case TypedField::EqFreq:
        return band->freqEdit();
    case TypedField::EqGain:
        return band->gainEdit();
    case TypedField::EqQ:
        return band->qEdit();
    case TypedField::HighPassFreq:
        return filterFields(w->filter(ch)).first();
    }
    return nullptr;
}

static QByteArray setBy(const AppVar &image, int ch, TypedField field)
{
    const OutChannelRecord &r = image.out[ch];
    const auto bytes = [](const auto v) {
        return QByteArray(reinterpret_cast<const char *>(&v), int(sizeof v));
    };
    switch (field) {
    case TypedField::Level:
        return bytes(r.levelWord);
    case TypedField::Delay:
        return bytes(r.phaseDelayWord);
    case TypedField::EqFreq:
    case TypedField::EqGain:
    case TypedField::EqQ:
        return bytes(r.bands[4]);
    case TypedField::HighPassFreq:
        return bytes(r.hpFreq);
    }
    return QByteArray();
}

enum class Ending { TitleBar, ProgramEnd, DeletedUnclosed };
Q_DECLARE_METATYPE(Ending)

void TestWindowLink::closeCommitsTheTypedValue_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<TypedField>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Ending>("ending");
    const Ending bar = Ending::TitleBar;
    QTest::newRow("W47 level") << quint32(Model::W47) << TypedField::Level << "-20" << bar;
    QTest::newRow("F5 delay") << quint32(Model::F5) << TypedField::Delay << "1.5" << bar;
    QTest::newRow("R3 EQ frequency") << quint32(Model::R3) << TypedField::EqFreq << "1234" << bar;
    QTest::newRow("J35 EQ gain") << quint32(Model::J35) << TypedField::EqGain << "-7.5" << bar;
    QTest::newRow("G9Ace EQ Q") << quint32(Model::G9Ace) << TypedField::EqQ << "2.5" << bar;
    QTest::newRow("V7 high-pass frequency")
            << quint32(Model::V7) << TypedField::HighPassFreq << "150" << bar;
    QTest::newRow("W47 level, the program's end")
            << quint32(Model::W47) << TypedField::Level << "-20" << Ending::ProgramEnd;
    QTest::newRow("F5 EQ gain, the program's end")
            << quint32(Model::F5) << TypedField::EqGain << "-7.5" << Ending::ProgramEnd;
    QTest::newRow("W47 level, deleted unclosed")
            << quint32(Model::W47) << TypedField::Level << "-20" << Ending::DeletedUnclosed;
}

// A value typed into a field and not confirmed when the title bar's close is
// clicked, or when the program ends with the window open, reaches the device
// with the rest of what the user set.  A window deleted without a close
// (only code does that) hides with its own part gone: the field's commit
// reaches nothing of it.
void TestWindowLink::closeCommitsTheTypedValue()
{
    QFETCH(TypedField, field);
    QFETCH(QString, typed);
    QFETCH(Ending, ending);
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const int ch = w->currentChannel();
    const QByteArray before = setBy(run.amp().image(0), ch, field);
    const WorkerWatch watch(w->usbThread());
    QLineEdit *edit = typedField(w, field);
    QApplication::setActiveWindow(w);
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    switch (ending) {
    case Ending::TitleBar:
        emit w->findChild<CCTitleBar *>()->closeSignal();
        break;
    case Ending::ProgramEnd:
        releaseTopLevels();
        QVERIFY(run.window.isNull());
        break;
    case Ending::DeletedUnclosed:
        delete w;
        QVERIFY(waitFor([&] { return watch.gone(); }));
        QCOMPARE(setBy(run.amp().image(0), ch, field).toHex(), before.toHex());
        return;
    }
    QVERIFY(waitFor([&] { return watch.gone(); }));
    const QByteArray stored = setBy(liveAppVar, ch, field);
    QVERIFY(stored != before);
    QCOMPARE(setBy(run.amp().image(0), ch, field).toHex(), stored.toHex());
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

enum class CloseBy { TitleBar, WindowSystem };
Q_DECLARE_METATYPE(CloseBy)

void TestWindowLink::closeDuringTheLinkUpBoxIsTaken_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<CloseBy>("by");
    QTest::newRow("F5 title bar") << quint32(Model::F5) << CloseBy::TitleBar;
    QTest::newRow("W47 window system") << quint32(Model::W47) << CloseBy::WindowSystem;
}

// While the link-up read runs behind its box, the window's controls take no
// input, as under a modal box, but a close is taken (the toolkit drops every
// event to a window a modal box blocks, a close too): it ends the box and
// the window, and what the user set still reaches the device.  The input
// goes the way the window system's does.
void TestWindowLink::closeDuringTheLinkUpBoxIsTaken()
{
    QFETCH(CloseBy, by);
    WindowRun run(rowModel());
    ModelWindow *w = run.open(2);
    TICK_VERIFY(w->loadingBox());
    const QPointer<CCUsbLoading> box = w->loadingBox();
    // The read stays where it is: the device takes no write.
    const WorkerWatch watch(w->usbThread());
    HeldWrites held(run.amp());
    QVERIFY(waitFor([&] { return run.amp().heldWrites() == 1; }));
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->windowHandle()->transientParent(), w->windowHandle());

    const QPointer<QWindow> window = w->windowHandle();
    const auto centre = [w](const QWidget *c) { return c->mapTo(w, c->rect().center()); };
    OutputStrip *strip = stripOf(w, w->currentChannel());
    QPushButton *mute = strip->muteButton();
    QLineEdit *level = strip->levelEdit();
    const bool muted = mute->isChecked();
    const QString levelText = level->text();
    QVERIFY(w->focusWidget() != level);
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(mute));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(level));
    QCOMPARE(mute->isChecked(), muted);
    QVERIFY(w->focusWidget() != level);
    // Nor does a field that holds the window's focus take what is typed.
    level->setFocus();
    level->selectAll();
    const quint16 levelWord = liveAppVar.out[w->currentChannel()].levelWord;
    QTest::keyClick(window, '-');
    QTest::keyClick(window, '5');
    QCOMPARE(level->text(), levelText);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(quint16(liveAppVar.out[w->currentChannel()].levelWord), levelWord);

    const QVector<EqBandRecord> stored = editBands(w, 10);
    if (by == CloseBy::TitleBar)
        QTest::mouseClick(window, Qt::LeftButton, {},
                          centre(w->findChild<CCTitleBar *>()->closeControl()));
    else
        window->close();
    // Closed, and deleted once the events ran.
    QVERIFY(!run.window || !run.window->isVisible());
    QVERIFY(!run.window || !run.window->hasWorker());
    QVERIFY(!box || !box->isVisible());
    held.release();
    QVERIFY(waitFor([&] { return watch.gone() && !box; }));
    QCOMPARE(bandsReached(run.amp(), stored), stored.size());
    QVERIFY(run.exitCodes.isEmpty());
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowLink::dialogOpenBeforeTheLinkUpBoxIsHeld_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("cancelBox");
    QTest::newRow("W47 box cancelled") << quint32(Model::W47) << true;
    QTest::newRow("F5 dialog closed") << quint32(Model::F5) << false;
}

// The settings dialog, opened from the title bar before the link-up's box
// comes, is held with the window while the box is up: it takes no key, and
// the box stands above it, its cancel live.  The dialog closed first, the
// box stands above the window again.
void TestWindowLink::dialogOpenBeforeTheLinkUpBoxIsHeld()
{
    QFETCH(bool, cancelBox);
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open(2);
    QVERIFY(!w->loadingBox());
    const quint8 threshold = run.amp().image(0).thresholds[0];
    auto *bar = w->findChild<CCTitleBar *>();
    QWidget *settings = bar->findChild<QWidget *>(QStringLiteral("settingsButton"));
    QVERIFY(settings);

    bool boxSeen = false;
    QString before;
    QString after;
    QWindow *boxAbove = nullptr;
    QWindow *dialogWindow = nullptr;
    bool boxEnded = false;
    QWindow *boxAboveAfterDialog = nullptr;
    whenModal<CCG9Config>([&](CCG9Config *d) {
        boxSeen = waitFor([&] { return w->loadingBox() && w->loadingBox()->isVisible(); });
        auto *hl = d->findChild<QLineEdit *>(QStringLiteral("hlEdit"));
        if (!boxSeen || !hl) {
            d->reject();
            return;
        }
        CCUsbLoading *box = w->loadingBox();
        boxAbove = box->windowHandle()->transientParent();
        dialogWindow = d->windowHandle();
        hl->setFocus();
        before = hl->text();
        QTest::keyClick(d->windowHandle(), Qt::Key_Up);
        QTest::keyClick(d->windowHandle(), Qt::Key_Up);
        after = hl->text();
        if (cancelBox) {
            QPushButton *cancel = box->cancelButton();
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {},
                              cancel->mapTo(box, cancel->rect().center()));
            boxEnded = !w->loadingBox() || !w->loadingBox()->isVisible();
            d->reject();
        } else {
            d->reject();
            boxAboveAfterDialog = box->windowHandle()->transientParent();
        }
    });
    QTest::mouseClick(settings, Qt::LeftButton, {}, settings->rect().center());
    QVERIFY(boxSeen);
    QVERIFY(!before.isEmpty());
    QCOMPARE(after, before);
    QVERIFY(dialogWindow);
    QCOMPARE(boxAbove, dialogWindow);
    if (cancelBox)
        QVERIFY(boxEnded);
    else
        QCOMPARE(boxAboveAfterDialog, w->windowHandle());
    QVERIFY(run.linkUp());
    driveTicks(20);
    QCOMPARE(run.amp().image(0).thresholds[0], threshold);
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

// A second of ticks while a write is held, with forty edits queued: once the
// write returns, the worker goes on at the device's pace (a write per tick,
// each after the answer to the one before), not in a burst of every tick the
// timer gave meanwhile.
void TestWindowLink::ticksAfterAHeldWriteKeepThePace()
{
    WindowRun run(Model::W47);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    UsbThread *worker = w->usbThread();
    HeldWrites held(run.amp());
    QVERIFY(waitFor([&] { return run.amp().heldWrites() == 1; }));
    const QVector<EqBandRecord> stored = editBands(w, 40);
    for (int i = 0; i < 1000 / w->profile().tickMs; ++i)
        w->onTimerOut();
    // From here on only the ticks given below.
    w->tickTimer()->setInterval(3600 * 1000);
    const int before = run.amp().received().size();
    held.release();
    // Everything queued to the worker until now has run.
    QMetaObject::invokeMethod(
            worker, [] {}, Qt::BlockingQueuedConnection);
    const int burst = run.amp().received().size() - before;
    QVERIFY2(burst <= 2, qPrintable(QStringLiteral("%1 reports at once").arg(burst)));
    // Then one report per tick at most, until all forty are in.
    for (int tick = 0; tick < 400 && bandsReached(run.amp(), stored) < stored.size(); ++tick) {
        const int sent = run.amp().received().size();
        driveTick();
        QVERIFY(run.amp().received().size() - sent <= 1);
    }
    QCOMPARE(bandsReached(run.amp(), stored), stored.size());
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowLink::tickRightAfterAHeldWriteWaits_data()
{
    QTest::addColumn<quint32>("model");
    QTest::newRow("W47, 10 ms ticks") << quint32(Model::W47);
    QTest::newRow("J35, 18 ms ticks") << quint32(Model::J35);
}

// Released after three seconds, a held write is followed by the tick that
// waited for it and by the timer's next one close behind: neither writes, as
// both come within a tick period of the held write's return; the next tick a
// period later does.
void TestWindowLink::tickRightAfterAHeldWriteWaits()
{
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    w->tickTimer()->setInterval(3600 * 1000);
    // From here on the worker's clock moves with the driven ticks alone: the
    // ticks below come back to back however slow the machine.
    const qint64 at = drivenClock()() - drivenMs();
    w->usbThread()->setClock([at] { return at + drivenMs(); });
    HeldWrites held(run.amp());
    QVERIFY(waitFor([&] { return run.amp().heldWrites() == 1; }));
    const QVector<EqBandRecord> stored = editBands(w, 10);
    for (int i = 0; i < 3000 / w->profile().tickMs; ++i) {
        drivenMs() += w->profile().tickMs;
        w->onTimerOut();
    }
    const int before = run.amp().received().size();
    held.release();
    UsbThread *worker = w->usbThread();
    const auto caughtUp = [worker] {
        QMetaObject::invokeMethod(
                worker, [] {}, Qt::BlockingQueuedConnection);
    };
    caughtUp();
    QCoreApplication::processEvents();
    w->onTimerOut();
    caughtUp();
    QCOMPARE(run.amp().received().size() - before, 1);
    driveTick();
    caughtUp();
    QCOMPARE(run.amp().received().size() - before, 2);
    TICK_COMPARE(bandsReached(run.amp(), stored), stored.size());
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

// A stopped worker left inside a device call: another window's one, gone.
struct LingeringWorker
{
    explicit LingeringWorker(EmulatedAmplifier &amp)
        : held(amp)
    {
        auto *worker = new UsbThread;
        worker->UsbInit();
        QThread *thread = WorkerHost::start(worker);
        watch = std::make_unique<WorkerWatch>(worker);
        // Its first tick writes the keep-alive, which the amplifier holds.
        QMetaObject::invokeMethod(worker, &UsbThread::UsbReadAnd, Qt::QueuedConnection);
        if (!QTest::qWaitFor([&amp] { return amp.heldWrites() == 1; }))
            qWarning("LingeringWorker: the keep-alive was not held");
        WorkerHost::stop(thread, worker);
    }
    ~LingeringWorker()
    {
        held.release();
        if (!QTest::qWaitFor([this] { return watch->gone(); }))
            qWarning("LingeringWorker: the worker did not go");
    }
    HeldWrites held;
    std::unique_ptr<WorkerWatch> watch;
};

// One tick as the window's timer gives it, `ms` after the one before, and
// only that: the worker done with it and what it passed on delivered, but no
// timer of the event loop run meanwhile.
static void handTick(ModelWindow *w, qint64 &now, int ms)
{
    now += ms;
    w->onTimerOut();
    workerCatchesUp(w);
    QCoreApplication::sendPostedEvents();
}

static bool stallShown(const ModelWindow *w)
{
    for (QDialog *box : w->notices()->openBoxes()) {
        const auto *notice = qobject_cast<CCNoticeBox *>(box);
        if (notice
            && notice->textLabel()->text() == QStringLiteral("设备无应答,正在重试,请稍候......"))
            return true;
    }
    return false;
}

void TestWindowLink::stalledDeviceIsTold_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("opening"); // else a six-scene save is under way
    QTest::addColumn<bool>("late"); // the timer asks for 1 ms, the ticks come a tick period apart
    QTest::addColumn<QString>("language"); // switched to once the notice is up
    QTest::newRow("F5 opened while a stopped worker holds the device")
            << quint32(Model::F5) << true << false << QString();
    QTest::newRow("R3 saving the scenes, its write stuck")
            << quint32(Model::R3) << false << false << QString();
    QTest::newRow("F5 opened, the ticks late") << quint32(Model::F5) << true << true << QString();
    QTest::newRow("R3 saving, the ticks late") << quint32(Model::R3) << false << true << QString();
    QTest::newRow("F5 opened, English from the notice on")
            << quint32(Model::F5) << true << false << "en";
}

// A device held in a call is told within a few seconds, the tool goes on
// trying, and it carries on by itself once the device is free; a transfer
// whose request never leaves the worker fails in the time four lost answers
// take.  Ticks come a tick period each, on a driven clock, whatever period
// the timer was given (an event loop kept busy delays them).
void TestWindowLink::stalledDeviceIsTold()
{
    QFETCH(bool, opening);
    QFETCH(bool, late);
    QFETCH(QString, language);
    const auto untranslated = qScopeGuard([] { removeLanguage(); });
    WindowRun run(rowModel());
    std::unique_ptr<LingeringWorker> lingering;
    if (opening)
        lingering = std::make_unique<LingeringWorker>(run.amp());
    ModelWindow *w = run.open();
    const int tickMs = w->profile().tickMs;
    w->tickTimer()->setInterval(late ? 1 : tickMs);
    qint64 now = 0;
    w->setClock([&now] { return now; });
    const int noticeTicks = ModelWindow::StallNoticeMs / tickMs;
    if (opening) {
        // Every open is refused: told once the device was held for
        // StallNoticeMs, not before.
        for (int i = 0; i < noticeTicks - 1; ++i)
            handTick(w, now, tickMs);
        QVERIFY(!w->isLinked());
        QVERIFY(!stallShown(w));
        for (int i = 0; i < 3; ++i)
            handTick(w, now, tickMs);
        QVERIFY(stallShown(w));
        QVERIFY(!w->isLinked());
        if (!language.isEmpty())
            QVERIFY(installLanguage(language));
        lingering.reset();
    } else {
        QVERIFY(run.linkUp());
        w->dsp()->setClock([&now] { return now; });
        QSignalSpy failed(w->dsp(), &DSPCommunicator::transferFailed);
        HeldWrites held(run.amp());
        w->onSaveMultiSceneToPc(dir.filePath("device.ini"));
        QVERIFY(waitFor([&] { return run.amp().heldWrites() == 1; }));
        QVERIFY(!stallShown(w));
        // The worker's ticks wait behind the held call; nothing waits for it.
        for (int i = 0; i < 15000 / tickMs && failed.isEmpty(); ++i) {
            now += tickMs;
            w->onTimerOut();
            w->dsp()->checkAnswerTimeout();
            if (i == noticeTicks)
                QVERIFY(stallShown(w));
        }
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("设备无应答,数据传输失败！"));
        QVERIFY2(now > DSPCommunicator::MaxResends * DSPCommunicator::DefaultAnswerTimeoutMs
                         && now <= (DSPCommunicator::MaxResends + 1)
                                                 * DSPCommunicator::DefaultAnswerTimeoutMs
                                         + tickMs,
                 qPrintable(QStringLiteral("failed after %1 ms").arg(now)));
        QVERIFY(stallShown(w));
        held.release();
        QVERIFY(!QFile::exists(dir.filePath("device.ini")));
    }
    // Free again: the window links up or goes on by itself, and the notice
    // goes.
    TICK_VERIFY(w->isLinked() && !stallShown(w));
    TICK_VERIFY(w->dsp()->isInitDone() && !w->dsp()->isTransferRunning() && !w->loadingBox());
    const int asked = run.amp().received().size();
    driveTicks(2 * UsbThread::CycleTicks);
    QVERIFY(run.amp().received().size() > asked);
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

// A link lost during a transfer ends the transfer with it: behind the
// selection panel, nothing times out, is asked again or told failed.
void TestWindowLink::lostLinkEndsItsTransferQuietly()
{
    WindowRun run(Model::G9Ace);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    qint64 now = 0;
    w->dsp()->setClock([&now] { return now; });
    QSignalSpy failed(w->dsp(), &DSPCommunicator::transferFailed);
    QSignalSpy resent(w->dsp(), &DSPCommunicator::eqParams_0x16);
    QPointer<ModelWindow> window(w);
    bool boxShown = true;
    whenModal<QDialog>([&](QDialog *panel) {
        for (int i = 0; i < 20; ++i) {
            now += DSPCommunicator::DefaultAnswerTimeoutMs;
            window->dsp()->checkAnswerTimeout();
            QCoreApplication::processEvents();
        }
        boxShown = !window->notices()->openBoxes().isEmpty();
        panel->close();
    });
    w->onSaveMultiSceneToPc(dir.filePath("device.ini"));
    TICK_VERIFY(!resent.isEmpty());
    run.amp().dropAnswers(1000);
    run.amp().unplug();
    TICK_VERIFY_WITH_TIMEOUT(!run.exitCodes.isEmpty(), 15000);
    QCOMPARE(run.exitCodes, QList<int>{-2});
    QCOMPARE(failed.count(), 0);
    QVERIFY(!boxShown);
    QVERIFY(!QFile::exists(dir.filePath("device.ini")));
}

// The requests the device received from `from` on that it had received
// before (keep-alives aside), as text.
static QString askedTwice(const EmulatedAmplifier &amp, int from)
{
    QSet<QByteArray> seen;
    QStringList twice;
    const QVector<AmpRequest> all = amp.received();
    for (int i = from; i < all.size(); ++i) {
        if (all[i].command == Cmd::KeepAlive)
            continue;
        if (seen.contains(all[i].report))
            twice << QString::fromLatin1(all[i].report.left(12).toHex(' '));
        seen.insert(all[i].report);
    }
    return twice.join(QStringLiteral(" | "));
}

enum class ReRead { FailedFirst, ResetAnsweredAtOnce, HeldInItsWrite };
Q_DECLARE_METATYPE(ReRead)

void TestWindowLink::resetDuringTheReReadReadsOnce_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<ReRead>("reRead");
    QTest::newRow("F5, the re-read failed first") << quint32(Model::F5) << ReRead::FailedFirst;
    QTest::newRow("F5, the reset answered at once")
            << quint32(Model::F5) << ReRead::ResetAnsweredAtOnce;
    QTest::newRow("F5, the re-read held in its write")
            << quint32(Model::F5) << ReRead::HeldInItsWrite;
    QTest::newRow("W47, the re-read failed first") << quint32(Model::W47) << ReRead::FailedFirst;
    QTest::newRow("W47, the reset answered at once")
            << quint32(Model::W47) << ReRead::ResetAnsweredAtOnce;
}

// A recall, and a factory reset asked while the recall's answer is awaited:
// the recall's answer starts the state read, whose first request waits in
// the worker behind the reset's answer.  The re-read gives up first (no
// tick meanwhile), or the reset's answer comes at once, or the worker is
// held in the re-read's write until the re-read gave up.  The reset's
// acknowledgement then reads the state once: no request goes out twice.
void TestWindowLink::resetDuringTheReReadReadsOnce()
{
    QFETCH(ReRead, reRead);
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    w->tickTimer()->setInterval(1000000);
    qint64 now = 0;
    w->dsp()->setClock([&now] { return now; });
    QSignalSpy failed(w->dsp(), &DSPCommunicator::transferFailed);
    QSignalSpy progress(w->dsp(), &DSPCommunicator::loadingProgressUpdated);
    const auto tick = [w] {
        drivenMs() += w->profile().tickMs;
        w->onTimerOut();
        for (int i = 0; i < 2; ++i) {
            workerCatchesUp(w);
            QCoreApplication::sendPostedEvents();
        }
    };
    const auto tickUntil = [&](const std::function<bool()> &done) {
        for (int i = 0; i < 5000 && !done(); ++i)
            tick();
        return done();
    };
    const auto asked = [&](quint8 command, int from) {
        int n = 0;
        const QVector<AmpRequest> all = run.amp().received();
        for (int i = from; i < all.size(); ++i)
            n += all[i].framed && all[i].command == command ? 1 : 0;
        return n;
    };
    const auto giveUp = [&] {
        for (int i = 0; i < 8 && failed.isEmpty(); ++i) {
            now += DSPCommunicator::DefaultAnswerTimeoutMs;
            w->dsp()->checkAnswerTimeout();
            QCoreApplication::sendPostedEvents();
        }
        return failed.count() == 1;
    };

    const int recallsBefore = run.amp().received().size();
    w->onLoadSingleSceneOnDsp(2);
    QVERIFY(tickUntil([&] { return asked(Cmd::PresetChunk, recallsBefore) == 1; }));
    emit w->resetDSP();
    workerCatchesUp(w);
    QVERIFY(tickUntil([&] { return asked(Cmd::FactoryReset, recallsBefore) == 1; }));
    const int before = run.amp().received().size();
    // The recall's answer has reached the window: the re-read runs.
    QCoreApplication::sendPostedEvents();
    QVERIFY(w->dsp()->isTransferRunning());
    if (reRead == ReRead::FailedFirst) {
        QVERIFY(giveUp());
    } else if (reRead == ReRead::HeldInItsWrite) {
        HeldWrites held(run.amp());
        drivenMs() += w->profile().tickMs;
        w->onTimerOut();
        QVERIFY(QTest::qWaitFor([&] { return run.amp().heldWrites() == 1; }, 2000));
        QVERIFY(giveUp());
    }
    const int failures = reRead == ReRead::ResetAnsweredAtOnce ? 0 : 1;
    progress.clear();
    QVERIFY(tickUntil([&] {
        now += 10;
        w->dsp()->checkAnswerTimeout();
        for (const QList<QVariant> &args : qAsConst(progress))
            if (args.at(0).toBool())
                return true;
        return failed.count() > failures;
    }));
    QCOMPARE(failed.count(), failures);
    // Room for a late duplicate.
    for (int i = 0; i < 300; ++i) {
        now += 10;
        w->dsp()->checkAnswerTimeout();
        tick();
    }
    const QString twice = askedTwice(run.amp(), before);
    QVERIFY2(twice.isEmpty(), qPrintable(twice));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowLink::retryDuringTheFailedWriteAsksOnce_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("editFirst");
    QTest::newRow("F5, held in the save's read") << quint32(Model::F5) << false;
    QTest::newRow("W47, held in the save's read") << quint32(Model::W47) << false;
    QTest::newRow("F5, held in an edit before it") << quint32(Model::F5) << true;
}

// A scene save that gives up while the worker is held in a device write, and
// the save asked again before that write returns.  Held in the write of the
// save's first read: that write goes out and is answered for the new save,
// whose own copy of the read is not asked as well.  Held in an edit's write
// before it: the first save's read, withdrawn, never goes out, and the new
// save asks it once.
void TestWindowLink::retryDuringTheFailedWriteAsksOnce()
{
    QFETCH(bool, editFirst);
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    w->tickTimer()->setInterval(1000000);
    qint64 now = 0;
    w->dsp()->setClock([&now] { return now; });
    QSignalSpy failed(w->dsp(), &DSPCommunicator::transferFailed);
    QSignalSpy fetched(w->dsp(), &DSPCommunicator::fetchPrefsUpdated);
    const int before = run.amp().received().size();
    {
        HeldWrites held(run.amp());
        if (editFirst)
            w->onChdBchangeForUsb(0, -3.0);
        QVERIFY(w->dsp()->dsp_fetch_prefs(dir.filePath("first.ini")));
        QVERIFY(waitFor([&] { return run.amp().heldWrites() == 1; }));
        for (int i = 0; i < 8 && failed.isEmpty(); ++i) {
            now += DSPCommunicator::DefaultAnswerTimeoutMs;
            w->dsp()->checkAnswerTimeout();
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(failed.count(), 1);
        QVERIFY(w->dsp()->dsp_fetch_prefs(dir.filePath("again.ini")));
    }
    const auto saved = [&] {
        for (const QList<QVariant> &args : qAsConst(fetched))
            if (args.at(0).toBool())
                return true;
        return false;
    };
    for (int i = 0; i < 20000 && !saved() && failed.count() == 1; ++i) {
        now += w->profile().tickMs;
        w->dsp()->checkAnswerTimeout();
        driveTick();
    }
    // Room for a late duplicate.
    for (int i = 0; i < 300; ++i) {
        now += w->profile().tickMs;
        w->dsp()->checkAnswerTimeout();
        driveTick();
    }
    QCOMPARE(failed.count(), 1);
    QVERIFY(QFile::exists(dir.filePath("again.ini")));
    const QString twice = askedTwice(run.amp(), before);
    QVERIFY2(twice.isEmpty(), qPrintable(twice));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowLink::unidentifiedDeviceRestartsOnce_data()
{
    addWindowRows();
}

void TestWindowLink::unidentifiedDeviceRestartsOnce()
{
    qunsetenv("KORVEX_UNIDENTIFIED_RESTART");
    {
        WindowRun run(rowModel(), false);
        ModelWindow *w = run.open();
        TICK_VERIFY(!run.exitCodes.isEmpty());
        QCOMPARE(run.exitCodes, QList<int>{-1});
        QVERIFY(!w->hasWorker());
        QVERIFY(!w->isLinked());
        QCOMPARE(qgetenv("KORVEX_UNIDENTIFIED_RESTART"), QByteArray("1"));
    }
    // The restarted program still finds no identification: it links all the same.
    WindowRun again(rowModel(), false);
    again.open();
    QVERIFY(again.linkUp());
    QVERIFY(again.exitCodes.isEmpty());
    qunsetenv("KORVEX_UNIDENTIFIED_RESTART");
}

void TestWindowLink::firmwareHandOff_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("F5") << quint32(Model::F5) << "F5_Firmware_V2.img";
    QTest::newRow("W47") << quint32(Model::W47) << "W47_Firmware_V2.img";
    QTest::newRow("R3") << quint32(Model::R3) << "R3_Firmware_V2.img";
    QTest::newRow("G9") << quint32(Model::G9) << "G9_Firmware_V2.img";
    QTest::newRow("R3+") << quint32(Model::R3Plus) << "R3Ace_Firmware_V2.img";
    QTest::newRow("QLX71") << quint32(Model::QLX71) << "Qlx71_Firmware_V2.img";
    QTest::newRow("G9Ace") << quint32(Model::G9Ace) << "G9Ace_Firmware_V2.img";
    QTest::newRow("ORBI59") << quint32(Model::ORBI59) << "ORBI59_Firmware_V2.img";
    QTest::newRow("J35") << quint32(Model::J35) << "J35_Firmware_V2.img";
    QTest::newRow("H2") << quint32(Model::H2) << "H2_Firmware_V2.img";
    QTest::newRow("V7") << quint32(Model::V7) << "V7_Firmware_V2.img";
    QTest::newRow("R3Lite") << quint32(Model::R3Lite) << "R3Lite_Firmware_V2.img";
}

void TestWindowLink::firmwareHandOff()
{
    QFETCH(QString, fileName);
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const QByteArray image = firmwareImage(300);
    const QString path = writeFile(dir.filePath(fileName), image);
    // The settings dialog accepted the image; the user is told it is in.
    QString notice;
    answerMessageBox(QMessageBox::Ok, &notice);
    emit w->updateFire(path);
    TICK_VERIFY_WITH_TIMEOUT(!run.exitCodes.isEmpty(), 30000);
    QCOMPARE(notice, QStringLiteral("固件升级完成！功放正在重启，稍后本软件将重新连接。"));
    QCOMPARE(run.exitCodes, QList<int>{-1});
    // The update panel's worker writes the final frame after the panel let it
    // go, as the program's exit wait lets it.
    QVERIFY(WorkerHost::finish());
    QCOMPARE(run.amp().updateRequests(), 1);
    QCOMPARE(run.amp().updateMode().completedUpdates(), 1);
    QCOMPARE(run.amp().updateMode().receivedImage().left(image.size() - 1),
             image.left(image.size() - 1));
    // Closed (and, as the factory builds it, gone).
    TICK_VERIFY(!run.window);
}

void TestWindowLink::handOffWaitKeepsTheWindowRunning_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("F5, no wait") << quint32(Model::F5) << "F5_Firmware_V2.img";
    QTest::newRow("G9, 4 s") << quint32(Model::G9) << "G9_Firmware_V2.img";
}

// The device leaves as soon as it has the update request.  A window that
// waits before the hand-off keeps its event loop running meanwhile, and
// does not take the device's absence for a lost link.
void TestWindowLink::handOffWaitKeepsTheWindowRunning()
{
    QFETCH(QString, fileName);
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    const bool waits = w->profile().updateHandOffDelayMs > 0;
    QVERIFY(run.linkUp());
    int selections = 0;
    int handOffs = 0;
    bool loopRan = false;
    bool loopRanBeforeHandOff = false;
    bool workerAtHandOff = true;
    QString linkAtHandOff;
    WindowServices services;
    services.selectModel = [&selections] { return ++selections; };
    services.updateFirmware = [&](const QString &) {
        ++handOffs;
        loopRanBeforeHandOff = loopRan;
        workerAtHandOff = w->hasWorker();
        linkAtHandOff = titleText(w, "linkText");
    };
    ModelWindow::setServices(services);
    // Runs after the window's own slot for the same signal.  Tied to the
    // window: a timer still pending when the window is gone would write to
    // this frame after it has returned.
    connect(w->usbThread(), &UsbThread::UpdateFire_14Cmd, w,
            [w, &loopRan] { QTimer::singleShot(0, w, [&loopRan] { loopRan = true; }); });

    emit w->updateFire(writeFile(dir.filePath(fileName), firmwareImage(300)));
    TICK_VERIFY_WITH_TIMEOUT(handOffs == 1, 20000);
    QCOMPARE(loopRanBeforeHandOff, waits);
    QVERIFY(!workerAtHandOff);
    QCOMPARE(linkAtHandOff, QStringLiteral("未连接"));
    QCOMPARE(selections, 0);
    QCOMPARE(run.exitCodes, QList<int>{-1});
    TICK_VERIFY(!run.window);
    TICK_COMPARE(run.amp().openHandleCount(), 0);
}

void TestWindowLink::refusedFirmwareKeepsTheWindow()
{
    WindowRun run(Model::F5);
    int updates = 0;
    WindowServices services;
    services.updateFirmware = [&updates](const QString &) { ++updates; };
    services.selectModel = [] { return 0; };
    ModelWindow *w = run.open();
    ModelWindow::setServices(services);
    QVERIFY(run.linkUp());

    // A wrong sum: the device is never asked to take it.
    QByteArray bad = firmwareImage(300);
    bad[10] = char(bad[10] + 1);
    QString text;
    answerMessageBox(QMessageBox::Ok, &text);
    emit w->updateFire(writeFile(dir.filePath("F5_Firmware_bad.img"), bad));
    QCOMPARE(text, QStringLiteral("错误校验和,升级失败"));
    driveTicks(50);
    QCOMPARE(run.amp().updateRequests(), 0);
    QVERIFY(w->hasWorker());

    // An image gone by the time the device is ready: the window stays open,
    // without the link the device has left, and hands nothing over.
    const QString gone = writeFile(dir.filePath("F5_Firmware_gone.img"), firmwareImage(300));
    answerMessageBox(QMessageBox::Ok, &text);
    emit w->updateFire(gone);
    QFile::remove(gone);
    TICK_COMPARE(run.amp().updateRequests(), 1);
    TICK_COMPARE(text, QStringLiteral("无法读取固件文件,升级失败"));
    QCOMPARE(updates, 0);
    QVERIFY(!w->hasWorker());
    QCOMPARE(titleText(w, "linkText"), QStringLiteral("未连接"));
    QVERIFY(w->isVisible());
    QVERIFY(run.exitCodes.isEmpty());
    WindowServices program;
    program.selectModel = [] { return 0; };
    ModelWindow::setServices(program);
}

void TestWindowLink::workerGetsCopies()
{
    WindowRun run(Model::W47);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    // Both records reach the device, however soon the second follows.
    w->usbThread()->setMergeSuperseded(false);
    run.amp().clearLog();
    // The record the worker sends is the one emitted, whatever happens to
    // the sender's afterwards.
    GroupsRecord groups;
    groups.setBassMask(0x0005);
    groups.setDelayGroup(1, 0x0030);
    emit w->sceneMiscPanel()->groupsChange(groups);
    groups.setBassMask(0x00F0);
    QByteArray bytes = groups.toDeviceBytes();
    emit w->groupsChangeFromEnv(bytes);
    bytes.fill('\xFF');
    TICK_COMPARE(run.emulator.requests(Cmd::Subwoofer).size(), 2);
    QCOMPARE(run.emulator.requests(Cmd::Subwoofer).at(0).data.left(2), QByteArray("\x05\x00", 2));
    QCOMPARE(run.emulator.requests(Cmd::Subwoofer).at(1).data.left(2), QByteArray("\xF0\x00", 2));
    TICK_COMPARE(quint16(run.amp().image(0).delayLinkGroups[0]), quint16(0x0030));
}

void TestWindowLink::refusedReportsAreShown()
{
    WindowRun run(Model::R3);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    // What a full send ring refused is told in a notice box.
    emit w->usbThread()->reportRefused(QStringLiteral("refused"));
    TICK_COMPARE(w->notices()->openBoxes().size(), 1);
    auto *box = qobject_cast<CCNoticeBox *>(w->notices()->openBoxes().first());
    QVERIFY(box);
    QCOMPARE(box->textLabel()->text(), QStringLiteral("refused"));
    box->close();
}

void TestWindowLink::signalsPostedBeforeTheStopAreDropped_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("open"); // else a refused report
    QTest::newRow("F5, an open") << quint32(Model::F5) << true;
    QTest::newRow("W47, a refusal") << quint32(Model::W47) << false;
}

// What the worker told just before its window stopped it is already posted
// when the stop cuts its signals: it reaches nothing.  An open starts no read
// on the ended link (which would time out behind whatever the user sees
// next), a refusal opens no notice.
void TestWindowLink::signalsPostedBeforeTheStopAreDropped()
{
    QFETCH(bool, open);
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    qint64 now = 0;
    w->dsp()->setClock([&now] { return now; });
    QSignalSpy failed(w->dsp(), &DSPCommunicator::transferFailed);
    UsbThread *worker = w->usbThread();
    const WorkerWatch watch(worker);
    QMetaObject::invokeMethod(
            worker,
            [worker, open] {
                if (open)
                    emit worker->usbInitFinish();
                else
                    emit worker->reportRefused(QStringLiteral("refused"));
            },
            Qt::BlockingQueuedConnection);
    w->onWindowClose();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!w->dsp()->isTransferRunning());
    QVERIFY(waitFor([&] { return watch.gone(); }));
    const int asked = run.amp().received().size();
    for (int ms = 0; ms <= 15000; ms += 100) {
        now += 100;
        w->dsp()->checkAnswerTimeout();
        QCoreApplication::processEvents();
    }
    QCOMPARE(failed.count(), 0);
    QVERIFY(w->notices()->openBoxes().isEmpty());
    QVERIFY(!w->loadingBox());
    QCOMPARE(run.amp().received().size(), asked);
    QVERIFY(run.exitCodes.isEmpty());
}

static void rename(ModelWindow *w, int ch, const QString &name)
{
    CCChnBtn *button = stripOf(w, ch)->channelButton();
    button->setName(name);
    emit button->changeChnNameSig(name);
}

static QString deviceName(const EmulatedAmplifier &amp, int ch)
{
    return fieldText(amp.image(0).out[ch].name, AppVarLimits::ChannelNameSize);
}

// Only the last of many names per channel matters: a burst of renames takes
// one slot per channel, nothing is refused, and the device ends with the
// names the strips show.
void TestWindowLink::nameFloodEndsWithTheShownNames()
{
    WindowRun run(Model::W47);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const int n = w->profile().outputs;
    for (int i = 0; i < 3000; ++i)
        rename(w, i % n, QStringLiteral("N%1").arg(i));
    QVERIFY(waitFor([&] {
        for (int c = 0; c < n; ++c) {
            if (deviceName(run.amp(), c) != stripOf(w, c)->channelButton()->name())
                return false;
        }
        return true;
    }));
    const int last = (3000 - 1) % n;
    QCOMPARE(stripOf(w, last)->channelButton()->name(), QStringLiteral("N2999"));
    QCOMPARE(fieldText(liveAppVar.out[last].name, AppVarLimits::ChannelNameSize),
             QStringLiteral("N2999"));
    QCOMPARE(w->usbThread()->refusedCount(), 0);
    QVERIFY(w->notices()->openBoxes().isEmpty());
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

// A rename the full ring refuses leaves the strip showing the name the
// device kept, and the refusal is told once.
void TestWindowLink::refusedNameKeepsTheDeviceName()
{
    WindowRun run(Model::R3);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const QString kept = deviceName(run.amp(), 1);
    QCOMPARE(stripOf(w, 1)->channelButton()->name(), kept);
    // No tick empties the ring while it is filled, nor before the rename.
    w->tickTimer()->stop();
    UsbThread *worker = w->usbThread();
    QMetaObject::invokeMethod(
            worker, [] {}, Qt::BlockingQueuedConnection);
    const QByteArray read = QByteArray(1, '\0') + ReportBytes::framed("01 86 00 00 00");
    while (worker->usbEnqueue(reinterpret_cast<const uint8_t *>(read.constData()))) { }
    rename(w, 1, QStringLiteral("Lost"));
    QVERIFY(waitFor([&] { return stripOf(w, 1)->channelButton()->name() == kept; }));
    QCOMPARE(fieldText(liveAppVar.out[1].name, AppVarLimits::ChannelNameSize), kept);
    QCOMPARE(worker->refusedCount(), 2);
    QCOMPARE(w->notices()->openBoxes().size(), 1);
    QCOMPARE(deviceName(run.amp(), 1), kept);
}

QTEST_MAIN(TestWindowLink)
#include "tst_windowlink.moc"
