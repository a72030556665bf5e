/*
 * Turns what the windows set into 65-byte reports and exchanges them with the device, in framed or
 * legacy form as the link values say. Most slots check their input, open a Session, build a report
 * and push it; enqueueLocked puts it in the ring and writes the next one at once if the pace
 * allows. What has to wait goes out from UsbReadAnd, which reads at most one report per call and
 * lets the pace choose the write. What a queued write led to is kept aside until sessionEnded
 * emits it.
 */
#include "usbthread.h"

#include "appvar.h"
#include "deviceinfo.h"
#include "hidbackend.h"
#include "logging.h"
#include "modelflags.h"
#include "protocol.h"
#include "report.h"

#include <cstring>
#include <functional>
#include <QCoreApplication>
#include <QDebug>
#include <QMetaType>
#include <QThread>

namespace {
// Built once: the tick path writes it without building anything.
struct FixedSlots
{
    uint8_t keepAlive[UsbThread::SlotSize];
    uint8_t identification[UsbThread::SlotSize];
    FixedSlots()
    {
        // Both copies below take SlotSize bytes, so toWriteForm must return at least that many.
        const QByteArray ka = toWriteForm(buildShortRequest(Report::DirRead, Cmd::KeepAlive));
        const QByteArray id = toWriteForm(buildShortRequest(Report::DirRead, Cmd::DeviceModel));
        std::memcpy(keepAlive, ka.constData(), sizeof keepAlive);
        std::memcpy(identification, id.constData(), sizeof identification);
    }
};

const FixedSlots &fixedSlots()
{
    // Built at the first call, which the UsbThread constructor makes, so no tick has to build it.
    static const FixedSlots fixed;
    return fixed;
}

// The shared name tables are read by the GUI thread; writing them there too
// means no reader ever sees half a name.
void onGuiThread(std::function<void()> update)
{
    // From another thread the update is only queued and this returns before it has run, so
    // `update` must own what it uses: callers capture by value.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        update();
    else
        QMetaObject::invokeMethod(app, std::move(update), Qt::QueuedConnection);
}

// Pads with zeros or cuts, so the result is exactly `length` bytes: 8 bytes brought to 22 gain 14
// zeros.
QByteArray fixedLength(QByteArray payload, int length)
{
    payload.append(QByteArray(qMax(0, length - payload.size()), '\0'));
    return payload.left(length);
}

} // namespace

// Copies the globals in one go, so that the worker decides by its own copy and need not read them
// while the GUI thread may be changing them. The scene names are taken as the raw bytes of the
// table, which lets onSaveSingleScene cut out a name by its offset.
UsbThread::LinkValues UsbThread::LinkValues::current()
{
    LinkValues values;
    values.linkType = ::linkType;
    values.taggedLegacy = deviceInfo.contains(QLatin1String("NQ."));
    values.model = selectedModel;
    values.sceneNames = QByteArray(&::sceneNames[0][0], sizeof ::sceneNames);
    return values;
}

// The name tables are compared byte for byte, so a difference behind a name's terminating zero
// counts too.
bool UsbThread::LinkValues::operator==(const LinkValues &other) const
{
    return linkType == other.linkType && taggedLegacy == other.taggedLegacy && model == other.model
            && sceneNames == other.sceneNames;
}

UsbThread::UsbThread(QObject *parent)
    : DeviceWorker(parent)
    , given(LinkValues::current())
{
    // framedLink reads `given`, which the initialiser list has filled by now.
    pace.setFramed(framedLink());
    // Qt can pass a QVector<int>, as onGroupsChange takes, through a queued connection only once
    // the type is registered.
    qRegisterMetaType<QVector<int>>("QVector<int>");
    fixedSlots();
}

UsbThread::~UsbThread() = default;

void UsbThread::setLinkValues(const LinkValues &values)
{
    QMutexLocker locker(&lock);
    // A name table of the wrong size is replaced by zeros below: onSaveSingleScene cuts names by
    // offset and would otherwise send a short or empty one.
    given = values;
    if (given.sceneNames.size() != int(sizeof sceneNames))
        given.sceneNames = QByteArray(int(sizeof sceneNames), '\0');
    pace.setFramed(framedLink());
}

// Takes no lock itself: it is called with the lock or a Session held, or from the constructor.
bool UsbThread::framedLink() const
{
    return given.linkType == Report::LinkFramed;
}

