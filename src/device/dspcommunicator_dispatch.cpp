// The answer side of DSPCommunicator: the dispatcher, its handlers and the
// chunked read and upload sequences.

#include "dspcommunicator.h"
#include "logging.h"

#include "protocol.h"
#include "report.h"
#include "scenefile.h"
#include "usbthread.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <QDebug>
#include <QTimer>

namespace {
constexpr int ChunkBytes = 48;
constexpr int HeaderSize = 128;
constexpr int OutputBase = 128;
constexpr int OutputSize = int(sizeof(OutChannelRecord));
constexpr int InputBase = 4480;
constexpr int InputSize = int(sizeof(InChannelRecord));

// Offsets of the answer fields.
constexpr int AnsType = 4;
constexpr int AnsCommand = 6;
constexpr int AnsData = 7;
constexpr int ChunkData = 11;
// Both channels of a preset request: a scene recall or save, not a chunk.
constexpr quint8 SceneChannel = 0xFF;

int answerLength(const uchar *r)
{
    return r[2] | (r[3] << 8);
}

// Bytes an answer carries from `offset` on, by its N and within the report.
int carried(int length, int offset)
{
    return qMax(0, qMin(4 + length, Report::Size) - offset);
}

void copyField(char *field, int width, const uchar *from, int count)
{
    std::memset(field, 0, size_t(width));
    std::memcpy(field, from, size_t(qBound(0, count, width)));
}
} // namespace

bool DSPCommunicator::chunkSlot(int in, int out, int chunk, ChunkSlot *slot) const
{
    int base = 0;
    int size = 0;
    if (in == 0 && out == 0) {
        size = HeaderSize;
    } else if (in == 0 && out >= 1 && out <= int(outChnCount)) {
        base = OutputBase + (out - 1) * OutputSize;
        size = OutputSize;
    } else if (out == 0 && in >= 1 && in <= int(inChnCount)) {
        base = InputBase + (in - 1) * InputSize;
        size = InputSize;
    } else {
        return false;
    }
    if (chunk < 0 || chunk * ChunkBytes >= size)
        return false;
    *slot = {in, out, chunk, base + chunk * ChunkBytes,
             qMin(ChunkBytes, size - chunk * ChunkBytes)};
    return true;
}

bool DSPCommunicator::nextChunk(const ChunkSlot &current, ChunkSlot *next) const
{
    if (chunkSlot(current.in, current.out, current.chunk + 1, next))
        return true;
    // Records follow each other: header, outputs 1..N, inputs 1..M.
    if (current.in == 0 && current.out < int(outChnCount) && chunkSlot(0, current.out + 1, 0, next))
        return true;
    const int in = current.in == 0 ? 1 : current.in + 1;
    return chunkSlot(in, 0, 0, next);
}

int DSPCommunicator::sceneTransferSteps(bool allScenes) const
{
    int chunks = 1;
    ChunkSlot slot;
    ChunkSlot next;
    chunkSlot(0, 0, 0, &slot);
    for (; nextChunk(slot, &next); slot = next)
        ++chunks;
    return allScenes ? chunks * (AppVarLimits::SceneCount - 1) : chunks;
}

int DSPCommunicator::stateReadSteps() const
{
    // The chunks of the live image, the seven preset names, the three thresholds.
    return sceneTransferSteps(false) + AppVarLimits::SceneCount + 3;
}

const AppVar &DSPCommunicator::image(int preset) const
{
    return images[qBound(0, preset, AppVarLimits::SceneCount - 1)];
}

void DSPCommunicator::setAnswerTimeout(int ms)
{
    answerTimer->setInterval(qMax(1, ms));
}

int DSPCommunicator::answerTimeout() const
{
    return answerTimer->interval();
}

void DSPCommunicator::setClock(std::function<qint64()> msNow)
{
    clock = std::move(msNow);
    answerTimer->stop();
}

void DSPCommunicator::checkAnswerTimeout()
{
    if (clock && answerArmed && clock() - answerArmedAt >= answerTimer->interval()) {
        answerArmed = false;
        onAnswerTimeout();
    }
}

void DSPCommunicator::armAnswerTimer()
{
    quietTimeouts = 0;
    restartAnswerTimer();
}

void DSPCommunicator::restartAnswerTimer()
{
    answerArmed = true;
    if (clock)
        answerArmedAt = clock();
    else
        answerTimer->start();
}

void DSPCommunicator::stopAnswerTimer()
{
    answerArmed = false;
    answerTimer->stop();
}

void DSPCommunicator::setModelRules(const std::function<bool(int)> &isSourceCode, int delayLimit)
{
    sourceCodeRule = isSourceCode;
    modelDelayLimit = qMax(0, delayLimit);
}

bool DSPCommunicator::isSourceCode(int code) const
{
    // The image's own range where no model said which codes it has.
    return sourceCodeRule ? sourceCodeRule(code) : code >= 0 && code <= 5;
}

