// The window core's channel selection, bridges and link groups, and the
// editor mirrors: the EQ table of the current channel drives those of its
// mirror targets (bridge partner, link members and their partners),
// connection by connection.  Every bridge or link change rewires them.

#include "logging.h"
#include "modelwindow.h"

#include "allchannelpanel.h"
#include "appvar.h"
#include "ccchnbtn.h"
#include "cceqpanel.h"
#include "ccfilter.h"
#include "ccsceneandmiscpanel.h"
#include "dspcommunicator.h"
#include "editedchannelcaption.h"
#include "outputstrip.h"

#include <QDebug>

namespace {
// Both channels hold the same high-pass and low-pass filters.
bool sameFilters(const OutChannelRecord &a, const OutChannelRecord &b)
{
    return a.hpType == b.hpType && a.hpFreq == b.hpFreq && a.hpSlope == b.hpSlope
            && a.lpType == b.lpType && a.lpFreq == b.lpFreq && a.lpSlope == b.lpSlope;
}
} // namespace

int ModelWindow::bridgePartner(int ch) const
{
    if (ch < 0 || ch >= 2 * m_profile.bridgePairs || !(m_bridgeFlgs & Bridge::pairBit(ch / 2)))
        return -1;
    return ch ^ 1;
}

QVector<int> ModelWindow::groupMembers(int ch, Spread spread) const
{
    const int n = m_profile.outputs;
    QVector<int> members;
    if (ch < 0 || ch >= n)
        return members;
    // Every word from liveAppVar: the device's image, which each road stores
    // and sends and each reload reads from the device, and from which the
    // views (the strips' group marks included) are shown.  groupsCopy is the
    // button row's record, also taken while nothing reaches the device.
    QVector<quint16> words;
    switch (spread) {
    case Spread::Partner:
        return members;
    case Spread::Link:
        for (int k = 0; k < n; ++k)
            words.append(quint16(liveAppVar.linkGroups[k]));
        break;
    case Spread::Subwoofer:
        words.append(quint16(liveAppVar.subwooferWord));
        break;
    case Spread::Delay:
        for (int k = 0; k < n && k < GroupsRecord::DelayGroups; ++k)
            words.append(quint16(liveAppVar.delayLinkGroups[k]));
        break;
    }
    for (quint16 mask : qAsConst(words)) {
        if (!(mask & (1u << ch)))
            continue;
        for (int c = 0; c < n; ++c) {
            if (c != ch && (mask & (1u << c)))
                members.append(c);
        }
        break;
    }
    return members;
}

QVector<int> ModelWindow::reachOf(int ch, Spread spread) const
{
    QVector<int> reached;
    if (ch < 0 || ch >= m_profile.outputs)
        return reached;
    // Whatever a road gives a channel it gives that channel's partner at once.
    auto add = [this, &reached, ch](int c) {
        for (int k : {c, bridgePartner(c)}) {
            if (k >= 0 && k != ch && !reached.contains(k))
                reached.append(k);
        }
    };
    add(bridgePartner(ch));
    for (int c : groupMembers(ch, spread))
        add(c);
    for (int i = 0; i < reached.size(); ++i) {
        for (int c : groupMembers(reached[i], spread))
            add(c);
    }
    return reached;
}

