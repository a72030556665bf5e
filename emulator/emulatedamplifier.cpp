/*
 * Emulates the USB side of an amplifier in memory, so a host can open, write and read it like the
 * device. A written report is decoded and logged, then goes to the update mode, the legacy handler
 * or, when framed, a rule table whose handlers change the live image, index 0, or a stored preset
 * and queue answers on every live handle for later reads. Protocol errors are recorded as
 * violations and usually still answered. One lock guards the state, the write hold has its own
 * mutex, and the state file follows accepted writes.
 */
#include "emulatedamplifier.h"

#include "emulatorcodec.h"
#include "logging.h"
#include "protocol.h"

#include <cstddef>
#include <cstring>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QSaveFile>

using EmulatorCodec::word;

namespace {
// Byte layout of an image as the chunk commands address it: header, output records, input records.
// The numbers depend on each other: 128 + 16 * 272 = 4480, so sixteen output records fill the
// space up to InRecordBase.
constexpr int HeaderSize = 128;
constexpr int OutRecordBase = 128;
constexpr int OutRecordSize = 272;
constexpr int InRecordBase = 4480;
constexpr int InRecordSize = 128;
// Three chunks reach over a 128-byte record (144) and six over a 272-byte one (288), so the last
// chunk of either has only 32 bytes of its own record.
constexpr int ChunkBytes = 48;
constexpr quint8 DirRead = 0x01;
constexpr quint8 DirWrite = 0x02;
// Images are copied, sent and stored as raw bytes; a change of this size makes loadLocked refuse
// older state files.
constexpr int ImageSize = int(sizeof(AppVar));
constexpr quint32 StateMagic = 0x4B58454D; // "KXEM"
constexpr quint32 StateVersion = 1;

// Upper-case digits with a lower-case prefix: 90 gives "0x5A" and 5 gives "0x05". toUpper also
// changes the prefix, so it is put back afterwards.
QString hex(int value)
{
    return QStringLiteral("0x%1").arg(value, 2, 16, QLatin1Char('0')).toUpper().replace("0X", "0x");
}

// Packed fields are reached through their byte offsets, never by reference.
quint16 get16(const AppVar &image, int offset)
{
    quint16 v;
    // memcpy has no alignment requirement, which a packed field may not meet. The value is taken
    // in the host's byte order.
    std::memcpy(&v, reinterpret_cast<const char *>(&image) + offset, sizeof v);
    return v;
}

void put16(AppVar &image, int offset, quint16 v)
{
    std::memcpy(reinterpret_cast<char *>(&image) + offset, &v, sizeof v);
}

// Replaces the low 15 bits and keeps bit 15, where a flag shares the word: 0x8000 with the value
// 300 becomes 0x812C.
void setWordBits(AppVar &image, int offset, int value)
{
    put16(image, offset, quint16((get16(image, offset) & 0x8000) | (value & 0x7FFF)));
}

// The counterpart of setWordBits: changes bit 15 alone, so 0x812C switched off becomes 0x012C and
// the value below it survives.
void setFlagBit(AppVar &image, int offset, bool on)
{
    const quint16 w = get16(image, offset);
    put16(image, offset, on ? quint16(w | 0x8000) : quint16(w & 0x7FFF));
}

// Byte offset of a field in the record of output `out`, which counts from 1 as in the protocol.
// Zero would point before the first record, so callers run checkOut first.
int outField(int out, size_t field)
{
    return int(offsetof(AppVar, out) + size_t(out - 1) * sizeof(OutChannelRecord) + field);
}

int inField(int in, size_t field)
{
    return int(offsetof(AppVar, in) + size_t(in - 1) * sizeof(InChannelRecord) + field);
}

// Pads with zeros and cuts what is too long. A text that fills the width has no terminator, so
// readers must go by the width.
void copyText(char *field, int width, const QByteArray &text)
{
    std::memset(field, 0, size_t(width));
    std::memcpy(field, text.constData(), size_t(qMin(width, text.size())));
}

// The same flat setting for each band except its frequency, which loses any fraction: a centre of
// 31.5 is stored as 31.
void defaultBands(EqBandRecord *bands, int count, const double *centres)
{
    for (int b = 0; b < count; ++b) {
        bands[b].kind = 0;
        bands[b].freq = quint16(centres[b]);
        bands[b].gain = 150;
        bands[b].q = 432;
    }
}
} // namespace

// One row of the table in handleFramed: what it matches, the lengths it accepts and the method
// that carries it out. The length counts from the direction byte through the last data byte,
// without the CRC, so a bare keep-alive has 2.
struct EmulatedAmplifier::Rule
{
    quint8 command;
    quint8 direction;
    int minLength;
    int maxLength;
    void (EmulatedAmplifier::*handler)(const AmpRequest &);
};

EmulatedAmplifier::EmulatedAmplifier(Select model, const QString &stateFile)
    : prof(AmpProfile::forModel(model))
    , statePath(stateFile)
    , images(new AppVar[AppVarLimits::SceneCount])
{
    // An unknown model falls back to F5, which the table holds, so prof is never null after this
    // and the other methods use it unchecked.
    if (!prof) {
        qCDebug(lcEmulator) << "EmulatedAmplifier::EmulatedAmplifier"
                            << "error!!!!" << model;
        prof = AmpProfile::forModel(Model::F5);
    }
    modelText = QByteArray(prof->modelText, 8);
    clock.start();
    updater = EmulatedUpdateMode(stateFile);
    QMutexLocker locker(&lock);
    // Factory state comes first, because loadLocked changes nothing when it finds no usable file.
    // The model text must be set by now, as every factory image gets a copy of it.
    applyFactory();
    if (!statePath.isEmpty())
        loadLocked();
}

EmulatedAmplifier::~EmulatedAmplifier()
{
    QMutexLocker locker(&lock);
    if (!statePath.isEmpty())
        saveLocked();
}

// ---- transport ----

int EmulatedAmplifier::hidInit()
{
    QMutexLocker locker(&lock);
    // Counted so that open can report a call made too early; hidExit sets it back to zero however
    // often init was called.
    ++initCount;
    return 0;
}

int EmulatedAmplifier::hidExit()
{
    QMutexLocker locker(&lock);
    initCount = 0;
    return 0;
}

// Returns a new handle, or -1 when the device is unplugged or the ids don't match. The product id
// on the bus depends on the mode, so a host looking for the normal id finds nothing during an
// update.
int EmulatedAmplifier::open(quint16 vendorId, quint16 productId)
{
    QMutexLocker locker(&lock);
    if (initCount == 0)
        violation(QStringLiteral("open before init"));
    const quint16 present = updater.active() ? Usb::ProductUpdate : Usb::ProductNormal;
    if (!plugged || vendorId != Usb::VendorId || productId != present)
        return -1;
    // Each open in update mode starts the updater's exchange afresh.
    if (updater.active())
        updater.restart();
    // Numbers are not reused, so a handle kept after close can't hit a later connection by chance.
    const int id = nextHandle++;
    handles.insert(id, Handle());
    ++openTotal;
    return id;
}

int EmulatedAmplifier::setNonblocking(int handle, int nonblock)
{
    QMutexLocker locker(&lock);
    auto it = handles.find(handle);
    if (it == handles.end())
        return -1;
    it->nonblocking = nonblock != 0;
    return 0;
}

