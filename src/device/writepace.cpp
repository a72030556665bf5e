#include "writepace.h"

#include "protocol.h"

#include <chrono>
#include <utility>

WritePace::WritePace()
    : clock([] {
        using namespace std::chrono;
        return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    })
{
}

void WritePace::reset()
{
    delivering = false;
    awaiting = false;
    awaitedReport = false;
    answerLeft = 0;
    keepAliveLeft = 0;
    window = false;
    eqResetAt.reset();
    writeStartedAt.reset();
    heldWriteReturnedAt.reset();
}

void WritePace::readReturned(bool ended)
{
    window = false;
    if (ended)
        awaiting = false;
}

WritePace::Write WritePace::tick(Tick kind, bool reportWaiting)
{
    switch (kind) {
    case Tick::KeepAlive:
        if (!framed || mayGo())
            return Write::KeepAlive;
        cycleEnded();
        return Write::None;
    case Tick::Quiet:
        return Write::None;
    case Tick::Report:
        break;
    }
    const bool go = reportStep(reportWaiting);
    // Taken back as the report goes out; kept where the ring held only void slots.
    window = framed && !awaiting;
    return go ? Write::Report : Write::None;
}

bool WritePace::mayWriteNow() const
{
    return window && mayGo();
}

bool WritePace::deliveryStep(bool reportWaiting)
{
    delivering = true;
    return reportStep(reportWaiting);
}

void WritePace::reportGoing()
{
    window = false;
    awaiting = framed;
    awaitedReport = true;
}

void WritePace::reportWritten(bool eqReset)
{
    answerLeft = answerSteps() - 1;
    // A report goes only once an earlier reset's pause has passed.
    eqResetAt = eqReset ? std::optional<qint64>(clock()) : std::nullopt;
}

void WritePace::keepAliveWritten()
{
    if (framed) {
        awaiting = true;
        awaitedReport = false;
        keepAliveLeft = KeepAliveWaitCycles;
    }
    cycleEnded();
}

void WritePace::writeStarts()
{
    if (period > 0)
        writeStartedAt = clock();
}

void WritePace::writeReturned()
{
    if (!writeStartedAt)
        return;
    // Only a write that outlasted a period kept the owner's ticks waiting;
    // a shorter one leaves the timer's next tick on its grid.
    const qint64 returnedAt = clock();
    if (returnedAt - *std::exchange(writeStartedAt, std::nullopt) >= period)
        heldWriteReturnedAt = returnedAt;
}

bool WritePace::mayGo() const
{
    if (answerAwaited())
        return false;
    // The clock is read only where a pause may hold the write.
    const bool held = heldWriteReturnedAt && period > 0 && framed && !delivering;
    if (!eqResetAt && !held)
        return true;
    const qint64 now = clock();
    // Whole milliseconds: the full pause has passed only once the count
    // exceeds it.
    const bool settling = eqResetAt && now - *eqResetAt <= Cmd::EqResetSettleMs;
    // A quarter of the period short: the owner's timer and the clock's whole
    // milliseconds put some ticks a little early.
    return !settling && !(held && now - *heldWriteReturnedAt < period - period / 4);
}

bool WritePace::reportStep(bool reportWaiting)
{
    if (!reportWaiting)
        return false;
    if (answerAwaited()) {
        answerLeft = qMin(answerLeft, answerSteps());
        if (--answerLeft <= 0)
            awaiting = false;
        return false;
    }
    return mayGo();
}

void WritePace::cycleEnded()
{
    // Held at zero: a legacy link counts a cycle it never waits in.
    keepAliveLeft = qMax(0, keepAliveLeft - 1);
    if (keepAliveLeft == 0)
        awaiting = false;
}
