// The window core's connection table.  Every connection is made once, here,
// in the order its signal's receivers must run; the editor mirrors of
// modelwindow_mirrors.cpp are the only connections made and cut later.

#include "modelwindow.h"

#include "allchannelpanel.h"
#include "ccdevicenotices.h"
#include "cceqpanel.h"
#include "ccequilibrium.h"
#include "ccfilter.h"
#include "ccsceneandmiscpanel.h"
#include "cctitlebar.h"
#include "cctotalvolpanel.h"
#include "ccusbloading.h"
#include "dspcommunicator.h"
#include "responsechartpanel.h"
#include "usbthread.h"

#include <QComboBox>

void ModelWindow::connectWidgets()
{
    AllChannelPanel *panel = m_chnPanel;
    ResponseChartPanel *chart = m_splinePanel;

    // The output section.
    connect(panel, &AllChannelPanel::enterSignal, this, &CCFrameless::onSubWidgetEnter);
    // The window takes the selection before the chart changes its channel.
    connect(panel, &AllChannelPanel::channelChange, this, &ModelWindow::onChannelChange);
    connect(panel, &AllChannelPanel::channelChange, chart, &ResponseChartPanel::onChannelChange);
    connect(panel, &AllChannelPanel::bridgeSignal, chart, &ResponseChartPanel::bridgeSignal);
    connect(panel, &AllChannelPanel::unitChange, this, &ModelWindow::unitChange);
    connect(panel, &AllChannelPanel::ChdBchangeForUsb, this, &ModelWindow::onChdBchangeForUsb);
    connect(panel, &AllChannelPanel::muteChange, this, &ModelWindow::onMuteChangeForUsb);
    connect(panel, &AllChannelPanel::phaseChange, this, &ModelWindow::onPhaseChangeForUsb);
    connect(panel, &AllChannelPanel::delayChangeForUsb, this, &ModelWindow::ondelayChangeForUsb);
    connect(panel, &AllChannelPanel::srcChange, this, &ModelWindow::onSrcChangeForUsb);
    connect(panel, &AllChannelPanel::bridgeSignal, this, &ModelWindow::onBridgeSlot);
    // After the N-argument relay, which tells the chart first.
    connect(panel, &AllChannelPanel::linkMasksChanged, this, &ModelWindow::onLinkGroupChangeByUI);
    connect(panel, &AllChannelPanel::chNameEdit, this, &ModelWindow::onChNameEdit);

    // The chart's drags and channel mask.
    connect(chart, &ResponseChartPanel::eqDragFreqAndGain, this,
            [this](int index, int freq, double gain) { onEqDragFreqAndGain(index, freq, gain); });
    connect(chart, &ResponseChartPanel::QValDrag, this, &ModelWindow::onEqDragQVal);
    connect(chart, &ResponseChartPanel::filterDragFreq, this, &ModelWindow::onFilterDragFreq);
    connect(chart, &ResponseChartPanel::SplineActivedChnForUsb, this,
            &ModelWindow::onSplineActivedChnForUsb);

    // The master volume.
    connect(m_totalVolPanel, &CCTotalVolPanel::dBChangeForUsbTVol, this,
            &ModelWindow::ondBChangeForUsbTVol);
    connect(m_totalVolPanel, &CCTotalVolPanel::TotalMuteForUsbTVol, this,
            &ModelWindow::onTotalMuteForUsbTVol);

    // The EQ mode strip (its EQ tables are connected with their channel).
    // The window resets the image before the chart resets its curves, and
    // the views are aligned after both.
    connect(m_equilibrium, &CCEquilibrium::resetChnEq, this, &ModelWindow::onEqReset);
    connect(m_equilibrium, &CCEquilibrium::resetChnEq, chart, &ResponseChartPanel::eqReset);
    connect(m_equilibrium, &CCEquilibrium::resetChnEq, this, &ModelWindow::showEqReset);
    connect(m_equilibrium, &CCEquilibrium::saveRestoreAllGain, this,
            &ModelWindow::onAllGainChanged);
    connect(m_equilibrium, &CCEquilibrium::saveRestoreAllGain, chart,
            &ResponseChartPanel::saveRestoreAllGain);
    connect(m_equilibrium, &CCEquilibrium::graphOrParamEq, chart,
            &ResponseChartPanel::graphOrParamEq);

    // The button row.
    connect(m_sceneMiscPanel, &CCSceneAndMiscPanel::groupsChange, panel,
            &AllChannelPanel::onGroupsChange);
    connect(m_sceneMiscPanel, &CCSceneAndMiscPanel::showInputDetail, this,
            &ModelWindow::onShowInputDetail);
    connect(m_sceneMiscPanel, &CCSceneAndMiscPanel::inputVolForUsb, this,
            &ModelWindow::onInputVolForUsb);
    connect(m_sceneMiscPanel, &CCSceneAndMiscPanel::delayCalResults, this,
            &ModelWindow::onDelayCalResults);

    // The window's own signals.  The music source: the strips first, the
    // worker (connectWorker) next, the button row last.
    connect(this, &ModelWindow::MusicSrcChange, panel, [this](int entry) {
        emit m_chnPanel->MusicSrcChange(m_profile.stripIndexOfEntry(entry));
    });
    connect(this, &ModelWindow::eqChange, chart, &ResponseChartPanel::eqChange);
    connect(this, &ModelWindow::eqChAllFromUsb, chart, &ResponseChartPanel::eqChAllFromUsb);
    // What names one channel goes to that channel's EQ table or crossover
    // editor only: the others would pass it over.
    connect(this, &ModelWindow::eqReset, this, [this](int chn) {
        if (CCEqPanel *eq = m_eqPanels.value(chn))
            emit eq->eqReset(chn);
    });
    connect(this, &ModelWindow::eqDragFreqAndGain, this,
            [this](int chn, int index, int freq, double gain) {
                if (CCEqPanel *eq = m_eqPanels.value(chn))
                    emit eq->eqDragFreqAndGain(chn, index, freq, gain);
            });
    connect(this, &ModelWindow::eqDragQVal, this, [this](int chn, int i, double qval) {
        if (CCEqPanel *eq = m_eqPanels.value(chn))
            emit eq->eqDragQVal(chn, i, qval);
    });
    connect(this, &ModelWindow::eqFromUsb, this,
            [this](int chn, int index, int kind, int freq, double gain, double qval, bool bypass) {
                if (CCEqPanel *eq = m_eqPanels.value(chn))
                    emit eq->eqFromUsb(chn, index, kind, freq, gain, qval, bypass);
            });
    connect(this, &ModelWindow::filterDragFreq, this, [this](int chn, int index, int freq) {
        if (CCFilter *f = m_filters.value(chn))
            f->onFilterDragFreq(chn, index, freq);
    });
    connect(this, &ModelWindow::filterParamsFromEnv, this,
            [this](int chn, int index, int type, int freq, int oct) {
                if (CCFilter *f = m_filters.value(chn))
                    f->onFilterParamsFromEnv(chn, index, type, freq, oct);
            });
    connect(this, &ModelWindow::eqThroughFromEnv, m_equilibrium, &CCEquilibrium::eqThroughFromEnv);
    // Only the bridgeable channels' editors take a bridge sync.
    connect(this, &ModelWindow::bridgeSync, this, [this](int chn) {
        if (chn < 0 || chn >= m_profile.bridgeSyncChannels || chn >= m_eqPanels.size())
            return;
        emit m_eqPanels[chn]->bridgeSync(chn);
        m_filters[chn]->onBridgeSync(chn);
    });
    connect(this, &ModelWindow::linkSync, this, [this](int chn) {
        if (chn < 0 || chn >= m_eqPanels.size())
            return;
        emit m_eqPanels[chn]->linkSync(chn);
        m_filters[chn]->onLinkSync(chn);
    });
    connect(this, &ModelWindow::bridgeSignalFromEnv, chart,
            &ResponseChartPanel::bridgeSignalFromEnv);
    connect(this, &ModelWindow::bridgeSignalFromEnv, panel, &AllChannelPanel::onBridgeFromEnvSlots);
    connect(this, &ModelWindow::bridgeSignalFromEnv, m_sceneMiscPanel,
            &CCSceneAndMiscPanel::onBridgeChange);
    connect(this, &ModelWindow::groupsChangeFromEnv, m_sceneMiscPanel,
            &CCSceneAndMiscPanel::onEnvBassDelayGroup);
    connect(this, &ModelWindow::groupsChangeFromEnv, panel, &AllChannelPanel::onGroupsChangeEnv);
    connect(this, &ModelWindow::groupsChangeFromUsb, m_sceneMiscPanel,
            &CCSceneAndMiscPanel::onEnvBassDelayGroup);
    connect(this, &ModelWindow::groupsChangeFromUsb, panel, &AllChannelPanel::onGroupsChangeEnv);
    connect(this, &ModelWindow::unitChange, m_sceneMiscPanel, &CCSceneAndMiscPanel::onUnitChange);
    connect(this, &ModelWindow::setSceneNamefromEnv, m_sceneMiscPanel,
            &CCSceneAndMiscPanel::onSetSceneName);
    connect(this, &ModelWindow::chnPhaseFromEnv, panel, &AllChannelPanel::onChnPhase);
    connect(this, &ModelWindow::chnMuteFromEnv, panel, &AllChannelPanel::onChnMute);
    connect(this, &ModelWindow::chnDbSync, panel, &AllChannelPanel::onChnDbSync);
    connect(this, &ModelWindow::chnPhaseSync, panel, &AllChannelPanel::onPhaseSync);
    connect(this, &ModelWindow::chnSrcSwSync, panel, &AllChannelPanel::onChnSrcSwSync);
    connect(this, &ModelWindow::chnMuteSync, panel, &AllChannelPanel::onMuteSync);
    connect(this, &ModelWindow::chnDelaySync, panel, &AllChannelPanel::onChnDelaySync);
    connectArity();
    connectMusicSrcCombo();
}