int DSPCommunicator::delaySampleLimit() const
{
    return modelDelayLimit >= 0 ? modelDelayLimit : delayLimit(selectedModel);
}

bool DSPCommunicator::isTransferRunning() const
{
    return state == TransferState::Reading || state == TransferState::Fetching
            || state == TransferState::Uploading || state == TransferState::Storing;
}

bool DSPCommunicator::refuseWhileBusy(const char *who)
{
    if (!isTransferRunning())
        return false;
    qCDebug(lcUsb) << who << "refused: a transfer is running" << int(state);
    return true;
}

// ---------------------------------------------------------------- tracking

bool DSPCommunicator::Request::answeredBy(quint8 type, quint8 command, int selector, int in,
                                          int out, int chunk) const
{
    auto matches = [](int want, int got) { return want < 0 || want == got; };
    return this->type == type && this->command == command && matches(this->selector, selector)
            && matches(this->in, in) && matches(this->out, out) && matches(this->chunk, chunk);
}

DSPCommunicator::Request *DSPCommunicator::requestOf(quint32 token)
{
    const auto it = std::find_if(requests.begin(), requests.end(), [token](const Request &r) {
        return token != 0 && r.token == token;
    });
    return it != requests.end() ? &*it : nullptr;
}

quint32 DSPCommunicator::newToken()
{
    // 0 is none, and the worker's own requests have theirs.
    if (++lastToken <= UsbThread::LastWorkerToken)
        lastToken = UsbThread::LastWorkerToken + 1;
    return lastToken;
}

void DSPCommunicator::ask(Request &request)
{
    const quint32 token = newToken();
    request.token = token;
    // Once the link failed, nothing is written any more: it counts as sent
    // when it is asked for.
    request.stage = workerWatched && !linkFailed ? Request::Queued : Request::Sent;
    const QByteArray frame = request.frame;
    // The worker may write at once, which reaches onRequestWritten before
    // the emission returns.
    emit eqParams_0x16(frame, token);
}

void DSPCommunicator::trackRequest(TransferState kind, quint8 type, quint8 command, int selector,
                                   int in, int out, int chunk, const std::function<void()> &send)
{
    // A read an ended transfer withdrew and the worker wrote all the same (a
    // device call held it in the write), or may still be writing, is
    // answered in turn: the same read takes it over instead of asking again.
    const auto taken = type != Report::AnswerRead
            ? requests.end()
            : std::find_if(requests.begin(), requests.end(), [&](const Request &r) {
                  return !r.wanted() && r.answeredBy(type, command, selector, in, out, chunk);
              });
    const bool takenOver = taken != requests.end();
    Request request = takenOver ? *taken : Request{type, command, selector, in, out, chunk, {}};
    if (takenOver)
        requests.erase(taken);
    dropLateRequests();
    if (takenOver) {
        request.stage = request.stage == Request::Late ? Request::Sent : Request::Reclaimed;
        request.misses = 0;
        requests.append(request);
    } else {
        request.token = askingToken = newToken();
        request.stage = workerWatched ? Request::Queued : Request::Sent;
        requests.append(request);
        send();
        askingToken = 0;
        Request *asked = requestOf(request.token);
        if (asked && asked->frame.isEmpty()) {
            requests.erase(requests.begin() + (asked - requests.data()));
            return;
        }
    }
    state = kind;
    armAnswerTimer();
}

void DSPCommunicator::dropLateRequests()
{
    // What was written after its transfer ended concerns only the next
    // transfer's start.
    if (!isTransferRunning())
        requests.erase(std::remove_if(requests.begin(), requests.end(),
                                      [](const Request &r) { return r.stage == Request::Late; }),
                       requests.end());
}

bool DSPCommunicator::expectWorkerRequest(TransferState kind, quint8 type, quint8 command,
                                          int selector, int in, int out, quint32 token,
                                          const char *who)
{
    if (refuseWhileBusy(who))
        return false;
    dropLateRequests();
    Request request{type, command, selector, in, out, -1, {}};
    request.token = token;
    request.stage = workerWatched && !linkFailed ? Request::Queued : Request::Sent;
    request.once = true;
    requests.append(request);
    state = kind;
    armAnswerTimer();
    return true;
}

void DSPCommunicator::readChunk(TransferState kind, int preset, const ChunkSlot &slot)
{
    trackRequest(kind, Report::AnswerRead, Cmd::PresetChunk, preset, slot.in, slot.out, slot.chunk,
                 [&] { dsp_read_pref_chunk(preset, slot.in, slot.out, slot.chunk); });
}

void DSPCommunicator::writeChunk(int preset, const ChunkSlot &slot)
{
    const auto *data = reinterpret_cast<const uint8_t *>(&images[preset]) + slot.offset;
    trackRequest(TransferState::Uploading, Report::AnswerWrite, Cmd::PresetChunk, preset, slot.in,
                 slot.out, slot.chunk, [&] {
                     dsp_send_pref_chunk(preset, slot.in, slot.out, slot.chunk, data, slot.size);
                 });
}