// Returns the bytes copied, 0 when no answer is due yet, or -1 for an unknown or dead handle or an
// unplugged device.
int EmulatedAmplifier::read(int handle, unsigned char *data, size_t length)
{
    QMutexLocker locker(&lock);
    auto it = handles.find(handle);
    if (it == handles.end()) {
        violation(QStringLiteral("read on a closed handle"));
        return -1;
    }
    if (it->dead || !plugged)
        return -1;
    // Only recorded: the read still returns at once and never waits, even when the handle was left
    // blocking.
    if (!it->nonblocking)
        violation(QStringLiteral("blocking read"));
    // Only the front of the queue is looked at, so a delayed answer holds back those behind it.
    // With answers due at 500 and 20, nothing is read before 500.
    if (it->queue.empty() || it->queue.front().due > nowLocked())
        return 0;
    const QByteArray report = it->queue.front().report;
    it->queue.pop_front();
    // A shorter buffer gets the start of the report; the rest is lost, since the report has
    // already left the queue.
    const int n = int(qMin(length, size_t(EmulatorCodec::ReportSize)));
    std::memcpy(data, report.constData(), size_t(n));
    return n;
}

// Takes one report with its id byte in front, acts on it at once and returns the full length. The
// answers are already queued when it returns, though latency may keep read from seeing them yet.
int EmulatedAmplifier::write(int handle, const unsigned char *data, size_t length)
{
    {
        // Bounded: a hold never released fails the write (and the test that
        // forgot it) instead of hanging it.
        QMutexLocker held(&holdMutex);
        // One deadline for the whole wait, so being woken while the hold still stands doesn't
        // extend it. The main lock isn't taken yet, which lets other threads read, close or
        // release the hold meanwhile.
        QDeadlineTimer deadline(heldWriteLimitMs);
        while (writesHeld) {
            ++heldWriters;
            const bool released = holdReleased.wait(&holdMutex, deadline);
            --heldWriters;
            if (!released && writesHeld) {
                // The hold mutex is given up before the main lock is taken, so this thread never
                // has both; violation needs the main lock.
                held.unlock();
                QMutexLocker locker(&lock);
                violation(QStringLiteral("write held beyond %1 ms").arg(heldWriteLimitMs));
                return -1;
            }
        }
    }
    QMutexLocker locker(&lock);
    auto it = handles.find(handle);
    if (it == handles.end()) {
        violation(QStringLiteral("write on a closed handle"));
        return -1;
    }
    if (it->dead || !plugged)
        return -1;
    // A short write is neither decoded nor logged, changes no state and doesn't count towards
    // unplugAfter.
    if (shortWriteCount > 0) {
        --shortWriteCount;
        return shortWriteResult;
    }
    // A wrong length is recorded but the report is still handled: what is too long is cut and what
    // is too short is filled with zeros. The extra byte is the report id.
    if (length != size_t(EmulatorCodec::ReportSize + 1))
        violation(QStringLiteral("write of %1 bytes").arg(length));
    if (length < 1)
        return -1;
    if (data[0] != 0)
        violation(QStringLiteral("report id %1").arg(data[0]));
    QByteArray report(EmulatorCodec::ReportSize, '\0');
    std::memcpy(report.data(), data + 1, qMin(length - 1, size_t(EmulatorCodec::ReportSize)));
    const AmpRequest request = decode(report);
    // Logged before it is judged, so the log also holds reports that are then refused and those
    // sent in update mode.
    receivedLog.append(request);
    if (updater.active()) {
        for (const QByteArray &a : updater.receive(report))
            answer(a);
        if (updater.finished()) {
            // The new firmware boots: the device leaves the update product id.
            updater.leave();
            killHandles();
        }
    } else if (request.framed)
        handleFramed(request);
    else
        handleLegacy(request);
    // Runs after every handled report, but saveLocked writes only when the state bytes have
    // changed.
    if (!statePath.isEmpty())
        saveLocked();
    // Counts handled reports, so after unplugAfter(1) the next write still succeeds and changes
    // the state, while its answer is lost with the cleared queues. Zero or a negative count means
    // no unplugging is planned.
    if (unplugCountdown > 0 && --unplugCountdown == 0) {
        unplugCountdown = -1;
        plugged = false;
        killHandles();
    }
    return int(length);
}

void EmulatedAmplifier::close(int handle)
{
    QMutexLocker locker(&lock);
    // A dead handle is still in the map, so closing it after an unplug is no violation; closing it
    // a second time is.
    if (handles.remove(handle) == 0)
        violation(QStringLiteral("close of an unknown handle"));
    if (!statePath.isEmpty())
        saveLocked();
}

int EmulatedAmplifier::openHandleCount() const
{
    QMutexLocker locker(&lock);
    return handles.size();
}

int EmulatedAmplifier::openCount() const
{
    QMutexLocker locker(&lock);
    return openTotal;
}

// Marks the handles dead instead of removing them: reads and writes then fail quietly, as on a
// device that went away, and not as use of a closed handle. Nothing revives them; the host must
// close and open again.
void EmulatedAmplifier::killHandles()
{
    for (Handle &h : handles) {
        h.dead = true;
        h.queue.clear();
    }
}

// ---- observation ----

QVector<AmpRequest> EmulatedAmplifier::received() const
{
    QMutexLocker locker(&lock);
    return receivedLog;
}

QVector<QByteArray> EmulatedAmplifier::answers() const
{
    QMutexLocker locker(&lock);
    return answerLog;
}

QStringList EmulatedAmplifier::violations() const
{
    QMutexLocker locker(&lock);
    return violationLog;
}

void EmulatedAmplifier::clearLog()
{
    // Clears the three logs only. The counts of opens, lost answers and update requests go on.
    QMutexLocker locker(&lock);
    receivedLog.clear();
    answerLog.clear();
    violationLog.clear();
}

// A copy, taken under the lock so that no write can change it halfway. Index 0 is the live state
// and the others are stored presets; an index out of range gives a zeroed image.
AppVar EmulatedAmplifier::image(int preset) const
{
    QMutexLocker locker(&lock);
    if (preset < 0 || preset >= AppVarLimits::SceneCount) {
        qCDebug(lcEmulator) << "EmulatedAmplifier::image"
                            << "error!!!!" << preset;
        return AppVar{};
    }
    return images[preset];
}

// The range must lie wholly within the image; otherwise the result is empty, not shortened.
QByteArray EmulatedAmplifier::imageBytes(int preset, int offset, int length) const
{
    QMutexLocker locker(&lock);
    if (preset < 0 || preset >= AppVarLimits::SceneCount || offset < 0 || length < 0
        || offset + length > ImageSize) {
        qCDebug(lcEmulator) << "EmulatedAmplifier::imageBytes"
                            << "error!!!!" << preset << offset << length;
        return QByteArray();
    }
    return QByteArray(reinterpret_cast<const char *>(&images[preset]) + offset, length);
}

void EmulatedAmplifier::setImage(int preset, const AppVar &image)
{
    QMutexLocker locker(&lock);
    if (preset < 0 || preset >= AppVarLimits::SceneCount) {
        qCDebug(lcEmulator) << "EmulatedAmplifier::setImage"
                            << "error!!!!" << preset;
        return;
    }
    // The state file isn't written here; the next handled write, close or saveState takes the
    // change along.
    images[preset] = image;
}

