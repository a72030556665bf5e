// The window core's side of the button row's subwoofer and delay-group
// dialogs and of its delay calculator.  The worker sends the groups
// themselves (0xA5, 0xA6); the window keeps them and brings the subwoofer
// channels (and all they reach) to one level.

#include "logging.h"
#include "modelwindow.h"

#include "allchannelpanel.h"
#include "appvar.h"
#include "dspcommunicator.h"

#include <algorithm>
#include <QDebug>

void ModelWindow::onGroupsChange(const GroupsRecord &groups)
{
    groupsCopy = groups;
    if (!roadOpen())
        return;
    liveAppVar.subwooferWord = quint16(groups.bassMask());
    for (int k = 0; k < GroupsRecord::DelayGroups; ++k)
        liveAppVar.delayLinkGroups[k] = quint16(groups[k + 1]);
    // The lowest subwoofer channel gives its level to the others; the mute
    // states stay each channel's own.
    int lowest = -1;
    for (int c = 0; c < m_profile.outputs && lowest < 0; ++c) {
        if (groups.bassMask() & (1 << c))
            lowest = c;
    }
    if (lowest < 0)
        return;
    const quint16 level = liveAppVar.out[lowest].levelWord & LevelWord::ValueMask;
    const QVector<int> reached = reachOf(lowest, Spread::Subwoofer);
    for (int j : reached) {
        // Like the lowest one itself, its partner is neither changed nor
        // sent, unless it is one of the subwoofers.
        if (j != bridgePartner(lowest) || (groups.bassMask() & (1 << j)))
            setLevel(j, level);
    }
    showLive(reached + QVector<int>{lowest});
}

void ModelWindow::onDelayCalResults(int u, int d1, int d2, int d3, int d4, int d5, int d6, int d7,
                                    int d8, int d9, int d10, int d11, int d12, int d13, int d14,
                                    int d15, int d16)
{
    qCDebug(lcWindow) << tag("onDelayCalResults").constData() << "d1:" << d1 << "d2:" << d2
                      << "d3:" << d3 << "d4:" << d4 << "d5:" << d5 << "d6:" << d6 << "d7:" << d7
                      << "d8:" << d8;
    if (!roadOpen())
        return;
    const int given[] = {d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14, d15, d16};
    QVector<int> delays;
    for (int c = 0; c < m_profile.outputs; ++c) {
        // A bridged pair drives one speaker: both halves take the even one's.
        const int from = bridgePartner(c) >= 0 ? c & ~1 : c;
        const int d = std::clamp(given[from], 0, m_profile.delayLimit);
        liveAppVar.out[c].phaseDelayWord
                = quint16((liveAppVar.out[c].phaseDelayWord & LevelWord::FlagBit) | d);
        m_dsp->dsp_send_delay_para(c);
        delays.append(d);
    }
    m_delayCarry.clear();
    m_chnPanel->onUnitChange(u);
    emitChnDelayFromEnv(delays);
    showLive(allChannels());
}