QByteArray UsbThread::legacyKeepAlive() const
{
    return buildLegacyWrite(given.taggedLegacy ? QByteArray("\x01\x03", 2)
                                               : QByteArray("\x01\x02", 2));
}

// The second byte of the legacy 0x0F request, which doWork and onLoadSingleScene both send.
char UsbThread::legacyBank() const
{
    return (given.model == Model::ORBI59 || given.model == Model::W47) ? char(0x63) : char(0x4B);
}

// open hands this to openDevice. Waiting reports are dropped, and a handshake state of 0 makes
// UsbReadAnd queue the link-up read again when its tick reaches 50.
void UsbThread::resetLinkState()
{
    handshakeState = 0;
    tick = 0;
    ring.clear();
    pace.reset();
}

// The results are swapped out under the lock and emitted after this function has released it, so
// that a directly connected slot can call back into the worker. Swapping also clears them, so each
// is told once. A written report is told before a refusal or an error.
void UsbThread::sessionEnded()
{
    bool error;
    bool refusal;
    QByteArray written;
    quint32 token;
    {
        QMutexLocker locker(&lock);
        error = std::exchange(deferredError, false);
        refusal = std::exchange(deferredRefusal, false);
        written = std::exchange(deferredWritten, QByteArray());
        token = std::exchange(deferredToken, 0);
    }
    if (!written.isEmpty())
        emit requestWritten(written, token);
    if (refusal)
        emit reportRefused(tr("待发送的设置过多,部分设置未发送到设备,请稍后重新设置！"));
    if (error)
        emit usbError();
}

void UsbThread::setMergeSuperseded(bool merge)
{
    QMutexLocker locker(&lock);
    ring.setMergeSuperseded(merge);
}

void UsbThread::setClock(std::function<qint64()> msNow)
{
    QMutexLocker locker(&lock);
    pace.setClock(std::move(msNow));
}

void UsbThread::setTickPeriod(int ms)
{
    QMutexLocker locker(&lock);
    pace.setTickPeriod(ms);
}

int UsbThread::UsbInit()
{
    return open() == Open::Opened ? 0 : -1;
}

DeviceWorker::Open UsbThread::open()
{
    const Open result = openDevice(Usb::ProductNormal, [this] { resetLinkState(); });
    if (result == Open::Opened) {
        qCDebug(lcUsb) << "[UsbInit] open successful";
        emit usbInitFinish();
    }
    return result;
}

// open has already emitted usbInitFinish on success, so only a failure is told here; the flag is
// true when the result was Held.
void UsbThread::onOpen()
{
    const Open result = open();
    if (result != Open::Opened)
        emit usbInitFailed(result == Open::Held);
}

int UsbThread::pendingCount() const
{
    QMutexLocker locker(&lock);
    return ring.count();
}

QByteArray UsbThread::pendingSlot(int index) const
{
    QMutexLocker locker(&lock);
    const QByteArray slot = ring.slot(index);
    if (slot.isEmpty())
        qCDebug(lcUsb) << "UsbThread::pendingSlot"
                       << "error!!!!" << index;
    return slot;
}

int UsbThread::currentTick() const
{
    QMutexLocker locker(&lock);
    return tick;
}

bool UsbThread::isAwaitingAnswer() const
{
    QMutexLocker locker(&lock);
    return pace.awaitingAnswer();
}

int UsbThread::answerWaitLeft() const
{
    QMutexLocker locker(&lock);
    return pace.answerWaitLeft();
}

quint32 UsbThread::handshake() const
{
    QMutexLocker locker(&lock);
    return handshakeState;
}

int UsbThread::refusedCount() const
{
    QMutexLocker locker(&lock);
    return ring.refusedCount();
}

bool UsbThread::usbEnqueue(const uint8_t *slot65)
{
    const Session session(this);
    return enqueueLocked(slot65);
}