AppVar EmulatedAmplifier::factoryImage(int preset) const
{
    // applyFactory and onDelete call this with the lock already held, so the lock has to be a
    // recursive one.
    QMutexLocker locker(&lock);
    AppVar img;
    // Clears padding and unused channels too. Images are compared and sent as raw bytes, so stray
    // contents would show up in the chunk answers and in the state file.
    std::memset(&img, 0, sizeof img);
    copyText(img.name, AppVarLimits::SceneNameSize,
             preset == 0 ? QByteArray("Factory") : "Preset " + QByteArray::number(preset));
    // One bit for each pair or channel from bit 0 up: 4 pairs give 0x0F, 16 outputs give 0xFFFF
    // and no pairs give 0.
    img.bridgeSupports = quint8((1 << prof->bridgePairs) - 1);
    img.outChDisplaySet = quint16((1 << prof->outputs) - 1);
    img.inChDisplaySet = quint16((1 << prof->inputs) - 1);
    for (int o = 0; o < prof->outputs; ++o) {
        defaultBands(img.out[o].bands, AppVarLimits::OutputBands, IsoThirdOctaveCentres);
        // Both crossovers off at the ends of the audio band, as an amplifier
        // leaves the factory.
        img.out[o].hpFreq = 20;
        img.out[o].lpFreq = 20000;
        copyText(img.out[o].name, AppVarLimits::ChannelNameSize, "CH" + QByteArray::number(o + 1));
    }
    for (int i = 0; i < prof->inputs; ++i) {
        defaultBands(img.in[i].bands, AppVarLimits::InputBands, InputBandCentres);
        copyText(img.in[i].name, AppVarLimits::ChannelNameSize, "CH" + QByteArray::number(i + 1));
    }
    img.outChannelCount = quint8(prof->outputs);
    img.inChannelCount = quint8(prof->inputs);
    // The image holds the two id bytes in the opposite order to the DeviceId answer.
    img.deviceId[0] = idBytes[1];
    img.deviceId[1] = idBytes[0];
    copyText(img.deviceModel, sizeof img.deviceModel, modelText);
    copyText(img.deviceNo, sizeof img.deviceNo, deviceNumber);
    copyText(img.deviceDate, sizeof img.deviceDate, deviceDate);
    copyText(img.deviceVersion, sizeof img.deviceVersion, deviceVersion);
    for (int k = 0; k < 3; ++k)
        img.thresholds[k] = 60;
    return img;
}

quint8 EmulatedAmplifier::autoMute() const
{
    QMutexLocker locker(&lock);
    return autoMuteSeconds;
}

quint16 EmulatedAmplifier::powerWord() const
{
    QMutexLocker locker(&lock);
    return powerSaveWord;
}

int EmulatedAmplifier::updateRequests() const
{
    QMutexLocker locker(&lock);
    return updateRequestCount;
}

int EmulatedAmplifier::lostAnswers() const
{
    QMutexLocker locker(&lock);
    return lostAnswerCount;
}

// ---- clock ----

void EmulatedAmplifier::setManualClock(bool manual)
{
    QMutexLocker locker(&lock);
    // Read before the switch, so manual time goes on from the current reading and answers already
    // queued keep their remaining delay.
    manualNow = nowLocked();
    manualClock = manual;
}

void EmulatedAmplifier::advanceClock(qint64 ms)
{
    QMutexLocker locker(&lock);
    // Has an effect only under the manual clock, since setManualClock overwrites this value when
    // it switches.
    manualNow += ms;
}

qint64 EmulatedAmplifier::now() const
{
    QMutexLocker locker(&lock);
    return nowLocked();
}

qint64 EmulatedAmplifier::nowLocked() const
{
    return manualClock ? manualNow : clock.elapsed();
}

// ---- faults ----

void EmulatedAmplifier::dropAnswers(int count, int command, int selector)
{
    QMutexLocker locker(&lock);
    // Replaces all earlier drop rules, where alsoDropAnswers adds one. A negative command or
    // selector matches any, and a count of 0 leaves nothing to drop.
    drops = {{count, command, selector}};
}

void EmulatedAmplifier::alsoDropAnswers(int count, int command, int selector)
{
    QMutexLocker locker(&lock);
    drops.append({count, command, selector});
}

void EmulatedAmplifier::eraseField(int command, int selector)
{
    QMutexLocker locker(&lock);
    // The key has the command in the upper byte and the selector in the lower; onThreshold and
    // onDeviceInfo build the same key and then answer without the value.
    erasedFields.insert(command << 8 | selector);
    // Memory never written reads as zero.
    if (command == Cmd::Threshold && selector >= 1 && selector <= 3)
        images[0].thresholds[selector - 1] = 0;
}

void EmulatedAmplifier::setLatency(qint64 ms)
{
    QMutexLocker locker(&lock);
    latency = ms;
}

void EmulatedAmplifier::delayNextAnswer(qint64 ms)
{
    QMutexLocker locker(&lock);
    // Added to the latency for one answer only; answer sets it back to zero once it has used it.
    nextDelay = ms;
}

void EmulatedAmplifier::corruptNextAnswerCrc()
{
    QMutexLocker locker(&lock);
    // Stays set until a framed answer is queued; a legacy answer carries no CRC and leaves it
    // waiting.
    corruptCrc = true;
}

void EmulatedAmplifier::corruptNextAnswerHeader()
{
    QMutexLocker locker(&lock);
    corruptHeader = true;
}

void EmulatedAmplifier::setModelText(const QByteArray &text8)
{
    QMutexLocker locker(&lock);
    // Changes the DeviceModel answer from now on. The images keep the text they were built with
    // until a factory reset or a delete rebuilds them.
    modelText = text8;
}

void EmulatedAmplifier::setLegacyIdentity(bool legacy)
{
    QMutexLocker locker(&lock);
    legacyIdentity = legacy;
}

void EmulatedAmplifier::unplugAfter(int reports)
{
    QMutexLocker locker(&lock);
    unplugCountdown = reports;
}

void EmulatedAmplifier::unplug()
{
    QMutexLocker locker(&lock);
    plugged = false;
    killHandles();
}

void EmulatedAmplifier::replug()
{
    QMutexLocker locker(&lock);
    // Only new opens profit from this: handles from before the unplug stay dead.
    plugged = true;
}

bool EmulatedAmplifier::isPlugged() const
{
    QMutexLocker locker(&lock);
    return plugged;
}

void EmulatedAmplifier::setShortWrites(int result, int count)
{
    QMutexLocker locker(&lock);
    shortWriteResult = result;
    shortWriteCount = count;
}

// Holds up each write at its start, before it touches any state. A write takes its limit as it
// begins, so a new limit doesn't reach one that is already waiting.
void EmulatedAmplifier::holdWrites(bool hold, int limitMs)
{
    QMutexLocker held(&holdMutex);
    writesHeld = hold;
    heldWriteLimitMs = limitMs;
    if (!hold)
        holdReleased.wakeAll();
}

int EmulatedAmplifier::heldWrites() const
{
    QMutexLocker held(&holdMutex);
    // Lets a test wait until a writer is really blocked before it goes on.
    return heldWriters;
}

void EmulatedAmplifier::setQueueLimit(int limit)
{
    QMutexLocker locker(&lock);
    // At least 1, because answer removes the front entry of a full queue, and with a limit of 0 it
    // would do so on an empty one.
    queueLimit = qMax(1, limit);
}

void EmulatedAmplifier::injectAnswer(const QByteArray &report64)
{
    QMutexLocker locker(&lock);
    // Cut or filled with zeros to the full size, since answer reads fixed positions and read
    // copies up to ReportSize bytes. Drop rules, corruption and delays apply to it as to any other
    // answer.
    QByteArray r = report64.left(EmulatorCodec::ReportSize);
    r.append(QByteArray(EmulatorCodec::ReportSize - r.size(), '\0'));
    answer(r);
}

void EmulatedAmplifier::setBootInUpdateMode(bool update)
{
    QMutexLocker locker(&lock);
    bootUpdate = update;
    // A boot loader run to its end leaves the new firmware in place: only an
    // amplifier that never completed an update starts in update mode.
    if (update && !updater.active() && updater.completedUpdates() == 0) {
        // The normal product id goes away with this, so the handles opened under it die. Passing
        // false later doesn't end an update mode already entered.
        updater.enter();
        killHandles();
    }
}

bool EmulatedAmplifier::bootInUpdateMode() const
{
    QMutexLocker locker(&lock);
    return bootUpdate;
}

