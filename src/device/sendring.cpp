/*
 * Keeps reports in a circular array until the worker takes them. The waiting ones lie after `head`
 * up to and including `tail`, so equal indexes mean empty, and one slot stays unused to tell full
 * from empty. push first looks for a waiting value write to overwrite and takes a new slot only
 * when there is none; takeNext hands out the oldest and passes over voided ones. The void
 * functions only mark slots, so no index moves and the order holds.
 */
#include "sendring.h"

#include "protocol.h"
#include "report.h"

#include <cstring>

namespace {
// Slot offsets of a framed request in write form (report id first).
enum SlotOffset {
    SlotLength = 3,
    SlotDirection = 5,
    SlotCommand = 6,
    SlotIn = 8,
    SlotOut = 9,
    SlotBand = 10
};

bool isFramedWrite(const uint8_t *slot)
{
    return slot[1] == Report::Head0 && slot[2] == Report::Head1
            && slot[SlotDirection] == Report::DirWrite;
}

bool isValueWrite(const uint8_t *slot)
{
    return isFramedWrite(slot) && Cmd::mergesAsValueWrite(slot[SlotCommand]);
}

// A preset request on both channels 0xFF: a scene recall or save.
bool isSceneOperation(const uint8_t *slot)
{
    return slot[SlotCommand] == Cmd::PresetChunk && slot[SlotIn] == 0xFF && slot[SlotOut] == 0xFF;
}

// Same length, command, selector and channels; an EQ band write also the band.
bool sameTarget(const uint8_t *a, const uint8_t *b)
{
    // Bytes 3 to 9 are compared in one go; what follows them is left out, but for the band of an
    // EQ write.
    return std::memcmp(a + SlotLength, b + SlotLength, SlotOut + 1 - SlotLength) == 0
            && (a[SlotCommand] != Cmd::Eq || a[SlotBand] == b[SlotBand]);
}
} // namespace

SendRing::SendRing()
{
    std::memset(ring, 0, sizeof ring);
    std::memset(tokens, 0, sizeof tokens);
}

bool SendRing::isVoid(const uint8_t *slot65)
{
    return slot65[1] == 0xFF && slot65[2] == 0xFF;
}

bool SendRing::isFramedWrite(const uint8_t *slot65, uint8_t command)
{
    // The leading :: is needed: inside the class the member of the same name hides the file's own
    // function.
    return ::isFramedWrite(slot65) && slot65[SlotCommand] == command;
}

bool SendRing::isPlainRead(const uint8_t *slot65)
{
    return slot65[1] == Report::Head0 && slot65[2] == Report::Head1
            && slot65[SlotDirection] == Report::DirRead && !isSceneOperation(slot65);
}

bool SendRing::mayRepeat(const uint8_t *slot65)
{
    return isPlainRead(slot65)
            || (isFramedWrite(slot65, Cmd::PresetChunk) && !isSceneOperation(slot65));
}

void SendRing::clear()
{
    // Slot bytes and tokens stay as they were; nothing reads outside the range between the two
    // indexes.
    head = 0;
    tail = 0;
    refused = 0;
    refusalSpell = false;
}

SendRing::Push SendRing::push(const uint8_t *slot65, quint32 token)
{
    // Merging comes before the full check, so a full ring still takes a new value for a waiting
    // target. The slot takes over the new token; the earlier one can no longer be voided.
    const int superseded = supersededSlot(slot65);
    if (superseded >= 0) {
        std::memcpy(ring[superseded], slot65, SlotSize);
        tokens[superseded] = token;
        return Push::Merged;
    }
    const int at = next(tail);
    if (at == head) {
        ++refused;
        const bool again = refusalSpell;
        refusalSpell = true;
        return again ? Push::RefusedAgain : Push::Refused;
    }
    std::memcpy(ring[at], slot65, SlotSize);
    tokens[at] = token;
    tail = at;
    refusalSpell = false;
    return Push::Queued;
}

int SendRing::supersededSlot(const uint8_t *slot65) const
{
    if (!mergeSuperseded || !isValueWrite(slot65))
        return -1;
    // Newest first; a report that does not merge keeps everything after it
    // behind it (a band write after an EQ reset must follow the reset).
    for (int i = tail; i != head; i = previous(i)) {
        // A voided report will not be written, so it holds nothing back and the search goes past
        // it.
        if (isVoid(ring[i]))
            continue;
        if (!isValueWrite(ring[i]))
            return -1;
        if (sameTarget(ring[i], slot65))
            return i;
    }
    return -1;
}

bool SendRing::takeNext(uint8_t *slot65, quint32 *token)
{
    while (head != tail) {
        head = next(head);
        if (!isVoid(ring[head])) {
            std::memcpy(slot65, ring[head], SlotSize);
            if (token)
                *token = tokens[head];
            return true;
        }
    }
    return false;
}

bool SendRing::voidToken(quint32 token)
{
    for (int i = head; token != 0 && i != tail;) {
        // Advanced before use, as the slot at `head` was already taken.
        i = next(i);
        if (tokens[i] == token && !isVoid(ring[i])) {
            ring[i][1] = 0xFF;
            ring[i][2] = 0xFF;
            return true;
        }
    }
    return false;
}

void SendRing::voidMatching(const uint8_t *prefix, int length)
{
    for (int i = head; i != tail;) {
        i = next(i);
        if (std::memcmp(ring[i] + 1, prefix, size_t(length)) == 0) {
            ring[i][1] = 0xFF;
            ring[i][2] = 0xFF;
        }
    }
}

int SendRing::voidPlainReads()
{
    int voided = 0;
    for (int i = head; i != tail;) {
        i = next(i);
        if (!isVoid(ring[i]) && isPlainRead(ring[i])) {
            ring[i][1] = 0xFF;
            ring[i][2] = 0xFF;
            ++voided;
        }
    }
    return voided;
}

QByteArray SendRing::slot(int index) const
{
    if (index < 0 || index >= count())
        return QByteArray();
    // Wraps at the end: with `head` at 2046, index 1 is slot (2046 + 1 + 1) % 2048 = 0.
    return QByteArray(reinterpret_cast<const char *>(ring[(head + 1 + index) % Slots]), SlotSize);
}