// The caller holds a Session. True means that the report was queued or merged, not that it reached
// the device: a write that fails here is kept in deferredError for sessionEnded. The write made at
// once is of the oldest waiting report, which need not be this one: with two waiting already, the
// first of them goes.
bool UsbThread::enqueueLocked(const uint8_t *slot65, quint32 token)
{
    // A repeat of the request the worker waits for means its answer is given
    // up: the repeat takes its place instead of waiting out the wait.
    if (pace.awaitingReport() && SendRing::mayRepeat(slot65)
        && std::memcmp(slot65, awaitedSlot, SlotSize) == 0)
        pace.answerGivenUp();
    const SendRing::Push pushed = ring.push(slot65, token);
    if (pushed == SendRing::Push::Refused || pushed == SendRing::Push::RefusedAgain) {
        // Nothing can wait here: the worker drains the ring on this very
        // thread.  The user hears of it once per full spell.
        qCDebug(lcUsb) << "UsbThread::usbEnqueue"
                       << "ring full, report refused" << int(SendRing::command(slot65));
        if (pushed == SendRing::Push::Refused)
            deferredRefusal = true;
        return false;
    }
    // The pace may allow it on a link that has gone (closed by the owner, or
    // by a re-open that failed): then the report waits for the next opening.
    if (deviceIsOpen() && pace.mayWriteNow() && writeNextLocked() == RingWrite::Failed)
        deferredError = true;
    return true;
}

// takeNext removes the report before it is written, so a failed write is not tried again from the
// ring. Nothing means that no report was left, or only void slots, which are passed over on the
// way.
UsbThread::RingWrite UsbThread::writeNextLocked()
{
    uint8_t slot[SlotSize];
    quint32 token = 0;
    if (!ring.takeNext(slot, &token))
        return RingWrite::Nothing;
    pace.reportGoing();
    // Kept so that enqueueLocked can recognise a repeat of the request whose answer is awaited.
    std::memcpy(awaitedSlot, slot, SlotSize);
    const int written = writeSlot(slot);
    if (written < 0)
        return RingWrite::Failed;
    // Only a report the device took is told written (a stopped worker writes
    // nothing; a failed write is told as the link's error).
    if (written > 0) {
        // Told without the report id, so the 64 bytes start at slot byte 1.
        deferredWritten = QByteArray(reinterpret_cast<const char *>(slot) + 1, Report::Size);
        deferredToken = token;
    }
    pace.reportWritten(SendRing::isFramedWrite(slot, Cmd::EqReset));
    return RingWrite::Written;
}

// Takes a 64-byte report without its report id and refuses any other size. The local slot may go
// at return, as the ring copies the bytes.
bool UsbThread::pushFramed(const QByteArray &report64, quint32 token)
{
    if (report64.size() != Report::Size)
        return false;
    const QByteArray slot = toWriteForm(report64);
    return enqueueLocked(reinterpret_cast<const uint8_t *>(slot.constData()), token);
}

bool UsbThread::pushRequest(quint8 direction, quint8 command, quint8 selector, quint8 in,
                            quint8 out, const QByteArray &data, quint32 token)
{
    return pushFramed(buildFramedRequest(direction, command, selector, in, out, data), token);
}

// Legacy reports are queued with token 0, so onRequestWithdrawn cannot name them.
bool UsbThread::pushLegacy(const QByteArray &payload)
{
    const QByteArray slot = buildLegacyWrite(payload);
    if (slot.size() != SlotSize)
        return false;
    return enqueueLocked(reinterpret_cast<const uint8_t *>(slot.constData()));
}

// Neither size is checked here: `data` must hold `length` bytes and `length` may be at most 64,
// which each caller ensures with its own size test. The rest of the slot is zero: with a length of
// 62, slot bytes 1 to 62 are filled and 63 and 64 stay 0.
bool UsbThread::pushRaw(const QByteArray &data, int length, quint32 token)
{
    uint8_t slot[SlotSize] = {};
    std::memcpy(slot + 1, data.constData(), size_t(length));
    return enqueueLocked(slot, token);
}

// A negative result is a failure, and 0 is what a stopped worker gets. Callers that test for less
// than 0 therefore do not take a stop for a lost link.
int UsbThread::writeSlot(const uint8_t *slot65)
{
    // Nothing reaches the device once the owner stopped the worker.
    if (stopRequested())
        return 0;
    pace.writeStarts();
    const int written = deviceWrite(slot65, SlotSize);
    pace.writeReturned();
    return written;
}

