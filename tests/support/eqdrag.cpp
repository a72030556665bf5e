/*
 * Replays a mouse drag on linked EQ bands against a counted clock, then lets the link run until
 * the amplifier has caught up. liveAppVar is both what the senders read and, once the last event
 * is stored, the final state the amplifier is compared with; it is not restored afterwards. Writes
 * and refusals are counted from marks taken before the first event.
 */
#include "eqdrag.h"

#include "appvar.h"
#include "linkharness.h"
#include "protocol.h"

#include <cstddef>
#include <cstring>

namespace {
int bandOffset(int channel, int band)
{
    return int(offsetof(AppVar, out) + size_t(channel) * sizeof(OutChannelRecord)
               + size_t(band) * sizeof(EqBandRecord));
}

bool holdsFinal(LinkHarness &link, const EqDrag &drag)
{
    for (int c = 0; c < drag.members; ++c) {
        const EqBandRecord &tool = liveAppVar.out[c].bands[drag.band];
        const QByteArray device = link.amp().imageBytes(0, bandOffset(c, drag.band), sizeof tool);
        if (std::memcmp(device.constData(), &tool, sizeof tool) != 0)
            return false;
    }
    return true;
}

int eqWrites(const LinkHarness &link, int from)
{
    const QVector<AmpRequest> received = link.amp().received();
    int n = 0;
    for (int i = from; i < received.size(); ++i)
        n += received[i].framed && received[i].command == Cmd::Eq ? 1 : 0;
    return n;
}
} // namespace

EqDragResult runEqDrag(LinkHarness &link, const EqDrag &drag)
{
    EqDragResult result;
    // One bit per member: 3 members give 0x0007, 16 give 0xFFFF, the most the mask holds.
    const quint16 group = quint16((1u << drag.members) - 1);
    for (int c = 0; c < drag.members; ++c)
        liveAppVar.linkGroups[c] = group;
    link.comm().dsp_send_link_group_para();

    const int logStart = link.amp().received().size();
    const int refusedBefore = link.worker().refusedCount();
    // 2000 ms at 60 per second make 120 events; a drag too short for one makes 0 and skips the
    // divisions by this count below.
    result.events = drag.durationMs * drag.eventsPerSecond / 1000;
    qint64 nowMs = 0;
    // Each pass sends the events due by now, then ticks once. At 60 per second event 1 is due
    // after 16.7 ms and goes out at 20 ms. tickMs must be above 0 or the clock stands still.
    for (int event = 0;;) {
        // The point sweeps 200 Hz to 2 kHz and +12 dB to -12 dB.
        for (; event < result.events && qint64(event) * 1000 <= nowMs * drag.eventsPerSecond;
             ++event) {
            // The last of 120 events gives 1985 Hz and gain code 268.
            const int freq = 200 + 1800 * event / result.events;
            const int gainCode = 150 - 120 + 240 * event / result.events;
            for (int c = 0; c < drag.members; ++c) {
                EqBandRecord &band = liveAppVar.out[c].bands[drag.band];
                band.freq = quint16(freq);
                band.gain = qint16(gainCode);
                link.comm().dsp_send_out_eq_para(c, drag.band);
                ++result.pushed;
            }
        }
        if (event == result.events)
            break;
        link.worker().UsbReadAnd();
        result.peakPending = qMax(result.peakPending, link.worker().pendingCount());
        nowMs += drag.tickMs;
    }
    int ticks = 0;
    const bool reached = link.pump([&] {
        result.peakPending = qMax(result.peakPending, link.worker().pendingCount());
        if (holdsFinal(link, drag))
            return true;
        // Counts only checks that failed, so 0 means the first check already found the final
        // bands.
        ++ticks;
        return false;
    });
    result.ticksToFinal = reached ? ticks : -1;
    result.written = eqWrites(link, logStart);
    result.refused = link.worker().refusedCount() - refusedBefore;
    return result;
}