// Only the answers a running transfer waits for move it on; anything else (a
// stale echo, a duplicate, another sequence's answer, an answer nothing asked
// for) is dropped, so it can neither start a sequence nor end one.
bool DSPCommunicator::acceptAnswer(quint8 type, quint8 command, int selector, int in, int out,
                                   int chunk, const char *who)
{
    const auto answered = [&](bool wanted) {
        return std::find_if(requests.begin(), requests.end(), [&](const Request &r) {
            return r.wanted() == wanted && r.answeredBy(type, command, selector, in, out, chunk);
        });
    };
    if (isTransferRunning()) {
        const auto it = answered(true);
        if (it != requests.end()) {
            requests.erase(it);
            armAnswerTimer();
            return true;
        }
    }
    // Perhaps the answer to a request written after its transfer ended:
    // nothing is left to take over.
    const auto late = answered(false);
    if (late != requests.end())
        requests.erase(late);
    qCDebug(lcUsb) << who << (isTransferRunning() ? "unexpected" : "unasked")
                   << "answer dropped:" << Qt::hex << type << command << Qt::dec << selector << in
                   << out << chunk;
    return false;
}

bool DSPCommunicator::awaiting(quint8 command) const
{
    return std::any_of(requests.cbegin(), requests.cend(),
                       [command](const Request &r) { return r.wanted() && r.command == command; });
}

void DSPCommunicator::dropExpected()
{
    // What the worker has not written is kept until it tells the withdrawal
    // done, which may come at once; without a worker watched, nothing holds
    // it.
    QVector<quint32> withdrawals;
    for (auto it = requests.begin(); it != requests.end();) {
        const Request::Stage stage = it->stage;
        if (stage == Request::Queued)
            withdrawals.append(it->token);
        if (stage == Request::Sent || (stage == Request::Queued && !workerWatched)) {
            it = requests.erase(it);
            continue;
        }
        // A reclaimed one's withdrawal is under way already.
        if (it->wanted())
            it->stage = Request::Withdrawn;
        ++it;
    }
    for (quint32 token : qAsConst(withdrawals))
        emit requestWithdrawn(token);
}

void DSPCommunicator::finishTransfer()
{
    dropExpected();
    stopAnswerTimer();
    state = TransferState::Idle;
}

void DSPCommunicator::failTransfer(const QString &message)
{
    qCDebug(lcUsb) << "DSPCommunicator::failTransfer" << int(state) << message;
    dropExpected();
    stopAnswerTimer();
    multiTransfer = false;
    state = TransferState::Failed;
    emit transferFailed(message);
}

void DSPCommunicator::onAnswerTimeout()
{
    const auto wanted = std::count_if(requests.cbegin(), requests.cend(),
                                      [](const Request &r) { return r.wanted(); });
    if (!isTransferRunning() || wanted == 0)
        return;
    // Only a request the device took and did not answer is missed; those
    // the worker still holds wait their turn (asked again, they would go
    // out twice).  One asked once is never asked again, and is missed from
    // its asking on, written or not.  With none missed, nothing went out for
    // a whole timeout: quiet, and the worker may yet write them.
    QVector<quint32> again;
    bool missed = false;
    bool exhausted = false;
    for (Request &r : requests) {
        const bool sent = r.stage == Request::Sent;
        if (!sent && !(r.once && r.wanted()))
            continue;
        missed = true;
        if (++r.misses > MaxResends)
            exhausted = true;
        if (!r.once)
            again.append(r.token);
    }
    if (!missed && ++quietTimeouts > MaxResends)
        exhausted = true;
    if (exhausted) {
        failTransfer(silenceMessage());
        return;
    }
    qCDebug(lcUsb) << "DSPCommunicator::onAnswerTimeout"
                   << "re-send" << again.size() << "of" << wanted << "requests";
    for (quint32 token : qAsConst(again)) {
        if (Request *r = requestOf(token))
            ask(*r);
    }
    restartAnswerTimer();
}

QString DSPCommunicator::silenceMessage() const
{
    if (state != TransferState::Storing)
        return tr("设备无应答,数据传输失败！");
    return sceneSilenceMessage(awaiting(Cmd::SceneDelete));
}

QString DSPCommunicator::sceneSilenceMessage(bool deleting)
{
    return deleting ? tr("设备无应答,场景删除未完成！") : tr("设备无应答,场景保存未完成！");
}

void DSPCommunicator::onRequestWritten(const QByteArray &, quint32 token)
{
    linkFailed = false;
    Request *r = requestOf(token);
    if (!r)
        return;
    if (r->stage == Request::Queued || r->stage == Request::Reclaimed) {
        r->stage = Request::Sent;
        // The budget of one asked once runs from its asking.
        if (!r->once)
            armAnswerTimer();
    } else if (r->stage == Request::Withdrawn) {
        r->stage = Request::Late;
    }
}

