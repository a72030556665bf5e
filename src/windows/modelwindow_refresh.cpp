// The window core's road of device data: received reports, the refresh of
// every control from liveAppVar, the heartbeat, the music source, scene names
// and the progress of the device's transfers.

#include "logging.h"
#include "modelwindow.h"

#include "allchannelpanel.h"
#include "appvar.h"
#include "cceqgainallch.h"
#include "cceqpanel.h"
#include "ccfilter.h"
#include "ccsceneandmiscpanel.h"
#include "cctitlebar.h"
#include "cctotalvolpanel.h"
#include "ccusbloading.h"
#include "dspcommunicator.h"
#include "eqbandrow.h"
#include "eqrecord.h"
#include "outputstrip.h"
#include "report.h"
#include "responsechart.h"
#include "responsechartpanel.h"

#include <QComboBox>
#include <QDebug>
#include <QPushButton>

void ModelWindow::onUsbRead(const QByteArray &report)
{
    // Reports read before the link stopped are not the state of any link.
    if (!m_linked) {
        qCDebug(lcWindow) << tag("onUsbRead").constData()
                          << "report after the link stopped dropped";
        return;
    }
    const bool first = std::exchange(m_firstReport, false);
    if (!report.isEmpty() && quint8(report.at(0)) >= Report::Head0)
        m_dsp->_recv_data_handle(report);
    // The answer may have set the link type or the stored scene names.
    handOverValues();
    // The box runs beside the event loop, not inside this slot, so the reads
    // it waits for come in one at a time.
    if (first && !m_loadingBox)
        openLoadingBox();
}

namespace {
bool showsFilter(const FilterParams &f, int type, int freq, int slope)
{
    return f.type == type && f.freq == freq && f.oct == slope;
}
} // namespace

QVector<int> ModelWindow::allChannels() const
{
    QVector<int> channels;
    for (int c = 0; c < m_profile.outputs; ++c)
        channels.append(c);
    return channels;
}

bool ModelWindow::eqThrough() const
{
    return liveAppVar.flags & AppVarFlags::OutputEqThrough;
}

EqParams ModelWindow::shownBandOf(int ch, int b) const
{
    return shownBand(liveAppVar.out[ch].bands[b], eqThrough());
}

void ModelWindow::showChart(int ch, bool reload)
{
    const OutChannelRecord &rec = liveAppVar.out[ch];
    // The chart's filter slots would copy the crossovers to the channels it
    // mirrors to.
    m_splinePanel->showCrossovers(ch, FilterParams{rec.hpType, rec.hpFreq, rec.hpSlope},
                                  FilterParams{rec.lpType, rec.lpFreq, rec.lpSlope});
    EqParams bands[AppVarLimits::OutputBands];
    for (int b = 0; b < AppVarLimits::OutputBands; ++b)
        bands[b] = shownBandOf(ch, b);
    if (reload)
        emit eqChAllFromUsb(ch, bands);
    else
        m_splinePanel->showBands(ch, bands);
}

