#pragma once

#include <array>
#include <initializer_list>
#include <utility>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QtGlobal>

class QWidget;

// Link groups of the output channels.  Mask c belongs to channel c (0-based):
// bit c of mask c set marks c as the leader of a group, the other bits of a
// leader's mask name the channels that follow it; in masks the strips build a
// follower's own mask is 0.  A model uses the first N masks; between the
// components they travel as N separate ushort arguments in channel order.
struct LinkMasks
{
    static constexpr int Count = 16;

    std::array<quint16, Count> masks{};

    // The first values of `values`, each cut to 16 bits; the rest stay 0.
    static LinkMasks of(std::initializer_list<int> values);

    quint16 operator[](int c) const { return valid(c) ? masks[size_t(c)] : 0; }
    quint16 &operator[](int c) { return masks[size_t(c)]; }
    bool operator==(const LinkMasks &o) const { return masks == o.masks; }
    bool operator!=(const LinkMasks &o) const { return masks != o.masks; }

    static bool valid(int c) { return c >= 0 && c < Count; }
    bool leads(int c) const { return valid(c) && (masks[size_t(c)] >> c) & 1; }
    // The OR of masks 0..n-1: every channel that belongs to a group.
    quint16 linked(int n) const;
    // The first channel k < n, k not `except`, whose mask holds channel c; -1 if none.
    int firstHolder(int c, int n, int except = -1) const;
};

// The inputs switched onto one output channel: bit i = the input behind
// source box i (mixer input i+1), the bit order of the channel's mixer_switch
// word.  R3 uses 8 bits, G9 and G9Ace 12, F5 14, W47 18, ORBI59 22.
using SourceMask = int;

// Bridged output pairs: bit k set when pair k (channels 2k and 2k+1, 0-based)
// is bridged.  A single change travels as the bit alone (1 << k) with an on/off
// flag.  The parameter image stores one bit per channel: pair k as channel bits
// 2k and 2k+1, both set when bridged, read as bridged when either is set.
using BridgeFlags = int;

namespace Bridge {
constexpr int MaxPairs = 8;
constexpr BridgeFlags pairBit(int k)
{
    return k >= 0 && k < MaxPairs ? 1 << k : 0;
}
// The pair a single change names (its lowest set bit); -1 for no pair.
int pairOf(BridgeFlags bit);
// The image's 16-bit channel word for `flags`, and back.
quint16 toChannelWord(BridgeFlags flags);
BridgeFlags fromChannelWord(quint16 word);
} // namespace Bridge

// Calls a member taking (int, N masks), typically a signal, with the first N
// masks of `m`: the named classes emit the masks as separate arguments.
namespace LinkMaskArgs {
template<typename Obj, typename... A, size_t... I>
void call(Obj *obj, void (Obj::*fn)(int, A...), int ch, const LinkMasks &m,
          std::index_sequence<I...>)
{
    (obj->*fn)(ch, A(m[int(I)])...);
}

template<typename Obj, typename... A>
void call(Obj *obj, void (Obj::*fn)(int, A...), int ch, const LinkMasks &m)
{
    static_assert(sizeof...(A) <= LinkMasks::Count, "at most sixteen masks");
    call(obj, fn, ch, m, std::index_sequence_for<A...>());
}

// Connects the engine's linkMasksChanged of `obj` to its N-argument signal.
template<typename Obj, typename... A> void relay(Obj *obj, void (Obj::*signal)(int, A...))
{
    QObject::connect(obj, &Obj::linkMasksChanged, obj,
                     [obj, signal](int ch, const LinkMasks &m) { call(obj, signal, ch, m); });
}
} // namespace LinkMaskArgs

Q_DECLARE_METATYPE(LinkMasks)

// The text of the source boxes and of the label rows: white for the inputs
// of the playing source, grey for the others.  Their sheets, set once, give
// no colour; the colour is the widget's palette, so a change of source
// re-polishes nothing.
namespace SourceLight {
void show(QWidget *w, bool lit);
bool isLit(const QWidget *w);
// Shows `lit` (bit i: widget i) where it differs from `shown`, and keeps it
// there: a source reported again changes nothing.
template<class W> void light(const QList<W *> &widgets, quint32 lit, quint32 *shown)
{
    const quint32 changed = lit ^ *shown;
    *shown = lit;
    for (int i = 0; i < widgets.size() && i < 32; ++i)
        if ((changed >> i) & 1)
            show(widgets[i], (lit >> i) & 1);
}
} // namespace SourceLight
