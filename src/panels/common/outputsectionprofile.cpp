#include "outputsectionprofile.h"

#include <QCoreApplication>

namespace {

// Source names, shared by every strip and label column.

const char *const R3Boxes[]
        = {QT_TRANSLATE_NOOP("OutputStrip", "高1"),  QT_TRANSLATE_NOOP("OutputStrip", "高2"),
           QT_TRANSLATE_NOOP("OutputStrip", "高3"),  QT_TRANSLATE_NOOP("OutputStrip", "高4"),
           QT_TRANSLATE_NOOP("OutputStrip", "AUX1"), QT_TRANSLATE_NOOP("OutputStrip", "AUX2"),
           QT_TRANSLATE_NOOP("OutputStrip", "蓝左"), QT_TRANSLATE_NOOP("OutputStrip", "蓝右")};
const char *const G9Boxes[]
        = {QT_TRANSLATE_NOOP("OutputStrip", "高/低1"), QT_TRANSLATE_NOOP("OutputStrip", "高/低2"),
           QT_TRANSLATE_NOOP("OutputStrip", "高/低3"), QT_TRANSLATE_NOOP("OutputStrip", "高/低4"),
           QT_TRANSLATE_NOOP("OutputStrip", "高/低5"), QT_TRANSLATE_NOOP("OutputStrip", "高/低6"),
           QT_TRANSLATE_NOOP("OutputStrip", "AUX1"),   QT_TRANSLATE_NOOP("OutputStrip", "AUX2"),
           QT_TRANSLATE_NOOP("OutputStrip", "光左"),   QT_TRANSLATE_NOOP("OutputStrip", "光右"),
           QT_TRANSLATE_NOOP("OutputStrip", "蓝左"),   QT_TRANSLATE_NOOP("OutputStrip", "蓝右")};
const char *const F5Boxes[]
        = {QT_TRANSLATE_NOOP("OutputStrip", "高1"),  QT_TRANSLATE_NOOP("OutputStrip", "高2"),
           QT_TRANSLATE_NOOP("OutputStrip", "高3"),  QT_TRANSLATE_NOOP("OutputStrip", "高4"),
           QT_TRANSLATE_NOOP("OutputStrip", "高5"),  QT_TRANSLATE_NOOP("OutputStrip", "高6"),
           QT_TRANSLATE_NOOP("OutputStrip", "高7"),  QT_TRANSLATE_NOOP("OutputStrip", "高8"),
           QT_TRANSLATE_NOOP("OutputStrip", "AUX1"), QT_TRANSLATE_NOOP("OutputStrip", "AUX2"),
           QT_TRANSLATE_NOOP("OutputStrip", "光左"), QT_TRANSLATE_NOOP("OutputStrip", "光右"),
           QT_TRANSLATE_NOOP("OutputStrip", "蓝左"), QT_TRANSLATE_NOOP("OutputStrip", "蓝右")};
const char *const W47Boxes[]
        = {QT_TRANSLATE_NOOP("OutputStrip", "高/低1"), QT_TRANSLATE_NOOP("OutputStrip", "高/低2"),
           QT_TRANSLATE_NOOP("OutputStrip", "高/低3"), QT_TRANSLATE_NOOP("OutputStrip", "高/低4"),
           QT_TRANSLATE_NOOP("OutputStrip", "高/低5"), QT_TRANSLATE_NOOP("OutputStrip", "高/低6"),
           QT_TRANSLATE_NOOP("OutputStrip", "高7"),    QT_TRANSLATE_NOOP("OutputStrip", "高8"),
           QT_TRANSLATE_NOOP("OutputStrip", "高9"),    QT_TRANSLATE_NOOP("OutputStrip", "高10"),
           QT_TRANSLATE_NOOP("OutputStrip", "高11"),   QT_TRANSLATE_NOOP("OutputStrip", "高12"),
           QT_TRANSLATE_NOOP("OutputStrip", "AUX1"),   QT_TRANSLATE_NOOP("OutputStrip", "AUX2"),
           QT_TRANSLATE_NOOP("OutputStrip", "光左"),   QT_TRANSLATE_NOOP("OutputStrip", "光右"),
           QT_TRANSLATE_NOOP("OutputStrip", "蓝左"),   QT_TRANSLATE_NOOP("OutputStrip", "蓝右")};
const char *const Orbi59Low[]
        = {QT_TRANSLATE_NOOP("OutputStrip", "低1"), QT_TRANSLATE_NOOP("OutputStrip", "低2"),
           QT_TRANSLATE_NOOP("OutputStrip", "低3"), QT_TRANSLATE_NOOP("OutputStrip", "低4"),
           QT_TRANSLATE_NOOP("OutputStrip", "低5"), QT_TRANSLATE_NOOP("OutputStrip", "低6")};
const char *const Orbi59Coax[]
        = {QT_TRANSLATE_NOOP("OutputStrip", "同左"), QT_TRANSLATE_NOOP("OutputStrip", "同右")};

// ORBI59: under music source 4 boxes 0-5 are the low-level inputs (bits
// 14-19), under 5 boxes 10 and 11 the coaxial input (bits 20 and 21).
const SourceRemap Orbi59Remaps[] = {
        {4, 0, 5, 14, Orbi59Low},
        {5, 10, 11, 10, Orbi59Coax},
};

constexpr quint32 boxRange(int first, int last)
{
    return ((1u << (last + 1)) - 1) & ~((1u << first) - 1);
}

template<size_t N> void setBoxes(OutputSectionProfile &p, const char *const (&boxes)[N])
{
    p.boxes = boxes;
    p.boxCount = int(N);
    p.sourceBits = int(N);
}

void setChannels(OutputSectionProfile &p, int pairs, int bridgeable)
{
    p.pairs = pairs;
    p.channels = p.linkChannels = p.delayGroups = 2 * pairs;
    p.bridgeablePairs = p.bridgeDeselectBefore = bridgeable;
}

OutputSectionProfile makeR3()
{
    OutputSectionProfile p;
    p.stripClass = "R3chn";
    p.panelClass = "R3AllchnPanel";
    setChannels(p, 3, 2);
    p.maxDelay = 600;
    setBoxes(p, R3Boxes);
    p.boxMinWidth = 48;
    p.lit[0] = boxRange(0, 3);
    p.lit[1] = boxRange(4, 5);
    p.lit[2] = boxRange(6, 7); // R3 has no optical input: 2 is Bluetooth
    p.phaseFontClicked = 11;
    p.stripLogs = OutputSectionProfile::LogDelayChange | OutputSectionProfile::LogDelaySync
            | OutputSectionProfile::LogSourceClick | OutputSectionProfile::LogLinkClick;
    p.boxX = 12;
    p.bottomMargin = 15;
    p.boxGap = 15;
    p.rightMargin = 14;
    p.delayLabelExtra = 8;
    p.bridgeButtonWidth = 100;
    p.doubleDivisor = 4;
    return p;
}

// The high/low, AUX, optical and Bluetooth boxes of G9 and G9Ace.
void setG9Boxes(OutputSectionProfile &p)
{
    setBoxes(p, G9Boxes);
    p.boxSpacing = true;
    p.lit[0] = boxRange(0, 5);
    p.lit[1] = boxRange(6, 7);
    p.lit[2] = boxRange(8, 9);
    p.lit[3] = boxRange(10, 11);
    p.levelDbSuffix = true;
}

OutputSectionProfile makeG9(int bridgeable)
{
    OutputSectionProfile p;
    p.stripClass = "G9chn";
    p.panelClass = "G9AllChnsPanel";
    setChannels(p, 4, bridgeable);
    // Every variant deselects pairs 1 to 3 before it reports a bridge.
    p.bridgeDeselectBefore = 3;
    setG9Boxes(p);
    p.boxMinWidth = 47;
    p.phaseFontBuilt = p.phaseFontSet = 11;
    p.linkFontBuilt = 11;
    p.boxX = 8;
    p.bottomMargin = 10;
    p.boxGap = 15;
    p.rightMargin = 10;
    p.delayLabelExtra = 8;
    p.bridgeButtonWidth = 80;
    p.doubleDivisor = 8;
    return p;
}

// The layout and pair sizes that F5 and G9Ace share.
void setF5Layout(OutputSectionProfile &p)
{
    p.boxMinWidth = 40;
    p.boxX = 8;
    p.bottomMargin = 8;
    p.boxGap = 10;
    p.rightMargin = 10;
    p.delayLabelExtra = 2;
    p.bridgeButtonWidth = 70;
    p.doubleDivisor = 12;
}

// The boxes of F5 and ORBI59: eight high-level inputs, AUX, optical, Bluetooth.
void setF5Boxes(OutputSectionProfile &p)
{
    setBoxes(p, F5Boxes);
    p.boxSpacing = true;
    p.lit[0] = boxRange(0, 7);
    p.lit[1] = boxRange(8, 9);
    p.lit[2] = boxRange(10, 11);
    p.lit[3] = boxRange(12, 13);
}

OutputSectionProfile makeF5()
{
    OutputSectionProfile p;
    p.stripClass = "F5chn";
    p.panelClass = "F5AllChnPanel";
    setChannels(p, 5, 4);
    setF5Boxes(p);
    p.levelWheelNeedsFocus = false;
    p.stripLogs = OutputSectionProfile::LogLinkFlag | OutputSectionProfile::LogLinkFlagMasks
            | OutputSectionProfile::LogLinkRole | OutputSectionProfile::LogLinkRoleLeader;
    setF5Layout(p);
    p.minimumWidth = 900;
    p.logLinkGroupChange = true;
    return p;
}

OutputSectionProfile makeOrbi59()
{
    OutputSectionProfile p;
    p.stripClass = "Orbi59Chn";
    p.panelClass = "Orbi59AllchnPanel";
    setChannels(p, 6, 0);
    setF5Boxes(p);
    p.sourceBits = 22;
    p.boxFontPx = 11;
    p.boxMinWidth = 42;
    p.lit[4] = boxRange(0, 5);
    p.lit[5] = boxRange(10, 11);
    p.remaps = Orbi59Remaps;
    p.remapCount = 2;
    p.mappedSources = 6;
    p.boxX = 3;
    p.bottomMargin = 5;
    p.boxGap = 5;
    p.rightMargin = 5;
    p.delayLabelExtra = 1;
    p.bridgeButtonWidth = 80;
    p.doubleDivisor = 32;
    p.keyLogPairs = 1;
    return p;
}

OutputSectionProfile makeW47()
{
    OutputSectionProfile p;
    p.stripClass = "W47Chn";
    p.panelClass = "W47AllChnPanel";
    setChannels(p, 8, 6);
    setBoxes(p, W47Boxes);
    p.boxNamesAsToolTips = true;
    p.boxFontPx = 11;
    p.lit[0] = boxRange(0, 11);
    p.lit[1] = boxRange(12, 13);
    p.lit[2] = boxRange(14, 15);
    p.lit[3] = boxRange(16, 17);
    p.levelFontPx = 11;
    p.phaseFontBuilt = p.phaseFontClicked = p.phaseFontSet = 11;
    p.linkFontBuilt = p.linkFontPx = 11;
    p.stripLogs = OutputSectionProfile::LogDelayChange;
    p.boxX = 2;
    p.bottomMargin = 5;
    p.boxGap = -2;
    p.rightMargin = 4;
    p.delayLabelExtra = 1;
    p.sliderShare = 0.57;
    p.rowShare = 0.083;
    p.bridgeButtonWidth = 50;
    p.doubleDivisor = 16;
    p.labelColumnShare = 0.29;
    p.panelChange = OutputSectionProfile::ChangeLogged;
    return p;
}

OutputSectionProfile makeG9Ace()
{
    OutputSectionProfile p;
    p.stripClass = "G9Achn";
    p.panelClass = "G9Aallchnpanel";
    setChannels(p, 5, 3);
    setG9Boxes(p);
    p.stripLogs = OutputSectionProfile::LogChannelSelect | OutputSectionProfile::LogLinkFlag
            | OutputSectionProfile::LogLinkRole;
    setF5Layout(p);
    p.logLinkGroupChange = true;
    return p;
}

} // namespace

