/*
 * Converts output settings between the forms the panels and the parameter image use: link groups
 * as one mask per channel, bridged pairs as one bit per pair or two bits per channel pair. Each
 * loop stops at 16 masks or 8 pairs whatever count or word comes in. Whether a text is lit is
 * stored in the widget's palette and read back from it.
 */
#include "outputsectiontypes.h"

#include <QPalette>
#include <QWidget>

LinkMasks LinkMasks::of(std::initializer_list<int> values)
{
    LinkMasks m;
    int c = 0;
    for (int v : values) {
        if (c == Count)
            break;
        m.masks[size_t(c++)] = quint16(v);
    }
    return m;
}

quint16 LinkMasks::linked(int n) const
{
    quint16 all = 0;
    for (int k = 0; k < n && k < Count; ++k)
        all |= masks[size_t(k)];
    return all;
}

int LinkMasks::firstHolder(int c, int n, int except) const
{
    if (!valid(c))
        return -1;
    for (int k = 0; k < n && k < Count; ++k) {
        // A channel's own mask is skipped, so a leader that no other mask names gives -1.
        if (k != c && k != except && (masks[size_t(k)] >> c) & 1)
            return k;
    }
    return -1;
}

namespace Bridge {

int pairOf(BridgeFlags bit)
{
    for (int k = 0; k < MaxPairs; ++k) {
        if (bit & (1 << k))
            return k;
    }
    return -1;
}

// Flags 0b101, pairs 0 and 2, give 3 | 3 << 4 = 0x33.
quint16 toChannelWord(BridgeFlags flags)
{
    quint16 word = 0;
    for (int k = 0; k < MaxPairs; ++k) {
        if (flags & (1 << k))
            word |= quint16(3u << (2 * k));
    }
    return word;
}

BridgeFlags fromChannelWord(quint16 word)
{
    BridgeFlags flags = 0;
    for (int k = 0; k < MaxPairs; ++k) {
        if (word & (3u << (2 * k)))
            flags |= 1 << k;
    }
    return flags;
}

} // namespace Bridge

namespace {
const QRgb Lit = 0xFFFFFFFF;
const QRgb Unlit = 0xFF999999;
} // namespace

void SourceLight::show(QWidget *w, bool lit)
{
    QPalette colours = w->palette();
    const QColor text(lit ? Lit : Unlit);
    // Labels draw their text in WindowText, check boxes in either.
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::ButtonText, text);
    w->setPalette(colours);
}

bool SourceLight::isLit(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText).rgba() == Lit;
}