void ModelWindow::connectChannel(int c)
{
    CCEqPanel *eq = m_eqPanels[c];
    CCFilter *f = m_filters[c];
    ResponseChartPanel *chart = m_splinePanel;
    // Crossover editors and EQ tables reach the chart before the window's roads.
    connect(f, &CCFilter::highpassChange, chart, &ResponseChartPanel::onHighpassChange);
    connect(f, &CCFilter::lowpassChange, chart, &ResponseChartPanel::onLowpassChange);
    connect(eq, &CCEqPanel::allEqGain, chart, &ResponseChartPanel::allEqGain);
    connect(m_equilibrium, &CCEquilibrium::saveRestoreAllGain, eq, &CCEqPanel::saveRestoreAllGain);
    connect(m_equilibrium, &CCEquilibrium::graphOrParamEq, eq, &CCEqPanel::graphOrParamEq);
    // The roads: the table's own channel goes with each of its reports.
    connect(eq, &CCEqPanel::eqChange, this,
            [this, c](int index, int kind, double freq, double q, double gain, bool bypass) {
                onEqChange(c, index, kind, freq, q, gain, bypass);
            });
    // Direct: the bands live only while they are emitted.
    connect(eq, &CCEqPanel::eqAllParamForUsbAndBuf, this, &ModelWindow::onEqAllParamForUsbAndBuf,
            Qt::DirectConnection);
    connect(eq, &CCEqPanel::eqAllGainIsZero, this,
            [this, c](bool flg) { onEqAllGainIsZero(c, flg); });
    connect(f, &CCFilter::highpassChange, this, &ModelWindow::onHighpassChange);
    connect(f, &CCFilter::lowpassChange, this, &ModelWindow::onLowpassChange);
}

