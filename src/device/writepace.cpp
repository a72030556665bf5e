#include "writepace.h"

#include "protocol.h"

void WritePace::reset()
{
    awaiting = false;
    awaitedReport = false;
    answerLeft = 0;
    keepAliveLeft = 0;
    window = false;
    eqResetAt.reset();
    heldWriteReturnedAt.reset();
}

void WritePace::readReturned(bool ended)
{
    window = false;
    if (ended)
        awaiting = false;
}

WritePace::Write WritePace::tick(Tick kind, bool reportWaiting, qint64 now)
{
    switch (kind) {
    case Tick::KeepAlive:
        if (!framed || idle(now))
            return Write::KeepAlive;
        cycleEnded();
        return Write::None;
    case Tick::Quiet:
        return Write::None;
    case Tick::Report:
        break;
    }
    const bool go = deliveryStep(reportWaiting, AnswerWaitTicks, now) && !tooSoon(now);
    // Taken back as the report goes out; kept where the ring held only void slots.
    window = framed && !awaiting;
    return go ? Write::Report : Write::None;
}

bool WritePace::mayWriteNow(qint64 now)
{
    return window && idle(now);
}

bool WritePace::deliveryStep(bool reportWaiting, int answerSteps, qint64 now)
{
    if (!reportWaiting)
        return false;
    if (awaiting && framed) {
        countAnswerDown(answerSteps);
        return false;
    }
    return !settling(now);
}

void WritePace::reportGoing()
{
    window = false;
    awaiting = framed;
    awaitedReport = true;
}

void WritePace::reportWritten(bool eqReset, int answerSteps, qint64 now)
{
    answerLeft = answerSteps - 1;
    if (eqReset)
        eqResetAt = now;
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

void WritePace::writeTook(qint64 startedAt, qint64 returnedAt)
{
    // Only a write that outlasted a period kept the owner's ticks waiting;
    // a shorter one leaves the timer's next tick on its grid.
    if (period > 0 && returnedAt - startedAt >= period)
        heldWriteReturnedAt = returnedAt;
}

bool WritePace::settling(qint64 now)
{
    // Whole milliseconds: the full pause has passed only once the count
    // exceeds it.
    if (eqResetAt && now - *eqResetAt > Cmd::EqResetSettleMs)
        eqResetAt.reset();
    return eqResetAt.has_value();
}

bool WritePace::tooSoon(qint64 now) const
{
    // A quarter of the period short: the owner's timer and the clock's whole
    // milliseconds put some ticks a little early.
    return period > 0 && framed && heldWriteReturnedAt
            && now - *heldWriteReturnedAt < period - period / 4;
}

void WritePace::countAnswerDown(int steps)
{
    answerLeft = qMin(answerLeft, steps);
    if (--answerLeft <= 0)
        awaiting = false;
}

void WritePace::cycleEnded()
{
    // Held at zero: a legacy link counts a cycle it never waits in.
    keepAliveLeft = qMax(0, keepAliveLeft - 1);
    if (keepAliveLeft == 0)
        awaiting = false;
}
