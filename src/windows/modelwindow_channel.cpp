// The window core's channel roads: level, mute, phase, delay and source
// switches of one output channel, with their mirrors on the bridge partner,
// the subwoofer channels and the delay group, and the copies they use.
//
// A mirror writes only the field its road changes (level bits, mute bit,
// phase bit, delay bits): what the image holds is what the device was sent.

#include "logging.h"
#include "modelwindow.h"

#include "allchannelpanel.h"
#include "appvar.h"
#include "dspcommunicator.h"
#include "report.h"

#include <algorithm>
#include <QDebug>

namespace {
// Changes to one output channel are stored in the shared image liveAppVar and sent to the device
// through m_dsp. Each change handler first checks the link and the channel, then writes the image
// before it sends, since the send calls are given only indices and no values. It then takes the
// channels from reachOf, stores and sends the change for them too, and ends with showLive for them
// and the edited channel. Level shares a word with mute, and delay with phase, so edits go through
// helpers that replace one part and keep the other. The copies at the end write the image alone.
quint16 withValue(quint16 word, int value)
{
    // The value is masked, so one too wide loses its upper bits instead of spilling outside its
    // field.
    return quint16((word & LevelWord::FlagBit) | (value & LevelWord::ValueMask));
}
} // namespace

bool ModelWindow::roadOpen() const
{
    // With any other link type the change handlers return before they touch the image or the
    // device.
    return linkType == Report::LinkFramed;
}

bool ModelWindow::validChannel(int ch, const char *function) const
{
    // Guards the indexing of liveAppVar.out, so it has to come before any access with a channel
    // from outside.
    if (ch >= 0 && ch < m_profile.outputs)
        return true;
    qCDebug(lcWindow) << tag(function).constData() << "error!!!!" << ch;
    return false;
}

// Stores, announces and sends a level already in code form. The channel is not checked here, so
// the caller must pass a valid one. The mute flag survives, so a muted channel takes the new level
// and stays muted.
void ModelWindow::setLevel(int ch, quint16 levelBits)
{
    liveAppVar.out[ch].levelWord = withValue(liveAppVar.out[ch].levelWord, levelBits);
    emit chnDbSync(ch, codeToLevel(levelBits));
    m_dsp->dsp_send_vol_para(0, ch + 1);
}

// Expects a valid channel and a delay already clamped to the profile's limit; m_delayCarry is left
// to the caller.
void ModelWindow::setDelay(int ch, int samples)
{
    liveAppVar.out[ch].phaseDelayWord = withValue(liveAppVar.out[ch].phaseDelayWord, samples);
    emit chnDelaySync(ch, samples);
    m_dsp->dsp_send_delay_para(ch);
}

// Input numbers in the send start at 1, because 0 stands for the output's own level, as in
// setLevel. Neither index is checked here.
void ModelWindow::setMixerVolume(int ch, int src, quint8 attenuation)
{
    liveAppVar.out[ch].mixerVolumes[src] = attenuation;
    m_dsp->dsp_send_vol_para(src + 1, ch + 1);
}

void ModelWindow::onChdBchangeForUsb(int ch, double dB)
{
    qCDebug(lcWindow) << tag("onChdBchangeForUsb").constData() << " ch: " << ch << " dB: " << dB;
    if (!roadOpen() || !validChannel(ch, "onChdBchangeForUsb"))
        return;
    // Converted once, so the mirrors store the same code as the edited channel.
    const quint16 level = levelToCode(dB);
    liveAppVar.out[ch].levelWord = withValue(liveAppVar.out[ch].levelWord, level);
    m_dsp->dsp_send_vol_para(0, ch + 1);
    const QVector<int> reached = reachOf(ch, Spread::Subwoofer);
    for (int i : reached) {
        qCDebug(lcWindow) << " bass setting..." << i;
        setLevel(i, level);
    }
    showLive(reached + QVector<int>{ch});
}

void ModelWindow::onMuteChangeForUsb(int ch, int flags)
{
    qCDebug(lcWindow) << tag("onMuteChangeForUsb").constData() << "ch:" << ch << " flg:" << flags;
    if (!roadOpen() || !validChannel(ch, "onMuteChangeForUsb"))
        return;
    const bool mute = flags != 0;
    auto apply = [this, mute](int c) {
        // Only the flag changes; the level bits stay, so unmuting brings back the old level.
        liveAppVar.out[c].levelWord = withFlag(liveAppVar.out[c].levelWord, mute);
        m_dsp->dsp_send_mute_para(0, c + 1);
    };
    apply(ch);
    const QVector<int> reached = reachOf(ch, Spread::Subwoofer);
    for (int i : reached) {
        qCDebug(lcWindow) << " bass setting..." << i;
        emit chnMuteSync(i, mute);
        apply(i);
    }
    showLive(reached + QVector<int>{ch});
}

