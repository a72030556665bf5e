/*
 * Plays the receiving side of a firmware transfer: receive() checks one report at a time and
 * returns the answers to send, if any. A poll starts the transfer and asks for block 0, each
 * accepted block asks for the next, and an end frame with the right sum asks for the final block
 * number. The closing command then counts a completed update. Only the mode and that count reach
 * the sidecar file, so a transfer under way does not survive a restart.
 */
#include "emulatedupdatemode.h"

#include "emulatorcodec.h"
#include "logging.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

namespace {
constexpr quint8 Poll = 0xFC;
constexpr quint8 DataBlock = 0xFD;
constexpr quint8 EndOfImage = 0xFE;
constexpr quint8 Final = 0xFF;
constexpr int BlockBytes = 56;
constexpr int FinalBlock = 0xFFFF;
} // namespace

// With an empty path the sidecar name stays empty too, which turns persist() into a no-op.
EmulatedUpdateMode::EmulatedUpdateMode(const QString &stateFile)
{
    if (stateFile.isEmpty())
        return;
    sidecar = stateFile + QStringLiteral(".update");
    QFile file(sidecar);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The mode on the first line; the completed updates after it (files from
    // before have none).
    const QList<QByteArray> lines = file.readAll().split('\n');
    isActive = lines.value(0).trimmed() == "1";
    completed = qMax(0, lines.value(1).trimmed().toInt());
}

void EmulatedUpdateMode::enter()
{
    isActive = true;
    restart();
    persist();
}

void EmulatedUpdateMode::leave()
{
    isActive = false;
    persist();
}

// Leaves the collected data alone; a poll or block 0 clears it.
void EmulatedUpdateMode::restart()
{
    currentStage = Stage::Wait;
    expected = 0;
    runningSum = 0;
}

QByteArray EmulatedUpdateMode::blockRequest(int block)
{
    // The block number goes high byte first: block 0x0123 gives FF 01 23.
    QByteArray payload(3, '\0');
    payload[0] = char(0xFF);
    payload[1] = char(block >> 8);
    payload[2] = char(block & 0xFF);
    return EmulatorCodec::legacyReport(payload);
}

QByteArray EmulatedUpdateMode::requestFor(int block)
{
    ++requests;
    return blockRequest(block);
}

QVector<QByteArray> EmulatedUpdateMode::receive(const QByteArray &report)
{
    if (report.size() < EmulatorCodec::ReportSize)
        return {};
    const auto *b = reinterpret_cast<const quint8 *>(report.constData());
    const int len = b[0];
    // The sum byte follows the payload, so the upper bound keeps b[len + 1] inside the report.
    if (len < 1 || len > EmulatorCodec::ReportSize - 2
        || EmulatorCodec::sum8(b + 1, len) != b[len + 1]) {
        problems << QStringLiteral("update mode: bad legacy report, length %1").arg(len);
        return {};
    }
    const quint8 command = b[1];
    if (command == Poll && len == 1) {
        // A poll means the tool (re)starts: the transfer begins at block 0.
        restart();
        data.clear();
        currentStage = Stage::Receiving;
        return {requestFor(0)};
    }
    // 0x3B is 59: the command, two bytes of block number and 56 of data.
    if (command == DataBlock && len == 0x3B && currentStage == Stage::Receiving) {
        const int block = (b[2] << 8) | b[3];
        // A repeated or skipped block gets no answer and leaves the expected number as it was.
        if (block != expected) {
            problems << QStringLiteral("update mode: block %1, expected %2")
                                .arg(block)
                                .arg(expected);
            return {};
        }
        if (block == 0)
            data.clear();
        data.append(reinterpret_cast<const char *>(b + 4), BlockBytes);
        // The sum wraps at 256, so 200 plus 100 leaves 44.
        runningSum = quint8(runningSum + EmulatorCodec::sum8(b + 4, BlockBytes));
        return {requestFor(++expected)};
    }
    if (command == EndOfImage && len == 2 && currentStage == Stage::Receiving) {
        if (b[2] != runningSum) {
            problems << QStringLiteral("update mode: image sum %1, end frame %2")
                                .arg(runningSum)
                                .arg(b[2]);
            // Back in Wait, blocks are refused until a new poll.
            restart();
            return {};
        }
        currentStage = Stage::End;
        return {requestFor(FinalBlock)};
    }
    if (command == Final && len == 1 && currentStage == Stage::End) {
        currentStage = Stage::Done;
        // The mode stays active here; leave() ends it.
        ++completed;
        persist();
        return {};
    }
    problems << QStringLiteral("update mode: unexpected command %1 in stage %2")
                        .arg(command, 2, 16, QLatin1Char('0'))
                        .arg(int(currentStage));
    return {};
}

void EmulatedUpdateMode::persist() const
{
    if (sidecar.isEmpty())
        return;
    // QSaveFile replaces the old file only on commit, so a failed write keeps the previous state.
    QSaveFile file(sidecar);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcEmulator) << "EmulatedUpdateMode::persist"
                            << "cannot write" << sidecar;
        return;
    }
    file.write(isActive ? "1\n" : "0\n");
    file.write(QByteArray::number(completed) + '\n');
    if (!file.commit())
        qCDebug(lcEmulator) << "EmulatedUpdateMode::persist"
                            << "cannot write" << sidecar;
}