bool EmulatedAmplifier::inUpdateMode() const
{
    QMutexLocker locker(&lock);
    return updater.active();
}

EmulatedUpdateMode EmulatedAmplifier::updateMode() const
{
    QMutexLocker locker(&lock);
    return updater;
}

// ---- answers ----

void EmulatedAmplifier::answer(const QByteArray &report64)
{
    QByteArray r = report64;
    // A framed answer has its command at byte 6, one further than a request, and its first data
    // byte at 7. A legacy report has its command right after the length.
    const bool framed = quint8(r[0]) == 0xA5;
    const quint8 command = framed ? quint8(r[6]) : quint8(r[1]);
    // The first matching rule with a count left takes the answer. A dropped answer is not logged
    // and uses up neither the corruption flags nor the extra delay, which wait for the next one. A
    // rule with a selector never matches a legacy report.
    for (DropRule &drop : drops) {
        if (drop.count > 0 && (drop.command < 0 || drop.command == command)
            && (drop.selector < 0 || (framed && drop.selector == quint8(r[7])))) {
            --drop.count;
            return;
        }
    }
    if (corruptCrc && quint8(r[0]) == 0xA5) {
        corruptCrc = false;
        // The length field gives the place of the CRC, whose first byte is inverted so that it
        // can't match: with a length of 5 that is byte 9.
        const int n = word(reinterpret_cast<const quint8 *>(r.constData()) + 2);
        r[4 + n] = char(~quint8(r[4 + n]));
    }
    // Spoils the second byte of the frame marker, or in a legacy report the checksum, which
    // follows the data: with a length of 11 that is byte 12.
    if (corruptHeader) {
        corruptHeader = false;
        if (quint8(r[0]) == 0xA5)
            r[1] = char(0x5B);
        else
            r[quint8(r[0]) + 1] = char(quint8(r[quint8(r[0]) + 1]) + 1);
    }
    answerLog.append(r);
    // The due time is fixed here, so a later setLatency doesn't move answers already queued.
    const qint64 due = nowLocked() + latency + nextDelay;
    nextDelay = 0;
    for (Handle &h : handles) {
        if (h.dead)
            continue;
        // A full queue loses its oldest entry: with a limit of 2, a third unread answer pushes out
        // the first. Each handle has its own queue, so a loss is counted for each one.
        if (int(h.queue.size()) >= queueLimit) {
            h.queue.pop_front();
            ++lostAnswerCount;
        }
        h.queue.push_back({r, due});
    }
}

// Records the error and nothing more; the caller decides whether the request is still carried out.
// Call with the lock held.
void EmulatedAmplifier::violation(const QString &text)
{
    qCDebug(lcEmulator) << "EmulatedAmplifier::violation" << text;
    violationLog.append(text);
}

// Confirms a write by echoing the four request bytes from the selector on, whether or not the
// write was accepted; a refusal shows only in the violations.
void EmulatedAmplifier::ack(const AmpRequest &r)
{
    QByteArray echo(4, '\0');
    for (int k = 6; k <= 9; ++k) {
        // Stops at the last byte the length covers, so the CRC isn't echoed as data. A factory
        // reset of length 4 echoes bytes 6 and 7 and leaves two zeros.
        if (k <= 3 + r.length)
            echo[k - 6] = char(r.bytes()[k]);
    }
    answer(EmulatorCodec::framedAnswer(0x82, r.command, echo));
}

// The reply for requests that reach no handler, so that the host still gets an answer of the right
// kind and doesn't wait in vain.
void EmulatedAmplifier::echoAnswer(const AmpRequest &r)
{
    if (r.direction == DirRead)
        answer(EmulatorCodec::framedAnswer(
                0x81, r.command,
                QByteArray().append(char(r.selector)).append(char(r.in)).append(char(r.out))));
    else
        ack(r);
}

// ---- parsing ----

AmpRequest EmulatedAmplifier::decode(const QByteArray &report) const
{
    AmpRequest r;
    r.report = report;
    r.time = nowLocked();
    const quint8 *b = r.bytes();
    // Both marker bytes must be right; a report with only the first is taken as legacy, its 0xA5
    // then read as a length.
    r.framed = b[0] == 0xA5 && b[1] == 0x5A;
    if (r.framed) {
        r.length = word(b + 2);
        // Limits what is cut from the report, while r.length keeps the value as sent for
        // handleFramed to judge.
        const int n = qMin(r.length, EmulatorCodec::ReportSize - 6);
        r.direction = b[4];
        r.command = b[5];
        // Fields the length doesn't cover stay 0, so CRC bytes are not mistaken for an address.
        // With a length of 13 all three are there, and the data are the 8 bytes from byte 9.
        r.selector = n >= 3 ? b[6] : 0;
        r.in = n >= 4 ? b[7] : 0;
        r.out = n >= 5 ? b[8] : 0;
        if (n > 5)
            r.data = report.mid(9, n - 5);
    } else {
        r.length = b[0];
        r.command = r.length >= 1 ? b[1] : 0;
        r.data = report.mid(1, qMin(r.length, EmulatorCodec::ReportSize - 1));
    }
    return r;
}