void ModelWindow::onPhaseChangeForUsb(int ch, int flags)
{
    qCDebug(lcWindow) << tag("onPhaseChangeForUsb").constData() << "ch:" << ch << " flg:" << flags;
    if (!roadOpen() || !validChannel(ch, "onPhaseChangeForUsb"))
        return;
    const bool inverted = flags != 0;
    // The delay bits in the same word are kept.
    liveAppVar.out[ch].phaseDelayWord = withFlag(liveAppVar.out[ch].phaseDelayWord, inverted);
    m_dsp->dsp_send_phase_para(ch);
    const QVector<int> reached = reachOf(ch, Spread::Partner);
    for (int i : reached) {
        emit chnPhaseSync(i, inverted);
        liveAppVar.out[i].phaseDelayWord = withFlag(liveAppVar.out[i].phaseDelayWord, inverted);
        m_dsp->dsp_send_phase_para(i);
    }
    showLive(reached + QVector<int>{ch});
}

void ModelWindow::ondelayChangeForUsb(int ch, int delay, int delt)
{
    qCDebug(lcWindow) << tag("ondelayChangeForUsb").constData() << " ch: " << ch
                      << " delay: " << delay << " delt:" << delt;
    if (!roadOpen() || !validChannel(ch, "ondelayChangeForUsb"))
        return;
    const int limit = m_profile.delayLimit;
    // Grows the list before it is indexed by channel below; entries already there keep their
    // carry.
    if (m_delayCarry.size() < m_profile.outputs)
        m_delayCarry.resize(m_profile.outputs);
    const int own = std::clamp(delay, 0, limit);
    liveAppVar.out[ch].phaseDelayWord = withValue(liveAppVar.out[ch].phaseDelayWord, own);
    // A delay set directly starts afresh, so any remainder kept from an earlier clamp is dropped.
    m_delayCarry[ch] = DelayCarry();
    m_dsp->dsp_send_delay_para(ch);

    // Each delay group follows the change of its own member, the first one
    // moved: ch's group by delt, the partner's by the partner's own change
    // (the halves may differ as read from the device).  Each member's partner
    // takes the member's delay; the partner, last, ch's own.
    const int partner = bridgePartner(ch);
    const QVector<int> reached = reachOf(ch, Spread::Delay);
    if (groupMembers(ch, Spread::Delay).isEmpty())
        qCDebug(lcWindow) << " nothing chn with this chn";
    auto delayOf = [](int c) { return liveAppVar.out[c].phaseDelayWord & LevelWord::ValueMask; };
    // moved and change run in parallel: change[k] is how far channel moved[k] went. Both grow in
    // the loop, so later members can follow channels moved earlier.
    QVector<int> moved{ch};
    QVector<int> change{delt};
    if (partner >= 0) {
        moved << partner;
        // Must be taken before the partner is written at the end. With own at 50 and the partner
        // still at 47, the partner's group moves by 3, whatever delt is.
        change << own - delayOf(partner);
    }
    // The first moved channel found in i's group decides the step; delt is the fallback when none
    // is in it.
    auto changeOfGroup = [&](int i) {
        const QVector<int> group = groupMembers(i, Spread::Delay);
        for (int k = 0; k < moved.size(); ++k) {
            if (group.contains(moved[k]))
                return change[k];
        }
        return delt;
    };
    for (int i : reached) {
        const int mate = bridgePartner(i);
        // Read before setDelay, as the change recorded for a mirrored mate is the new delay less
        // this one.
        const int now = delayOf(i);
        // If i comes before its mate in reached, it moves with its group instead, and the mate
        // then copies it. The carry is copied too, so both halves come back from the limit
        // together.
        if (i != partner && mate >= 0 && moved.contains(mate)) {
            m_delayCarry[i] = m_delayCarry[mate];
            setDelay(i, delayOf(mate));
            moved << i;
            change << delayOf(i) - now;
            continue;
        }
        qCDebug(lcWindow) << " same group:" << i;
        // This also skips the partner, which is already in moved and gets its delay after the
        // loop.
        if (moved.contains(i))
            continue;
        qCDebug(lcWindow) << " same group not bridged:" << i;
        // What the limit cut off is kept for the way back.
        const int by = changeOfGroup(i);
        DelayCarry &carry = m_delayCarry[i];
        // With a limit of 100, a member at 90 moved by 30 wants 120, is stored at 100 and carries
        // 20. Moving back by 30 gives 100 + 20 - 30 = 90, its old place. The carry counts only
        // while the delay is still the one it was kept for.
        const int wanted = now + (carry.at == now ? carry.carry : 0) + by;
        const int v = std::clamp(wanted, 0, limit);
        carry = v == wanted ? DelayCarry() : DelayCarry{v, wanted - v};
        setDelay(i, v);
        moved << i;
        // Records the step asked for, not the clamped one, so a member stopped at the limit does
        // not shorten the step of those that follow it.
        change << by;
    }
    if (partner >= 0) {
        m_delayCarry[partner] = DelayCarry();
        setDelay(partner, own);
    }
    showLive(reached + QVector<int>{ch});
}