void ModelWindow::showLive(const QVector<int> &channels)
{
    ResponseChart *chart = m_splinePanel->chart;
    const ResponseChart::RebuildHold hold(chart);
    for (int c : channels) {
        if (c < 0 || c >= m_profile.outputs)
            continue;
        const OutChannelRecord &rec = liveAppVar.out[c];
        // Compared as the codes the image holds: a view showing a value
        // that stores as the same code already shows what the device has.
        // The chart as drawn: its handles stand for what it holds as well.
        if (c < chart->channelCount()) {
            bool shown = showsFilter(chart->hp[c], rec.hpType, rec.hpFreq, rec.hpSlope)
                    && showsFilter(chart->lp[c], rec.lpType, rec.lpFreq, rec.lpSlope)
                    && (c != chart->currentChannel || m_splinePanel->handlesShowData());
            for (int b = 0; shown && b < AppVarLimits::OutputBands; ++b)
                shown = sameBandCodes(chart->bands[size_t(c)][size_t(b)], shownBandOf(c, b));
            if (!shown)
                showChart(c);
        }
        if (CCEqPanel *eq = m_eqPanels.value(c)) {
            for (int b = 0; b < eq->table()->bandCount() && b < AppVarLimits::OutputBands; ++b) {
                EqBandRow *row = eq->table()->row(b);
                // What EQ through off puts back: the band's own bypass.
                row->setSavedBypass(rec.bands[b].kind & 0x80);
                const EqParams p = shownBandOf(c, b);
                if (!sameBandCodes(row->eqParams(), p))
                    emit eqFromUsb(c, b, p.kind, p.freq, p.gain, p.q, p.bypass);
            }
        }
        if (CCFilter *f = m_filters.value(c)) {
            if (!showsFilter(f->params(false), rec.hpType, rec.hpFreq, rec.hpSlope))
                emit filterParamsFromEnv(c, 0, rec.hpType, rec.hpFreq, rec.hpSlope);
            if (!showsFilter(f->params(true), rec.lpType, rec.lpFreq, rec.lpSlope))
                emit filterParamsFromEnv(c, 1, rec.lpType, rec.lpFreq, rec.lpSlope);
        }
        if (OutputStrip *s = m_chnPanel->strip(c)) {
            const quint16 level = rec.levelWord;
            const quint16 phaseDelay = rec.phaseDelayWord;
            if (levelToCode(s->level()) != (level & LevelWord::ValueMask))
                emit chnDbSync(c, codeToLevel(level));
            if (s->muteButton()->isChecked() != bool(level & LevelWord::FlagBit))
                emit chnMuteSync(c, level & LevelWord::FlagBit);
            if (s->phaseButton()->isChecked() != bool(phaseDelay & LevelWord::FlagBit))
                emit chnPhaseSync(c, phaseDelay & LevelWord::FlagBit);
            if (s->delaySamples() != (phaseDelay & LevelWord::ValueMask))
                emit chnDelaySync(c, phaseDelay & LevelWord::ValueMask);
            if (quint32(s->sourceMask()) != rec.mixerSwitches)
                emit chnSrcSwSync(c, int(rec.mixerSwitches));
        }
    }
}

void ModelWindow::onInitUsbReady()
{
    reloadControls();
}

