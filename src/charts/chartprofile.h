#pragma once

// What distinguishes one copy of the response chart from another: plain data
// read by the chart engine (ResponseChart), its panel (ResponseChartPanel) and
// their handles.  Every chart copy is a thin class that hands its profile to
// the engine.  How the copies differ, besides their tags and logs:
//   copy     slots buttons pairs links         masks written/searched  column
//   base       8      8      3   global        8 / 8                   span
//   f5        10     10      4   global        10 / 10                 span
//   w47       16     16      6   global        16 / 16                 extended, CH1 width
//   j35       14     14      5   global        14 / 16 after an edit   extended, CH1 width
//   r3         6      6      2   global        6 / 6                   span
//   v7        10      9      2   global        9 / 10, members 0..8    span; reset keeps kinds
//   h2        12     12      4   own           12 / 12                 span
//   orbi59    12     12      3   global        12 / 12                 span
//   input   2..12  = slots   0   none          -                       spread; 10 bands, no
//                                                                      crossovers, band 5 first

struct ChartProfile
{
    enum class LinkStore {
        Global, // masks in liveAppVar.linkGroups
        Own, // the chart's own masks, fed only by onLinkGroupChange
        None, // no link groups
    };
    enum class ButtonColumn {
        SpanChart, // first button's top on the chart's top, last one's bottom on its bottom
        Extended, // first 10 px above the chart, last 5 px below its bottom
        Spread, // from y 20 in steps of (chart height + 20) div buttons
    };
    enum Log {
        LogEqChange = 0x1, // onEqChange: tag, ch
        LogLinkGroupChange = 0x2, // onLinkGroupChange: tag, chn
        LogSaveRestore = 0x4, // onSaveRestoreAllGain: tag, "flg:", flag
        LogLinkGroupProc = 0x8, // linkGroupProc: tag, current channel
        LogLinkGroupFound = 0x10, // linkGroupProc: "current ch in group:", group
        LogLinkGroupMask = 0x20, // ... and the group's mask
        LogFilterDragFreq = 0x40, // onFilterDragFreq: tag, "index:", " freq:"
        LogPassMove = 0x80, // panel onPassMoveDistance: "hp:" / "lp:" and the frequency
        LogPanelPaintEnd = 0x100, // panel paintEvent: tag, "END END"
    };

    // Defaults: the eight-channel base form.
    const char *chartClass = "CCSPlineChart"; // log tag of the chart
    const char *panelClass = "CCSPlineEqPanel"; // log tag of the panel
    int channels = 8; // channel slots of the chart
    int buttons = 8; // channel buttons of the panel
    int rebuildChannels = 8; // channels rebuilt by active, restore and reset-all changes
    int bridgePairs = 3; // pairs (0,1), (2,3), ... that mirror edits
    int bands = 31; // bands per channel
    const double *centres = nullptr; // default band frequencies, also the drag snap table
    bool filters = true; // crossovers shape the curve and have handles
    int selectedBand = 18; // band the Q handles flank at start

    LinkStore links = LinkStore::Global;
    int linkMasksWritten = 8; // masks carried by onLinkGroupChange
    int linkMasksSearched = 8; // masks searched by the copy after an edit
    int linkChangeSearched = 8; // masks searched by onLinkGroupChange
    int linkMembers = 8; // channels that can receive a group copy

    ButtonColumn column = ButtonColumn::SpanChart;
    bool columnXFromFirst = false; // every button's x from CH1's width, not its own
    bool panelResetsKinds = true; // the panel's reset makes every band peaking again
    bool panelResetsGainDrag = true; // ... and lets every band handle move vertically again
    double frameLeft = 0.5; // left edge of the chart's frame rectangle
    int logs = LogEqChange | LogSaveRestore;

    // The base form's values with the output band centres.
    static ChartProfile output();

    bool writes(Log l) const { return logs & l; }
};

namespace ChartProfiles {
const ChartProfile &base(); // CCSPlineChart, 8 channels
const ChartProfile &f5(); // CCSPlineChart_f5, 10 channels
// CCSPlineChart_input10 with one channel per input; a count outside 1..16
// (the channel colours) is brought into that range.
const ChartProfile &input10(int channels);
} // namespace ChartProfiles
