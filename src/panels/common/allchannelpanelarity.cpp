/*
 * Turns the long argument lists of the per-channel slots into the containers that AllChannelPanel
 * works on, for 6, 8, 9, 10, 12, 14 and 16 channels. The slots keep no state of their own: they
 * pack their arguments in declaration order and make one base call. Position alone ties a value to
 * its channel, so argument n lands at index n-1. Link data has three routes: the constructors hand
 * the class's own signal to LinkMaskArgs::relay for edits going out, setLinkMasks takes a complete
 * set coming in, and applyLinkGroupChange takes an edit together with its channel.
 */
#include "allchannelpanelarity.h"

// Creates no pairs: the named panel does that through build() once this constructor has returned,
// so the relay call below comes before there is a strip to edit.
AllChannelPanel6::AllChannelPanel6(const OutputSectionProfile &profile, QWidget *parent)
    : AllChannelPanel(profile, parent)
{
    // The signal has to be named from this class, because the base only has linkMasksChanged,
    // which carries a LinkMasks and not separate masks.
    LinkMaskArgs::relay(this, &AllChannelPanel6::linkGroupChangeByUI);
}

// Replaces the whole set of link masks at once. The flags come as int here and as ushort in
// onLinkGroupChangeByUI; LinkMasks::of brings both to the one type the base takes.
void AllChannelPanel6::onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4,
                                          int flgs5, int flgs6)
{
    // The masks cover the whole section, so the channel is not needed. It stays in the signature
    // because a Qt slot can leave out only trailing arguments of a signal, not the first one.
    Q_UNUSED(chn)
    setLinkMasks(LinkMasks::of({flgs1, flgs2, flgs3, flgs4, flgs5, flgs6}));
}

// Keeps ch, unlike onLinkFromEnvSlots: the base gets the edited channel along with the new masks.
void AllChannelPanel6::onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4,
                                             ushort l5, ushort l6)
{
    applyLinkGroupChange(ch, LinkMasks::of({l1, l2, l3, l4, l5, l6}));
}

// Values are in dB. With v1 = -3.0 and v6 = 1.5, channel 0 gets -3.0 and channel 5 gets 1.5, as
// the base counts channels from 0.
void AllChannelPanel6::onChnVol(double v1, double v2, double v3, double v4, double v5, double v6)
{
    setVolumes({v1, v2, v3, v4, v5, v6});
}

// Values are whole samples, not milliseconds; d1 = 48 means 48 samples for channel 0.
void AllChannelPanel6::onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6)
{
    setDelays({d1, d2, d3, d4, d5, d6});
}

// The arguments are source masks, although they share the d prefix with onChnDelay. Both slots
// have the same parameter types, so connecting one in place of the other would still compile.
void AllChannelPanel6::onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6)
{
    setSourceMasks({d1, d2, d3, d4, d5, d6});
}

// The profile is passed on by reference and the base holds a reference member for it, so it must
// outlive the panel.
AllChannelPanel8::AllChannelPanel8(const OutputSectionProfile &profile, QWidget *parent)
    : AllChannelPanel(profile, parent)
{
    LinkMaskArgs::relay(this, &AllChannelPanel8::linkGroupChangeByUI);
}

// Eight masks follow chn, so the first mask is the second argument; flgs8 ends up last in the
// list.
void AllChannelPanel8::onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4,
                                          int flgs5, int flgs6, int flgs7, int flgs8)
{
    Q_UNUSED(chn)
    setLinkMasks(LinkMasks::of({flgs1, flgs2, flgs3, flgs4, flgs5, flgs6, flgs7, flgs8}));
}

// Passes ch on exactly as received, with no conversion between 0-based and 1-based numbers.
void AllChannelPanel8::onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4,
                                             ushort l5, ushort l6, ushort l7, ushort l8)
{
    applyLinkGroupChange(ch, LinkMasks::of({l1, l2, l3, l4, l5, l6, l7, l8}));
}