void EmulatedAmplifier::handleFramed(const AmpRequest &r)
{
    // The lengths are those of the length field. A command may have several rows; the first one
    // for its direction is also used when no length fits, so the order of such rows matters.
    static const Rule rules[] = {
            {Cmd::Eq, 2, 13, 13, &EmulatedAmplifier::onEq},
            {Cmd::HighPass, 2, 9, 9, &EmulatedAmplifier::onFilter},
            {Cmd::LowPass, 2, 9, 9, &EmulatedAmplifier::onFilter},
            {Cmd::Volume, 2, 7, 7, &EmulatedAmplifier::onLevel},
            {Cmd::Mute, 2, 7, 7, &EmulatedAmplifier::onLevel},
            {Cmd::Delay, 2, 7, 7, &EmulatedAmplifier::onDelay},
            {Cmd::Phase, 2, 7, 7, &EmulatedAmplifier::onPhase},
            {Cmd::ChannelName, 2, 25, 25, &EmulatedAmplifier::onName},
            {Cmd::KeepAlive, 1, 2, 2, &EmulatedAmplifier::onKeepAlive},
            {Cmd::PresetChunk, 1, 6, 6, &EmulatedAmplifier::onChunkRead},
            {Cmd::PresetChunk, 2, 6, 54, &EmulatedAmplifier::onChunkWrite},
            {Cmd::SceneDelete, 2, 26, 26, &EmulatedAmplifier::onDelete},
            {Cmd::PresetName, 1, 5, 5, &EmulatedAmplifier::onPresetName},
            {Cmd::EqBypass, 2, 7, 7, &EmulatedAmplifier::onEqBypass},
            {Cmd::EqReset, 2, 7, 7, &EmulatedAmplifier::onEqReset},
            {Cmd::MixVolume, 2, 7, 7, &EmulatedAmplifier::onSetting},
            {Cmd::Source, 2, 7, 7, &EmulatedAmplifier::onSetting},
            {Cmd::MixIn, 2, 7, 7, &EmulatedAmplifier::onSetting},
            {Cmd::Subwoofer, 2, 7, 7, &EmulatedAmplifier::onSetting},
            {Cmd::DelayGroups, 2, 37, 37, &EmulatedAmplifier::onSetting},
            {Cmd::AutoMute, 2, 7, 7, &EmulatedAmplifier::onSetting},
            {Cmd::PowerSave, 2, 7, 7, &EmulatedAmplifier::onSetting},
            {Cmd::LinkGroups, 2, 37, 37, &EmulatedAmplifier::onSetting},
            {Cmd::Bridge, 2, 7, 7, &EmulatedAmplifier::onSetting},
            {Cmd::ActiveChannels, 2, 7, 7, &EmulatedAmplifier::onSetting},
            {Cmd::Threshold, 2, 7, 7, &EmulatedAmplifier::onThreshold},
            {Cmd::Threshold, 1, 5, 5, &EmulatedAmplifier::onThreshold},
            {Cmd::FactoryReset, 2, 4, 4, &EmulatedAmplifier::onReset},
            {Cmd::DeviceId, 1, 5, 5, &EmulatedAmplifier::onDeviceInfo},
            {Cmd::DeviceModel, 1, 5, 5, &EmulatedAmplifier::onDeviceInfo},
            {Cmd::DeviceModel, 1, 2, 2, &EmulatedAmplifier::onDeviceInfo},
            {Cmd::DeviceNumber, 1, 5, 5, &EmulatedAmplifier::onDeviceInfo},
            {Cmd::DeviceDate, 1, 5, 5, &EmulatedAmplifier::onDeviceInfo},
            {Cmd::DeviceVersion, 1, 5, 5, &EmulatedAmplifier::onDeviceInfo},
    };

    const quint8 *b = r.bytes();
    const int n = r.length;
    // Two bytes are the least, direction and command, and the upper limit leaves room for the CRC
    // at the end of the report. Anything else gets no answer, as the CRC could not be located.
    if (n < 2 || n > EmulatorCodec::ReportSize - 6) {
        violation(QStringLiteral("length %1 cannot carry a CRC").arg(n));
        return;
    }
    // Covers the length field and all that follows up to the CRC, which is sent low byte first.
    // For a length of 7 it runs over bytes 2 to 10 and is compared with bytes 11 and 12. A
    // mismatch is recorded, and the request is still carried out.
    const quint16 crc = EmulatorCodec::crc16(b + 2, n + 2);
    if (b[4 + n] != (crc & 0xFF) || b[5 + n] != (crc >> 8))
        violation(QStringLiteral("bad CRC, command %1").arg(hex(r.command)));
    // Only the first stray byte is reported, so one badly filled report gives one entry and not
    // dozens.
    for (int k = 6 + n; k < EmulatorCodec::ReportSize; ++k) {
        if (b[k] != 0) {
            violation(QStringLiteral("byte %1 after the CRC is not zero, command %2")
                              .arg(k)
                              .arg(hex(r.command)));
            break;
        }
    }
    // Two results are kept apart: the row that fits entirely, and the first with the right command
    // and direction, which tells a wrong length from an unknown command.
    const Rule *rule = nullptr;
    const Rule *sameCommand = nullptr;
    for (const Rule &candidate : rules) {
        if (candidate.command != r.command || candidate.direction != r.direction)
            continue;
        if (!sameCommand)
            sameCommand = &candidate;
        if (n >= candidate.minLength && n <= candidate.maxLength) {
            rule = &candidate;
            break;
        }
    }
    if (!sameCommand) {
        violation(QStringLiteral("unknown command %1, direction %2")
                          .arg(hex(r.command))
                          .arg(r.direction));
        echoAnswer(r);
        return;
    }
    if (!rule) {
        violation(QStringLiteral("length %1 for command %2").arg(n).arg(hex(r.command)));
        // A request that is too long still goes to the first row's handler, which ignores the
        // surplus or limits it. One that is too short is only echoed, as the handler would take
        // CRC and filler bytes for data.
        rule = sameCommand;
        if (n < rule->minLength) {
            echoAnswer(r);
            return;
        }
    }
    // Asked once command and length have been looked at. A true result ends the handling here, so
    // whatever returns it has to send the answer as well.
    if (handleExtra(r))
        return;
    (this->*(rule->handler))(r);
}

bool EmulatedAmplifier::handleExtra(const AmpRequest &request)
{
    Q_UNUSED(request)
    return false;
}

void EmulatedAmplifier::handleLegacy(const AmpRequest &r)
{
    const quint8 *b = r.bytes();
    // A length that would put the checksum beyond the report fails before the sum is taken, which
    // keeps the read within the buffer.
    const int len = b[0];
    const bool sumOk
            = len <= EmulatorCodec::ReportSize - 2 && EmulatorCodec::sum8(b + 1, len) == b[len + 1];
    // The one legacy report known in normal mode. It gets no answer: the handles die and the host
    // has to look for the update product id.
    if (len == 1 && b[1] == LegacyCmd::UpdateRequest && sumOk) {
        ++updateRequestCount;
        // Reboots into the boot loader: the normal product id goes away.
        updater.enter();
        killHandles();
        return;
    }
    violation(QStringLiteral("legacy report %1 in normal mode").arg(hex(r.command)));
}

// Protocol numbers start at 1 and end at the model's own count, so this must pass before `out - 1`
// is used as an index. A failure is already recorded here, and callers need not report it again.
bool EmulatedAmplifier::checkOut(const AmpRequest &r, int out)
{
    if (out >= 1 && out <= prof->outputs)
        return true;
    violation(QStringLiteral("output %1 out of range, command %2").arg(out).arg(hex(r.command)));
    return false;
}

bool EmulatedAmplifier::checkIn(const AmpRequest &r, int in)
{
    if (in >= 1 && in <= prof->inputs)
        return true;
    violation(QStringLiteral("input %1 out of range, command %2").arg(in).arg(hex(r.command)));
    return false;
}

// ---- commands ----

void EmulatedAmplifier::onEq(const AmpRequest &r)
{
    const quint8 *b = r.bytes();
    const int band = b[9];
    EqBandRecord *rec = nullptr;
    if (r.selector != 0)
        violation(QStringLiteral("EQ selector %1").arg(r.selector));
    // Exactly one of input and output may be set. With both at zero, checkOut reports output 0 and
    // nothing is changed.
    if (r.in == 0 && checkOut(r, r.out)) {
        if (band < AppVarLimits::OutputBands)
            rec = &images[0].out[r.out - 1].bands[band];
    } else if (r.in != 0 && r.out == 0 && checkIn(r, r.in)) {
        if (band < AppVarLimits::InputBands)
            rec = &images[0].in[r.in - 1].bands[band];
    } else if (r.in != 0 && r.out != 0) {
        violation(QStringLiteral("EQ addresses input and output"));
    }
    // Stays null unless channel and band are both in range, so a bad address leaves the image
    // untouched.
    if (rec) {
        rec->kind = b[10];
        rec->freq = quint16(word(b + 11));
        rec->q = quint16(word(b + 13)); // the request carries Q before gain
        rec->gain = qint16(word(b + 15));
    } else if ((r.in == 0) != (r.out == 0)) {
        violation(QStringLiteral("EQ band %1 out of range").arg(band));
    }
    ack(r);
}

void EmulatedAmplifier::onFilter(const AmpRequest &r)
{
    const quint8 *b = r.bytes();
    // One handler for both crossovers, told apart by the command: type at byte 9, frequency at 10
    // and 11, slope at 12.
    if (r.selector == 0 && r.in == 0 && checkOut(r, r.out)) {
        OutChannelRecord &rec = images[0].out[r.out - 1];
        if (r.command == Cmd::HighPass) {
            rec.hpType = b[9];
            rec.hpFreq = quint16(word(b + 10));
            rec.hpSlope = b[12];
        } else {
            rec.lpType = b[9];
            rec.lpFreq = quint16(word(b + 10));
            rec.lpSlope = b[12];
        }
    } else if (r.selector != 0 || r.in != 0) {
        violation(QStringLiteral("filter addressing %1 %2").arg(r.selector).arg(r.in));
    }
    ack(r);
}

