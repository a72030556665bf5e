// The window core's crossover roads: high- and low-pass edits from the
// crossover editors and handle drags from the chart.  Each write carries the
// channel's whole block; it is sent only when the block changed.  The
// crossover editors of the mirror targets, and the chart, are shown what was
// stored (showLive).

#include "logging.h"
#include "modelwindow.h"

#include "appvar.h"
#include "dspcommunicator.h"

#include <algorithm>
#include <QDebug>

namespace {
constexpr int MinFreq = 20;
constexpr int MaxFreq = 20000;

// Stores type, frequency and slope of one side (a negative type or slope, or
// a frequency outside 20..20000, keeps the stored one, itself brought into
// that range); true when anything changed.  Fields of the packed record are
// read and written by value only.
bool storeFilter(int ch, bool low, int type, int freq, int oct)
{
    OutChannelRecord &r = liveAppVar.out[ch];
    const quint8 oldType = low ? r.lpType : r.hpType;
    const quint16 oldFreq = low ? r.lpFreq : r.hpFreq;
    const quint8 oldSlope = low ? r.lpSlope : r.hpSlope;
    const quint8 t = type < 0 ? oldType : quint8(type);
    const quint8 o = oct < 0 ? oldSlope : quint8(oct);
    const quint16 f = quint16(
            freq >= MinFreq && freq <= MaxFreq ? freq : std::clamp(int(oldFreq), MinFreq, MaxFreq));
    if (oldType == t && oldFreq == f && oldSlope == o)
        return false;
    if (low) {
        r.lpType = t;
        r.lpFreq = f;
        r.lpSlope = o;
    } else {
        r.hpType = t;
        r.hpFreq = f;
        r.hpSlope = o;
    }
    return true;
}
} // namespace

void ModelWindow::usbFilterHipass(int ch, int type, int freq, int oct)
{
    if (!roadOpen() || !validChannel(ch, "usbFilterHipass"))
        return;
    if (storeFilter(ch, false, type, freq, oct))
        m_dsp->dsp_send_highpass_para(ch);
}

void ModelWindow::usbFilterHipass(int ch, int freq)
{
    usbFilterHipass(ch, -1, freq, -1);
}

void ModelWindow::usbFilterLopass(int ch, int type, int freq, int oct)
{
    if (!roadOpen() || !validChannel(ch, "usbFilterLopass"))
        return;
    if (storeFilter(ch, true, type, freq, oct))
        m_dsp->dsp_send_lowpass_para(ch);
}

void ModelWindow::usbFilterLopass(int ch, int freq)
{
    qCDebug(lcWindow) << tag("usbFilterLopass").constData() << "chn:" << ch << "freq:" << freq;
    usbFilterLopass(ch, -1, freq, -1);
}

void ModelWindow::onHighpassChange(int chn, int type, int freq, int oct)
{
    qCDebug(lcWindow) << tag("onHighpassChange").constData() << "chn " << chn << " type " << type
                      << " freq " << freq << " oct " << oct;
    if (!validChannel(chn, "onHighpassChange"))
        return;
    // The mirrors follow the edited editor's channel, whichever is current.
    usbFilterHipass(chn, type, freq, oct);
    if (!roadOpen())
        return;
    const QVector<int> reached = mirrorTargets(chn);
    for (int t : reached)
        usbFilterHipass(t, type, freq, oct);
    showLive(reached + QVector<int>{chn});
}

void ModelWindow::onLowpassChange(int chn, int type, int freq, int oct)
{
    if (!validChannel(chn, "onLowpassChange"))
        return;
    usbFilterLopass(chn, type, freq, oct);
    if (!roadOpen())
        return;
    const QVector<int> reached = mirrorTargets(chn);
    for (int t : reached)
        usbFilterLopass(t, type, freq, oct);
    showLive(reached + QVector<int>{chn});
}

void ModelWindow::onFilterDragFreq(int index, int freq)
{
    auto apply = [this, index, freq](int ch) {
        emit filterDragFreq(ch, index, freq);
        if (index == 0)
            usbFilterHipass(ch, freq);
        else
            usbFilterLopass(ch, freq);
    };
    apply(m_currentCh);
    if (!roadOpen())
        return;
    const QVector<int> reached = mirrorTargets(m_currentCh);
    for (int t : reached)
        apply(t);
    showLive(reached + QVector<int>{m_currentCh});
}