void ModelWindow::reloadFromLiveImage(const char *tag)
{
    const int n = m_profile.outputs;
    const AppVar &image = liveAppVar;
    ResponseChart *chart = m_splinePanel->chart;
    // Each curve is built once, from everything the refresh gives it.
    const ResponseChart::RebuildHold hold(chart);

    for (int c = 0; c < n; ++c) {
        const OutChannelRecord &rec = image.out[c];
        for (int b = 0; b < AppVarLimits::OutputBands; ++b) {
            const EqParams p = shownBandOf(c, b);
            // A row already showing the band is left alone: a table's rows
            // are costly to set, and a link-up mostly brings what they show.
            const EqParams &shown = m_eqPanels[c]->table()->row(b)->eqParams();
            if (shown.kind != p.kind || shown.freq != p.freq || shown.gain != p.gain
                || shown.q != p.q || shown.bypass != p.bypass)
                emit eqFromUsb(c, b, p.kind, p.freq, p.gain, p.q, p.bypass);
        }
        showChart(c, true);
        emit filterParamsFromEnv(c, 0, rec.hpType, rec.hpFreq, rec.hpSlope);
        emit filterParamsFromEnv(c, 1, rec.lpType, rec.lpFreq, rec.lpSlope);
        m_chnPanel->setChnName(rec.name, c);
    }
    // The EQ mode strip's through toggle shows whether the device runs its
    // EQ through; the toggle sends nothing.
    emit eqThroughFromEnv(eqThrough());
    onSceneNameUpdate();
    showPresetNumber(image.currentSoundEffect);

    const bool masterMute = image.masterLevelWord & LevelWord::FlagBit;
    qCDebug(lcWindow) << tag << "MuteVol:" << (masterMute ? "true" : "false");
    m_totalVolPanel->setMuteButtonChecked(masterMute);
    qCDebug(lcWindow) << tag << "SystemVol:" << image.masterLevelWord;
    m_totalVolPanel->setTotalVolDb(-((image.masterLevelWord & LevelWord::ValueMask) / 10));
    m_totalVolPanel->setHeldLevel(codeToLevel(image.masterLevelWord));

    // Pairs the model cannot bridge stay unbridged whatever the device says.
    const BridgeFlags bridges = Bridge::fromChannelWord(image.bridgeWord);
    m_bridgeFlgs = bridges & m_profile.bridgeMask();
    if (bridges != m_bridgeFlgs)
        qCDebug(lcWindow) << tag << "bridges outside the model's pairs ignored:" << Qt::hex
                          << bridges;
    qCDebug(lcWindow) << tag << "m_bridgeFlgs:" << m_bridgeFlgs;
    emit bridgeSignalFromEnv(m_bridgeFlgs);
    // Named with the names just shown, and the bridge partner they reach.
    showEditedChannel();
    m_splinePanel->setActiveChannels(image.outChDisplaySet);

    QVector<int> sources(n);
    LinkMasks links;
    QVector<double> levels(n);
    QVector<int> delays(n);
    int phases = 0;
    int mutes = 0;
    for (int c = 0; c < n; ++c) {
        const OutChannelRecord &rec = image.out[c];
        sources[c] = int(rec.mixerSwitches);
        links[c] = image.linkGroups[c];
        levels[c] = codeToLevel(rec.levelWord);
        delays[c] = rec.phaseDelayWord & LevelWord::ValueMask;
        if (rec.phaseDelayWord & LevelWord::FlagBit)
            phases |= 1 << c;
        if (rec.levelWord & LevelWord::FlagBit)
            mutes |= 1 << c;
    }
    emitChnSrcSwFromEnv(sources);
    emitChnLinkFromEnv(-1, links);

    const bool mixed = image.flags & AppVarFlags::HiLevelMixed;
    setHLMix((image.hiLevelVolume & 0x7F) | (mixed ? 0x80 : 0));
    setHLThresDb(quint16(image.thresholds[0]));
    setAuxThresDb(quint16(image.thresholds[1]));
    setOptThresDb(quint16(image.thresholds[2]));

    emitChnVolFromEnv(levels);
    emitChnDelayFromEnv(delays);
    emit chnPhaseFromEnv(phases);
    emit chnMuteFromEnv(mutes);

    groupsCopy.setBassMask(image.subwooferWord);
    for (int g = 0; g < n && g < GroupsRecord::DelayGroups; ++g)
        groupsCopy.setDelayGroup(g + 1, image.delayLinkGroups[g]);
    qCDebug(lcWindow) << tag << "groups:" << groupsCopy.toVector();
    emit groupsChangeFromUsb(groupsCopy.toDeviceBytes());

    // The source the image holds, through the model's table: the selector,
    // the strips and the button row follow, and nothing is sent.
    const int entry = m_profile.entryOfCode(image.inputSource);
    if (entry < 0)
        qCDebug(lcWindow) << tag << "music source not in the model's list:" << image.inputSource;
    else
        showMusicSource(entry);

    // Bridges and links may have changed under the editor mirrors.
    rewireMirrors();
    // The chart copied each bridged pair's even channel over its odd one:
    // every view shows what the device holds, the halves of a pair included.
    showLive(allChannels());
    emit inputsFromEnv();
}

void ModelWindow::onHeartbeat(int presetId, int musicSrc, int mute, int powerSave, int volValue)
{
    Q_UNUSED(volValue)
    m_musicSrc = quint8(musicSrc);
    showPresetNumber(presetId);
    setMuteTime(mute);
    setPowerSave(powerSave);
    const int entry = m_profile.entryOfCode(m_musicSrc);
    if (entry < 0) {
        qCDebug(lcWindow) << tag("onHeartbeat").constData()
                          << "music source not in the model's list:" << musicSrc;
        return;
    }
    showMusicSource(entry);
}

void ModelWindow::showMusicSource(int entry)
{
    // Only a change moves the selector, so the device mark never outlives it.
    if (musicSrcCombo()->currentIndex() != entry)
        setMusicSrc(entry);
    else
        emit m_chnPanel->MusicSrcChange(m_profile.stripIndexOfEntry(entry));
    m_sceneMiscPanel->onMusicSrcChange(m_profile.stripIndexOfEntry(entry));
}