namespace OutputProfiles {

const OutputSectionProfile &r3()
{
    static const OutputSectionProfile p = makeR3();
    return p;
}

const OutputSectionProfile &g9(int variant)
{
    static const OutputSectionProfile variants[] = {makeG9(3), makeG9(2), makeG9(0)};
    return variants[variant >= 0 && variant <= 2 ? variant : 0];
}

const OutputSectionProfile &f5()
{
    static const OutputSectionProfile p = makeF5();
    return p;
}

const OutputSectionProfile &orbi59()
{
    static const OutputSectionProfile p = makeOrbi59();
    return p;
}

const OutputSectionProfile &w47()
{
    static const OutputSectionProfile p = makeW47();
    return p;
}

const OutputSectionProfile &g9ace()
{
    static const OutputSectionProfile p = makeG9Ace();
    return p;
}

const SourceLabelProfile &w47Labels()
{
    static const SourceLabelProfile p = [] {
        SourceLabelProfile l;
        l.labelClass = "W47LablePanel";
        l.rows = W47Boxes;
        l.rowCount = 18;
        l.lit[0] = boxRange(0, 11);
        l.lit[1] = boxRange(12, 13);
        l.lit[2] = boxRange(14, 15);
        l.litOther = boxRange(16, 17);
        return l;
    }();
    return p;
}

} // namespace OutputProfiles
