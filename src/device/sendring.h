#pragma once

#include <cstdint>
#include <QByteArray>

// The worker's queue of 65-byte reports in write form (report id first).  A
// plain value: no thread, no lock; the worker guards it and paces its writes.
//
// Merging: a value write replaces a waiting one for the same target in place
// (see Cmd::mergesAsValueWrite), as long as no report that does not merge
// waits between them, so a drag never queues more than one report per
// target.  Voiding: a slot marked void (bytes 1 and 2 0xFF) keeps its place in
// the count but is never written.  Each slot carries the token its pusher gave
// it (0: none), so that the pusher can name it later.
class SendRing
{
public:
    static constexpr int Slots = 2048; // one fewer can wait
    static constexpr int SlotSize = 65;

    enum class Push {
        Queued, // took a slot of its own
        Merged, // replaced the waiting report it supersedes
        Refused, // the ring is full: the first refusal since one was taken
        RefusedAgain, // full, and already refused since the last one taken
    };

    SendRing();

    Push push(const uint8_t *slot65, quint32 token = 0);
    // Copies the next report that is not void into slot65 (and its token);
    // false when none.
    bool takeNext(uint8_t *slot65, quint32 *token = nullptr);
    // Voids the waiting report of `token` (not 0); false when none waits.
    bool voidToken(quint32 token);
    // Voids every waiting report whose first `length` bytes after the report
    // id are `prefix` (five: head, length, direction and command of a framed
    // request).
    void voidMatching(const uint8_t *prefix, int length = 5);
    // Voids every waiting plain read (see isPlainRead); returns how many.
    int voidPlainReads();
    void clear();

    // Merging of superseded value writes, on by default; off only to compare.
    void setMergeSuperseded(bool merge) { mergeSuperseded = merge; }

    bool isEmpty() const { return head == tail; }
    int count() const { return (tail - head + Slots) % Slots; } // void slots too
    QByteArray slot(int index) const; // 0 = next to go out; empty if none
    int refusedCount() const { return refused; } // since the last clear

    static bool isVoid(const uint8_t *slot65);
    // A framed write request of this command.
    static bool isFramedWrite(const uint8_t *slot65, uint8_t command);
    static uint8_t command(const uint8_t *slot65) { return slot65[6]; }
    // A framed read that changes nothing on the device (a scene recall does).
    static bool isPlainRead(const uint8_t *slot65);
    // A request whose repeat asks nothing new of the device: a plain read, or
    // a chunk write of a transfer (the same bytes again).
    static bool mayRepeat(const uint8_t *slot65);

private:
    // The one place of the merge rules: the waiting slot slot65 replaces, or -1.
    int supersededSlot(const uint8_t *slot65) const;
    static int next(int index) { return (index + 1) % Slots; }
    static int previous(int index) { return (index + Slots - 1) % Slots; }

    uint8_t ring[Slots][SlotSize];
    quint32 tokens[Slots];
    int head = 0; // the slot last taken
    int tail = 0; // the slot last queued
    bool mergeSuperseded = true;
    int refused = 0;
    bool refusalSpell = false;
};
