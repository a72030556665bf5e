#pragma once

#include "ampprofile.h"
#include "appvar.h"
#include "emulatedupdatemode.h"

#include <deque>
#include <memory>
#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>

// One report the amplifier received, decoded as its own parser saw it.
struct AmpRequest
{
    QByteArray report; // 64 bytes, report id removed
    bool framed = false;
    int length = 0; // N (framed) or L (legacy)
    quint8 direction = 0;
    quint8 command = 0;
    quint8 selector = 0;
    quint8 in = 0;
    quint8 out = 0;
    QByteArray data; // framed: offsets 9 .. 3+N; legacy: the payload
    qint64 time = 0; // emulator clock, ms

    const quint8 *bytes() const { return reinterpret_cast<const quint8 *>(report.constData()); }
};

// The stand-in for the amplifier: a strict device in normal mode that parses
// the tool's reports, keeps the live image and six scenes, and answers every
// framed request with exactly one report, in order.  Every public function is
// thread-safe: open/close may come from one thread, read/write from another.
class EmulatedAmplifier
{
public:
    static constexpr int DefaultQueueLimit = 64;
    static constexpr int HeldWriteLimitMs = 30000;

    // `stateFile` (may be empty) keeps images and settings across runs.
    explicit EmulatedAmplifier(Select model, const QString &stateFile = QString());
    virtual ~EmulatedAmplifier();

    const AmpProfile &profile() const { return *prof; }

    // Transport, with hidapi's return values.  Handles are small positive ids.
    int hidInit();
    int hidExit();
    int open(quint16 vendorId, quint16 productId);
    int setNonblocking(int handle, int nonblock);
    int read(int handle, unsigned char *data, size_t length);
    int write(int handle, const unsigned char *data, size_t length);
    void close(int handle);
    int openHandleCount() const;
    // Successful opens since construction.
    int openCount() const;

    // Observation.
    QVector<AmpRequest> received() const;
    QVector<QByteArray> answers() const;
    QStringList violations() const;
    void clearLog();
    AppVar image(int preset) const; // 0 = live, 1..6 scenes
    QByteArray imageBytes(int preset, int offset, int length) const;
    void setImage(int preset, const AppVar &image);
    AppVar factoryImage(int preset) const;
    quint8 autoMute() const;
    quint16 powerWord() const;
    int updateRequests() const;
    int lostAnswers() const; // dropped from full IN queues

    // Clock for answer latency: real time unless switched to manual.
    void setManualClock(bool manual);
    void advanceClock(qint64 ms);
    qint64 now() const;

    // Fault injection.
    // The next `count` answers (of `command`, and of a framed answer whose
    // offset 7, the preset, type or first data byte, is `selector`) are lost.
    void dropAnswers(int count, int command = -1, int selector = -1);
    // The same beside the answers already to be lost: each rule loses its
    // own count (the first rule an answer matches takes it).
    void alsoDropAnswers(int count, int command = -1, int selector = -1);
    // A device-information field (0xF0-0xF4) or a threshold (0xB1, its type
    // as `selector`) that was never set: read, it is answered with no data,
    // until a write of the threshold sets it.
    void eraseField(int command, int selector = 0);
    void setLatency(qint64 ms);
    void delayNextAnswer(qint64 ms);
    void corruptNextAnswerCrc();
    void corruptNextAnswerHeader();
    void setModelText(const QByteArray &text8);
    void setLegacyIdentity(bool legacy);
    void unplugAfter(int reports);
    void unplug();
    void replug();
    bool isPlugged() const;
    void setShortWrites(int result, int count);
    // While held, every write blocks (as on a stalled bus) until released,
    // at most `limitMs`: then it fails and is a violation.  heldWrites()
    // counts the writers waiting.
    void holdWrites(bool hold, int limitMs = HeldWriteLimitMs);
    int heldWrites() const;
    void setQueueLimit(int limit);
    void injectAnswer(const QByteArray &report64);

    // Writes the state file now; every change a write takes, a closed handle
    // and the end of the emulator write it too.
    bool saveState() const;
    QString stateFile() const { return statePath; }