// One tick of the working link: a read, then at most one write chosen by the pace. The read comes
// first because an answer that has just arrived ends the wait and may free the write of this same
// tick. A failed read ends the call with no write and leaves the tick where it was.
void UsbThread::UsbReadAnd()
{
    uint8_t buffer[Report::Size];
    bool received = false;
    bool failed = false;
    {
        const Session session(this);
        if (!deviceIsOpen())
            return;
        // Cleared so that a report shorter than 64 bytes is followed by zeros and not by old stack
        // contents.
        std::memset(buffer, 0, sizeof buffer);
        // Reads do not block (the device is opened non-blocking): a slow one
        // is the machine's, not the device's, and holds no write back.
        const int result = deviceRead(buffer, Report::Size);
        // Any report ends a wait, even one that fails its sum; so does a
        // failed read.
        pace.readReturned(result != 0);
        if (result < 0) {
            failed = true;
        } else {
            if (result > 0) {
                // A report that passes neither test has ended the wait above but is not handed on.
                received = isFramedCandidate(buffer) || legacyReportValid(buffer);
                if (received && !isFramedCandidate(buffer)) {
                    const quint32 low = handshakeState & 0x7;
                    if (low == 1
                        && ((buffer[1] == 0x0E && buffer[2] == 0x07)
                            || (buffer[1] == 0x04 && buffer[2] == 0x4A))) {
                        if (!(handshakeState & 0x40)) {
                            handshakeState |= 0x40;
                        } else {
                            handshakeState &= ~0x40u;
                            handshakeState |= 0x80;
                        }
                    } else if (low == 2) {
                        handshakeState |= 0x80;
                    } else if (low == 3 && buffer[1] == 0x0F && buffer[2] == 0x0B) {
                        handshakeState = 4;
                    }
                }
            }
            // Tick 0 is offered for the keep-alive, tick 50 is quiet and the others are for
            // reports. The pace has the last word and may choose to write nothing.
            const WritePace::Tick kind = tick == 0 ? WritePace::Tick::KeepAlive
                    : tick == 50                   ? WritePace::Tick::Quiet
                                                   : WritePace::Tick::Report;
            switch (pace.tick(kind, !ring.isEmpty())) {
            case WritePace::Write::KeepAlive: {
                // Held in a named variable so that its bytes outlive the pointer below; taken from
                // a temporary, `slot` would dangle before writeSlot uses it.
                const QByteArray legacy = framedLink() ? QByteArray() : legacyKeepAlive();
                const uint8_t *slot = framedLink()
                        ? fixedSlots().keepAlive
                        : reinterpret_cast<const uint8_t *>(legacy.constData());
                if (writeSlot(slot) < 0)
                    failed = true;
                else
                    pace.keepAliveWritten();
                break;
            }
            case WritePace::Write::Report:
                failed = writeNextLocked() == RingWrite::Failed;
                break;
            case WritePace::Write::None:
                break;
            }
            // State 4 marks the read as queued, so it is queued once after resetLinkState and not
            // again in every cycle.
            if (tick == 50 && handshakeState == 0) {
                handshakeState = 4;
                queueLinkUpRead();
            }
            // After a failed write the tick does not move, so the next call meets the same one.
            // Otherwise it runs from 0 to CycleTicks - 1 and starts over.
            if (!failed && ++tick >= CycleTicks)
                tick = 0;
        }
    }
    // Both signals are emitted after the Session's block has closed, so that a connected slot may
    // open one of its own.
    if (received)
        emit readData(QByteArray(reinterpret_cast<const char *>(buffer), Report::Size));
    if (failed)
        emit usbError();
}

void UsbThread::deliverRest()
{
    // What the user set still reaches a device that takes it, paced as on
    // the ticks (each write after the answer to the one before), but an
    // answer is waited for only WritePace::DeliveryAnswerSteps: one lost
    // costs a few steps, not the rest.  Reads are left out: nothing is left
    // to take their answers.  A device that does not take it all within
    // DrainMs is given up.
    bool reads = true;
    // Bounded by the number of steps and the sleeps between them; time spent in the reads and
    // writes comes on top.
    for (int step = 0; step < DrainMs / DrainStepMs; ++step) {
        bool more = false;
        {
            const Session session(this);
            if (!deviceIsOpen())
                return;
            // Only the first step voids reads; a scene recall is not a plain read and stays. Void
            // slots still count as waiting, so even a ring that holds nothing else needs a step
            // that passes over them before it is empty.
            if (std::exchange(reads, false) && ring.voidPlainReads() > 0)
                qCDebug(lcUsb) << "UsbThread::deliverRest"
                               << "reads dropped: nothing takes their answers";
            uint8_t buffer[Report::Size];
            const int result = deviceRead(buffer, Report::Size);
            if (result < 0)
                return;
            pace.readReturned(result > 0);
            // Paced by its own steps.
            if (pace.deliveryStep(!ring.isEmpty()) && writeNextLocked() == RingWrite::Failed)
                return;
            // Taken after the write: once the ring is empty the work ends, without waiting for the
            // answer to the last report.
            more = !ring.isEmpty();
        }
        if (!more)
            return;
        // Slept outside the Session, so that other threads can get in between two steps.
        QThread::msleep(DrainStepMs);
    }
    qCDebug(lcUsb) << "UsbThread::deliverRest"
                   << "the device took not everything within" << DrainMs << "ms:" << pendingCount()
                   << "reports given up";
}

