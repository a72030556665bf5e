// The window core's EQ roads: band edits from the EQ tables, band-point and
// Q drags from the chart, whole-channel pushes from the mirrored tables,
// resets, EQ through and the chart's channel mask.  Bands are compared and
// stored as the codes of appvar.h, the one rounded conversion every road
// uses, so a band is sent only when its stored codes change.

#include "logging.h"
#include "modelwindow.h"

#include "appvar.h"
#include "dspcommunicator.h"
#include "report.h"

#include <QDebug>

namespace {
constexpr int AllChannels = 255;
} // namespace

EqBandRecord *ModelWindow::editableBand(int ch, int index)
{
    if (!roadOpen())
        return nullptr;
    if (!validChannel(ch, "usbEqParams") || index < 0 || index >= AppVarLimits::OutputBands) {
        qCDebug(lcWindow) << tag("usbEqParams").constData() << "error!!!!" << index;
        return nullptr;
    }
    return &liveAppVar.out[ch].bands[index];
}

bool ModelWindow::usbEqParams(int ch, int index, int kind, double freq, double q, double gain,
                              bool bypass)
{
    qCDebug(lcWindow) << tag("usbEqParams").constData() << "[ch,index,kind,freq,q,gain,device]"
                      << ch << index << kind << freq << q << gain << linkType;
    return storeBand(
            ch, index,
            EqBandRecord{kindToCode(kind, bypass), freqToCode(freq), gainToCode(gain), qToCode(q)});
}

bool ModelWindow::storeBand(int ch, int index, const EqBandRecord &want)
{
    EqBandRecord *band = editableBand(ch, index);
    if (!band)
        return false;
    if (band->kind == want.kind && band->freq == want.freq && band->gain == want.gain
        && band->q == want.q)
        return false;
    *band = want;
    m_dsp->dsp_send_out_eq_para(ch, index);
    return true;
}

bool ModelWindow::usbEqParams(int ch, int index, double q)
{
    qCDebug(lcWindow) << tag("usbEqParams").constData() << ch;
    EqBandRecord *band = editableBand(ch, index);
    if (!band)
        return false;
    const quint16 code = qToCode(q);
    if (band->q == code)
        return false;
    band->q = code;
    m_dsp->dsp_send_out_eq_para(ch, index);
    return true;
}

bool ModelWindow::usbEqParams(int ch, int index, double freq, double gain)
{
    qCDebug(lcWindow) << tag("usbEqParams").constData()
                      << "usbEqParams(int ch, int index, double freq, double gain)";
    EqBandRecord *band = editableBand(ch, index);
    if (!band)
        return false;
    const quint16 f = freqToCode(freq);
    const qint16 g = gainToCode(gain);
    if (band->freq == f && band->gain == g)
        return false;
    band->freq = f;
    band->gain = g;
    m_dsp->dsp_send_out_eq_para(ch, index);
    return true;
}

void ModelWindow::onEqChange(int ch, int index, int kind, double freq, double q, double gain,
                             bool bypass)
{
    qCDebug(lcWindow) << tag("onEqChange").constData() << "CH:" << ch;
    emit eqChange(ch, index, kind, freq, q, gain, bypass);
    // Under EQ through every row shows its band bypassed: the band, and its
    // mirrors with it, keep the band's own bypass bit.
    if (const EqBandRecord *band = eqThrough() ? editableBand(ch, index) : nullptr)
        bypass = band->kind & 0x80;
    usbEqParams(ch, index, kind, freq, q, gain, bypass);
    if (!roadOpen())
        return;
    // The targets' tables follow through the editor mirrors as well.
    const QVector<int> reached = mirrorTargets(ch);
    for (int t : reached)
        usbEqParams(t, index, kind, freq, q, gain, bypass);
    showLive(reached + QVector<int>{ch});
}

void ModelWindow::onEqDragFreqAndGain(int index, double freq, double gain)
{
    qCDebug(lcWindow) << tag("onEqDragFreqAndGain").constData();
    emit eqDragFreqAndGain(m_currentCh, index, int(freq), gain);
    usbEqParams(m_currentCh, index, freq, gain);
    if (!roadOpen())
        return;
    const QVector<int> reached = mirrorTargets(m_currentCh);
    for (int t : reached) {
        emit eqDragFreqAndGain(t, index, int(freq), gain);
        usbEqParams(t, index, freq, gain);
    }
    showLive(reached + QVector<int>{m_currentCh});
}

void ModelWindow::onEqDragQVal(int index, double qval)
{
    qCDebug(lcWindow) << tag("onEqDragQVal").constData() << index;
    emit eqDragQVal(m_currentCh, index, qval);
    usbEqParams(m_currentCh, index, qval);
    if (!roadOpen())
        return;
    const QVector<int> reached = mirrorTargets(m_currentCh);
    for (int t : reached) {
        emit eqDragQVal(t, index, qval);
        usbEqParams(t, index, qval);
    }
    showLive(reached + QVector<int>{m_currentCh});
}