void DSPCommunicator::onWithdrawalDone(quint32 token)
{
    Request *r = requestOf(token);
    // Not written meanwhile: nothing of it comes any more.
    if (r && r->stage == Request::Withdrawn) {
        requests.erase(requests.begin() + (r - requests.data()));
    } else if (r && r->stage == Request::Reclaimed) {
        // Taken over while the worker might still have been writing it: it
        // was not, so it is asked now.
        armAnswerTimer();
        ask(*r);
    }
}

void DSPCommunicator::onLinkError()
{
    // Nothing more goes out: a waiting request counts as lost when its
    // timeout comes.
    linkFailed = true;
}

void DSPCommunicator::watchWorker(UsbThread *worker)
{
    if (!worker)
        return;
    connect(worker, &UsbThread::requestWritten, this, &DSPCommunicator::onRequestWritten,
            Qt::UniqueConnection);
    connect(worker, &UsbThread::usbError, this, &DSPCommunicator::onLinkError,
            Qt::UniqueConnection);
    connect(this, &DSPCommunicator::requestWithdrawn, worker, &UsbThread::onRequestWithdrawn,
            Qt::UniqueConnection);
    connect(worker, &UsbThread::withdrawalDone, this, &DSPCommunicator::onWithdrawalDone,
            Qt::UniqueConnection);
    workerWatched = true;
}

void DSPCommunicator::linkClosed()
{
    if (isTransferRunning())
        qCDebug(lcUsb) << "DSPCommunicator::linkClosed"
                       << "transfer ended with the link" << int(state);
    requests.clear();
    stopAnswerTimer();
    multiTransfer = false;
    if (isTransferRunning())
        state = TransferState::Failed;
    linkFailed = true;
}

void DSPCommunicator::expectLinkUpRead()
{
    linkFailed = false;
    // A new opening ends whatever ran on the link before; the opening emptied
    // the worker's queue, and its own read may already wait there.
    requests.clear();
    if (isTransferRunning())
        failTransfer(tr("设备无应答,数据传输失败！"));
    const QByteArray frame
            = buildFramedRequest(Report::DirRead, Cmd::PresetChunk, 0, 0, 0, QByteArray(1, '\0'));
    // A link-up read is a complete read of the state, whatever was read before.
    initDone = false;
    multiTransfer = false;
    state = TransferState::Reading;
    requests = {{Report::AnswerRead, Cmd::PresetChunk, 0, 0, 0, 0, frame,
                 UsbThread::LinkUpReadToken, workerWatched ? Request::Queued : Request::Sent}};
    armAnswerTimer();
}

// ---------------------------------------------------------------- dispatcher

void DSPCommunicator::_recv_data_handle(const QByteArray &report)
{
    if (report.size() < Report::Size) {
        qCDebug(lcUsb) << "DSPCommunicator::_recv_data_handle"
                       << "short report dropped:" << report.size();
        return;
    }
    const auto *r = reinterpret_cast<const uchar *>(report.constData());
    if (isFramedCandidate(r))
        _recv_data_handle(r);
}

void DSPCommunicator::_recv_data_handle(const uchar *r)
{
    if (!r || r[0] != Report::Head0 || r[1] != Report::Head1)
        return;
    linkType = Report::LinkFramed;
    liveAppVar.outChannelCount = quint8(outChnCount & 0xFF);
    liveAppVar.inChannelCount = quint8(inChnCount & 0xFF);
    const int length = answerLength(r);
    if (r[AnsType] == Report::AnswerRead)
        handleReadAnswer(r, length);
    else if (r[AnsType] == Report::AnswerWrite)
        handleWriteAnswer(r, length);
}