// Asks for the device model on every fifth call: ticks 0 to 3 only read, tick 4 also writes the
// identification request and goes back to 0. The request is written directly, past the ring. After
// a failed read or write the tick stays, so a request that failed at tick 4 is tried again at the
// next call.
void UsbThread::UsbReadAndHandshake()
{
    uint8_t buffer[Report::Size];
    bool received = false;
    bool failed = false;
    {
        const Session session(this);
        if (!deviceIsOpen())
            return;
        std::memset(buffer, 0, sizeof buffer);
        const int result = deviceRead(buffer, Report::Size);
        if (result < 0) {
            failed = true;
        } else {
            received = result > 0 && (isFramedCandidate(buffer) || legacyReportValid(buffer));
            if (tick == 4 && writeSlot(fixedSlots().identification) < 0)
                failed = true;
            if (!failed && ++tick > 4)
                tick = 0;
        }
    }
    if (received)
        emit readData(QByteArray(reinterpret_cast<const char *>(buffer), Report::Size));
    if (failed)
        emit usbError();
}

// Nothing is queued while the device is closed, nor for a job number that is not listed.
void UsbThread::doWork(int job)
{
    const Session session(this);
    if (!deviceIsOpen())
        return;
    switch (job) {
    case 88:
        queueLinkUpRead();
        break;
    case 1:
        pushLegacy(QByteArray(1, 0x0F).append(legacyBank()).append(char(0xFF)));
        break;
    case 2:
        pushLegacy(QByteArray(1, 0x13));
        break;
    case 3:
        pushLegacy(QByteArray(1, 0x1A));
        break;
    default:
        break;
    }
}

// With selector and channels 0 this is a plain read by SendRing's rule, so deliverRest drops it if
// it is still waiting. The token lets a receiver of requestWritten tell it from other chunk reads.
void UsbThread::queueLinkUpRead()
{
    qCDebug(lcUsb) << "Start Read DSP infomations!";
    pushFramed(buildFramedRequest(Report::DirRead, Cmd::PresetChunk, 0, 0, 0, QByteArray(1, '\0')),
               LinkUpReadToken);
}

// `data` is a whole report without its report id. An open device is not asked for: on a closed one
// enqueueLocked queues the report and writes nothing.
void UsbThread::onInputMatric(const QByteArray &data, quint32 token)
{
    if (data.size() < Report::Size) {
        qCDebug(lcUsb) << "UsbThread::onInputMatric"
                       << "error!!!!" << data.size();
        return;
    }
    const Session session(this);
    // The window path carries bytes 0-61 only; 62 and 63 are always zero.
    pushRaw(data, 62, token);
}

// The legacy link has its own source numbers, looked up by `src`: 2 is sent as 5 and 3 as 3. The
// framed link sends `src` as it is. A value outside 0 to 5 is sent as 0 on both.
void UsbThread::onSrcChange(int src)
{
    const Session session(this);
    if (!deviceIsOpen())
        return;
    if (!framedLink()) {
        static const char legacySource[6] = {1, 2, 5, 3, 7, 8};
        pushLegacy(
                QByteArray(1, 0x10).append((src >= 0 && src <= 5) ? legacySource[src] : char(0)));
        return;
    }
    const char s = (src >= 0 && src <= 5) ? char(src) : 0;
    pushRequest(Report::DirWrite, Cmd::Source, 0, 0, 0, QByteArray().append(s).append('\0'));
}

