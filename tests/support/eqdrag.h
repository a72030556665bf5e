#pragma once

class LinkHarness;

// A drag of one output EQ band on a group of linked channels, sent the way a
// window sends it: every mouse event stores the band of each member into
// `liveAppVar` and calls the sender once per member, while the worker ticks
// every `tickMs` in between (time is counted, not waited for).
struct EqDrag
{
    int members = 16;
    int band = 12;
    int durationMs = 2000;
    int eventsPerSecond = 60;
    int tickMs = 10;
};

struct EqDragResult
{
    int events = 0;
    int pushed = 0; // reports the senders emitted
    int written = 0; // EQ band writes the amplifier received
    int refused = 0; // reports the worker refused on a full ring
    int peakPending = 0; // most reports waiting in the ring after a tick
    // Ticks after the last event until the amplifier holds every member's
    // final band; -1 when it never did.
    int ticksToFinal = -1;
};

// Links the members into one group (and sends the group) first; the link
// must be up.
EqDragResult runEqDrag(LinkHarness &link, const EqDrag &drag = EqDrag());