void ModelWindow::connectMusicSrcCombo()
{
    // A pick reports itself twice, as a change and then as an activation:
    // the activation that follows a change already written is passed over,
    // so a changed entry is written once and an unchanged one once as well.
    QComboBox *combo = musicSrcCombo();
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int entry) {
        const bool fromDevice = musicSrcFromDevice;
        onMusicSrcChange(entry);
        m_swallowActivation = fromDevice ? -1 : entry;
    });
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this](int entry) {
        if (std::exchange(m_swallowActivation, -1) == entry)
            return;
        onMusicSrcChange(entry);
    });
}

// Every signal of the worker reaches the window through here, past the one
// check that it comes from the window's current worker: a stop cuts the
// connections, not the calls already posted, and those belong to a link that
// has ended (an open reported just before the stop would start a read on it).
template<typename Signal, typename Slot>
void ModelWindow::fromWorker(UsbThread *worker, Signal signal, Slot slot)
{
    connect(worker, signal, this, [this, worker, slot](const auto &...args) {
        if (m_usbThread == worker)
            slot(args...);
    });
}

void ModelWindow::connectWorker()
{
    UsbThread *worker = m_usbThread;
    // Everything that reaches the worker is a copy made at emission, and
    // nothing that runs on its thread refers to the window.
    connect(this, &ModelWindow::MusicSrcChange, this, [this, worker](int entry) {
        const int code = m_profile.codeOfEntry(entry);
        if (code >= 0 && m_usbThread == worker)
            QMetaObject::invokeMethod(
                    worker, [worker, code] { worker->onSrcChange(code); }, Qt::QueuedConnection);
    });
    connect(this, &ModelWindow::MusicSrcChange, m_sceneMiscPanel, [this](int entry) {
        m_sceneMiscPanel->onMusicSrcChange(m_profile.stripIndexOfEntry(entry));
    });
    connect(this, &ModelWindow::usbOpen, worker, &UsbThread::onOpen);
    // One tick waits at a time: a worker held in a device call goes on at the
    // device's pace when it returns.
    connect(this, &ModelWindow::usbReadWrite, this, [this, worker] {
        if (m_usbThread == worker)
            worker->queueTick(&UsbThread::UsbReadAnd);
    });
    connect(this, &ModelWindow::eqParams_0x16, worker, &UsbThread::onInputMatric);
    connect(this, &ModelWindow::groupsChangeFromEnv, worker, &UsbThread::onGroupsChangeEnv);
    connect(this, &ModelWindow::chNameEdit, worker, &UsbThread::onChnRename);
    connect(this, &ModelWindow::updateFireForUsb, worker, &UsbThread::onUpdateFire);
    connect(m_sceneMiscPanel, &CCSceneAndMiscPanel::groupsChange, worker,
            [worker](const GroupsRecord &groups) { worker->onGroupsChange(groups.toVector()); });

    // What the worker tells.  An error ends the link, the protocol engine's
    // transfer with it (stopWorker).
    fromWorker(worker, &UsbThread::usbInitFailed, [this](bool held) {
        m_openPending = false;
        m_openHeld = held;
    });
    fromWorker(worker, &UsbThread::usbError, [this] { onUsbError(); });
    fromWorker(worker, &UsbThread::readData, [this](const QByteArray &r) { onUsbRead(r); });
    m_dsp->takeWrittenReports();
    fromWorker(worker, &UsbThread::requestWritten,
               [this](const QByteArray &r, quint32 token) { m_dsp->onRequestWritten(r, token); });
    fromWorker(worker, &UsbThread::withdrawalDone,
               [this](quint32 token) { m_dsp->onWithdrawalDone(token); });
    connect(m_dsp, &DSPCommunicator::requestWithdrawn, worker, &UsbThread::onRequestWithdrawn);
    fromWorker(worker, &UsbThread::usbInitFinish, [this] {
        m_dsp->expectLinkUpRead();
        onUsbInitFinish();
    });
    fromWorker(worker, &UsbThread::UpdateFire_14Cmd, [this] { onUpdateFire_14Cmd(); });
    fromWorker(worker, &UsbThread::reportRefused,
               [this](const QString &message) { m_notices->onTransferFailed(message); });
    fromWorker(worker, &UsbThread::chnRenameRefused, [this](int chn) { onChNameRefused(chn); });
}