void ModelWindow::onSrcChangeForUsb(int ch, int flags)
{
    qCDebug(lcWindow) << tag("onSrcChangeForUsb").constData() << "ch:" << ch << "flags:" << flags
                      << "m_bridgeFlgs:" << Qt::hex << m_bridgeFlgs << Qt::dec;
    if (!roadOpen() || !validChannel(ch, "onSrcChangeForUsb"))
        return;
    // One bit per mixer input: a bit beyond them names no input.
    if (quint32(flags) >> AppVarLimits::MixerInputs) {
        qCDebug(lcWindow) << tag("onSrcChangeForUsb").constData() << "error!!!!" << Qt::hex
                          << flags;
        return;
    }
    const quint32 word = quint32(flags);
    // Sends only the inputs whose bit differs. Going from binary 0101 to 0110 changes bits 0 and
    // 1, so inputs 1 and 2 are sent.
    auto store = [this, word](int c) {
        const quint32 old = liveAppVar.out[c].mixerSwitches;
        liveAppVar.out[c].mixerSwitches = word;
        for (int i = 0; i < 32; ++i) {
            if ((old ^ word) & (1u << i))
                m_dsp->dsp_send_mute_para(i + 1, c + 1);
        }
    };
    // An equal word ends the call with no send, no mirroring and no redraw.
    if (liveAppVar.out[ch].mixerSwitches == word)
        return;
    store(ch);
    const QVector<int> reached = reachOf(ch, Spread::Partner);
    for (int i : reached) {
        emit chnSrcSwSync(i, flags);
        store(i);
    }
    showLive(reached + QVector<int>{ch});
}

// Copies the whole word, so mute comes along with the level. Nothing is sent; the device needs a
// separate send.
void ModelWindow::bufChnVolCpy(int dst, int src)
{
    qCDebug(lcWindow) << tag("bufChnVolCpy").constData() << "dst:" << dst << " src:" << src;
    if (!validChannel(dst, "bufChnVolCpy") || !validChannel(src, "bufChnVolCpy"))
        return;
    liveAppVar.out[dst].levelWord = liveAppVar.out[src].levelWord;
}

// Takes phase together with delay and sends nothing. The carry kept for dst is not touched, but
// ondelayChangeForUsb ignores it once the delay differs from the carry's own.
void ModelWindow::bufChnDelayCpy(int dst, int src)
{
    qCDebug(lcWindow) << tag("bufChnDelayCpy").constData() << "dst:" << dst << "src:" << src;
    if (!validChannel(dst, "bufChnDelayCpy") || !validChannel(src, "bufChnDelayCpy"))
        return;
    liveAppVar.out[dst].phaseDelayWord = liveAppVar.out[src].phaseDelayWord;
}

// Copies both crossover sides in the image only; the channel's EQ bands, level, delay and mixer
// settings stay as they are.
void ModelWindow::bufChnFilterCpy(int dst, int src)
{
    qCDebug(lcWindow) << tag("bufChnFilterCpy").constData() << "dst:" << dst << "src:" << src;
    if (!validChannel(dst, "bufChnFilterCpy") || !validChannel(src, "bufChnFilterCpy"))
        return;
    OutChannelRecord &to = liveAppVar.out[dst];
    const OutChannelRecord &from = liveAppVar.out[src];
    to.hpType = from.hpType;
    to.hpFreq = from.hpFreq;
    to.hpSlope = from.hpSlope;
    to.lpType = from.lpType;
    to.lpFreq = from.lpFreq;
    to.lpSlope = from.lpSlope;
}