// `chn` counts from 1. The framed request carries it unchanged, while the legacy request and the
// live image use chn - 1. The legacy form sends only the first six bytes of the name. The name
// goes into the live image once the report is accepted by the ring, which may be before it is
// written.
void UsbThread::onChnRename(const QByteArray &name, int chn)
{
    if (chn < 1 || chn > AppVarLimits::MaxOutputs) {
        qCDebug(lcUsb) << "UsbThread::onChnRename"
                       << "error!!!!" << chn;
        return;
    }
    QByteArray field = name.left(AppVarLimits::ChannelNameSize);
    field.append(QByteArray(AppVarLimits::ChannelNameSize - field.size(), '\0'));
    // A closed device takes no name: refused as a full ring refuses it.
    bool taken = false;
    {
        const Session session(this);
        if (deviceIsOpen()) {
            taken = framedLink()
                    ? pushRequest(Report::DirWrite, Cmd::ChannelName, 0, 0, quint8(chn),
                                  field + QByteArray(10, '\0'))
                    : pushLegacy(fixedLength(
                            QByteArray(1, 0x19).append(char(chn - 1)).append(field.left(6)), 22));
        }
        // The live image holds what the device will hold: a refused name
        // leaves the earlier one in both.
        if (taken) {
            onGuiThread([field, chn] {
                std::memcpy(liveAppVar.out[chn - 1].name, field.constData(),
                            AppVarLimits::ChannelNameSize);
            });
        }
    }
    if (!taken)
        emit chnRenameRefused(chn);
}

// Takes 17 values: the first goes out as Subwoofer, the other 16 as DelayGroups. The legacy link
// gets them in one report, high byte first; the framed link gets two reports, low byte first, so
// 0x0123 becomes 23 01.
void UsbThread::onGroupsChange(const QVector<int> &groups)
{
    if (groups.size() < 17) {
        qCDebug(lcUsb) << "UsbThread::onGroupsChange"
                       << "error!!!!" << groups.size();
        return;
    }
    const Session session(this);
    if (!deviceIsOpen())
        return;
    if (!framedLink()) {
        QByteArray bigEndian;
        for (int k = 0; k < 17; ++k)
            bigEndian.append(char((groups[k] >> 8) & 0xFF)).append(char(groups[k] & 0xFF));
        pushLegacy(QByteArray::fromHex("1E0000240000") + bigEndian);
        return;
    }
    QByteArray bass;
    bass.append(char(groups[0] & 0xFF)).append(char((groups[0] >> 8) & 0xFF));
    QByteArray delays;
    for (int k = 1; k <= 16; ++k)
        delays.append(char(groups[k] & 0xFF)).append(char((groups[k] >> 8) & 0xFF));
    pushRequest(Report::DirWrite, Cmd::Subwoofer, 0, 0, 0, bass);
    pushRequest(Report::DirWrite, Cmd::DelayGroups, 0, 0, 0, delays);
}

// The same request as onGroupsChange, but with the 17 values already packed high byte first into
// 34 bytes. The legacy link takes them as they are; for the framed link each pair is swapped, from
// gp[1], gp[0] for the first value to gp[33], gp[32] for the last.
void UsbThread::onGroupsChangeEnv(const QByteArray &gp)
{
    if (gp.size() < 34) {
        qCDebug(lcUsb) << "UsbThread::onGroupsChangeEnv"
                       << "error!!!!" << gp.size();
        return;
    }
    const Session session(this);
    if (!deviceIsOpen())
        return;
    if (!framedLink()) {
        pushLegacy(QByteArray::fromHex("1E0000240000") + gp.left(34));
        return;
    }
    QByteArray bass;
    bass.append(gp[1]).append(gp[0]);
    QByteArray delays;
    for (int k = 0; k < 16; ++k)
        delays.append(gp[3 + 2 * k]).append(gp[2 + 2 * k]);
    pushRequest(Report::DirWrite, Cmd::Subwoofer, 0, 0, 0, bass);
    pushRequest(Report::DirWrite, Cmd::DelayGroups, 0, 0, 0, delays);
}