void EmulatedAmplifier::onLevel(const AmpRequest &r)
{
    const quint8 *b = r.bytes();
    const bool mute = r.command == Cmd::Mute;
    AppVar &live = images[0];
    // Level and mute share one word, the mute flag in bit 15 and the level below. Each command
    // changes its own part, so muting doesn't lose the level.
    auto apply = [&](int offset) {
        if (mute)
            setFlagBit(live, offset, b[9] != 0);
        else
            setWordBits(live, offset, word(b + 9));
    };
    // The address picks the target: FF 0 FF is the master, selector 1 with only an output or only
    // an input is that channel, and with both it is the mixer point where they meet. The order
    // matters, as the mixer branch would not exclude a zero output by itself.
    if (r.selector == 0xFF && r.in == 0 && r.out == 0xFF) {
        apply(int(offsetof(AppVar, masterLevelWord)));
    } else if (r.selector == 1 && r.in == 0 && r.out != 0) {
        if (checkOut(r, r.out))
            apply(outField(r.out, offsetof(OutChannelRecord, levelWord)));
    } else if (r.selector == 1 && r.in != 0 && r.out == 0) {
        if (checkIn(r, r.in))
            apply(inField(r.in, offsetof(InChannelRecord, levelWord)));
    } else if (r.selector == 1 && r.in >= 1 && r.in <= AppVarLimits::MixerInputs && r.out != 0xFF) {
        if (checkOut(r, r.out)) {
            OutChannelRecord &rec = live.out[r.out - 1];
            if (mute) {
                // Mixer points keep on/off and volume apart: input 3 is bit 2, value 4, in the
                // output's switch word, while the volume is a single byte for each input.
                const quint32 bit = 1u << (r.in - 1);
                rec.mixerSwitches = b[9] ? (rec.mixerSwitches | bit) : (rec.mixerSwitches & ~bit);
            } else {
                rec.mixerVolumes[r.in - 1] = b[9];
            }
        }
    } else {
        violation(QStringLiteral("level addressing %1 %2 %3, command %4")
                          .arg(r.selector)
                          .arg(r.in)
                          .arg(r.out)
                          .arg(hex(r.command)));
    }
    ack(r);
}

void EmulatedAmplifier::onDelay(const AmpRequest &r)
{
    // Delay exists for outputs only. It shares its word with the phase flag that onPhase sets, so
    // only the low 15 bits change.
    if (r.selector == 1 && r.in == 0 && checkOut(r, r.out))
        setWordBits(images[0], outField(r.out, offsetof(OutChannelRecord, phaseDelayWord)),
                    word(r.bytes() + 9));
    else if (r.selector != 1 || r.in != 0)
        violation(QStringLiteral("delay addressing %1 %2").arg(r.selector).arg(r.in));
    ack(r);
}

void EmulatedAmplifier::onPhase(const AmpRequest &r)
{
    // Any value other than zero counts as inverted and goes into bit 15 of the delay word, leaving
    // the delay as it was.
    const bool inverted = r.bytes()[9] != 0;
    if (r.selector == 1 && r.in == 0 && r.out != 0) {
        if (checkOut(r, r.out))
            setFlagBit(images[0], outField(r.out, offsetof(OutChannelRecord, phaseDelayWord)),
                       inverted);
    } else if (r.selector == 1 && r.in != 0 && r.out == 0) {
        if (checkIn(r, r.in))
            setFlagBit(images[0], inField(r.in, offsetof(InChannelRecord, phaseDelayWord)),
                       inverted);
    } else {
        violation(QStringLiteral("phase addressing %1 %2 %3").arg(r.selector).arg(r.in).arg(r.out));
    }
    ack(r);
}

void EmulatedAmplifier::onName(const AmpRequest &r)
{
    const QByteArray name = r.report.mid(9, AppVarLimits::ChannelNameSize);
    // A length of 25 gives twenty data bytes, 9 to 28, of which the last ten must be zero. A
    // violation here doesn't keep the name from being stored.
    if (r.report.mid(19, 10) != QByteArray(10, '\0'))
        violation(QStringLiteral("channel name padding not zero"));
    if (r.out != 0 && r.in == 0) {
        if (checkOut(r, r.out))
            std::memcpy(images[0].out[r.out - 1].name, name.constData(),
                        AppVarLimits::ChannelNameSize);
    } else if (r.in != 0 && r.out == 0) {
        if (checkIn(r, r.in))
            std::memcpy(images[0].in[r.in - 1].name, name.constData(),
                        AppVarLimits::ChannelNameSize);
    } else {
        violation(QStringLiteral("name addressing %1 %2").arg(r.in).arg(r.out));
    }
    ack(r);
}

void EmulatedAmplifier::onKeepAlive(const AmpRequest &r)
{
    Q_UNUSED(r)
    const AppVar &live = images[0];
    // Built from the live image and the two settings kept outside it. Words go low byte first, so
    // the factory power word 0x001E is sent as 1E 00, and the master level still has its flag in
    // bit 15.
    QByteArray p;
    p.append(char(live.currentSoundEffect)).append(char(live.inputSource));
    p.append(char(live.masterLevelWord & 0xFF)).append(char(live.masterLevelWord >> 8));
    p.append('\0').append('\0');
    p.append(char(autoMuteSeconds));
    p.append(char(powerSaveWord & 0xFF)).append(char(powerSaveWord >> 8));
    answer(EmulatorCodec::framedAnswer(0x81, Cmd::KeepAlive, p));
}

// Turns a chunk address into a byte offset in the image, or -1 after recording why not. `limit`
// receives the end of the addressed record. Callers must deal with the FF FF address first, since
// here it counts as input and output at once.
int EmulatedAmplifier::chunkBase(const AmpRequest &r, int *limit)
{
    const int chunk = r.bytes()[9];
    int base;
    int chunks;
    if (r.in == 0 && r.out == 0) {
        base = 0;
        *limit = HeaderSize;
        chunks = 3;
    } else if (r.in == 0) {
        if (!checkOut(r, r.out))
            return -1;
        base = OutRecordBase + (r.out - 1) * OutRecordSize;
        *limit = base + OutRecordSize;
        chunks = 6;
    } else if (r.out == 0) {
        if (!checkIn(r, r.in))
            return -1;
        base = InRecordBase + (r.in - 1) * InRecordSize;
        *limit = base + InRecordSize;
        chunks = 3;
    } else {
        violation(QStringLiteral("chunk addresses input %1 and output %2").arg(r.in).arg(r.out));
        return -1;
    }
    if (chunk >= chunks) {
        violation(QStringLiteral("chunk %1 out of range").arg(chunk));
        return -1;
    }
    // For output 2, chunk 1, this is 128 + 272 + 48 = 448, with the limit at 672.
    return base + chunk * ChunkBytes;
}

void EmulatedAmplifier::onChunkRead(const AmpRequest &r)
{
    const int p = r.selector;
    QByteArray payload;
    // The answer begins with the request's address and chunk number, by which the host can match
    // it.
    payload.append(char(r.selector)).append(char(r.in)).append(char(r.out)).append(r.report[9]);
    // With both addresses at FF this read is a recall: it replaces the whole live image with the
    // preset. Preset 0 is refused, being the live image itself.
    if (r.in == 0xFF && r.out == 0xFF) {
        if (p >= 1 && p < AppVarLimits::SceneCount) {
            images[0] = images[p];
            // Must follow the copy, which brings along whatever number the stored image held.
            images[0].currentSoundEffect = quint8(p);
        } else {
            violation(QStringLiteral("recall of preset %1").arg(p));
        }
        answer(EmulatorCodec::framedAnswer(0x81, Cmd::PresetChunk,
                                           payload + QByteArray(ChunkBytes, '\0')));
        return;
    }
    QByteArray data(ChunkBytes, '\0');
    int limit = 0;
    const int offset = chunkBase(r, &limit);
    // A refused address still gets a full chunk of zeros. An accepted one gets 48 bytes even where
    // its record ends sooner, so header chunk 2, from byte 96, also carries the first 16 bytes of
    // output 1.
    if (p >= AppVarLimits::SceneCount)
        violation(QStringLiteral("read of preset %1").arg(p));
    else if (offset >= 0)
        data = QByteArray(reinterpret_cast<const char *>(&images[p]) + offset,
                          qMin(ChunkBytes, ImageSize - offset))
                       .leftJustified(ChunkBytes, '\0');
    answer(EmulatorCodec::framedAnswer(0x81, Cmd::PresetChunk, payload + data));
}

