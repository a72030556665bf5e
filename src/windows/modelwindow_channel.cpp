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
quint16 withValue(quint16 word, int value)
{
    return quint16((word & LevelWord::FlagBit) | (value & LevelWord::ValueMask));
}

// Members of the first of `count` group words holding ch, other than ch.
// The words are copied out of the packed image.
QVector<int> groupMembers(const QVector<quint16> &words, int count, int ch, int n)
{
    QVector<int> members;
    for (int k = 0; k < count; ++k) {
        if (!(words[k] & (1u << ch)))
            continue;
        for (int c = 0; c < n; ++c) {
            if (c != ch && (words[k] & (1u << c)))
                members.append(c);
        }
        break;
    }
    return members;
}
} // namespace

bool ModelWindow::roadOpen() const
{
    return linkType == Report::LinkFramed;
}

bool ModelWindow::validChannel(int ch, const char *function) const
{
    if (ch >= 0 && ch < m_profile.outputs)
        return true;
    qCDebug(lcWindow) << tag(function).constData() << "error!!!!" << ch;
    return false;
}

QVector<int> ModelWindow::bassMembers(int ch) const
{
    QVector<int> members;
    const int bass = groupsCopy.bassMask();
    if (ch < 0 || ch >= m_profile.outputs || !(bass & (1 << ch)))
        return members;
    for (int i = 0; i < m_profile.outputs; ++i) {
        if (i != ch && (bass & (1 << i)))
            members.append(i);
    }
    return members;
}

QVector<int> ModelWindow::delayMembers(int ch) const
{
    if (ch < 0 || ch >= m_profile.outputs)
        return {};
    QVector<quint16> words;
    for (int k = 0; k < GroupsRecord::DelayGroups; ++k)
        words.append(quint16(liveAppVar.delayLinkGroups[k]));
    return groupMembers(words, m_profile.outputs, ch, m_profile.outputs);
}

void ModelWindow::setLevel(int ch, quint16 levelBits)
{
    liveAppVar.out[ch].levelWord = withValue(liveAppVar.out[ch].levelWord, levelBits);
    emit chnDbSync(ch, codeToLevel(levelBits));
    m_dsp->dsp_send_vol_para(0, ch + 1);
}

void ModelWindow::setDelay(int ch, int samples)
{
    liveAppVar.out[ch].phaseDelayWord = withValue(liveAppVar.out[ch].phaseDelayWord, samples);
    emit chnDelaySync(ch, samples);
    m_dsp->dsp_send_delay_para(ch);
}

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
    const quint16 level = levelToCode(dB);
    liveAppVar.out[ch].levelWord = withValue(liveAppVar.out[ch].levelWord, level);
    m_dsp->dsp_send_vol_para(0, ch + 1);
    // The partner, then each other subwoofer channel with its own partner.
    for (int i : withPartners(QVector<int>{bridgePartner(ch)} + bassMembers(ch), ch)) {
        qCDebug(lcWindow) << " bass setting..." << i;
        setLevel(i, level);
    }
}

void ModelWindow::onMuteChangeForUsb(int ch, int flags)
{
    qCDebug(lcWindow) << tag("onMuteChangeForUsb").constData() << "ch:" << ch << " flg:" << flags;
    if (!roadOpen() || !validChannel(ch, "onMuteChangeForUsb"))
        return;
    const bool mute = flags != 0;
    auto apply = [this, mute](int c) {
        liveAppVar.out[c].levelWord = withFlag(liveAppVar.out[c].levelWord, mute);
        m_dsp->dsp_send_mute_para(0, c + 1);
    };
    apply(ch);
    for (int i : withPartners(QVector<int>{bridgePartner(ch)} + bassMembers(ch), ch)) {
        qCDebug(lcWindow) << " bass setting..." << i;
        emit chnMuteSync(i, mute);
        apply(i);
    }
}

