#pragma once

#include "appvar.h"

#include <cstdint>
#include <functional>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

class QTimer;
class UsbThread;

// The protocol engine of a model window, on the GUI thread: holds the seven
// parameter images and turns every change already stored in `liveAppVar` into
// one framed request, emitted as a 64-byte copy through `eqParams_0x16`.
// The answer side (dispatcher and handlers) is defined in a source file of
// its own and works on the protected state below.
class DSPCommunicator : public QObject
{
    Q_OBJECT
public:
    // One row of the framed command table.  `length` is N, or -1 where the
    // request carries a variable amount of data.
    struct CommandInfo
    {
        quint8 command;
        quint8 direction;
        int length;
        const char *builtBy;
    };
    static const CommandInfo *commandTable(int *count);
    static const CommandInfo *commandInfo(quint8 command, quint8 direction, int length = -1);

    DSPCommunicator(unsigned outChnCount, unsigned inChnCount, QObject *parent = nullptr);
    ~DSPCommunicator() override;

    // Emits one 64-byte framed request (with the token of the tracked request
    // it asks, if any).
    void dsp_send_frame(const uint8_t *frame);

    void dsp_send_out_eq_para(int ch, int band);
    void dsp_send_in_eq_para(int ch, int band);
    void dsp_send_highpass_para(int ch);
    void dsp_send_lowpass_para(int ch);
    void dsp_send_vol_para(int in, int out);
    void dsp_send_mute_para(int in, int out);
    void dsp_send_delay_para(int ch);
    void dsp_send_phase_para(int ch);
    void dsp_send_in_phase_para(int ch);
    void dsp_send_eq_bypass_para(int in, int out, bool bypass);
    void dsp_send_eq_reset_para(int in, int out);
    void dsp_send_chn_name(const char *name, char in, char out);
    void dsp_send_link_group_para();
    void dsp_send_bridge_para();
    void dsp_send_active_chn(int mask);
    void dsp_send_input_active_chn(int mask);
    void dsp_send_Mute_Thres_dB_para(int type, int dB);
    void dsp_send_mix_vol_para(int value);
    void dsp_read_pref_chunk(int preset, int in, int out, int chunk);
    void dsp_read_preset_name(int preset);
    void dsp_send_pref_chunk(int preset, int in, int out, int chunk, const uint8_t *data, int len);

    // The answer side.  A running transfer (link-up read, six-scene read,
    // upload) accepts only the answers it asked for, and a step that asked
    // for several (the thresholds, the device information) ends only once
    // every one of them came in.
    //
    // The answer timeout runs from the transfer's last progress: the worker
    // wrote one of its requests, or one was answered.  A timeout is a miss of
    // each request the worker wrote and the device did not answer, and each
    // is asked again; one still on its way out behind it (the worker holds
    // it until that answer or its resend) is neither missed nor asked twice.
    // A scene recall, save or delete is asked of the device once (a repeat
    // would act on it again): never asked again, and its write is no
    // progress, it is missed at every timeout from its asking on.  A request
    // missed more than MaxResends times ends the transfer with
    // `transferFailed`.  A timeout that misses no request (the worker may
    // hold them behind a wait of its own, such as a lost keep-alive
    // answer's) counts as quiet, and more than MaxResends quiet timeouts in
    // a row end the transfer as well: a request the worker never writes
    // fails in the time four lost answers take.
    //
    // Each copy of a request handed to the worker carries a token of its own,
    // by which the worker tells it written (requestWritten) and its
    // withdrawal done.  A transfer that ends takes its requests not written
    // yet out of the worker (requestWithdrawn); one the worker wrote all the
    // same (it was inside the write) is answered in turn, and the same read
    // of a later transfer takes it over instead of asking twice, as the
    // re-read after a factory reset keeps its first request when the read it
    // restarts awaits it.
    //
    // Storing: a scene saved or deleted on the device, awaiting its
    // acknowledgement.
    enum class TransferState { Idle, Reading, Fetching, Uploading, Storing, Failed };
    static constexpr int DefaultAnswerTimeoutMs = 3000;
    static constexpr int MaxResends = 3;

    // One 64-byte framed answer; the buffer stays the caller's.
    void _recv_data_handle(const uchar *report);
    // The worker's copy; reports shorter than 64 bytes or not framed are dropped.
    void _recv_data_handle(const QByteArray &report);

    // Start a transfer; false (logged) while another one runs.
    bool dsp_upload_preset(int preset);
    bool dsp_fetch_prefs(QString fileName);
    // The owner asks the worker for a scene recall (UsbThread::onLoadSingleScene),
    // save (onSaveSingleScene) or delete (onDeleteSingleScene) right after
    // this, which watches it as a transfer: a recall's answer starts the read
    // of the state, the two ending as one transfer; a save or a delete ends
    // with its acknowledgement (sceneSaved, scenesDeleted).  False (logged)
    // while another transfer runs, or for a scene the request cannot name.
    bool expectSceneRecall(int scene);
    bool expectSceneSave(int scene);
    bool expectScenesDeleted();
    // The failure notice of a scene save or delete the device left
    // unanswered; its acknowledgement coming late takes it back.
    static QString sceneSilenceMessage(bool deleting);

