#pragma once

// A model window for the road tests: linked to the seeded emulated amplifier,
// with the worker's merging of superseded writes off, so every report the
// window emits reaches the amplifier and can be compared in order.

#include "../frame/modaldriver.h"
#include "ccconfirmbox.h"
#include "cceqgainallch.h"
#include "eqbandrow.h"
#include "windowfixture.h"

#include <memory>
#include <QSignalSpy>

namespace RoadBytes {
inline QString le16(int v)
{
    return QString::asprintf("%02x%02x", v & 0xFF, (v >> 8) & 0xFF);
}

// A framed write as the tests spell it: command, selector, input/output, data.
inline QString write(int command, int selector, int in, int out, const QString &data)
{
    return QString::asprintf("%02X s%d %d/%d ", command, selector, in, out) + data;
}

inline QString brief(const AmpRequest &r)
{
    return write(r.command, r.selector, r.in, r.out, QString::fromLatin1(r.data.toHex()));
}

// The writes of the channel roads for output channel c (0-based).
inline QString level(int c, int raw)
{
    return write(Cmd::Volume, 1, 0, c + 1, le16(raw));
}
inline QString mute(int c, bool on, int input = 0)
{
    return write(Cmd::Mute, 1, input, c + 1, le16(on ? 1 : 0));
}
inline QString delay(int c, int samples)
{
    return write(Cmd::Delay, 1, 0, c + 1, le16(samples));
}
inline QString phase(int c, bool on)
{
    return write(Cmd::Phase, 1, 0, c + 1, le16(on ? 1 : 0));
}
inline QString band(int c, int b, const EqBandRecord &e)
{
    return write(Cmd::Eq, 0, 0, c + 1,
                 QString::asprintf("%02x%02x", b, e.kind) + le16(e.freq) + le16(e.q)
                         + le16(quint16(e.gain)));
}
inline QString highPass(int c, const OutChannelRecord &r)
{
    return write(Cmd::HighPass, 0, 0, c + 1,
                 QString::asprintf("%02x", r.hpType) + le16(r.hpFreq)
                         + QString::asprintf("%02x", r.hpSlope));
}
inline QString lowPass(int c, const OutChannelRecord &r)
{
    return write(Cmd::LowPass, 0, 0, c + 1,
                 QString::asprintf("%02x", r.lpType) + le16(r.lpFreq)
                         + QString::asprintf("%02x", r.lpSlope));
}
inline QString eqReset(int out)
{
    return write(Cmd::EqReset, 0, 0, out, le16(0));
}
} // namespace RoadBytes

// A field of a packed record, by value (QCOMPARE takes references).
template<typename T> T val(const T x)
{
    return x;
}

// A band as a table row shows it, in the codes of the image.
inline EqBandRecord shownBand(const ModelWindow *w, int c, int b)
{
    const EqParams e = const_cast<ModelWindow *>(w)->eqPanel(c)->table()->row(b)->eqParams();
    return EqBandRecord{kindToCode(e.kind, e.bypass), freqToCode(e.freq), gainToCode(e.gain),
                        qToCode(e.q)};
}

inline bool sameBand(const EqBandRecord &a, const EqBandRecord &b)
{
    return a.kind == b.kind && a.freq == b.freq && a.gain == b.gain && a.q == b.q;
}

// The cases lean on the seed's bridged pair 0 (and some on pair 1): a model
// that bridges fewer pairs skips them.
#define REQUIRE_BRIDGEABLE_PAIRS(k)                                                                \
    do {                                                                                           \
        const WindowProfile *row = WindowProfiles::forModel(rowModel());                           \
        if (row && row->bridgePairs < (k))                                                         \
            QSKIP("the model bridges fewer pairs than this case needs");                           \
    } while (false)

class RoadRun : public WindowRun
{
public:
    explicit RoadRun(Select model)
        : WindowRun(model)
    {
    }

    // Seeds the amplifier (then lets `tune` change its image), links up and
    // starts counting.
    bool start(const std::function<void(AppVar &)> &tune = {})
    {
        AppVar img = seed();
        if (tune) {
            tune(img);
            amp().setImage(0, img);
        }
        open();
        if (!linkUp())
            return false;
        window->usbThread()->setMergeSuperseded(false);
        // Every channel's editors exist, and the mirrors are made from the state.
        emit window->chnPanel()->channelChange(1);
        mark();
        return true;
    }

    // Forgets what was sent so far.
    void mark()
    {
        amp().clearLog();
        emitted = std::make_unique<QSignalSpy>(window->dsp(), &DSPCommunicator::eqParams_0x16);
    }

    // The writes since mark(), once the amplifier has every report the
    // window emitted and `extra` the worker made itself.
    QStringList sent(int extra = 0)
    {
        const int expected = emitted->count() + extra;
        waitFor([&] {
            return writes().size() >= expected && !window->usbThread()->isAwaitingAnswer()
                    && window->usbThread()->pendingCount() == 0;
        });
        const QStringList all = writes();
        mark();
        return all;
    }

    QStringList writes() const
    {
        QStringList out;
        for (const AmpRequest &r : amp().received()) {
            if (r.framed && r.direction == Report::DirWrite && r.command != Cmd::KeepAlive)
                out << RoadBytes::brief(r);
        }
        return out;
    }

    int n() const { return window->profile().outputs; }
    OutputStrip *strip(int c) const { return stripOf(window, c); }

    std::unique_ptr<QSignalSpy> emitted;
};

// Types text into a line edit and finishes the edit as the user does.
inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Accepts the next confirmation box (bridge, link).
inline void acceptNextConfirmation()
{
    whenModal<CCConfirmBox>([](CCConfirmBox *box) { box->okButton()->click(); });
}