void EmulatedAmplifier::onChunkWrite(const AmpRequest &r)
{
    const int p = r.selector;
    // With both addresses at FF this write saves the live image as preset `p`, the new name
    // starting at byte 10.
    if (r.in == 0xFF && r.out == 0xFF) {
        if (r.length != 26)
            violation(QStringLiteral("scene save with N %1").arg(r.length));
        if (p >= 1 && p < AppVarLimits::SceneCount) {
            images[p] = images[0];
            // Comes after the copy, which would otherwise put the live name over the one sent. The
            // live image keeps its own name.
            std::memcpy(images[p].name, r.report.constData() + 10, AppVarLimits::SceneNameSize);
        } else {
            violation(QStringLiteral("save to preset %1").arg(p));
        }
        ack(r);
        return;
    }
    int limit = 0;
    const int offset = chunkBase(r, &limit);
    // Data bytes after the direction, command, address and chunk number: the longest request, 54,
    // carries 48 and the shortest, 6, none.
    const int n = r.length - 6;
    if (p >= AppVarLimits::SceneCount) {
        violation(QStringLiteral("write of preset %1").arg(p));
    } else if (offset >= 0) {
        if (offset + n > limit)
            violation(QStringLiteral("chunk of %1 bytes at %2 crosses its record")
                              .arg(n)
                              .arg(offset));
        // Cut at the end of the record so that the next one isn't overwritten. Output 1, chunk 5,
        // starts at 368 with its limit at 400: of 48 bytes sent, 32 are stored and a violation is
        // recorded.
        const int stored = qMax(0, qMin(n, limit - offset));
        std::memcpy(reinterpret_cast<char *>(&images[p]) + offset, r.report.constData() + 10,
                    size_t(stored));
    }
    ack(r);
}

void EmulatedAmplifier::onDelete(const AmpRequest &r)
{
    const int mask = r.bytes()[9];
    if (r.selector != 0xFF || r.in != 0 || r.out != 0xFF)
        violation(
                QStringLiteral("delete addressing %1 %2 %3").arg(r.selector).arg(r.in).arg(r.out));
    if (mask & 0xC0)
        violation(QStringLiteral("delete mask %1").arg(hex(mask)));
    // Bit 0 stands for preset 1, so a mask of 0x05 deletes presets 1 and 3. The live image has no
    // bit and is never deleted here.
    for (int k = 0; k < 6; ++k) {
        if (mask & (1 << k)) {
            images[k + 1] = factoryImage(k + 1);
            // A deleted preset has factory contents but an empty name, not the "Preset n" that
            // factoryImage gives it.
            std::memset(images[k + 1].name, 0, AppVarLimits::SceneNameSize);
        }
    }
    ack(r);
}

void EmulatedAmplifier::onPresetName(const AmpRequest &r)
{
    // The number is checked before it serves as an index; a bad one is answered with a name of
    // zeros.
    const int p = r.selector;
    QByteArray name(AppVarLimits::SceneNameSize, '\0');
    if (p < AppVarLimits::SceneCount && r.in == 0 && r.out == 0)
        name = QByteArray(images[p].name, AppVarLimits::SceneNameSize);
    else
        violation(QStringLiteral("name of preset %1").arg(p));
    answer(EmulatorCodec::framedAnswer(
            0x81, Cmd::PresetName, QByteArray().append(char(p)).append('\0').append('\0') + name));
}

void EmulatedAmplifier::onEqBypass(const AmpRequest &r)
{
    // The sense is reversed: 0 switches the equalizers out and sets the flag, any other value
    // clears it.
    const bool through = r.bytes()[9] == 0;
    AppVar &live = images[0];
    auto setFlag = [&](quint8 flag) {
        live.flags = through ? quint8(live.flags | flag) : quint8(live.flags & ~flag);
    };
    if (r.out == 0xFF)
        setFlag(AppVarFlags::OutputEqThrough);
    if (r.in == 0xFF)
        setFlag(AppVarFlags::InputEqThrough);
    // A single channel is only checked for range, as the image keeps just the flags for all
    // outputs and all inputs. Both checks run, so each bad address is reported.
    const bool outOk = r.out == 0 || r.out == 0xFF || checkOut(r, r.out);
    const bool inOk = r.in == 0 || r.in == 0xFF || checkIn(r, r.in);
    if (outOk && inOk && r.in == 0 && r.out == 0)
        violation(QStringLiteral("EQ bypass addresses nothing"));
    ack(r);
}

void EmulatedAmplifier::onEqReset(const AmpRequest &r)
{
    AppVar &live = images[0];
    // Output and input are handled independently, so one request may reset both sides, and FF
    // means every channel of the model on that side.
    bool addressed = false;
    if (r.out == 0xFF) {
        for (int o = 0; o < prof->outputs; ++o)
            defaultBands(live.out[o].bands, AppVarLimits::OutputBands, IsoThirdOctaveCentres);
        addressed = true;
    } else if (r.out != 0 && checkOut(r, r.out)) {
        defaultBands(live.out[r.out - 1].bands, AppVarLimits::OutputBands, IsoThirdOctaveCentres);
        addressed = true;
    }
    if (r.in == 0xFF) {
        for (int i = 0; i < prof->inputs; ++i)
            defaultBands(live.in[i].bands, AppVarLimits::InputBands, InputBandCentres);
        addressed = true;
    } else if (r.in != 0 && checkIn(r, r.in)) {
        defaultBands(live.in[r.in - 1].bands, AppVarLimits::InputBands, InputBandCentres);
        addressed = true;
    }
    // An address out of range has already been reported by checkOut or checkIn, so only an empty
    // one is left to record.
    if (!addressed && r.in == 0 && r.out == 0)
        violation(QStringLiteral("EQ reset addresses nothing"));
    ack(r);
}

void EmulatedAmplifier::onSetting(const AmpRequest &r)
{
    const quint8 *b = r.bytes();
    AppVar &live = images[0];
    // ActiveChannels uses the selector to choose between outputs and inputs, so it is left out of
    // this check; -1 stands for that. A wrong address is recorded and the value is stored all the
    // same.
    const int expectedSelector = r.command == Cmd::ActiveChannels ? -1 : 0;
    if ((expectedSelector == 0 && r.selector != 0) || r.in != 0 || r.out != 0)
        violation(QStringLiteral("addressing %1 %2 %3, command %4")
                          .arg(r.selector)
                          .arg(r.in)
                          .arg(r.out)
                          .arg(hex(r.command)));
    switch (r.command) {
    case Cmd::MixVolume:
        live.hiLevelVolume = b[9];
        break;
    case Cmd::Source:
        live.inputSource = b[9];
        break;
    case Cmd::MixIn:
        live.flags = b[9] ? quint8(live.flags | AppVarFlags::HiLevelMixed)
                          : quint8(live.flags & ~AppVarFlags::HiLevelMixed);
        break;
    case Cmd::Subwoofer:
        live.subwooferWord = quint16(word(b + 9));
        break;
    case Cmd::DelayGroups:
        // The length of 37 brings 32 data bytes, from byte 9 to 40.
        std::memcpy(live.delayLinkGroups, b + 9, sizeof live.delayLinkGroups);
        break;
    case Cmd::AutoMute:
        // This and the power word belong to the device and not to a preset, so a recall leaves
        // them alone and the state file stores them after the images.
        autoMuteSeconds = b[9];
        break;
    case Cmd::PowerSave:
        powerSaveWord = quint16(word(b + 9));
        break;
    case Cmd::LinkGroups:
        std::memcpy(live.linkGroups, b + 9, sizeof live.linkGroups);
        break;
    case Cmd::Bridge:
        live.bridgeWord = quint16(word(b + 9));
        break;
    case Cmd::ActiveChannels:
        if (r.selector == 1)
            live.outChDisplaySet = quint16(word(b + 9));
        else if (r.selector == 2)
            live.inChDisplaySet = quint16(word(b + 9));
        else
            violation(QStringLiteral("display set selector %1").arg(r.selector));
        break;
    default:
        break;
    }
    ack(r);
}

