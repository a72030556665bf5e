#pragma once

#include <QByteArray>
#include <QtGlobal>

// What distinguishes one model's output section from another: plain data read
// by the engines of the four levels (OutputStrip, DoubleChannel, PairPanel,
// AllChannelPanel) and by the source-label column.  The named classes pass
// their model's profile and declare nothing of their own.
//
// How the sections differ (channels N, delay limit, source boxes and their
// minimum width, delay groups shown, pairs P and how many of the first are
// bridgeable, bridge button width, double-channel divisor, minimum width):
//   model    N   MAXD boxes  min  groups  P  bridge  button  div  width  column
//   R3       6    600    8    48     6    3    2      100      4   1280
//   G9       8   1000   12    47     8    4  3/2/0     80      8   1280   (G9/R3+/QLX71)
//   F5      10   1000   14    40    10    5    4       70     12    900
//   ORBI59  12   1000   14    42    12    6    0       80     32   1280   boxes follow the source
//   W47     16   1000   18     -    16    8    6       50     16   1280   labels, tool tips
//   G9Ace   10   1000   12    40    10    5    3       70     12   1280
//   J35     14   1000   16     -    14    7    5       50     16   1280   labels, tool tips,
//                                                                         15 group words read
//   H2      12   1000   14    42    12    6    4       80     32   1280
//   V7       9   1000   10    40    10    5    2       70     12   1280   placeholder strip 9,
//                                                                         weights 2,2,2,2,1
//   R3Lite   8    500    8    48     8    4    2      100      8   1280   background #262525
// The strips of J35, H2, V7 and R3Lite draw their frame in #403D3D, the
// others in #333333.  V7's ninth channel shares the last pair with a hidden
// placeholder strip (channel 9): its panel takes nine values per call
// (AllChannelPanel9) and gives the placeholder 0, the focus ring and the link
// operations leave it out, and the pair has no bridge.
// The source boxes' names, which the label columns show too, are the
// InputNames sources.

// Source boxes that stand for other inputs, with other names, while one music
// source plays (ORBI59: the low-level inputs, the coaxial input).
struct SourceRemap
{
    int source; // music source under which the boxes stand for other inputs
    int firstBox;
    int lastBox;
    int bitOffset; // box i stands for bit i + bitOffset
    const char *const *labels; // names of boxes firstBox..lastBox meanwhile
};

struct OutputSectionProfile
{
    static constexpr int MusicSources = 6; // 0 high, 1 AUX, 2 optical, 3 Bluetooth, 4 low, 5 coax

    enum StripLog {
        LogDelayChange = 0x1, // onDelayChange: tag, samples, "delt", delt
        LogDelaySync = 0x2, // setDelaySync: tag
        LogSourceClick = 0x4, // onSrcClicked: "ch:", channel, "src:", mask
        LogLinkClick = 0x8, // onBtnLinkClick: "link", i, " :", mask i per channel
        LogLinkFlag = 0x10, // setLinkFlag: tag, "******"
        LogLinkFlagMasks = 0x20, // ... followed by the masks
        LogLinkRole = 0x40, // setLinkFlag: channel, "main link" / "sub link"
        LogLinkRoleLeader = 0x80, // ... followed by the leader
        LogChannelSelect = 0x100, // onChannelSelect: tag, check
    };
    enum PanelChange {
        ChangeIgnored, // changeEvent does nothing
        ChangeLogged, // logs; a language change goes no further, the rest to QWidget; repaint
    };

    // Log tags.
    const char *stripClass = "";
    const char *panelClass = "";
    const char *labelClass = ""; // the source-label column, where there is one

    // Channels.
    int channels = 0; // N: strips and the link masks they carry (V7: 10 with the placeholder)
    // Device channels: the link operations and the focus ring act on them (V7: 9).
    int linkChannels = 0;
    int maxDelay = 1000; // samples
    int delayGroups = 0; // delay groups setGroups looks through

    // Source boxes, bit order.
    const char *const *boxes = nullptr;
    int boxCount = 0;
    int sourceBits = 0; // width of the SourceMask
    int boxMinWidth = 0; // 0: none set
    bool boxNamesAsToolTips = false; // the names are tool tips, the boxes carry no text
    bool boxSpacing = false; // "spacing:3px" in the box sheets
    int boxFontPx = 10;
    quint32 lit[MusicSources] = {}; // boxes lit by each music source; others light none
    // Boxes that stand for other inputs under a music source (ORBI59); with
    // remaps, a music source of mappedSources or more maps no box at all.
    const SourceRemap *remaps = nullptr;
    int remapCount = 0;
    int mappedSources = 0;

    // Strip details.
    int levelFontPx = 10;
    int phaseFontBuilt = 10, phaseFontClicked = 10, phaseFontSet = 10;
    int linkFontBuilt = 10, linkFontPx = 10; // at construction, in every other state
    const char *phaseInvertedBack = "#222222", *phaseInvertedText = "#0060FF";
    const char *stripFrame = "#333333"; // frame fill and unselected pen
    int stripLogs = 0;
    // Layout: x of the source boxes, bottom margin, gap after the boxes, right
    // margin, extra width of the delay label; slider height and row unit as
    // shares of the span between channel button and bottom margin.
    int boxX = 8, bottomMargin = 10, boxGap = 15, rightMargin = 10, delayLabelExtra = 8;
    double sliderShare = 0.49, rowShare = 0.1;

    // Pair panel and double channel.
    int bridgeButtonWidth = 80;
    int doubleDivisor = 8; // strips' margins: q = width / divisor
    const char *pairBackground = "#222222";
    int hideBridgeFrom = 0; // first channel from which the pair shows no bridge (0: never)
    int wideStripFrom = 0; // first channel from which one strip spans the pair (0: never)

    // All-channel panel.
    int pairs = 0; // P
    int bridgeablePairs = 0; // the first ones
    int bridgeDeselectBefore = 0; // pairs deselected before a bridge is reported, the rest after
    int minimumWidth = 1280;
    const char *panelBackground = "#222222";
    double labelColumnShare = 0; // label column width in pair widths (0: no column)
    const int *pairWeights = nullptr; // pair widths in layout units (null: all 1)
    const char *const *defaultNames = nullptr; // null: "CH1", "CH2", ...
    int envGroupWords = 17; // words of the 34-byte groups record read
    PanelChange panelChange = ChangeIgnored;
    int keyLogPairs = 2; // key presses on the first pairs are logged
    bool logLinkGroupChange = false; // onLinkGroupChangeByUI logs its tag

    bool writes(StripLog l) const { return stripLogs & l; }
    // The boxes (and label rows) music source `source` shows in white: none
    // for a source the model does not know.
    quint32 litBy(int source) const
    {
        return source >= 0 && source < MusicSources ? lit[source] : 0;
    }
};

// "Class::function", the head of a log line of a named class.
inline QByteArray logTag(const char *className, const char *function)
{
    return QByteArray(className) + "::" + function;
}

namespace OutputProfiles {
const OutputSectionProfile &r3();
// Variant 0 G9, 1 R3+, 2 QLX71: they differ in the bridgeable pairs only.
const OutputSectionProfile &g9(int variant = 0);
const OutputSectionProfile &f5();
const OutputSectionProfile &orbi59();
const OutputSectionProfile &w47();
const OutputSectionProfile &g9ace();
const OutputSectionProfile &j35();
const OutputSectionProfile &h2();
const OutputSectionProfile &v7();
const OutputSectionProfile &r3lite();
} // namespace OutputProfiles