void ModelWindow::connectMirror(int from, int to)
{
    if (from == to || !m_eqPanels.value(from) || !m_eqPanels.value(to))
        return;
    // Direct and single: the band arrays live only while they are emitted,
    // and a second connection would only repeat the same copy.
    connect(m_eqPanels[from], &CCEqPanel::eqAllParam, m_eqPanels[to], &CCEqPanel::onEqAllParam,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

void ModelWindow::cutMirrors()
{
    for (int j = 0; j < m_eqPanels.size(); ++j) {
        for (int k = 0; k < m_eqPanels.size(); ++k) {
            if (j == k)
                continue;
            disconnect(m_eqPanels[j], &CCEqPanel::eqAllParam, m_eqPanels[k],
                       &CCEqPanel::onEqAllParam);
        }
    }
}

void ModelWindow::rewireMirrors()
{
    qCDebug(lcWindow) << tag("rewireMirrors").constData() << m_currentCh;
    cutMirrors();
    for (int c : mirrorTargets(m_currentCh))
        connectMirror(m_currentCh, c);
}

void ModelWindow::onChannelChange(int chn)
{
    const int ch = chn - 1;
    if (ch < 0 || ch >= m_profile.outputs) {
        qCDebug(lcWindow) << tag("onChannelChange").constData() << "error!!!!" << chn;
        return;
    }
    m_eqPanels[m_currentCh]->hide();
    m_filters[m_currentCh]->hide();
    m_currentCh = ch;
    m_chnPanel->setActiveChannel(ch);
    m_eqPanels[ch]->show();
    m_filters[ch]->show();
    showEditedChannel();
    rewireMirrors();
    qCDebug(lcWindow) << "当前通道是:" << chn;
    update();
}

void ModelWindow::showEditedChannel()
{
    // The channels whose strip heads are lit: the edited one and its bridge
    // partner, which every edit reaches too.  A link group's heads stay dark,
    // and the caption names them no more than the heads do.
    QVector<int> channels;
    QStringList names;
    for (int c : {m_currentCh, bridgePartner(m_currentCh)}) {
        if (const OutputStrip *s = m_chnPanel->strip(c)) {
            channels << c;
            names << s->channelButton()->name();
        }
    }
    m_channelCaption->setChannels(channels, names);
    placeChannelCaption();
}

void ModelWindow::onBridgeSlot(int sn, bool flg)
{
    qCDebug(lcWindow) << tag("onBridgeSlot").constData() << "SN:" << sn
                      << " FLG:" << (flg ? "true" : "false");
    const int p = Bridge::pairOf(sn);
    if (p < 0 || p >= m_profile.bridgePairs) {
        qCDebug(lcWindow) << tag("onBridgeSlot").constData() << "error!!!!" << sn;
        return;
    }
    if (flg)
        m_bridgeFlgs |= Bridge::pairBit(p);
    else
        m_bridgeFlgs &= ~Bridge::pairBit(p);
    qCDebug(lcWindow) << "bridgeFlgs:" << m_bridgeFlgs;
    m_sceneMiscPanel->onBridgeChange(m_bridgeFlgs);
    showEditedChannel();
    if (!roadOpen())
        return;
    liveAppVar.bridgeWord = Bridge::toChannelWord(m_bridgeFlgs);
    m_dsp->dsp_send_bridge_para();
    // Also cuts the mirrors a released pair's channels gave each other.
    rewireMirrors();
    const int l = 2 * p;
    const int r = l + 1;
    if (flg)
        bridgeCopy(l, r);
    // The chart copied the even channel of every bridged pair over the odd
    // one before: it shows what each channel holds.
    showLive(allChannels());
}

void ModelWindow::bridgeCopy(int l, int r)
{
    // The odd channel takes everything of the even one, whichever of the two
    // is current: the even channel's bands as the image holds them (each
    // changed band stored and sent; under EQ through the tables show the
    // mode, not the bands' own bypass), then level, mute, phase, delay,
    // sources and filters follow.  The views follow in showLive.
    for (int b = 0; b < AppVarLimits::OutputBands; ++b)
        storeBand(r, b, liveAppVar.out[l].bands[b]);

    const quint16 level = liveAppVar.out[l].levelWord;
    const quint16 delay = liveAppVar.out[l].phaseDelayWord;
    emit chnMuteSync(r, level & LevelWord::FlagBit);
    bufChnVolCpy(r, l);
    emit chnDbSync(r, codeToLevel(level));
    emit chnPhaseSync(r, delay & LevelWord::FlagBit);
    bufChnDelayCpy(r, l);
    emit chnDelaySync(r, delay & LevelWord::ValueMask);
    if (m_delayCarry.size() > r)
        m_delayCarry[r] = DelayCarry();
    const quint32 oldSources = liveAppVar.out[r].mixerSwitches;
    const quint32 sources = liveAppVar.out[l].mixerSwitches;
    liveAppVar.out[r].mixerSwitches = sources;
    emit chnSrcSwSync(r, int(sources));
    bufChnFilterCpy(r, l);
    const OutChannelRecord &f = liveAppVar.out[l];
    m_filters[r]->onFilterChange(f.hpType, f.hpFreq, f.hpSlope, f.lpType, f.lpFreq, f.lpSlope);

    m_dsp->dsp_send_vol_para(0, r + 1);
    m_dsp->dsp_send_mute_para(0, r + 1);
    m_dsp->dsp_send_delay_para(r);
    m_dsp->dsp_send_phase_para(r);
    m_dsp->dsp_send_highpass_para(r);
    m_dsp->dsp_send_lowpass_para(r);
    for (int i = 0; i < AppVarLimits::MixerInputs; ++i) {
        if ((oldSources ^ sources) & (1u << i))
            m_dsp->dsp_send_mute_para(i + 1, r + 1);
    }
    for (int i = 0; i < AppVarLimits::MixerInputs; ++i) {
        if (liveAppVar.out[r].mixerVolumes[i] != liveAppVar.out[l].mixerVolumes[i])
            setMixerVolume(r, i, liveAppVar.out[l].mixerVolumes[i]);
    }
}

void ModelWindow::onLinkGroupChangeByUI(int chn, const LinkMasks &masks)
{
    const int n = m_profile.outputs;
    qCDebug(lcWindow) << tag("onLinkGroupChangeByUI").constData() << "chn=" << chn << masks[0]
                      << masks[1] << masks[2];
    if (!roadOpen() || !validChannel(chn, "onLinkGroupChangeByUI"))
        return;
    for (int k = 0; k < n; ++k)
        liveAppVar.linkGroups[k] = masks[k];
    m_dsp->dsp_send_link_group_para();
    rewireMirrors();
    // A channel that joined the current channel's group takes its EQ (through
    // the mirrors just made) and its filters, and so does every channel the
    // group now reaches that holds other filters.
    const QVector<int> reached = mirrorTargets(m_currentCh);
    if (chn != m_currentCh && linkMembers(m_currentCh).contains(chn)) {
        emit linkSync(m_currentCh);
        const OutChannelRecord &leader = liveAppVar.out[m_currentCh];
        for (int c : reached) {
            if (c != chn && c != bridgePartner(chn) && sameFilters(liveAppVar.out[c], leader))
                continue;
            bufChnFilterCpy(c, m_currentCh);
            m_dsp->dsp_send_highpass_para(c);
            m_dsp->dsp_send_lowpass_para(c);
        }
    }
    // The chart copied the current channel over its group before.
    showLive(reached + QVector<int>{m_currentCh});
}