void DSPCommunicator::handleReadAnswer(const uchar *r, int length)
{
    switch (r[AnsCommand]) {
    case Cmd::ChannelName:
        _chn_name_data_handler(r, length);
        break;
    case Cmd::KeepAlive: {
        // The power-save word ends at offset 15.
        if (length < 12) {
            if (length >= 10)
                qCDebug(lcUsb) << "DSPCommunicator::_recv_data_handle"
                               << "keep-alive answer too short:" << length;
            return;
        }
        // A code the model does not have would go into the next scene file.
        if (isSourceCode(r[8]))
            liveAppVar.inputSource = r[8];
        else
            qCDebug(lcUsb) << "DSPCommunicator::_recv_data_handle"
                           << "music source not in the model's list:" << r[8];
        emit heartbeat(r[7], r[8], r[13], r[14] + 256 * r[15],
                       ((r[9] + 256 * r[10]) & LevelWord::ValueMask) / 10);
        break;
    }
    case Cmd::PresetChunk: {
        if (length < 7) {
            qCDebug(lcUsb) << "DSPCommunicator::_recv_data_handle"
                           << "chunk answer too short:" << length;
            return;
        }
        if (r[7] == 0 && initDone) {
            qCDebug(lcUsb) << "ignore multple init data recv";
            return;
        }
        if (r[8] == SceneChannel && r[9] == SceneChannel) {
            // A recalled scene: the device state is read again.  The recall
            // the running transfer awaits moves it on; any other answer while
            // a transfer runs would interleave a re-read with it.
            if (isTransferRunning()) {
                if (!acceptAnswer(Report::AnswerRead, Cmd::PresetChunk, r[7], SceneChannel,
                                  SceneChannel, r[10], "DSPCommunicator::_recv_data_handle"))
                    return;
            } else if (initDone) {
                // A recall clears initDone as it is asked, and one that came
                // late, after its transfer failed, still reads the state;
                // with the state read, nothing waits for this answer (a
                // duplicate), and the re-read it would start could not be
                // taken.
                qCDebug(lcUsb) << "DSPCommunicator::_recv_data_handle"
                               << "unasked recall answer dropped:" << r[7];
                return;
            }
            ChunkSlot header;
            chunkSlot(0, 0, 0, &header);
            multiTransfer = false;
            readChunk(TransferState::Reading, 0, header);
            return;
        }
        if (r[8] != 0)
            _input_data_handle(r, length);
        else
            _output_data_handle(r, length);
        break;
    }
    case Cmd::PresetName:
        handlePresetName(r, length);
        break;
    case Cmd::Threshold:
        handleThreshold(r, length);
        break;
    case Cmd::PresetPassword:
        qCDebug(lcUsb) << "----- recv preset password ----";
        break;
    case Cmd::DeviceId:
    case Cmd::DeviceModel:
    case Cmd::DeviceNumber:
    case Cmd::DeviceDate:
    case Cmd::DeviceVersion:
        _device_data_handle(r, length);
        break;
    default:
        break;
    }
}

void DSPCommunicator::handleWriteAnswer(const uchar *r, int length)
{
    switch (r[AnsCommand]) {
    case Cmd::PresetChunk:
        qCDebug(lcUsb) << "PRESET write request";
        if (length < 7) {
            qCDebug(lcUsb) << "DSPCommunicator::_recv_data_handle"
                           << "write acknowledgement too short:" << length;
            return;
        }
        if (r[8] == SceneChannel && r[9] == SceneChannel) {
            // A scene save confirmed; the finish box is shown by whoever
            // listens, outside this call.  While a transfer runs only the
            // save it awaits is (a late one after its failure still is).
            if (isTransferRunning()) {
                if (!acceptAnswer(Report::AnswerWrite, Cmd::PresetChunk, r[7], r[8], r[9], r[10],
                                  "DSPCommunicator::_recv_data_handle"))
                    return;
                finishTransfer();
            }
            if (r[7] == 0)
                emit UploadSinglePcToDsp(false);
            else
                emit uploadPrefsUpdated(false);
            emit sceneSaved();
        } else if (r[8] == 0) {
            _write_output_data_handle(r, length);
        } else {
            _write_input_data_handle(r, length);
        }
        break;
    case Cmd::SceneDelete:
        if (isTransferRunning()) {
            if (!acceptAnswer(Report::AnswerWrite, Cmd::SceneDelete, r[7], r[8], r[9], r[10],
                              "DSPCommunicator::_recv_data_handle"))
                return;
            finishTransfer();
        }
        emit scenesDeleted();
        emit sceneNameUpadted();
        break;
    case Cmd::FactoryReset: {
        qCDebug(lcUsb) << "DSP_FACTORY:" << (length >= 4 ? int(r[7]) : -1);
        // The device dropped what a scene transfer was moving: that transfer
        // ends as failed instead of waiting for answers that never come.
        if (state == TransferState::Uploading || state == TransferState::Fetching
            || state == TransferState::Storing)
            failTransfer(tr("恢复出厂设置中断了场景传输,传输未完成！"));
        else if (isTransferRunning())
            qCDebug(lcUsb) << "DSPCommunicator::_recv_data_handle"
                           << "factory reset restarts the state read";
        emit factoryResetDone();
        multiTransfer = false;
        initDone = false;
        restartStateRead();
        break;
    }
    default:
        break;
    }
}

void DSPCommunicator::restartStateRead()
{
    ChunkSlot header;
    chunkSlot(0, 0, 0, &header);
    // The device answers in turn: a first-chunk read of the read this one
    // restarts, still awaited, was written after the reset or waits behind
    // it (the worker may tell its write before the reset's answer), so its
    // answer is the reset state's.  It is kept, not asked a second time.
    const auto asked = std::find_if(requests.cbegin(), requests.cend(), [&](const Request &r) {
        return r.wanted()
                && r.answeredBy(Report::AnswerRead, Cmd::PresetChunk, 0, header.in, header.out,
                                header.chunk);
    });
    if (asked == requests.cend()) {
        dropExpected();
        state = TransferState::Idle;
        readChunk(TransferState::Reading, 0, header);
        return;
    }
    Request kept = *asked;
    kept.misses = 0;
    requests.remove(int(asked - requests.cbegin()));
    dropExpected();
    requests.append(kept);
    state = TransferState::Reading;
    armAnswerTimer();
}

