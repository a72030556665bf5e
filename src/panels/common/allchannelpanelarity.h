/*
 * Gives panels with 6, 8, 9, 10, 12, 14 or 16 channels the same interface, one outgoing link
 * signal and five slots, with argument lists that differ only in length. The classes are siblings
 * under AllChannelPanel, so a panel has a single version of each slot and its address is not
 * ambiguous. They are written out one by one because Qt's moc does not accept Q_OBJECT in a class
 * template. A named panel derives from the class that fits its section and then calls build().
 * Changing a parameter list here means changing the connected signals or slots with it.
 */
#pragma once

#include "allchannelpanel.h"

// The all-channel panel with its N-argument signal and slots (link masks and
// one value per channel), one class per channel count; the named panels
// derive from these.

class AllChannelPanel6 : public AllChannelPanel
{
    Q_OBJECT
signals:
    // Has the same parameter types as onLinkGroupChangeByUI, so the one can be connected straight
    // to the other.
    void linkGroupChangeByUI(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                             ushort l6);

public slots:
    // Takes a complete set of masks; chn has no influence on the result.
    void onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4, int flgs5,
                            int flgs6);
    // For an edit of channel ch; the masks after it are the full set, not a difference.
    void onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                               ushort l6);
    // Volumes in dB, v1 for channel 0. All six are applied, so unchanged channels must be passed
    // with their present value.
    void onChnVol(double v1, double v2, double v3, double v4, double v5, double v6);
    // Delays in samples, in the same channel order as onChnVol.
    void onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6);
    // One source mask per channel; d1 to d6 are bit sets here, not delays.
    void onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6);

protected:
    // Protected, so that only a deriving panel can be created, which then has to call build() to
    // get its pairs.
    AllChannelPanel6(const OutputSectionProfile &profile, QWidget *parent);
};

// Not derived from AllChannelPanel6: inheriting would leave the panel with a second, shorter link
// signal as well.
class AllChannelPanel8 : public AllChannelPanel
{
    Q_OBJECT
signals:
    // Emitted with the channel first and eight masks after it; a receiving slot may take fewer
    // trailing arguments but not more.
    void linkGroupChangeByUI(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                             ushort l6, ushort l7, ushort l8);

public slots:
    // Here flgs8 is the last mask, at index 7.
    void onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4, int flgs5,
                            int flgs6, int flgs7, int flgs8);
    void onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                               ushort l6, ushort l7, ushort l8);
    // Sets the channels 0 to 7 together.
    void onChnVol(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                  double v8);
    void onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8);
    // Same parameter types as onChnDelay, so the compiler does not notice if the two are confused
    // in a connect().
    void onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8);

protected:
    // profile is kept by reference in the base and must live at least as long as the panel.
    AllChannelPanel8(const OutputSectionProfile &profile, QWidget *parent);
};

// The one odd count among these classes; v9, d9 and the ninth mask belong to channel 8.
class AllChannelPanel9 : public AllChannelPanel
{
    Q_OBJECT
signals:
    // The masks are ushort, so they carry at most 16 bits each.
    void linkGroupChangeByUI(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                             ushort l6, ushort l7, ushort l8, ushort l9);

public slots:
    // The flags are int here but ushort in the signal above, so the signal does not match this
    // slot type for type.
    void onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4, int flgs5,
                            int flgs6, int flgs7, int flgs8, int flgs9);
    void onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                               ushort l6, ushort l7, ushort l8, ushort l9);
    void onChnVol(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                  double v8, double v9);
    // A delay of 0 is applied as such and does not mean unchanged.
    void onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9);
    void onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9);

protected:
    AllChannelPanel9(const OutputSectionProfile &profile, QWidget *parent);
};

// For a section of ten channels; a larger one would have its remaining channels set to 0 by the
// value slots.
class AllChannelPanel10 : public AllChannelPanel
{
    Q_OBJECT
signals:
    void linkGroupChangeByUI(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                             ushort l6, ushort l7, ushort l8, ushort l9, ushort l10);

public slots:
    // Use this for loading a state and onLinkGroupChangeByUI for a user's edit; they end in
    // different base methods.
    void onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4, int flgs5,
                            int flgs6, int flgs7, int flgs8, int flgs9, int flgs10);
    void onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                               ushort l6, ushort l7, ushort l8, ushort l9, ushort l10);
    // v10 is the volume of channel 9.
    void onChnVol(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                  double v8, double v9, double v10);
    void onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9,
                    int d10);
    // The masks are handed to the base unchanged, with no range check.
    void onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9,
                           int d10);

