/*
 * Fills an OutputSectionProfile for each model or variant and hands it out by reference. A make
 * function starts from the struct's defaults, lets shared helpers set channels, boxes and often
 * the layout, and writes the model's own values directly. The helpers assign plain fields, so an
 * exception has to come after the helper it corrects. Profiles are built when their accessor is
 * first called and stay unchanged until the program ends, so references to them and the box lists
 * they point to can be held on to.
 */
#include "outputsectionprofile.h"

#include "inputnames.h"

namespace {

// Indexed by channel from 0, so it needs as many entries as the profile has channels: ten, the
// last for the placeholder strip.
const char *const V7Names[]
        = {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8", "CH9", "CH9-"};
// One weight per pair. They add up to 9, so the last pair gets one ninth of the width shared out,
// half of what each other pair gets.
const int V7PairWeights[] = {2, 2, 2, 2, 1};
// ORBI59: under music source 4 boxes 0-5 are the low-level inputs (bits
// 14-19), under 5 boxes 10 and 11 the coaxial input (bits 20 and 21).
const SourceRemap Orbi59Remaps[] = {
        {4, 0, 5, 14, InputNames::Low},
        {5, 10, 11, 10, InputNames::Coaxial},
};

// Sets the bits from `first` to `last`, both included: for 4 and 5, 0x3F & ~0x0F gives 0x30.
// `last` must stay below 31, as shifting a 32-bit value by 32 is undefined.
constexpr quint32 boxRange(int first, int last)
{
    return ((1u << (last + 1)) - 1) & ~((1u << first) - 1);
}

// The source boxes name the model's inputs (InputNames::inputs), in bit order.
template<int HighLow, int High, bool Optical = true> void setBoxes(OutputSectionProfile &p)
{
    // Static because the profile keeps only a pointer into the list. Each set of template
    // arguments has its own list, so F5 and ORBI59 share one. R3's <0, 4, false> gives four
    // high-level inputs and a pair each for AUX and Bluetooth, 8 boxes in all.
    static const InputNames::List boxes = InputNames::inputs(HighLow, High, Optical);
    p.boxes = boxes.data();
    p.boxCount = int(boxes.size());
    p.sourceBits = int(boxes.size());
}

// Covers the usual case: three pairs make 6 channels, all of them link channels and delay groups,
// and just the bridgeable pairs are deselected before a bridge is reported. Models that differ
// overwrite single fields after this call.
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
    setBoxes<0, 4, false>(p);
    p.boxMinWidth = 48;
    // Indexed by music source, with box numbers that follow from the list setBoxes chose. lit[3]
    // stays 0 here, so litBy(3) lights nothing.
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
    setBoxes<6, 0>(p);
    p.boxSpacing = true;
    p.lit[0] = boxRange(0, 5);
    p.lit[1] = boxRange(6, 7);
    p.lit[2] = boxRange(8, 9);
    p.lit[3] = boxRange(10, 11);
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
    // The minimum width is not part of this layout: F5 lowers it to 900 itself, while G9Ace and
    // V7, which also call this, keep the default 1280.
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
    setBoxes<0, 8>(p);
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
    p.stripLogs = OutputSectionProfile::LogLinkFlag | OutputSectionProfile::LogLinkFlagMasks
            | OutputSectionProfile::LogLinkRole | OutputSectionProfile::LogLinkRoleLeader;
    setF5Layout(p);
    p.minimumWidth = 900;
    p.logLinkGroupChange = true;
    return p;
}

// The six-pair sections of ORBI59 and H2: narrow margins, narrow strips.
void setOrbi59Layout(OutputSectionProfile &p)
{
    p.boxMinWidth = 42;
    p.boxX = 3;
    p.bottomMargin = 5;
    p.boxGap = 5;
    p.rightMargin = 5;
    p.delayLabelExtra = 1;
    p.bridgeButtonWidth = 80;
    p.doubleDivisor = 32;
}

OutputSectionProfile makeOrbi59()
{
    OutputSectionProfile p;
    p.stripClass = "Orbi59Chn";
    p.panelClass = "Orbi59AllchnPanel";
    setChannels(p, 6, 0);
    setF5Boxes(p);
    // Has to follow setF5Boxes, which sets 14. The remaps reach bit 21, box 11 plus offset 10, so
    // the mask needs 22 bits.
    p.sourceBits = 22;
    p.boxFontPx = 11;
    // These ranges count boxes, not mask bits, because remapped boxes keep their places: the first
    // low-level input is lit as box 0 though its bit is 14.
    p.lit[4] = boxRange(0, 5);
    p.lit[5] = boxRange(10, 11);
    p.remaps = Orbi59Remaps;
    p.remapCount = 2;
    p.mappedSources = 6;
    setOrbi59Layout(p);
    p.keyLogPairs = 1;
    return p;
}

// The sections with a source-label column, W47 and J35: the boxes carry
// only tool tips, tall sliders, narrow pairs.
void setLabelColumnLayout(OutputSectionProfile &p)
{
    p.boxNamesAsToolTips = true;
    p.boxFontPx = 11;
    p.levelFontPx = 11;
    p.linkFontBuilt = p.linkFontPx = 11;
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
}

OutputSectionProfile makeW47()
{
    OutputSectionProfile p;
    p.stripClass = "W47Chn";
    p.panelClass = "W47AllChnPanel";
    setChannels(p, 8, 6);
    p.labelClass = "W47LablePanel";
    setBoxes<6, 6>(p);
    p.lit[0] = boxRange(0, 11);
    p.lit[1] = boxRange(12, 13);
    p.lit[2] = boxRange(14, 15);
    p.lit[3] = boxRange(16, 17);
    p.phaseFontBuilt = p.phaseFontClicked = p.phaseFontSet = 11;
    p.stripLogs = OutputSectionProfile::LogDelayChange;
    setLabelColumnLayout(p);
    return p;
}

OutputSectionProfile makeG9Ace()
{
    OutputSectionProfile p;
    p.stripClass = "G9Achn";
    p.panelClass = "G9Aallchnpanel";
    setChannels(p, 5, 3);
    // Takes G9's boxes and, below, F5's strip sizes. The two helpers write different fields, so
    // neither undoes the other.
    setG9Boxes(p);
    p.stripLogs = OutputSectionProfile::LogChannelSelect | OutputSectionProfile::LogLinkFlag
            | OutputSectionProfile::LogLinkRole;
    setF5Layout(p);
    p.logLinkGroupChange = true;
    return p;
}

OutputSectionProfile makeJ35()
{
    OutputSectionProfile p;
    p.stripClass = "J35Chn";
    p.panelClass = "J35AllChnPanel";
    p.labelClass = "J35LablePanel";
    setChannels(p, 7, 5);
    // Pairs 0 to 5 lose their selection before a bridge is reported, pair 6 after.
    p.bridgeDeselectBefore = 6;
    setBoxes<6, 4>(p);
    p.lit[0] = boxRange(0, 9);
    p.lit[1] = boxRange(10, 11);
    p.lit[2] = boxRange(12, 13);
    p.lit[3] = boxRange(14, 15);
    p.phaseFontClicked = 11;
    p.stripFrame = "#403D3D";
    p.stripLogs = OutputSectionProfile::LogDelayChange;
    setLabelColumnLayout(p);
    // The strips show delay groups 1 to 14 only; the last two words stay unread.
    p.envGroupWords = 15;
    return p;
}

OutputSectionProfile makeH2()
{
    OutputSectionProfile p;
    p.stripClass = "H2chn";
    p.panelClass = "H2AllChnPanel";
    setChannels(p, 6, 4);
    // The box count and lit ranges equal those of setF5Boxes, but the first eight inputs take a
    // high or a low level and are named accordingly, so that helper does not fit.
    setBoxes<8, 0>(p);
    p.boxSpacing = true;
    p.lit[0] = boxRange(0, 7);
    p.lit[1] = boxRange(8, 9);
    p.lit[2] = boxRange(10, 11);
    p.lit[3] = boxRange(12, 13);
    p.stripFrame = "#403D3D";
    p.stripLogs = OutputSectionProfile::LogLinkFlag | OutputSectionProfile::LogLinkRole;
    setOrbi59Layout(p);
    p.logLinkGroupChange = true;
    return p;
}

OutputSectionProfile makeV7()
{
    OutputSectionProfile p;
    p.stripClass = "V7chn";
    p.panelClass = "V7AllChnPanel";
    setChannels(p, 5, 2);
    p.linkChannels = 9; // the placeholder strip carries no device channel
    // Pairs 0 to 3 lose their selection before the report and pair 4, which holds the placeholder,
    // after it, although only two pairs can be bridged.
    p.bridgeDeselectBefore = 4;
    setBoxes<0, 4>(p);
    p.boxSpacing = true;
    p.boxFontPx = 11;
    p.lit[0] = boxRange(0, 3);
    p.lit[1] = boxRange(4, 5);
    p.lit[2] = boxRange(6, 7);
    p.lit[3] = boxRange(8, 9);
    p.stripFrame = "#403D3D";
    p.stripLogs = OutputSectionProfile::LogLinkFlag | OutputSectionProfile::LogLinkRole;
    setF5Layout(p);
    p.hideBridgeFrom = 5;
    p.wideStripFrom = 9;
    p.pairWeights = V7PairWeights;
    p.defaultNames = V7Names;
    p.logLinkGroupChange = true;
    return p;
}

OutputSectionProfile makeR3Lite()
{
    OutputSectionProfile p;
    p.stripClass = "R3Lchn";
    p.panelClass = "R3LAllchnPanel";
    setChannels(p, 4, 2);
    p.bridgeDeselectBefore = 3;
    p.maxDelay = 500;
    setBoxes<4, 0, false>(p);
    p.boxMinWidth = 48;
    p.lit[0] = boxRange(0, 3);
    p.lit[1] = boxRange(4, 5);
    p.lit[2] = boxRange(6, 7); // no optical input: 2 is Bluetooth, 3 lights nothing
    p.phaseFontClicked = 11;
    p.phaseInvertedBack = "#262525";
    p.phaseInvertedText = "#2affff";
    p.stripFrame = "#403D3D";
    p.stripLogs = OutputSectionProfile::LogDelayChange | OutputSectionProfile::LogDelaySync
            | OutputSectionProfile::LogSourceClick | OutputSectionProfile::LogLinkClick;
    // No layout helper is called for this model, so margins, gaps and slider shares keep the
    // struct's defaults.
    p.bridgeButtonWidth = 100;
    p.doubleDivisor = 8;
    p.pairBackground = p.panelBackground = "#262525";
    return p;
}

// Each profile is made once, on first use.
template<OutputSectionProfile (*Make)()> const OutputSectionProfile &once()
{
    // Make is a template argument, so each make function gets a static of its own. C++ initializes
    // it once even when first calls run concurrently.
    static const OutputSectionProfile p = Make();
    return p;
}

} // namespace

namespace OutputProfiles {

const OutputSectionProfile &r3()
{
    return once<makeR3>();
}

const OutputSectionProfile &g9(int variant)
{
    // All three are built together at the first call, whichever variant is asked for. A number
    // outside 0 to 2 falls back to entry 0, the one with three bridgeable pairs.
    static const OutputSectionProfile variants[] = {makeG9(3), makeG9(2), makeG9(0)};
    return variants[variant >= 0 && variant <= 2 ? variant : 0];
}

const OutputSectionProfile &f5()
{
    return once<makeF5>();
}

const OutputSectionProfile &orbi59()
{
    return once<makeOrbi59>();
}

const OutputSectionProfile &w47()
{
    return once<makeW47>();
}

const OutputSectionProfile &g9ace()
{
    return once<makeG9Ace>();
}

const OutputSectionProfile &j35()
{
    return once<makeJ35>();
}

const OutputSectionProfile &h2()
{
    return once<makeH2>();
}

const OutputSectionProfile &v7()
{
    return once<makeV7>();
}

const OutputSectionProfile &r3lite()
{
    return once<makeR3Lite>();
}

} // namespace OutputProfiles