// ---------------------------------------------------------------- read chunks

void DSPCommunicator::_output_data_handle(const uchar *r, int length)
{
    const int o = r[9];
    if (o > int(outChnCount)) {
        qCWarning(lcUsb) << "DSPCommunicator::_output_data_handle"
                         << "invalid output chn no:" << o;
        return;
    }
    if (r[7] >= AppVarLimits::SceneCount) {
        qCWarning(lcUsb) << "DSPCommunicator::_output_data_handle"
                         << "invalid preset id:" << r[7];
        return;
    }
    storeReadChunk(r, length, "DSPCommunicator::_output_data_handle");
}

void DSPCommunicator::_input_data_handle(const uchar *r, int length)
{
    const int i = r[8];
    if (i < 1 || i > int(inChnCount)) {
        qCDebug(lcUsb) << "DSPCommunicator::_input_data_handle"
                       << "invalid input chn no:" << i;
        return;
    }
    if (r[7] >= AppVarLimits::SceneCount) {
        qCWarning(lcUsb) << "DSPCommunicator::_input_data_handle"
                         << "invalid preset id:" << r[7];
        return;
    }
    storeReadChunk(r, length, "DSPCommunicator::_input_data_handle");
}

void DSPCommunicator::storeReadChunk(const uchar *r, int length, const char *who)
{
    const int p = r[7];
    ChunkSlot slot;
    if (!chunkSlot(r[8], r[9], r[10], &slot)) {
        qCWarning(lcUsb) << who << "invalid chunk:" << r[8] << r[9] << r[10];
        return;
    }
    if (carried(length, ChunkData) < slot.size) {
        qCWarning(lcUsb) << who << "chunk answer too short:" << length;
        return;
    }
    if (!acceptAnswer(Report::AnswerRead, Cmd::PresetChunk, p, slot.in, slot.out, slot.chunk, who))
        return;
    if (p != 0)
        emit fetchPrefsUpdated(false);
    std::memcpy(reinterpret_cast<char *>(&images[p]) + slot.offset, r + ChunkData,
                size_t(slot.size));
    ChunkSlot next;
    if (nextChunk(slot, &next))
        readChunk(p == 0 && !multiTransfer ? TransferState::Reading : TransferState::Fetching, p,
                  next);
    else
        presetRead(p);
    emit loadingProgressUpdated(false);
}

void DSPCommunicator::presetRead(int preset)
{
    // What the device holds beyond what the tool sends is cut as it comes
    // in, before the state is shown or a scene file is written from it.
    const int cut
            = cutToSendable(images[preset], int(outChnCount), int(inChnCount), delaySampleLimit());
    if (cut > 0)
        qCDebug(lcUsb) << "DSPCommunicator::presetRead"
                       << "preset" << preset << "values beyond what the tool sends cut:" << cut;
    ChunkSlot header;
    chunkSlot(0, 0, 0, &header);
    if (preset == AppVarLimits::SceneCount - 1) {
        multiTransfer = false;
        finishTransfer();
        // Success is only announced once the file is written.
        if (savePrefsToFile(saveFileName))
            emit fetchPrefsUpdated(true);
        else
            failTransfer(tr("场景文件保存失败！"));
    } else if (preset == 0 && !multiTransfer) {
        liveAppVar = images[0];
        trackRequest(TransferState::Reading, Report::AnswerRead, Cmd::PresetName, 0, -1, -1, -1,
                     [this] { dsp_read_preset_name(0); });
    } else {
        readChunk(TransferState::Fetching, preset + 1, header);
    }
}

// ---------------------------------------------------------------- names, thresholds

void DSPCommunicator::handlePresetName(const uchar *r, int length)
{
    qCDebug(lcUsb) << "has new preset name head!";
    const int p = r[7];
    if (length < 6 || p >= AppVarLimits::SceneCount) {
        qCWarning(lcUsb) << "DSPCommunicator::_recv_data_handle"
                         << "invalid preset name answer:" << length << p;
        return;
    }
    if (!acceptAnswer(Report::AnswerRead, Cmd::PresetName, p, -1, -1, -1,
                      "DSPCommunicator::_recv_data_handle"))
        return;
    copyField(sceneNames[p], AppVarLimits::SceneNameSize, r + 10,
              qMin(length - 6, carried(length, 10)));
    if (p < AppVarLimits::SceneCount - 1) {
        trackRequest(TransferState::Reading, Report::AnswerRead, Cmd::PresetName, p + 1, -1, -1, -1,
                     [this, p] { dsp_read_preset_name(p + 1); });
    } else {
        for (int type = 1; type <= 3; ++type)
            trackRequest(TransferState::Reading, Report::AnswerRead, Cmd::Threshold, type, -1, -1,
                         -1, [this, type] {
                             sendRequest(Cmd::Threshold, Report::DirRead, quint8(type), 0, 0);
                         });
    }
    emit loadingProgressUpdated(false);
}

