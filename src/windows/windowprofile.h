#pragma once

#include "modelflags.h"

#include <QSize>
#include <QtGlobal>

// One entry of a window's music-source selector.  The three numbers of a
// source differ between models, so one row carries them all: what the
// selector shows, what is sent (command 0xA3) and reported back (heartbeat,
// image byte 93), and the index the strips, the label column and the
// input-volume dialog light their inputs by (0 high-level, 1 AUX, 2 optical,
// 3 Bluetooth, 4 low-level, 5 coaxial; R3 and R3Lite light Bluetooth at 2).
struct MusicSource
{
    const char *name; // translation source in the window's context
    int code;
    int stripIndex;
};

// What distinguishes one model window from another: plain data read by the
// window core (ModelWindow).  The named window classes pass their row and
// create their output section and chart; everything else is the core's.
//
//   class         model(s)        N  M  P  sync delay sources                 minimum   share tick
//   F5Window      F5             10  8  4   8  1000  high Aux BT opt         1366x768  0.37  10
//   W47Window     W47            16 12  6  12  1000  high/low Aux BT opt     1416x806  0.40  10
//   R3Window      R3              6  4  2   4   600  high Aux BT             1366x768  0.37  10
//   g9awindow     G9Ace          10  6  3   8  1000  high/low Aux BT opt     1366x768  0.37  10
//   G9Window      G9, R3+, QLX71  8  6 3/2/0 6  1000  high/low Aux BT opt     1366x768  0.37  10
//   Orbi59Window  ORBI59         12  8  0   6  1000  high Aux BT opt low coax 1396x768 0.37  10
//   J35Window     J35            14 10  5  10  1000  high/low Aux BT opt     1416x806  0.40  18
//   H2Window      H2             12  8  4   8  1000  high/low Aux BT opt     1396x768  0.37  10
//   V7Window      V7              9  4  2   8  1000  high Aux BT opt         1366x768  0.37  10
//   R3LWindow     R3Lite          8  4  2   4   500  high/low Aux BT         1366x768  0.37  10
// The ground below the title bar is #222222, R3Lite's #262525.
// The content minimum (contentMinimum) is 1293x704 for R3, R3+, G9, QLX71,
// F5, V7 and R3Lite, 1366x704 for G9Ace, 1396x728 for ORBI59, 1371x712 for
// H2, 1294x728 for J35 and 1328x769 for W47.
//
// N outputs, M inputs, P bridgeable pairs (channels 0 .. 2P-1), sync = the
// channels whose EQ table and crossover editor take bridgeSync, delay = the
// longest delay in samples.  Sources are listed in selector order; Bluetooth
// is device code 3 and optical code 2 on every model but R3Lite, whose only
// wireless source is code 2 (the strips of R3 and R3Lite light Bluetooth at
// index 2, the others at 3).  G9Window waits 4 s before it hands the device to
// the update panel; the others hand it over at once.
struct WindowProfile
{
    enum Flag : quint32 {
        LogConstruction = 0x1, // "model F5Window Init Start/End" lines around construction
        LogChangeEvent = 0x2, // "W47Window::changeEvent" for every change event
    };

    const char *className;
    Select model;
    int outputs;
    int inputs;
    int bridgePairs;
    int bridgeSyncChannels;
    int delayLimit;
    const MusicSource *sources;
    int sourceCount;
    QSize minimumSize;
    // The smallest size at which every text of the window fits with its
    // margin: on a smaller screen the content is laid out at this size and
    // scrolls.
    QSize contentMinimum;
    double panelShare; // height of the output section, a fraction of the window's
    int tickMs;
    const char *background;
    int updateHandOffDelayMs;
    quint32 flags;

    bool has(Flag f) const { return (flags & f) != 0; }
    int channelMask() const { return (1 << outputs) - 1; }
    int bridgeMask() const { return (1 << bridgePairs) - 1; }
    // Selector entry of a device code; -1 for a code the model does not have.
    int entryOfCode(int code) const;
    // Device code and strip index of a selector entry; -1 outside the list.
    int codeOfEntry(int entry) const;
    int stripIndexOfEntry(int entry) const;
};

namespace WindowProfiles {
const WindowProfile &f5();
const WindowProfile &w47();
const WindowProfile &r3();
// Every model's row, in the model order of modelTable() (G9Window three times).
const WindowProfile *all(int *count);
// The row of one model; null for a value that is not exactly one model bit.
const WindowProfile *forModel(Select model);
} // namespace WindowProfiles