void ModelWindow::connectProtocol()
{
    connect(m_dsp, &DSPCommunicator::initUsbReady, this, &ModelWindow::onInitUsbReady);
    connect(m_dsp, &DSPCommunicator::loadingProgressUpdated, this,
            &ModelWindow::onLoadingProgressUpdated);
    connect(m_dsp, &DSPCommunicator::heartbeat, this, &ModelWindow::onHeartbeat);
    connect(m_dsp, &DSPCommunicator::fetchPrefsUpdated, this, &ModelWindow::onFetchPrefsUpdated);
    connect(m_dsp, &DSPCommunicator::uploadPrefsUpdated, this, &ModelWindow::onUploadPrefsUpdated);
    connect(m_dsp, &DSPCommunicator::UploadSinglePcToDsp, this,
            &ModelWindow::onUploadSinglePcToDsp);
    connect(m_dsp, &DSPCommunicator::sceneNameUpadted, this, &ModelWindow::onSceneNameUpdate);
    connect(m_dsp, &DSPCommunicator::loadingProgressActived, this,
            &ModelWindow::onloadingProgressActived);
    connect(m_dsp, &DSPCommunicator::eqParams_0x16, this, &ModelWindow::eqParams_0x16);
    // The state is read again after a factory reset: its count starts anew.
    connect(m_dsp, &DSPCommunicator::factoryResetDone, this, [this] { m_readCount.restart(); });
    connect(m_dsp, &DSPCommunicator::factoryResetDone, this, &CCFrameless::onFactoryResetDone);
    connect(m_dsp, &DSPCommunicator::scenesDeleted, this, &CCFrameless::sceneDeleteFinish);
    connect(m_dsp, &DSPCommunicator::sceneFileAccepted, this, &ModelWindow::onSceneFileAccepted);
    connect(m_dsp, &DSPCommunicator::transferFailed, this, &ModelWindow::closeLoadingBox);
    connect(m_dsp, &DSPCommunicator::transferFailed, this, &CCFrameless::sceneTransferStopped);
}