    // Scene files (JSON); defined with the JSON code in scenefile.cpp.
    bool savePrefsToFile(QString fileName);
    bool loadPrefsFromFile(QString fileName);
    bool loadSinglePrefFromFile(QString fileName);

    // Progress steps (the `last` false signals) a transfer emits before its
    // end: the link-up read (and the re-read after a recall or a factory
    // reset) through loadingProgressUpdated; the six-scene read or upload, or
    // the upload of one scene, through its own signal.
    int stateReadSteps() const;
    int sceneTransferSteps(bool allScenes) const;

    // What the device layer knows of the model only through its window: the
    // music-source codes the model has (a heartbeat's source enters the image
    // only when it is one of them) and the longest delay its editors set
    // (longer output delays read from the device are cut to it, and a scene
    // file holds none).  Until it is called: codes 0 to 5, and the limit of
    // delayLimit(selectedModel).
    void setModelRules(const std::function<bool(int)> &isSourceCode, int delayLimit);
    bool isSourceCode(int code) const;
    int delaySampleLimit() const;

    TransferState transferState() const { return state; }
    bool isTransferRunning() const;
    bool isInitDone() const { return initDone; }
    const AppVar &image(int preset) const; // preset clamped to 0..6
    void setAnswerTimeout(int ms);
    int answerTimeout() const;
    // Milliseconds of a clock the caller drives, for the answer timeout: with
    // it set, no timer runs and checkAnswerTimeout() tells when it is due.
    void setClock(std::function<qint64()> msNow);
    void checkAnswerTimeout();

    // The worker whose writes and errors tell when a request has gone out;
    // without one a request counts as sent when it is asked for.
    void watchWorker(UsbThread *worker);
    // As watchWorker, for an owner that hands the worker's writes to
    // onRequestWritten and its done withdrawals to onWithdrawalDone itself,
    // and eqParams_0x16 (with the token) and requestWithdrawn to the worker.
    void takeWrittenReports() { workerWatched = true; }
    // The link has been closed (its worker stopped): a running transfer ends
    // without a word, as nothing can answer it; whatever closed the link
    // tells the user.
    void linkClosed();

public slots:
    // Re-sends what the running transfer still waits for, or gives up.
    void onAnswerTimeout();
    // The worker opened the device and will ask for the state itself (tick
    // 50); its first answer is then watched like the dispatcher's own
    // requests.  Connected to UsbThread::usbInitFinish.
    void expectLinkUpRead();
    // UsbThread::requestWritten and UsbThread::usbError.
    void onRequestWritten(const QByteArray &report, quint32 token);
    // UsbThread::withdrawalDone.
    void onWithdrawalDone(quint32 token);
    void onLinkError();

signals:
    // `token`: the copy of a tracked request, else 0 (UsbThread::onInputMatric).
    void eqParams_0x16(QByteArray data, quint32 token);
    // A request of a transfer that ended, not written yet: the worker drops
    // it (UsbThread::onRequestWithdrawn; watchWorker connects it).
    void requestWithdrawn(quint32 token);

    void loadingProgressUpdated(bool last);
    void heartbeat(int presetId, int musicSrc, int mute, int powerSave, int volValue);
    void initUsbReady();
    void fetchPrefsUpdated(bool last);
    void uploadPrefsUpdated(bool last);
    void UploadSinglePcToDsp(bool last);
    void sceneNameUpadted();
    void loadingProgressActived();
    // The device confirmed a scene save / a scene delete (the finish boxes).
    void sceneSaved();
    void scenesDeleted();
    // The device acknowledged a factory reset; the state is read again.
    void factoryResetDone();
    // A transfer ended without its result; the text is for the user.
    void transferFailed(QString message);
    // A scene file was refused before anything was touched or sent.
    void sceneFileRejected(QString message);
    // A scene file passed every check; nothing is changed or sent yet.
    void sceneFileAccepted(bool allScenes);
    // A loaded scene file held values brought into range as it was read;
    // the text, naming each, is for the user.
    void sceneFileAdjusted(QString message);

protected:
    // Where a chunk (in, out, chunk) of a preset image lies; size is what the
    // record holds from there, at most one chunk.
    struct ChunkSlot
    {
        int in = 0;
        int out = 0;
        int chunk = 0;
        int offset = 0;
        int size = 0;
    };
    bool chunkSlot(int in, int out, int chunk, ChunkSlot *slot) const;
    bool nextChunk(const ChunkSlot &current, ChunkSlot *next) const;