void ModelWindow::onEqAllParamForUsbAndBuf(int chn, void *p)
{
    qCDebug(lcWindow) << tag("onEqAllParamForUsbAndBuf").constData() << chn;
    if (!roadOpen() || !p || !validChannel(chn, "onEqAllParamForUsbAndBuf"))
        return;
    const auto *bands = static_cast<const EqParams *>(p);
    // The bands come through a mirror from the current channel's table.
    // Under EQ through its rows show every band bypassed: the bands go on
    // with the current channel's own bypass bits.
    const OutChannelRecord &from = liveAppVar.out[m_currentCh];
    bool changed = false;
    for (int b = 0; b < AppVarLimits::OutputBands; ++b) {
        const EqParams &e = bands[b];
        const bool bypass = eqThrough() ? from.bands[b].kind & 0x80 : e.bypass;
        changed |= usbEqParams(chn, b, e.kind, e.freq, e.q, e.gain, bypass);
    }
    // A table that took another's bands: the chart draws what was stored.
    if (changed)
        showLive({chn});
}

void ModelWindow::eqResetChnParamsBuf(int ch)
{
    qCDebug(lcWindow) << tag("eqResetChnParamsBuf").constData() << ch;
    if (!roadOpen() || !validChannel(ch, "eqResetChnParamsBuf"))
        return;
    for (int b = 0; b < AppVarLimits::OutputBands; ++b)
        liveAppVar.out[ch].bands[b]
                = EqBandRecord{kindToCode(EqPeaking, false), freqToCode(IsoThirdOctaveCentres[b]),
                               gainToCode(0.0), qToCode(4.32)};
}

void ModelWindow::eqResetChnParamsBufAndForUsb(int ch)
{
    qCDebug(lcWindow) << tag("eqResetChnParamsBufAndForUsb").constData() << ch;
    if (!roadOpen())
        return;
    if (ch == AllChannels) {
        for (int c = 0; c < m_profile.outputs; ++c)
            eqResetChnParamsBuf(c);
        m_dsp->dsp_send_eq_reset_para(0, AllChannels);
        return;
    }
    if (!validChannel(ch, "eqResetChnParamsBufAndForUsb"))
        return;
    eqResetChnParamsBuf(ch);
    // The worker holds the writes after it for the device to settle.
    m_dsp->dsp_send_eq_reset_para(0, ch + 1);
}

void ModelWindow::onEqReset(int flgs)
{
    qCDebug(lcWindow) << tag("onEqReset").constData() << flgs;
    if (flgs == 1) {
        emit eqReset(m_currentCh);
        eqResetChnParamsBufAndForUsb(m_currentCh);
        if (!roadOpen())
            return;
        // Each target once, though it be partner and link member.
        for (int t : mirrorTargets(m_currentCh)) {
            if (t == bridgePartner(m_currentCh))
                qCDebug(lcWindow) << tag("onEqReset").constData() << m_bridgeFlgs << m_currentCh;
            emit eqReset(t);
            eqResetChnParamsBufAndForUsb(t);
        }
    } else if (flgs == 2) {
        if (roadOpen()) {
            for (int c = 0; c < m_profile.outputs; ++c)
                emit eqReset(c);
            eqResetChnParamsBufAndForUsb(AllChannels);
        }
        // The reset leaves the device's EQ through, and so the mode strip's
        // toggle, as it runs.
        m_allGainZeroMask = m_profile.channelMask();
    }
}

void ModelWindow::showEqReset(int flgs)
{
    if (!roadOpen())
        return;
    if (flgs == 1)
        showLive(mirrorTargets(m_currentCh) + QVector<int>{m_currentCh});
    else if (flgs == 2)
        showLive(allChannels());
}

void ModelWindow::onAllGainChanged(bool flag)
{
    m_dsp->dsp_send_eq_bypass_para(0, AllChannels, !flag);
}

void ModelWindow::onEqAllGainIsZero(int ch, bool flg)
{
    if (ch < 0 || ch >= m_profile.outputs)
        return;
    if (flg)
        m_allGainZeroMask |= 1 << ch;
    else
        m_allGainZeroMask &= ~(1 << ch);
}

void ModelWindow::onSplineActivedChnForUsb(int splineFlags)
{
    qCDebug(lcWindow) << tag("onSplineActivedChnForUsb").constData() << Qt::hex << splineFlags
                      << Qt::dec;
    if (!roadOpen())
        return;
    liveAppVar.outChDisplaySet = quint16(splineFlags);
    m_dsp->dsp_send_active_chn(splineFlags);
}