// On the framed link a recall is a read request with both channels 0xFF. SendRing treats that as a
// scene operation, so it is neither dropped with the plain reads nor taken for a harmless repeat.
// The legacy link needs two reports, the recall and then the 0x13 request that doWork sends for
// job 2.
void UsbThread::onLoadSingleScene(int sn)
{
    if (sn < 0 || sn >= AppVarLimits::SceneCount) {
        qCDebug(lcUsb) << "UsbThread::onLoadSingleScene"
                       << "error!!!!" << sn;
        return;
    }
    const Session session(this);
    if (!deviceIsOpen())
        return;
    if (!framedLink()) {
        pushLegacy(QByteArray(1, 0x0F).append(legacyBank()).append(char(sn)));
        pushLegacy(QByteArray(1, 0x13));
        return;
    }
    pushRequest(Report::DirRead, Cmd::PresetChunk, quint8(sn), 0xFF, 0xFF, QByteArray(1, '\0'),
                SceneRecallToken);
}

void UsbThread::onSaveSingleScene(int sn)
{
    if (sn < 0 || sn >= AppVarLimits::SceneCount) {
        qCDebug(lcUsb) << "UsbThread::onSaveSingleScene"
                       << "error!!!!" << sn;
        return;
    }
    const Session session(this);
    // The name the frame gave this scene goes with the save: the shared table
    // is written on the GUI thread, which may not have taken it yet.
    QByteArray name = renamedScenes[sn];
    // The name is used up even if the device turns out to be closed; a later save without a new
    // name falls back to the table from setLinkValues.
    renamedScenes[sn].clear();
    if (name.isEmpty())
        name = given.sceneNames.mid(sn * AppVarLimits::SceneNameSize, AppVarLimits::SceneNameSize);
    if (!deviceIsOpen())
        return;
    if (!framedLink()) {
        // The name does not travel with a legacy save; onSetSingleSceneName has sent it in a
        // report of its own.
        pushLegacy(QByteArray(1, 0x0D).append(char(sn)));
        return;
    }
    pushRequest(Report::DirWrite, Cmd::PresetChunk, quint8(sn), 0xFF, 0xFF,
                QByteArray(1, '\0') + name, SceneSaveToken);
}

void UsbThread::onSetSingleSceneName(const QByteArray &name, int scene)
{
    if (scene < 0 || scene >= AppVarLimits::SceneCount) {
        qCDebug(lcUsb) << "UsbThread::onSetSingleSceneName"
                       << "error!!!!" << scene;
        return;
    }
    // The device relies on a terminated name: at most 19 bytes.
    const int given = qMin(int(name.size()), AppVarLimits::SceneNameSize);
    const QByteArray entry
            = refitField(name.constData(), given, AppVarLimits::SceneNameText) + '\0';
    onGuiThread([entry, scene] {
        std::memcpy(sceneNames[scene], entry.constData(), AppVarLimits::SceneNameSize);
    });
    const Session session(this);
    // On the framed link no report is sent here: the name waits in this table until
    // onSaveSingleScene sends it with the scene.
    renamedScenes[scene] = entry;
    if (framedLink())
        return;
    // Only the first ten bytes of the name fit the legacy form: 2 + 10 bytes, filled up with zeros
    // to 22.
    if (deviceIsOpen())
        pushLegacy(fixedLength(QByteArray(1, 0x12).append(char(scene)).append(entry.left(10)), 22));
}

// Only the low eight bits of `flgs` are sent, on either link: 0x105 goes out as 0x05.
void UsbThread::onDeleteSingleScene(int flgs)
{
    const Session session(this);
    if (!deviceIsOpen())
        return;
    if (!framedLink()) {
        pushLegacy(QByteArray(1, 0x1B).append(char(flgs & 0xFF)).append('\0'));
        return;
    }
    pushRequest(Report::DirWrite, Cmd::SceneDelete, 0xFF, 0, 0xFF,
                QByteArray(1, char(flgs & 0xFF)) + QByteArray(20, '\0'), SceneDeleteToken);
}

void UsbThread::onResetDSP()
{
    const Session session(this);
    if (!deviceIsOpen())
        return;
    if (!framedLink()) {
        pushLegacy(QByteArray(1, 0x17));
        return;
    }
    // The body is put together by hand because this request has no channel bytes, which
    // pushRequest would add: it is direction, command, 1 and 0.
    QByteArray body;
    body.append(char(Report::DirWrite))
            .append(char(Cmd::FactoryReset))
            .append(char(1))
            .append('\0');
    pushFramed(buildFramedReport(body));
}

