#pragma once

#include <QtGlobal>

// How the dispatcher target reads its input: one byte choosing the model
// (modelTable() order, modulo the count), then operations, each an opcode
// byte (modulo Op::Count) and its argument bytes.  Bytes past the end read
// as 0.  The seed writer speaks the same language.
namespace DispatchOp {
enum Op : quint8 {
    Tick, // n: the worker ticks n + 1 times, reading and writing as a window's timer makes it
    Raw, // length (at most 64), bytes: a report handed straight to the dispatcher, zero-filled
    Inject, // length, bytes: a report the device sends, read by the worker like any other
    Damage, // offset, mask: the next report read reaches the dispatcher with byte offset
            // (modulo 64) XORed with mask (0 reads as 0xFF)
    Lose, // the next report read is lost between the worker and the dispatcher
    Repeat, // the next report read reaches the dispatcher twice
    DropAnswer, // the device does not answer its next request
    Timeout, // the answer timer runs out
    Start, // action, argument: what a window or its user starts (Action)
    Unplug, // the device goes away (until the link-up check plugs it in again)
    Count
};

enum Action : quint8 {
    Fetch, // read the six scenes into a file
    Upload, // upload image argument (modulo 7)
    LoadScenes, // load the whole-device file the tool wrote for the model
    LoadScene, // load the single-scene file the tool wrote for the model
    // The three scene actions are asked as the windows ask them: the
    // dispatcher watches each, and the worker asks it unless a transfer runs.
    Recall, // recall scene 1 + argument (modulo 6)
    Save, // save the state as scene 1 + argument (modulo 6)
    Delete, // delete the scenes of mask 1 + argument (modulo 63)
    FactoryReset,
    Reopen, // the window opens the device again
    ActionCount
};
} // namespace DispatchOp
