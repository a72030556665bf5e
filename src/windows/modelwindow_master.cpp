// The window core's roads for what belongs to no one output channel's EQ,
// filters or strip: master level and mute, the high-level mix, the input
// mixer levels (a bridged pair's alike), the three thresholds and the channel
// names.

#include "logging.h"
#include "modelwindow.h"

#include "allchannelpanel.h"
#include "appvar.h"
#include "dspcommunicator.h"

#include <QDebug>

namespace {
constexpr int Master = 0xFF;

enum ThresholdType { HighLevel = 1, Aux = 2, Optical = 3 };
} // namespace

void ModelWindow::ondBChangeForUsbTVol(int dB)
{
    qCDebug(lcWindow) << tag("ondBChangeForUsbTVol").constData() << dB;
    if (!roadOpen())
        return;
    const quint16 level = levelToCode(dB);
    if ((liveAppVar.masterLevelWord & LevelWord::ValueMask) == level)
        return;
    liveAppVar.masterLevelWord = withLevel(liveAppVar.masterLevelWord, dB);
    m_dsp->dsp_send_vol_para(0, Master);
}

void ModelWindow::onTotalMuteForUsbTVol(bool isMute)
{
    if (!roadOpen())
        return;
    liveAppVar.masterLevelWord = withFlag(liveAppVar.masterLevelWord, isMute);
    m_dsp->dsp_send_mute_para(0, Master);
}

void ModelWindow::onMixDbForUsb(int db)
{
    qCDebug(lcWindow) << tag("onMixDbForUsb").constData() << db;
    if (roadOpen())
        m_dsp->dsp_send_mix_vol_para(db);
}

void ModelWindow::onInputVolForUsb(int ch, int src, int dB)
{
    if (!validChannel(ch, "onInputVolForUsb"))
        return;
    if (src < 0 || src >= AppVarLimits::MixerInputs || dB < -60 || dB > 0) {
        qCDebug(lcWindow) << tag("onInputVolForUsb").constData() << "error!!!!" << src << dB;
        return;
    }
    if (!roadOpen() || liveAppVar.out[ch].mixerVolumes[src] == -dB)
        return;
    setMixerVolume(ch, src, quint8(-dB));
    // A bridged pair mixes its inputs alike.
    const QVector<int> reached = reachOf(ch, Spread::Partner);
    for (int i : reached) {
        if (liveAppVar.out[i].mixerVolumes[src] != -dB)
            setMixerVolume(i, src, quint8(-dB));
    }
    showLive(reached + QVector<int>{ch});
}

void ModelWindow::onHLThresDbForUsb(int db)
{
    qCDebug(lcWindow) << tag("onHLThresDbForUsb").constData() << db;
    if (roadOpen())
        m_dsp->dsp_send_Mute_Thres_dB_para(HighLevel, db);
}

void ModelWindow::onAuxThresDbForUsb(int db)
{
    qCDebug(lcWindow) << tag("onAuxThresDbForUsb").constData() << db;
    if (roadOpen())
        m_dsp->dsp_send_Mute_Thres_dB_para(Aux, db);
}

void ModelWindow::onOptThresDbForUsb(int db)
{
    qCDebug(lcWindow) << tag("onOptThresDbForUsb").constData() << db;
    if (roadOpen())
        m_dsp->dsp_send_Mute_Thres_dB_para(Optical, db);
}

void ModelWindow::onChNameEdit(const QByteArray &name, int chn)
{
    qCDebug(lcWindow) << tag("onChNameEdit").constData() << "name:" << name << " chn:" << chn;
    if (!validChannel(chn - 1, "onChNameEdit"))
        return;
    // The worker stores the name in the live image and writes it.
    emit chNameEdit(name.left(AppVarLimits::ChannelNameSize), chn);
    showEditedChannel();
}

void ModelWindow::onChNameRefused(int chn)
{
    qCDebug(lcWindow) << tag("onChNameRefused").constData() << chn;
    if (!validChannel(chn - 1, "onChNameRefused"))
        return;
    m_chnPanel->setChnName(liveAppVar.out[chn - 1].name, chn - 1);
    showEditedChannel();
}