// Suits a section of up to eight channels. By the base's rule for missing values, a 10-channel
// section would have channels 8 and 9 set to 0 on each call.
void AllChannelPanel8::onChnVol(double v1, double v2, double v3, double v4, double v5, double v6,
                                double v7, double v8)
{
    setVolumes({v1, v2, v3, v4, v5, v6, v7, v8});
}

// Sets all eight delays in one go; a change to a single channel goes through the base's
// onChnDelaySync instead.
void AllChannelPanel8::onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8)
{
    setDelays({d1, d2, d3, d4, d5, d6, d7, d8});
}

// Sets all eight masks in one go; the base's onChnSrcSwSync is the slot for a single channel.
void AllChannelPanel8::onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7,
                                         int d8)
{
    setSourceMasks({d1, d2, d3, d4, d5, d6, d7, d8});
}

AllChannelPanel9::AllChannelPanel9(const OutputSectionProfile &profile, QWidget *parent)
    : AllChannelPanel(profile, parent)
{
    // Must name the nine-mask signal of this very class; the signals of the sibling classes belong
    // to unrelated types.
    LinkMaskArgs::relay(this, &AllChannelPanel9::linkGroupChangeByUI);
}

// Index 8, the last one filled here, comes from flgs9.
void AllChannelPanel9::onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4,
                                          int flgs5, int flgs6, int flgs7, int flgs8, int flgs9)
{
    Q_UNUSED(chn)
    setLinkMasks(LinkMasks::of({flgs1, flgs2, flgs3, flgs4, flgs5, flgs6, flgs7, flgs8, flgs9}));
}

// An edit carries all nine masks and not just that of ch, so the base receives a full set here
// too.
void AllChannelPanel9::onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4,
                                             ushort l5, ushort l6, ushort l7, ushort l8, ushort l9)
{
    applyLinkGroupChange(ch, LinkMasks::of({l1, l2, l3, l4, l5, l6, l7, l8, l9}));
}

// The odd count needs no special handling: the list is flat, and splitting it into pairs is left
// to the base.
void AllChannelPanel9::onChnVol(double v1, double v2, double v3, double v4, double v5, double v6,
                                double v7, double v8, double v9)
{
    setVolumes({v1, v2, v3, v4, v5, v6, v7, v8, v9});
}

// For example, d9 = 96 sets channel 8 to 96 samples.
void AllChannelPanel9::onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8,
                                  int d9)
{
    setDelays({d1, d2, d3, d4, d5, d6, d7, d8, d9});
}

// A mask is passed on as a plain int, without a check or a shift; d1 = 5 reaches channel 0 as 5,
// with bits 0 and 2 set.
void AllChannelPanel9::onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7,
                                         int d8, int d9)
{
    setSourceMasks({d1, d2, d3, d4, d5, d6, d7, d8, d9});
}

AllChannelPanel10::AllChannelPanel10(const OutputSectionProfile &profile, QWidget *parent)
    : AllChannelPanel(profile, parent)
{
    // Called once per panel, in the constructor, so that named panels deriving from this class
    // need not do it themselves.
    LinkMaskArgs::relay(this, &AllChannelPanel10::linkGroupChangeByUI);
}

// chn is dropped, so two calls with the same ten masks and different channels have the same
// effect.
void AllChannelPanel10::onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4,
                                           int flgs5, int flgs6, int flgs7, int flgs8, int flgs9,
                                           int flgs10)
{
    Q_UNUSED(chn)
    setLinkMasks(
            LinkMasks::of({flgs1, flgs2, flgs3, flgs4, flgs5, flgs6, flgs7, flgs8, flgs9, flgs10}));
}