void ModelWindow::onMusicSrcChange(int index)
{
    qCDebug(lcWindow) << tag("onMusicSrcChange").constData() << "source:" << index;
    if (m_profile.codeOfEntry(index) < 0) {
        qCDebug(lcWindow) << tag("onMusicSrcChange").constData() << "error!!!!" << index;
        return;
    }
    if (musicSrcFromDevice) {
        // The device moved it: the strips follow, nothing goes back.
        musicSrcFromDevice = false;
        emit m_chnPanel->MusicSrcChange(m_profile.stripIndexOfEntry(index));
        reshowSourceMasks();
        return;
    }
    // Strips whose boxes stand for other inputs under some sources (ORBI59)
    // read the source from the image.
    liveAppVar.inputSource = quint8(m_profile.codeOfEntry(index));
    emit MusicSrcChange(index);
    reshowSourceMasks();
}

void ModelWindow::reshowSourceMasks()
{
    // The boxes now stand for other inputs: each shows its own bit again.
    if (!m_chnPanel->profile().remaps)
        return;
    QVector<int> masks(m_profile.outputs);
    for (int c = 0; c < m_profile.outputs; ++c)
        masks[c] = int(liveAppVar.out[c].mixerSwitches);
    emitChnSrcSwFromEnv(masks);
}

void ModelWindow::onSceneNameUpdate()
{
    for (int i = 0; i < AppVarLimits::SceneCount; ++i) {
        const QString name = fieldText(sceneNames[i], AppVarLimits::SceneNameSize);
        setSceneName(i, name);
        emit setSceneNamefromEnv(i, name);
    }
    // The title bar shows its scene by the names it now holds.
    m_shownPreset = -1;
}

void ModelWindow::showPresetNumber(int scene)
{
    // The title bar fits and repaints itself on every call, and the device
    // reports its scene every second: the same scene is not shown again
    // until the title bar's names change (each path that gives them resets
    // m_shownPreset).
    if (scene == m_shownPreset)
        return;
    m_shownPreset = scene;
    setPresetNumber(scene);
}

void ModelWindow::onSetSingleSceneName(QByteArray name, int scene)
{
    m_shownPreset = -1;
    setSceneName(scene,
                 fieldText(name.constData(), qMin(name.size(), AppVarLimits::SceneNameSize)));
}

// ---------------------------------------------------------------- progress

void ModelWindow::onLoadingProgressUpdated(bool isLast)
{
    if (isLast) {
        m_readCount.restart();
        m_progress = 100;
        // Closes the box: the refresh ran before the read's last answers.
        if (m_loadingBox)
            m_loadingBox->setProgress(100);
        m_progress = 0;
        return;
    }
    // A six-scene read steps this signal too; only reads of the state count.
    if (m_dsp->transferState() != DSPCommunicator::TransferState::Reading)
        return;
    m_progress = m_readCount.step();
    if (m_loadingBox)
        m_loadingBox->setProgress(qMin(m_progress, CCUsbLoading::Done - 1));
}

void ModelWindow::onFetchPrefsUpdated(bool isLast)
{
    if (isLast) {
        m_fetchCount.restart();
        m_progress = 100;
    } else {
        m_progress = m_fetchCount.step();
    }
    emit loadMultiSceneInPcFrames(m_progress);
}

void ModelWindow::onUploadPrefsUpdated(bool isLast)
{
    uploadProgress(m_uploadCount, isLast);
}

void ModelWindow::onUploadSinglePcToDsp(bool isLast)
{
    uploadProgress(m_singleCount, isLast);
}

void ModelWindow::uploadProgress(ProgressCount &count, bool isLast)
{
    if (isLast) {
        count.restart();
        m_progress = 100;
    } else if (m_dsp->transferState() == DSPCommunicator::TransferState::Uploading) {
        m_progress = count.step();
    } else {
        return; // a scene saved on the device: no transfer of its own
    }
    emit saveMultiSceneToPcFrames(m_progress);
}

void ModelWindow::onloadingProgressActived()
{
    openLoadingBox();
}

void ModelWindow::openLoadingBox()
{
    if (m_loadingBox)
        return;
    auto *box = new CCUsbLoading(nullptr);
    m_loadingBox = box;
    m_progress = 1;
    connect(box, &QDialog::finished, this, [this, box] {
        qCDebug(lcWindow) << "loading progross finish";
        if (m_loadingBox == box)
            m_loadingBox = nullptr;
        box->deleteLater();
    });
    // A close clicked while the box is up, or still on its way to the
    // screen, ends the box and the window as any other close.
    box->showOver(this, titleBar->closeControl());
}

void ModelWindow::closeLoadingBox()
{
    if (m_loadingBox)
        m_loadingBox->reject();
}
