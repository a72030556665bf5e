#pragma once

#include <functional>
#include <optional>
#include <QtGlobal>

// When the worker may write, and what: the pace of the framed protocol, on a
// clock (ms) it is handed and reads only where a pause may hold a write.  No
// device access and no lock of its own: the worker tells it, under its own
// lock, what happened and asks it before each write.
//
// - At most one report per tick; a report pushed between two ticks goes out
//   at once while the tick before wrote nothing and may write.
// - After a framed report nothing more goes out until some report was read,
//   the report was pushed again, or the wait ran out: AnswerWaitTicks - 1
//   ticks that found a report waiting (in a delivery, DeliveryAnswerSteps - 1
//   of its steps), or the keep-alive's wait below.
// - The keep-alive goes on the cycle's keep-alive tick while nothing else
//   holds writes back; otherwise the cycle has none.  Its wait, like any
//   wait still running, ends once KeepAliveWaitCycles keep-alive ticks, its
//   own included, have passed.
// - Within EqResetSettleMs after an EQ reset, nothing goes out.
// - With a tick period given, a write that held the worker for a whole period
//   or more is followed on the ticks by none until about a period after it
//   returned, however close the ticks then come; shorter writes and reads
//   hold nothing, and a delivery keeps its own steps.
// - A legacy link waits for no answer, writes nothing between ticks and its
//   keep-alive on every keep-alive tick.
class WritePace
{
public:
    static constexpr int AnswerWaitTicks = 500;
    // A delivery waits for each answer the few steps the device takes to
    // answer, not the ticks' whole wait: one lost costs a few steps.
    static constexpr int DeliveryAnswerSteps = 5;
    static constexpr int KeepAliveWaitCycles = 10;

    enum class Tick {
        KeepAlive, // the cycle's keep-alive tick
        Quiet, // a tick that writes nothing (the link-up read's)
        Report, // any other: the ring's
    };
    enum class Write { None, Report, KeepAlive };

    WritePace();

    // A steady clock unless another is given.
    void setClock(std::function<qint64()> msNow) { clock = std::move(msNow); }
    // 0 (the default) paces by the ticks alone.
    void setTickPeriod(int ms) { period = qMax(0, ms); }
    void setFramed(bool isFramed) { framed = isFramed; }
    // A new link: nothing awaited, nothing held.
    void reset();

    // The read that begins each tick returned; `ended`: a report came, or
    // the read failed, either of which ends an awaited answer.
    void readReturned(bool ended);
    // What the tick may write; `reportWaiting`: the ring is not empty.  A
    // report tick that finds one waiting while an answer is awaited counts
    // the wait down.
    Write tick(Tick kind, bool reportWaiting);
    // Between ticks: a report just pushed may go out now.
    bool mayWriteNow() const;
    // One step of the delivery that ends the link, which no tick paces:
    // counts an awaited answer down, or lets a waiting report go.
    bool deliveryStep(bool reportWaiting);

    // A ring report is about to go out (it counts as awaited from now on).
    void reportGoing();
    // The write did not fail (a stopped worker's writes nothing and counts
    // as written).  A failed write tells nothing more: the link's error ends it.
    void reportWritten(bool eqReset);
    // The keep-alive's write did not fail.
    void keepAliveWritten();
    // Around any write: a long one keeps the period (setTickPeriod).
    void writeStarts();
    void writeReturned();
    // The awaited report was pushed again: its answer is given up.
    void answerGivenUp() { awaiting = false; }

    bool awaitingAnswer() const { return awaiting; }
    // The answer awaited is a ring report's, not the keep-alive's.
    bool awaitingReport() const { return awaiting && awaitedReport; }
    int answerWaitLeft() const { return answerLeft; }

private:
    // The one rule of a write: no answer awaited, no EQ reset settling and,
    // on the ticks, no long write just returned.
    bool mayGo() const;
    // A step of the ring's: a report waiting goes if it may; one that waits
    // for an answer counts it down.
    bool reportStep(bool reportWaiting);
    // A legacy link waits for no answer; one awaited before it came is
    // awaited again once the link is framed again.
    bool answerAwaited() const { return awaiting && framed; }
    int answerSteps() const { return delivering ? DeliveryAnswerSteps : AnswerWaitTicks; }
    void cycleEnded();

    std::function<qint64()> clock;
    bool framed = true;
    int period = 0;
    bool delivering = false;
    bool awaiting = false;
    bool awaitedReport = false;
    int answerLeft = 0;
    int keepAliveLeft = 0;
    // The tick before wrote nothing and may still write a report pushed now.
    bool window = false;
    std::optional<qint64> eqResetAt;
    std::optional<qint64> writeStartedAt;
    std::optional<qint64> heldWriteReturnedAt;
};