// Goes to applyLinkGroupChange and not to setLinkMasks because this is an edit that has already
// been relayed, not a set loaded from the device or a scene.
void AllChannelPanel10::onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4,
                                              ushort l5, ushort l6, ushort l7, ushort l8, ushort l9,
                                              ushort l10)
{
    applyLinkGroupChange(ch, LinkMasks::of({l1, l2, l3, l4, l5, l6, l7, l8, l9, l10}));
}

// The values are all doubles, so two of them swapped in the braces would compile and quietly
// exchange two channels' volumes.
void AllChannelPanel10::onChnVol(double v1, double v2, double v3, double v4, double v5, double v6,
                                 double v7, double v8, double v9, double v10)
{
    setVolumes({v1, v2, v3, v4, v5, v6, v7, v8, v9, v10});
}

// A value of 0 is an ordinary delay of no samples; there is no marker for leaving a channel as it
// is.
void AllChannelPanel10::onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8,
                                   int d9, int d10)
{
    setDelays({d1, d2, d3, d4, d5, d6, d7, d8, d9, d10});
}

// The tenth mask goes to channel 9, the last that this slot can fill.
void AllChannelPanel10::onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7,
                                          int d8, int d9, int d10)
{
    setSourceMasks({d1, d2, d3, d4, d5, d6, d7, d8, d9, d10});
}

AllChannelPanel12::AllChannelPanel12(const OutputSectionProfile &profile, QWidget *parent)
    : AllChannelPanel(profile, parent)
{
    LinkMaskArgs::relay(this, &AllChannelPanel12::linkGroupChangeByUI);
}

// The braces continue on a second line with flgs10, which is index 9; the order must run on
// unbroken across the line break.
void AllChannelPanel12::onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4,
                                           int flgs5, int flgs6, int flgs7, int flgs8, int flgs9,
                                           int flgs10, int flgs11, int flgs12)
{
    Q_UNUSED(chn)
    setLinkMasks(LinkMasks::of({flgs1, flgs2, flgs3, flgs4, flgs5, flgs6, flgs7, flgs8, flgs9,
                                flgs10, flgs11, flgs12}));
}

// With ch = 3, the base gets 3 and a set holding l1 to l12, where l4 is at index 3.
void AllChannelPanel12::onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4,
                                              ushort l5, ushort l6, ushort l7, ushort l8, ushort l9,
                                              ushort l10, ushort l11, ushort l12)
{
    applyLinkGroupChange(ch, LinkMasks::of({l1, l2, l3, l4, l5, l6, l7, l8, l9, l10, l11, l12}));
}

// The caller has to supply all twelve values even if one has changed; for one channel the base
// offers onChnDbSync.
void AllChannelPanel12::onChnVol(double v1, double v2, double v3, double v4, double v5, double v6,
                                 double v7, double v8, double v9, double v10, double v11,
                                 double v12)
{
    setVolumes({v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12});
}

// Indices 0 to 11 are filled, so d12 is the delay of channel 11.
void AllChannelPanel12::onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8,
                                   int d9, int d10, int d11, int d12)
{
    setDelays({d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12});
}

// Order matters as in onChnDelay: d1 belongs to channel 0 and d12 to channel 11.
void AllChannelPanel12::onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7,
                                          int d8, int d9, int d10, int d11, int d12)
{
    setSourceMasks({d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12});
}

AllChannelPanel14::AllChannelPanel14(const OutputSectionProfile &profile, QWidget *parent)
    : AllChannelPanel(profile, parent)
{
    // As for the other counts, the relay is tied to this object, whose signal it is given.
    LinkMaskArgs::relay(this, &AllChannelPanel14::linkGroupChangeByUI);
}

// With chn in front the slot has fifteen parameters; only the fourteen masks reach the base.
void AllChannelPanel14::onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4,
                                           int flgs5, int flgs6, int flgs7, int flgs8, int flgs9,
                                           int flgs10, int flgs11, int flgs12, int flgs13,
                                           int flgs14)
{
    Q_UNUSED(chn)
    setLinkMasks(LinkMasks::of({flgs1, flgs2, flgs3, flgs4, flgs5, flgs6, flgs7, flgs8, flgs9,
                                flgs10, flgs11, flgs12, flgs13, flgs14}));
}