void EmulatedAmplifier::onThreshold(const AmpRequest &r)
{
    const int type = r.selector;
    const bool valid = type >= 1 && type <= 3;
    if (!valid || r.in != 0 || r.out != 0)
        violation(QStringLiteral("threshold type %1").arg(type));
    // The shift binds before the or, which gives the same key as eraseField.
    const int field = Cmd::Threshold << 8 | type;
    if (r.direction == DirWrite) {
        if (valid) {
            // Read as unsigned before it is widened, so 0xFFFF becomes 65535 and not -1. Writing
            // also ends the erased state, and later reads carry a value again.
            images[0].thresholds[type - 1] = qint32(quint16(word(r.bytes() + 9)));
            erasedFields.remove(field);
        }
        ack(r);
        return;
    }
    QByteArray data = QByteArray().append(char(type)).append('\0').append('\0');
    // An erased field is answered with its three address bytes alone. Otherwise the low 16 bits
    // follow, low byte first: the factory value 60 goes out as 3C 00.
    if (!erasedFields.contains(field)) {
        const int value = valid ? images[0].thresholds[type - 1] : 0;
        data.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
    }
    answer(EmulatorCodec::framedAnswer(0x81, Cmd::Threshold, data));
}

void EmulatedAmplifier::onReset(const AmpRequest &r)
{
    if (r.selector != 1 || r.in != 0)
        violation(QStringLiteral("factory reset %1 %2").arg(r.selector).arg(r.in));
    // Resets the live image and every preset, along with the auto-mute and power settings, not
    // just what is playing.
    applyFactory();
    ack(r);
}

void EmulatedAmplifier::onDeviceInfo(const AmpRequest &r)
{
    // The two-byte form of the model request has no address bytes, so only the form of length 5 is
    // checked.
    if (r.length == 5 && (r.selector != 0 || r.in != 0 || r.out != 0))
        violation(QStringLiteral("device information addressing, command %1").arg(hex(r.command)));
    QByteArray text;
    switch (r.command) {
    case Cmd::DeviceId:
        text = QByteArray(reinterpret_cast<const char *>(idBytes), 2);
        break;
    case Cmd::DeviceModel:
        // Only the short model request can get the legacy reply, and only from a model that has
        // one; others answer framed even with the legacy identity set. The reply has 11 data
        // bytes, three fixed ones and the 8 of the text.
        if (legacyIdentity && r.length == 2 && prof->legacyText) {
            answer(EmulatorCodec::legacyReport(QByteArray::fromHex("010000")
                                               + QByteArray(prof->legacyText, 8)));
            return;
        }
        text = modelText;
        break;
    case Cmd::DeviceNumber:
        text = deviceNumber;
        break;
    case Cmd::DeviceDate:
        text = deviceDate;
        break;
    default:
        text = deviceVersion;
        break;
    }
    // An erased field still gets an answer, but an empty one. Its key has selector 0.
    if (erasedFields.contains(r.command << 8))
        text.clear();
    answer(EmulatorCodec::framedAnswer(0x81, r.command, text));
}

// ---- factory state and state file ----

void EmulatedAmplifier::applyFactory()
{
    for (int p = 0; p < AppVarLimits::SceneCount; ++p)
        images[p] = factoryImage(p);
    // These two lie outside the images, so copying factory images would not reset them.
    autoMuteSeconds = 0;
    powerSaveWord = 0x001E;
}

bool EmulatedAmplifier::saveState() const
{
    QMutexLocker locker(&lock);
    if (statePath.isEmpty())
        return false;
    savedState.clear(); // written even when the file should hold it already
    saveLocked();
    return true;
}

// The whole file in memory, which lets saveLocked compare it with the last one written. loadLocked
// reads the same fields in the same order; a changed order needs a new StateVersion, or old files
// would be misread.
QByteArray EmulatedAmplifier::stateBytesLocked() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << StateMagic << StateVersion << QString::fromLatin1(prof->label);
    for (int p = 0; p < AppVarLimits::SceneCount; ++p)
        out << QByteArray(reinterpret_cast<const char *>(&images[p]), ImageSize);
    out << autoMuteSeconds << powerSaveWord;
    return bytes;
}

// Like the device's own memory, the file follows every change as it is
// taken; it is replaced whole, so a run that ends at any moment leaves the
// last state or the one before, never a mix.
void EmulatedAmplifier::saveLocked() const
{
    const QByteArray bytes = stateBytesLocked();
    if (bytes == savedState)
        return;
    QSaveFile file(statePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCDebug(lcEmulator) << "EmulatedAmplifier::saveLocked"
                            << "cannot write" << statePath;
        return;
    }
    // Set only after a successful commit, so a failed write is tried again at the next save.
    savedState = bytes;
}

// Takes over a state file only when all of it proves usable. Everything is read into local
// variables first, so each false return leaves the factory state as it was.
bool EmulatedAmplifier::loadLocked()
{
    QFile file(statePath);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcEmulator) << "EmulatedAmplifier::loadLocked"
                            << "cannot read" << statePath;
        return false;
    }
    QDataStream in(&file);
    quint32 magic = 0;
    quint32 version = 0;
    QString label;
    in >> magic >> version >> label;
    // The label ties the file to a model, since another model's channel counts would not suit the
    // images.
    if (magic != StateMagic || version != StateVersion || label != QLatin1String(prof->label)) {
        qCDebug(lcEmulator) << "EmulatedAmplifier::loadLocked"
                            << "state of another model or format ignored" << label;
        return false;
    }
    QVector<QByteArray> loaded;
    for (int p = 0; p < AppVarLimits::SceneCount; ++p) {
        QByteArray bytes;
        in >> bytes;
        loaded.append(bytes);
    }
    quint8 mute = 0;
    quint16 power = 0;
    in >> mute >> power;
    // One check is enough for all reads above, because the stream keeps its first error.
    if (in.status() != QDataStream::Ok) {
        qCDebug(lcEmulator) << "EmulatedAmplifier::loadLocked"
                            << "truncated state file ignored" << statePath;
        return false;
    }
    // Every size is checked before the first copy: memcpy takes ImageSize bytes from each, and a
    // bad preset found halfway would leave old and new images mixed.
    for (int p = 0; p < AppVarLimits::SceneCount; ++p) {
        if (loaded[p].size() != ImageSize) {
            qCDebug(lcEmulator) << "EmulatedAmplifier::loadLocked"
                                << "bad image size ignored" << p;
            return false;
        }
    }
    for (int p = 0; p < AppVarLimits::SceneCount; ++p)
        std::memcpy(&images[p], loaded[p].constData(), size_t(ImageSize));
    autoMuteSeconds = mute;
    powerSaveWord = power;
    // Remembers the loaded state as already saved, so the file isn't rewritten until something
    // changes.
    savedState = stateBytesLocked();
    return true;
}