// Three bytes: the first is the auto mute setting, the other two belong to power save. The legacy
// link takes all three in one report, the framed link in two.
void UsbThread::onAutoMuteAndLp(const QByteArray &p)
{
    if (p.size() < 3) {
        qCDebug(lcUsb) << "UsbThread::onAutoMuteAndLp"
                       << "error!!!!" << p.size();
        return;
    }
    const Session session(this);
    if (!deviceIsOpen())
        return;
    if (!framedLink()) {
        pushLegacy(QByteArray(1, 0x1F) + p.left(3));
        return;
    }
    pushRequest(Report::DirWrite, Cmd::AutoMute, 0, 0, 0, QByteArray().append(p[0]).append('\0'));
    pushRequest(Report::DirWrite, Cmd::PowerSave, 0, 0, 0, p.mid(1, 2));
}

// Writes the request directly, ahead of whatever waits in the ring and without asking the pace.
// Each try opens its own Session, so the lock is free during the 20 ms pause. A device found
// closed ends the tries without a signal; usbError comes only when all of them were used up.
void UsbThread::onUpdateFire(QString fileName)
{
    Q_UNUSED(fileName)
    const QByteArray slot = buildLegacyWrite(QByteArray(1, char(LegacyCmd::UpdateRequest)));
    const auto *bytes = reinterpret_cast<const uint8_t *>(slot.constData());
    for (int attempt = 0; attempt < UpdateWriteAttempts; ++attempt) {
        // The owner is stopping this thread and waits for it: no more tries.
        if (stopRequested() || QThread::currentThread()->isInterruptionRequested()) {
            qCDebug(lcUsb) << "UsbThread::onUpdateFire"
                           << "worker stopping, update request given up";
            return;
        }
        int written;
        {
            const Session session(this);
            if (!deviceIsOpen())
                return;
            written = writeSlot(bytes);
        }
        // Only a full 65-byte write counts; a short or failed one is tried again.
        if (written == SlotSize) {
            emit UpdateFire_14Cmd();
            return;
        }
        QThread::msleep(20);
    }
    qCDebug(lcUsb) << "UsbThread::onUpdateFire"
                   << "update request not written, giving up";
    emit usbError();
}

void UsbThread::onChnEqChange(const QByteArray &data)
{
    if (data.size() < Report::Size) {
        qCDebug(lcUsb) << "UsbThread::onChnEqChange"
                       << "error!!!!" << data.size();
        return;
    }
    const Session session(this);
    // `data` has no report id, so its start lines up with slot byte 1, where voidMatching begins.
    // This must come before the push, or the new report would match its own prefix and be voided
    // as well.
    ring.voidMatching(reinterpret_cast<const uint8_t *>(data.constData()));
    pushRaw(data, 62);
}

// withdrawalDone follows whether or not a report was voided: one that has already been written, or
// whose slot a newer value write took over, is no longer found.
void UsbThread::onRequestWithdrawn(quint32 token)
{
    {
        const Session session(this);
        ring.voidToken(token);
    }
    emit withdrawalDone(token);
}

void UsbThread::onFirstFrameLoadAllScene(const QByteArray &data)
{
    if (data.size() < 37) {
        qCDebug(lcUsb) << "UsbThread::onFirstFrameLoadAllScene"
                       << "error!!!!" << data.size();
        return;
    }
    const Session session(this);
    if (!deviceIsOpen())
        return;
    // The 37 bytes are followed by zeros up to the end of the slot.
    pushRaw(data, 37);
}

void UsbThread::onSetScenePassword(const QByteArray &dat)
{
    if (dat.size() < 62) {
        qCDebug(lcUsb) << "UsbThread::onSetScenePassword"
                       << "error!!!!" << dat.size();
        return;
    }
    const Session session(this);
    // Queued even while the device is closed, as in onInputMatric.
    pushRaw(dat, 62);
}

void UsbThread::onFetchAllScene()
{
    const Session session(this);
    if (!deviceIsOpen())
        return;
    pushLegacy(QByteArray::fromHex("1800"));
}

// Writes no file itself: it only asks the device for its scenes.
void UsbThread::onSaveMultiSceneToPc(QString fileName)
{
    Q_UNUSED(fileName)
    onFetchAllScene();
}

void UsbThread::onUsbLinked(bool flg)
{
    Q_UNUSED(flg)
}

void UsbThread::onSetGroups(const QByteArray &groups)
{
    Q_UNUSED(groups)
}