    // A request of a transfer, from its asking to its answer; -1 matches any
    // value of the answer.
    struct Request
    {
        enum Stage {
            Queued, // a copy waits in the worker
            Sent, // the worker wrote it: its answer is awaited
            Withdrawn, // its transfer ended first: the worker drops the copy
            Reclaimed, // withdrawn, and wanted again by a later identical read
            Late, // withdrawn, but the worker had written it: its answer may come
        };
        quint8 type;
        quint8 command;
        int selector;
        int in;
        int out;
        int chunk;
        QByteArray frame; // for a resend
        quint32 token = 0; // of the copy handed to the worker last
        Stage stage = Queued;
        int misses = 0; // answer timeouts it was missed at
        bool once = false; // never asked again (a scene operation the worker builds)

        bool answeredBy(quint8 type, quint8 command, int selector, int in, int out,
                        int chunk) const;
        // The running transfer waits for its answer.
        bool wanted() const { return stage == Queued || stage == Sent || stage == Reclaimed; }
    };

    void _output_data_handle(const uchar *report, int length);
    void _input_data_handle(const uchar *report, int length);
    void _write_output_data_handle(const uchar *report, int length);
    void _write_input_data_handle(const uchar *report, int length);
    void _device_data_handle(const uchar *report, int length);
    void _chn_name_data_handler(const uchar *report, int length);

    void handleReadAnswer(const uchar *r, int length);
    void handleWriteAnswer(const uchar *r, int length);
    void handlePresetName(const uchar *r, int length);
    void handleThreshold(const uchar *r, int length);
    void storeReadChunk(const uchar *r, int length, const char *who);
    void advanceUpload(const uchar *r, int length, const char *who);
    void presetRead(int preset);
    void presetUploaded(int preset);
    void startUpload(int preset);
    // The state read from its first chunk, after a factory reset.
    void restartStateRead();

    // Tracked requests of a running transfer.
    void trackRequest(TransferState kind, quint8 type, quint8 command, int selector, int in,
                      int out, int chunk, const std::function<void()> &send);
    // A request the worker builds and pushes with `token` itself; asked once.
    bool expectWorkerRequest(TransferState kind, quint8 type, quint8 command, int selector, int in,
                             int out, quint32 token, const char *who);
    // Drops what was written after its transfer ended, before another starts.
    void dropLateRequests();
    void readChunk(TransferState kind, int preset, const ChunkSlot &slot);
    void writeChunk(int preset, const ChunkSlot &slot);
    bool acceptAnswer(quint8 type, quint8 command, int selector, int in, int out, int chunk,
                      const char *who);
    // A request of this command is still awaited.
    bool awaiting(quint8 command) const;
    // The transfer made progress: the timeout runs anew.
    void armAnswerTimer();
    void restartAnswerTimer();
    void stopAnswerTimer();
    // Ends the wait for what the transfer still expects; what the worker has
    // not written yet is withdrawn.
    void dropExpected();
    Request *requestOf(quint32 token);
    quint32 newToken();
    // Hands the worker a new copy of `request`.
    void ask(Request &request);
    void finishTransfer();
    void failTransfer(const QString &message);
    // What the user is told when the running transfer's device fell silent.
    QString silenceMessage() const;
    bool refuseWhileBusy(const char *who);

    bool loadSceneFile(const QString &fileName, bool wholeDevice);
    // Tells the user what a loaded file's reading changed (the lines of
    // each change; none: nothing to tell).
    void tellChanges(QStringList lines);

    // Builds and emits one request after checking it against the table.
    bool sendRequest(quint8 command, quint8 direction, quint8 selector, quint8 in, quint8 out,
                     const QByteArray &data = QByteArray());
    bool validOutput(int ch, const char *who) const; // 0-based
    bool validInput(int ch, const char *who) const; // 0-based
    bool validCrossover(int freq, const char *who) const; // Hz
    QByteArray levelForm(int in, int out, bool mute) const;

    unsigned outChnCount;
    unsigned inChnCount;
    bool initDone = false;
    int lastPreset = 0;
    bool multiTransfer = false;
    QString saveFileName;
    AppVar images[AppVarLimits::SceneCount];

    TransferState state = TransferState::Idle;
    // The running transfer's requests, and what ended transfers withdrew
    // until the worker dropped it or, once written (the worker was inside
    // its write), until it is answered or the next transfer starts.
    QVector<Request> requests;
    quint32 lastToken = 0;
    // The token dsp_send_frame gives the request it emits next.
    quint32 askingToken = 0;
    bool workerWatched = false;
    bool linkFailed = false;
    QTimer *answerTimer = nullptr;
    std::function<qint64()> clock;
    bool answerArmed = false;
    qint64 answerArmedAt = 0;
    int quietTimeouts = 0;
    std::function<bool(int)> sourceCodeRule;
    int modelDelayLimit = -1;
};