void ModelWindow::onPhaseChangeForUsb(int ch, int flags)
{
    qCDebug(lcWindow) << tag("onPhaseChangeForUsb").constData() << "ch:" << ch << " flg:" << flags;
    if (!roadOpen() || !validChannel(ch, "onPhaseChangeForUsb"))
        return;
    const bool inverted = flags != 0;
    liveAppVar.out[ch].phaseDelayWord = withFlag(liveAppVar.out[ch].phaseDelayWord, inverted);
    m_dsp->dsp_send_phase_para(ch);
    const int partner = bridgePartner(ch);
    if (partner >= 0) {
        emit chnPhaseSync(partner, inverted);
        liveAppVar.out[partner].phaseDelayWord
                = withFlag(liveAppVar.out[partner].phaseDelayWord, inverted);
        m_dsp->dsp_send_phase_para(partner);
    }
}

void ModelWindow::ondelayChangeForUsb(int ch, int delay, int delt)
{
    qCDebug(lcWindow) << tag("ondelayChangeForUsb").constData() << " ch: " << ch
                      << " delay: " << delay << " delt:" << delt;
    if (!roadOpen() || !validChannel(ch, "ondelayChangeForUsb"))
        return;
    const int limit = m_profile.delayLimit;
    if (m_delayCarry.size() < m_profile.outputs)
        m_delayCarry.resize(m_profile.outputs);
    const int own = std::clamp(delay, 0, limit);
    liveAppVar.out[ch].phaseDelayWord = withValue(liveAppVar.out[ch].phaseDelayWord, own);
    m_delayCarry[ch] = DelayCarry();
    m_dsp->dsp_send_delay_para(ch);

    const int partner = bridgePartner(ch);
    const QVector<int> members = delayMembers(ch);
    if (members.isEmpty())
        qCDebug(lcWindow) << " nothing chn with this chn";
    QVector<int> moved{ch, partner};
    for (int i : members) {
        qCDebug(lcWindow) << " same group:" << i;
        if (moved.contains(i))
            continue;
        qCDebug(lcWindow) << " same group not bridged:" << i;
        // Members follow by the difference; what the limit cut off is kept
        // for the way back.
        DelayCarry &carry = m_delayCarry[i];
        const int now = liveAppVar.out[i].phaseDelayWord & LevelWord::ValueMask;
        const int wanted = now + (carry.at == now ? carry.carry : 0) + delt;
        const int v = std::clamp(wanted, 0, limit);
        carry = v == wanted ? DelayCarry() : DelayCarry{v, wanted - v};
        setDelay(i, v);
        moved << i;
        // The member's partner takes the member's delay, not a difference
        // of its own.
        const int mate = bridgePartner(i);
        if (mate >= 0 && !moved.contains(mate)) {
            m_delayCarry[mate] = m_delayCarry[i];
            setDelay(mate, v);
            moved << mate;
        }
    }
    if (partner >= 0) {
        m_delayCarry[partner] = DelayCarry();
        setDelay(partner, own);
    }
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
    auto store = [this, word](int c) {
        const quint32 old = liveAppVar.out[c].mixerSwitches;
        liveAppVar.out[c].mixerSwitches = word;
        for (int i = 0; i < 32; ++i) {
            if ((old ^ word) & (1u << i))
                m_dsp->dsp_send_mute_para(i + 1, c + 1);
        }
    };
    if (liveAppVar.out[ch].mixerSwitches == word)
        return;
    store(ch);
    const int partner = bridgePartner(ch);
    if (partner >= 0) {
        emit chnSrcSwSync(partner, flags);
        store(partner);
    }
}

void ModelWindow::bufChnVolCpy(int dst, int src)
{
    qCDebug(lcWindow) << tag("bufChnVolCpy").constData() << "dst:" << dst << " src:" << src;
    if (!validChannel(dst, "bufChnVolCpy") || !validChannel(src, "bufChnVolCpy"))
        return;
    liveAppVar.out[dst].levelWord = liveAppVar.out[src].levelWord;
}

void ModelWindow::bufChnDelayCpy(int dst, int src)
{
    qCDebug(lcWindow) << tag("bufChnDelayCpy").constData() << "dst:" << dst << "src:" << src;
    if (!validChannel(dst, "bufChnDelayCpy") || !validChannel(src, "bufChnDelayCpy"))
        return;
    liveAppVar.out[dst].phaseDelayWord = liveAppVar.out[src].phaseDelayWord;
}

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