protected:
    AllChannelPanel10(const OutputSectionProfile &profile, QWidget *parent);
};

// Adding another count means repeating this pattern in full: signal, five slots, and a constructor
// that calls LinkMaskArgs::relay with the new signal.
class AllChannelPanel12 : public AllChannelPanel
{
    Q_OBJECT
signals:
    // The relay set up in the constructor refers to this signal by its address, so its signature
    // must stay as LinkMaskArgs::relay can handle it.
    void linkGroupChangeByUI(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                             ushort l6, ushort l7, ushort l8, ushort l9, ushort l10, ushort l11,
                             ushort l12);

public slots:
    void onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4, int flgs5,
                            int flgs6, int flgs7, int flgs8, int flgs9, int flgs10, int flgs11,
                            int flgs12);
    // The first argument is the channel, so l1 is the second and l12 the thirteenth.
    void onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                               ushort l6, ushort l7, ushort l8, ushort l9, ushort l10, ushort l11,
                               ushort l12);
    void onChnVol(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                  double v8, double v9, double v10, double v11, double v12);
    // d12 sets channel 11, in samples.
    void onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9, int d10,
                    int d11, int d12);
    void onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9,
                           int d10, int d11, int d12);

protected:
    AllChannelPanel12(const OutputSectionProfile &profile, QWidget *parent);
};

// Fourteen values per slot; indices 0 to 13 are filled.
class AllChannelPanel14 : public AllChannelPanel
{
    Q_OBJECT
signals:
    void linkGroupChangeByUI(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                             ushort l6, ushort l7, ushort l8, ushort l9, ushort l10, ushort l11,
                             ushort l12, ushort l13, ushort l14);

public slots:
    // The parameters have no defaults, so a direct caller must give chn and all fourteen masks.
    void onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4, int flgs5,
                            int flgs6, int flgs7, int flgs8, int flgs9, int flgs10, int flgs11,
                            int flgs12, int flgs13, int flgs14);
    void onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                               ushort l6, ushort l7, ushort l8, ushort l9, ushort l10, ushort l11,
                               ushort l12, ushort l13, ushort l14);
    // Meant for whole-section updates; the base's onChnDbSync changes one channel.
    void onChnVol(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                  double v8, double v9, double v10, double v11, double v12, double v13, double v14);
    void onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9, int d10,
                    int d11, int d12, int d13, int d14);
    void onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9,
                           int d10, int d11, int d12, int d13, int d14);

protected:
    AllChannelPanel14(const OutputSectionProfile &profile, QWidget *parent);
};

// The largest count here, with channel indices up to 15.
class AllChannelPanel16 : public AllChannelPanel
{
    Q_OBJECT
signals:
    // With chn this makes seventeen arguments, the same number as in the two link slots below.
    void linkGroupChangeByUI(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                             ushort l6, ushort l7, ushort l8, ushort l9, ushort l10, ushort l11,
                             ushort l12, ushort l13, ushort l14, ushort l15, ushort l16);

public slots:
    void onLinkFromEnvSlots(int chn, int flgs1, int flgs2, int flgs3, int flgs4, int flgs5,
                            int flgs6, int flgs7, int flgs8, int flgs9, int flgs10, int flgs11,
                            int flgs12, int flgs13, int flgs14, int flgs15, int flgs16);
    void onLinkGroupChangeByUI(int ch, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5,
                               ushort l6, ushort l7, ushort l8, ushort l9, ushort l10, ushort l11,
                               ushort l12, ushort l13, ushort l14, ushort l15, ushort l16);
    // v1 to v16 go to channels 0 to 15 in order.
    void onChnVol(double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                  double v8, double v9, double v10, double v11, double v12, double v13, double v14,
                  double v15, double v16);
    void onChnDelay(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9, int d10,
                    int d11, int d12, int d13, int d14, int d15, int d16);
    // Follows the channel order of onChnVol, so d16 is the source mask of channel 15.
    void onChnSrcSwFromEnv(int d1, int d2, int d3, int d4, int d5, int d6, int d7, int d8, int d9,
                           int d10, int d11, int d12, int d13, int d14, int d15, int d16);

protected:
    // The named panel's own constructor runs after this one, which is where pairs can be built.
    AllChannelPanel16(const OutputSectionProfile &profile, QWidget *parent);
};
