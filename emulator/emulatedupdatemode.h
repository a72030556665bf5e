#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The amplifier's firmware-update mode as its boot loader runs it: it asks for
// the image block by block, keeps a running sum of the bytes received and
// accepts the image when the end frame carries that sum.  Not thread-safe on
// its own: the amplifier calls it under its lock.  With a state file the mode
// and the count of completed updates survive the program's restart in a small
// file beside it, so an unfinished update is resumed by the next run and a
// finished one is not asked for again.
class EmulatedUpdateMode
{
public:
    enum class Stage { Wait, Receiving, End, Done };

    explicit EmulatedUpdateMode(const QString &stateFile = QString());

    bool active() const { return isActive; }
    // Entering forgets a transfer in progress; the device asks for block 0 again.
    void enter();
    void leave();

    // One report written by the tool (64 bytes, report id removed); returns the
    // device's answers.  finished() turns true on the final frame.
    QVector<QByteArray> receive(const QByteArray &report);
    // A fresh handle after a re-plug: the boot loader starts over.
    void restart();

    Stage stage() const { return currentStage; }
    int nextBlock() const { return expected; }
    bool finished() const { return currentStage == Stage::Done; }
    // Every data byte received in the last transfer, padding of the last block
    // included; reset by a transfer that starts again at block 0.
    QByteArray receivedImage() const { return data; }
    // Completed by this amplifier, earlier runs on its state file included.
    int completedUpdates() const { return completed; }
    int blockRequests() const { return requests; }
    QStringList violations() const { return problems; }

    static QByteArray blockRequest(int block);

private:
    void persist() const;
    QByteArray requestFor(int block);

    QString sidecar;
    bool isActive = false;
    Stage currentStage = Stage::Wait;
    int expected = 0;
    quint8 runningSum = 0;
    QByteArray data;
    int completed = 0;
    int requests = 0;
    QStringList problems;
};