void DSPCommunicator::handleThreshold(const uchar *r, int length)
{
    const int type = r[7];
    if (length < 6) {
        qCWarning(lcUsb) << "DSPCommunicator::_recv_data_handle"
                         << "threshold answer too short:" << length;
        return;
    }
    if (!acceptAnswer(Report::AnswerRead, Cmd::Threshold, type, -1, -1, -1,
                      "DSPCommunicator::_recv_data_handle"))
        return;
    emit loadingProgressUpdated(false);
    const int dataLength = length - 6;
    if (dataLength != 0) {
        if (type >= 1 && type <= 3) {
            // Read back with the sign it was sent with.
            if (dataLength == 2)
                liveAppVar.thresholds[type - 1] = qint16(r[10] | (r[11] << 8));
        } else {
            qCDebug(lcUsb) << QString::asprintf("Received unknown parameter type: 0x%02X", type);
        }
    }
    // The three were asked together: the state is read once all are in,
    // whichever came last.
    if (awaiting(Cmd::Threshold))
        return;
    initDone = true;
    emit initUsbReady();
    for (quint8 cmd = Cmd::DeviceId; cmd <= Cmd::DeviceVersion; ++cmd)
        trackRequest(TransferState::Reading, Report::AnswerRead, cmd, -1, -1, -1, -1,
                     [this, cmd] { sendRequest(cmd, Report::DirRead, 0, 0, 0); });
}

// ---------------------------------------------------------------- device data

void DSPCommunicator::_device_data_handle(const uchar *r, int length)
{
    const quint8 cmd = r[AnsCommand];
    const int l = qMin(length - 3, carried(length, AnsData));
    if (l < 0) {
        qCWarning(lcUsb) << "DSPCommunicator::_device_data_handle"
                         << "answer too short:" << length;
        return;
    }
    // A field the device never set is answered with no data: that is the
    // answer all the same, and nothing is stored.
    if (!acceptAnswer(Report::AnswerRead, cmd, -1, -1, -1, -1,
                      "DSPCommunicator::_device_data_handle"))
        return;
    const uchar *data = r + AnsData;
    if (l > 0) {
        switch (cmd) {
        case Cmd::DeviceId:
            if (length - 3 == 2) {
                liveAppVar.deviceId[1] = data[0];
                liveAppVar.deviceId[0] = data[1];
            }
            break;
        case Cmd::DeviceModel:
            copyField(liveAppVar.deviceModel, sizeof liveAppVar.deviceModel, data, qMin(l, 19));
            break;
        case Cmd::DeviceNumber:
            copyField(liveAppVar.deviceNo, sizeof liveAppVar.deviceNo, data, qMin(l, 19));
            break;
        case Cmd::DeviceDate:
            copyField(liveAppVar.deviceDate, sizeof liveAppVar.deviceDate, data, qMin(l, 19));
            qCDebug(lcUsb) << qMin(l, 19) << "DSPCommunicator::_device_data_handle" << length - 3;
            break;
        case Cmd::DeviceVersion:
            copyField(liveAppVar.deviceVersion, sizeof liveAppVar.deviceVersion, data, qMin(l, 29));
            break;
        default:
            break;
        }
    }
    // The five were asked together: the link-up read ends once all are in
    // (the version last, unless one was lost and asked again).
    for (quint8 c = Cmd::DeviceId; c <= Cmd::DeviceVersion; ++c) {
        if (awaiting(c))
            return;
    }
    finishTransfer();
    emit loadingProgressUpdated(true);
}

void DSPCommunicator::_chn_name_data_handler(const uchar *r, int length)
{
    qCDebug(lcUsb) << "DSPCommunicator::_chn_name_data_handler" << r[8] << r[9];
    if (length < 6)
        return;
    const int count = qMin(length - 6, carried(length, 10));
    if (r[9] >= 1 && r[9] <= outChnCount)
        copyField(liveAppVar.out[r[9] - 1].name, AppVarLimits::ChannelNameSize, r + 10, count);
    else if (r[8] >= 1 && r[8] <= inChnCount)
        copyField(liveAppVar.in[r[8] - 1].name, AppVarLimits::ChannelNameSize, r + 10, count);
}

// ---------------------------------------------------------------- uploads

bool DSPCommunicator::dsp_upload_preset(int preset)
{
    if (refuseWhileBusy("DSPCommunicator::dsp_upload_preset"))
        return false;
    if (preset < 0 || preset >= AppVarLimits::SceneCount) {
        qCDebug(lcUsb) << "DSPCommunicator::dsp_upload_preset"
                       << "invalid preset id:" << preset;
        return false;
    }
    startUpload(preset);
    return true;
}