    // Firmware-update mode: true starts the device in it (on the update
    // product id) unless it has completed an update; false leaves a mode
    // kept in the state file alone.
    void setBootInUpdateMode(bool update);
    bool bootInUpdateMode() const;
    bool inUpdateMode() const;
    EmulatedUpdateMode updateMode() const; // a snapshot, for observation

protected:
    // Called (locked) for every framed request after it was checked; a
    // subclass may take over a command by returning true.
    virtual bool handleExtra(const AmpRequest &request);
    // Called (locked) for every legacy report in normal mode.
    virtual void handleLegacy(const AmpRequest &request);

    void answer(const QByteArray &report64);
    void violation(const QString &text);

private:
    struct Pending
    {
        QByteArray report;
        qint64 due;
    };
    struct Handle
    {
        std::deque<Pending> queue;
        bool nonblocking = false;
        bool dead = false;
    };
    struct Rule;

    AmpRequest decode(const QByteArray &report) const;
    void handleFramed(const AmpRequest &r);
    void ack(const AmpRequest &r);
    void echoAnswer(const AmpRequest &r);
    bool checkOut(const AmpRequest &r, int out);
    bool checkIn(const AmpRequest &r, int in);
    int chunkBase(const AmpRequest &r, int *limit);
    void resetBands(EqBandRecord *bands, int count, const double *centres);
    void applyFactory();
    QByteArray stateBytesLocked() const;
    // Writes the state file when it does not hold the state yet.
    void saveLocked() const;
    bool loadLocked();
    qint64 nowLocked() const;
    void killHandles();

    void onEq(const AmpRequest &r);
    void onFilter(const AmpRequest &r);
    void onLevel(const AmpRequest &r);
    void onDelay(const AmpRequest &r);
    void onPhase(const AmpRequest &r);
    void onName(const AmpRequest &r);
    void onKeepAlive(const AmpRequest &r);
    void onChunkRead(const AmpRequest &r);
    void onChunkWrite(const AmpRequest &r);
    void onDelete(const AmpRequest &r);
    void onPresetName(const AmpRequest &r);
    void onEqBypass(const AmpRequest &r);
    void onEqReset(const AmpRequest &r);
    void onSetting(const AmpRequest &r);
    void onThreshold(const AmpRequest &r);
    void onReset(const AmpRequest &r);
    void onDeviceInfo(const AmpRequest &r);

    const AmpProfile *prof;
    QString statePath;
    mutable QByteArray savedState; // what the state file holds, as written
    mutable QRecursiveMutex lock;

    std::unique_ptr<AppVar[]> images; // 7 images
    quint8 autoMuteSeconds = 0;
    quint16 powerSaveWord = 0x001E;
    QByteArray modelText;
    QByteArray deviceNumber = "SN0001";
    QByteArray deviceDate = "2024-12-11";
    QByteArray deviceVersion = "V1.0.0-EMU";
    quint8 idBytes[2] = {0x02, 0x01}; // F0 answer [7], [8]

    QMap<int, Handle> handles;
    int nextHandle = 1;
    int openTotal = 0;
    int initCount = 0;
    bool plugged = true;
    bool bootUpdate = false;
    EmulatedUpdateMode updater;
    int updateRequestCount = 0;
    int lostAnswerCount = 0;

    QVector<AmpRequest> receivedLog;
    QVector<QByteArray> answerLog;
    QStringList violationLog;

    QElapsedTimer clock;
    bool manualClock = false;
    qint64 manualNow = 0;

    struct DropRule
    {
        int count;
        int command;
        int selector;
    };
    QVector<DropRule> drops;
    QSet<int> erasedFields; // command << 8 | selector
    qint64 latency = 0;
    qint64 nextDelay = 0;
    bool corruptCrc = false;
    bool corruptHeader = false;
    bool legacyIdentity = false;
    int unplugCountdown = -1;
    int shortWriteResult = 0;
    int shortWriteCount = 0;
    // Apart from `lock`, so that a held writer blocks no one else.
    mutable QMutex holdMutex;
    QWaitCondition holdReleased;
    bool writesHeld = false;
    int heldWriteLimitMs = HeldWriteLimitMs;
    int heldWriters = 0;
    int queueLimit = DefaultQueueLimit;
};