// The ushort parameters limit a mask to 16 bits, whereas the int flags of onLinkFromEnvSlots are
// wider.
void AllChannelPanel14::onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4,
                                              ushort l5, ushort l6, ushort l7, ushort l8, ushort l9,
                                              ushort l10, ushort l11, ushort l12, ushort l13,
                                              ushort l14)
{
    applyLinkGroupChange(
            ch, LinkMasks::of({l1, l2, l3, l4, l5, l6, l7, l8, l9, l10, l11, l12, l13, l14}));
}

// On a section with fewer than fourteen channels the trailing values would have no strip to go to;
// strip() gives null outside the section.
void AllChannelPanel14::onChnVol(double v1, double v2, double v3, double v4, double v5, double v6,
                                 double v7, double v8, double v9, double v10, double v11,
                                 double v12, double v13, double v14)
{
    setVolumes({v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14});
}

// Fills indices 0 to 13, so d14 sets channel 13.
void AllChannelPanel14::onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8,
                                   int d9, int d10, int d11, int d12, int d13, int d14)
{
    setDelays({d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14});
}

// A mask of 0 is passed on like any other value and so clears the channel's source bits.
void AllChannelPanel14::onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7,
                                          int d8, int d9, int d10, int d11, int d12, int d13,
                                          int d14)
{
    setSourceMasks({d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14});
}

AllChannelPanel16::AllChannelPanel16(const OutputSectionProfile &profile, QWidget *parent)
    : AllChannelPanel(profile, parent)
{
    LinkMaskArgs::relay(this, &AllChannelPanel16::linkGroupChangeByUI);
}

// The longest list here: flgs16 is index 15.
void AllChannelPanel16::onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4,
                                           int flgs5, int flgs6, int flgs7, int flgs8, int flgs9,
                                           int flgs10, int flgs11, int flgs12, int flgs13,
                                           int flgs14, int flgs15, int flgs16)
{
    Q_UNUSED(chn)
    setLinkMasks(LinkMasks::of({flgs1, flgs2, flgs3, flgs4, flgs5, flgs6, flgs7, flgs8, flgs9,
                                flgs10, flgs11, flgs12, flgs13, flgs14, flgs15, flgs16}));
}

// ch stays outside the braces; placed inside, it would shift each mask by one position.
void AllChannelPanel16::onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4,
                                              ushort l5, ushort l6, ushort l7, ushort l8, ushort l9,
                                              ushort l10, ushort l11, ushort l12, ushort l13,
                                              ushort l14, ushort l15, ushort l16)
{
    applyLinkGroupChange(
            ch,
            LinkMasks::of({l1, l2, l3, l4, l5, l6, l7, l8, l9, l10, l11, l12, l13, l14, l15, l16}));
}

// v16 sets channel 15; a call from a list one value short would not compile, since the parameters
// have no defaults.
void AllChannelPanel16::onChnVol(double v1, double v2, double v3, double v4, double v5, double v6,
                                 double v7, double v8, double v9, double v10, double v11,
                                 double v12, double v13, double v14, double v15, double v16)
{
    setVolumes({v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15, v16});
}

// Gives each of sixteen channels its own sample count, with d16 at index 15.
void AllChannelPanel16::onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8,
                                   int d9, int d10, int d11, int d12, int d13, int d14, int d15,
                                   int d16)
{
    setDelays({d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14, d15, d16});
}

// Sixteen masks, one per channel, in the same order as the volumes and delays, so that index i
// means the same channel in the three slots.
void AllChannelPanel16::onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7,
                                          int d8, int d9, int d10, int d11, int d12, int d13,
                                          int d14, int d15, int d16)
{
    setSourceMasks({d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14, d15, d16});
}
