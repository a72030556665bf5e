#pragma once

// What distinguishes one copy of the response chart from another: plain data
// read by the chart engine (ResponseChart), its panel (ResponseChartPanel) and
// their handles.  Every chart copy is a thin class that hands its profile to
// the engine.  Every copy searches, writes and copies to its own channels'
// link masks only, and its panel's reset makes every band a peaking band that
// can move vertically again.  How the copies differ, besides their tags and
// logs:
//   copy     channels pairs links    column
//   base       8       3   global   span
//   f5        10       4   global   span
//   w47       16       6   global   extended, CH1 width
//   j35       14       5   global   extended, CH1 width
//   r3         6       2   global   span, CH1 width
//   v7         9       2   global   span, CH1 width
//   h2        12       4   own      span, CH1 width
//   orbi59    12       3   global   span, CH1 width
//   input    2..12     0   none     spread; 10 bands, no crossovers, band 5 first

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
    int buttons = 8; // channel buttons of the panel, one per channel
    int rebuildChannels = 8; // channels rebuilt by active, restore and reset-all changes
    int bridgePairs = 3; // pairs (0,1), (2,3), ... that mirror edits
    int bands = 31; // bands per channel
    const double *centres = nullptr; // default band frequencies, also the drag snap table
    bool filters = true; // crossovers shape the curve and have handles
    int selectedBand = 18; // band the Q handles flank at start

    LinkStore links = LinkStore::Global; // mask g of channel g, for the first `channels` masks

    ButtonColumn column = ButtonColumn::SpanChart;
    bool columnXFromFirst = false; // every button's x from CH1's width, not its own
    double frameLeft = 0.5; // left edge of the chart's frame rectangle
    int logs = LogEqChange | LogSaveRestore;

    // The base form's values with the output band centres.
    static ChartProfile output();
    // An output copy with its log tags, channels and bridgeable pairs: the
    // button column spans the chart and is placed by CH1's width; no logs.
    static ChartProfile outputCopy(const char *chartClass, const char *panelClass, int channels,
                                   int pairs);

    bool writes(Log l) const { return logs & l; }
};

namespace ChartProfiles {
const ChartProfile &base(); // CCSPlineChart, 8 channels
const ChartProfile &f5(); // CCSPlineChart_f5, 10 channels
const ChartProfile &w47(); // CCSPlineChart_w47, 16 channels
const ChartProfile &j35(); // CCSPlineChart_j35, 14 channels
const ChartProfile &r3(); // CCSPlineChart_r3, 6 channels
const ChartProfile &v7(); // CCSPlineChart_v7, 9 channels
const ChartProfile &h2(); // CCSPlineChart_h2, 12 channels
const ChartProfile &orbi59(); // CCSPlineChart_orbi59, 12 channels
// CCSPlineChart_input10 with one channel per input; a count outside 1..16
// (the channel colours) is brought into that range.
const ChartProfile &input10(int channels);
} // namespace ChartProfiles