void ModelWindow::connectFrame()
{
    UsbThread *worker = m_usbThread;
    connect(this, &CCFrameless::windowClose, this, &ModelWindow::onWindowClose);
    connect(this, &CCFrameless::deviceActionRefused, m_notices, &CCDeviceNotices::onNoDevice);
    // The scene dialog asks it before its device actions change anything.
    titleBar->setTransferGate(DeviceGate([this] { return !refusedWhileTransfer("scene dialog"); }));
    // The recall, save and delete are the worker's, each watched by the
    // dispatcher until its answer (onLoadSingleSceneOnDsp for the recall).
    connect(this, &CCFrameless::loadSingleSceneOnDsp, worker, &UsbThread::onLoadSingleScene);
    // The save takes the stored name from the values handed over first.
    connect(this, &CCFrameless::saveSingleScenToDsp, this, [this, worker](int scene) {
        if (m_usbThread != worker || refusedWhileTransfer("saveSingleScenToDsp")
            || !m_dsp->expectSceneSave(scene))
            return;
        handOverValues();
        QMetaObject::invokeMethod(
                worker, [worker, scene] { worker->onSaveSingleScene(scene); },
                Qt::QueuedConnection);
    });
    connect(this, &CCFrameless::setSingleScenName, worker, &UsbThread::onSetSingleSceneName);
    connect(this, &CCFrameless::deleteSingleSceneOnDsp, this, [this, worker](int flgs) {
        if (m_usbThread != worker || refusedWhileTransfer("deleteSingleSceneOnDsp")
            || !m_dsp->expectScenesDeleted())
            return;
        QMetaObject::invokeMethod(
                worker, [worker, flgs] { worker->onDeleteSingleScene(flgs); },
                Qt::QueuedConnection);
    });
    connect(this, &CCFrameless::resetDSP, worker, &UsbThread::onResetDSP);
    connect(this, &CCFrameless::powerAndMute, worker, &UsbThread::onAutoMuteAndLp);
    // The image is checked before the worker asks the device to take it.
    connect(this, &CCFrameless::updateFire, this, &ModelWindow::onUpdateFire);
    connect(this, &CCFrameless::mixDb, this, &ModelWindow::onMixDbForUsb);
    connect(this, &CCFrameless::HLThresDb, this, &ModelWindow::onHLThresDbForUsb);
    connect(this, &CCFrameless::AuxThresDb, this, &ModelWindow::onAuxThresDbForUsb);
    connect(this, &CCFrameless::OptThresDb, this, &ModelWindow::onOptThresDbForUsb);
    // After the worker (which sends the groups) and the output section.
    connect(m_sceneMiscPanel, &CCSceneAndMiscPanel::groupsChange, this,
            &ModelWindow::onGroupsChange);
}