void DSPCommunicator::startUpload(int preset)
{
    qCDebug(lcUsb) << "DSPCommunicator::dsp_upload_preset"
                   << "send pref start:" << preset;
    if (preset < 0 || preset >= AppVarLimits::SceneCount) {
        qCDebug(lcUsb) << "DSPCommunicator::dsp_upload_preset"
                       << "invalid preset id:" << preset;
        return;
    }
    if (preset == 0)
        images[0] = liveAppVar;
    ChunkSlot header;
    chunkSlot(0, 0, 0, &header);
    writeChunk(preset, header);
}

void DSPCommunicator::_write_output_data_handle(const uchar *r, int length)
{
    if (r[9] > outChnCount) {
        qCWarning(lcUsb) << "DSPCommunicator::_write_output_data_handle"
                         << "invalid output chn no:" << r[9];
        return;
    }
    if (r[7] >= AppVarLimits::SceneCount) {
        qCWarning(lcUsb) << "DSPCommunicator::_write_output_data_handle"
                         << "invalid pref id no:" << r[7];
        return;
    }
    advanceUpload(r, length, "DSPCommunicator::_write_output_data_handle");
}

void DSPCommunicator::_write_input_data_handle(const uchar *r, int length)
{
    if (r[8] > inChnCount) {
        qCWarning(lcUsb) << "DSPCommunicator::_write_input_data_handle"
                         << "invalid input chn no:" << r[8];
        return;
    }
    if (r[7] >= AppVarLimits::SceneCount) {
        qCWarning(lcUsb) << "DSPCommunicator::_write_input_data_handle"
                         << "invalid pref id no:" << r[7];
        return;
    }
    advanceUpload(r, length, "DSPCommunicator::_write_input_data_handle");
    qCDebug(lcUsb) << "DSPCommunicator::_write_input_data_handle"
                   << "send pref end:" << r[7];
}

void DSPCommunicator::advanceUpload(const uchar *r, int length, const char *who)
{
    Q_UNUSED(length)
    const int p = r[7];
    ChunkSlot slot;
    if (!chunkSlot(r[8], r[9], r[10], &slot)) {
        qCWarning(lcUsb) << who << "invalid chunk:" << r[8] << r[9] << r[10];
        return;
    }
    if (!acceptAnswer(Report::AnswerWrite, Cmd::PresetChunk, p, slot.in, slot.out, slot.chunk, who))
        return;
    if (p == 0)
        emit UploadSinglePcToDsp(false);
    else
        emit uploadPrefsUpdated(false);
    ChunkSlot next;
    if (nextChunk(slot, &next))
        writeChunk(p, next);
    else
        presetUploaded(p);
}

void DSPCommunicator::presetUploaded(int preset)
{
    if (!multiTransfer || lastPreset <= preset) {
        multiTransfer = false;
        finishTransfer();
        if (preset == 0)
            emit UploadSinglePcToDsp(true);
        else
            emit uploadPrefsUpdated(true);
    } else {
        startUpload(preset + 1);
    }
}

bool DSPCommunicator::expectSceneRecall(int scene)
{
    if (scene < 1 || scene >= AppVarLimits::SceneCount) {
        qCDebug(lcUsb) << "DSPCommunicator::expectSceneRecall"
                       << "invalid preset id:" << scene;
        return false;
    }
    if (!expectWorkerRequest(TransferState::Reading, Report::AnswerRead, Cmd::PresetChunk, scene,
                             SceneChannel, SceneChannel, UsbThread::SceneRecallToken,
                             "DSPCommunicator::expectSceneRecall"))
        return false;
    // The recalled state is read whole once the device has answered.
    initDone = false;
    multiTransfer = false;
    return true;
}

bool DSPCommunicator::expectSceneSave(int scene)
{
    if (scene < 1 || scene >= AppVarLimits::SceneCount) {
        qCDebug(lcUsb) << "DSPCommunicator::expectSceneSave"
                       << "invalid preset id:" << scene;
        return false;
    }
    return expectWorkerRequest(TransferState::Storing, Report::AnswerWrite, Cmd::PresetChunk, scene,
                               SceneChannel, SceneChannel, UsbThread::SceneSaveToken,
                               "DSPCommunicator::expectSceneSave");
}

bool DSPCommunicator::expectScenesDeleted()
{
    // Whatever the acknowledgement carries, it answers the delete.
    return expectWorkerRequest(TransferState::Storing, Report::AnswerWrite, Cmd::SceneDelete, -1,
                               -1, -1, UsbThread::SceneDeleteToken,
                               "DSPCommunicator::expectScenesDeleted");
}

bool DSPCommunicator::dsp_fetch_prefs(QString fileName)
{
    if (refuseWhileBusy("DSPCommunicator::dsp_fetch_prefs"))
        return false;
    multiTransfer = true;
    lastPreset = AppVarLimits::SceneCount - 1;
    saveFileName = fileName;
    ChunkSlot header;
    chunkSlot(0, 0, 0, &header);
    readChunk(TransferState::Fetching, 1, header);
    return true;
}
