/*
 * Keeps the crossover and band records of each channel, turns them into curves and paints these
 * from cached image layers. Slots write records and call rebuild; rebuildNow evaluates the channel
 * and invalidates the layer it is drawn on; repaintChanged then asks for a paint only if a layer
 * is invalid. Drags and single changes of the current channel are also copied to its bridge
 * partner and its link group. While a RebuildHold lives, rebuilds are only marked, and they are
 * carried out when the last hold ends or when a paint comes first.
 */
#include "responsechart.h"

#include "appvar.h"
#include "chartchannelcolours.h"
#include "chartcurve.h"
#include "chartstroke.h"
#include "logging.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <QDebug>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Bounds every mask index. The masks are 16 bits wide as well, so a group can name channels 0 to
// 15.
constexpr int LinkMaskSlots = 16;

// Whole hertz from a frequency that may come from anywhere: truncated, and
// never a conversion of NaN or of a value outside int.
int wholeHz(double f)
{
    if (!std::isfinite(f))
        return 0;
    // The limits fit a 32-bit int: 99.9 becomes 99 and 3e12 becomes 1000000000.
    return int(std::clamp(f, -1e9, 1e9));
}

bool bandEquals(const EqParams &b, int kind, double freq, double q, double gain, bool bypass)
{
    // The stored frequency is whole, so a fractional one such as 99.9 never equals the stored 99
    // and counts as a change.
    return b.kind == kind && double(b.freq) == freq && b.q == q && b.gain == gain
            && b.bypass == bypass;
}

QByteArray slotTag(const ChartProfile &p, const char *slot)
{
    return QByteArray(p.chartClass) + "::" + slot;
}

} // namespace

ResponseChart::ResponseChart(const ChartProfile &profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(profile)
{
    // Painting indexes ChannelColours by channel, so a profile with more channels would read past
    // the table.
    Q_ASSERT(profile.channels <= ChannelColourEntries);
    const int n = profile.channels;
    hp.fill(FilterParams{FilterButterworth, 20, 0}, n);
    lp.fill(FilterParams{FilterButterworth, 20000, 0}, n);
    bands.resize(size_t(n));
    for (auto &ch : bands)
        for (int i = 0; i < profile.bands; ++i)
            ch.push_back(defaultBand(i));
    paths.resize(n);
    m_strokes.resize(size_t(n));
    m_builtSizes.resize(size_t(n));
    m_responses.assign(size_t(n), ChannelResponse(profile.bands));
    // The link masks in liveAppVar are left as they are: a chart built after
    // a link-up must not wipe the groups the device supplied.
    // Every channel starts from the same records: the first curve is built,
    // the others are copies of it (not evaluated sixteen times as a window opens).
    if (n == 0)
        return;
    rebuild(0);
    for (size_t c = 1; c < size_t(n); ++c) {
        m_responses[c] = m_responses[0];
        paths[int(c)] = paths[0];
        m_strokes[c] = m_strokes[0];
        // The built size goes with the copied curve, so that a later rebuild at the same size can
        // tell that nothing has to be drawn again.
        m_builtSizes[c] = m_builtSizes[0];
    }
}

ResponseChart::~ResponseChart() = default;

EqParams ResponseChart::defaultBand(int i) const
{
    // The centre is cut to whole hertz: 31.5 would be stored as 31.
    return EqParams{EqPeaking, int(m_profile.centres[i]), 4.32, 0.0, false};
}

int ResponseChart::bridgePartner(int c) const
{
    // Bit p of the mask joins channels 2p and 2p + 1. With bit 1 set, channels 2 and 3 both give c
    // / 2 = 1, and c ^ 1 turns 2 into 3 and 3 into 2. Channels from 2 * bridgePairs up have no
    // partner, whatever the mask says.
    if (c < 0 || c >= 2 * m_profile.bridgePairs || !(bridgeMask & (1 << (c / 2))))
        return -1;
    return c ^ 1;
}

quint16 ResponseChart::linkMask(int g) const
{
    // An index out of range gives an empty mask, as LinkStore::None does, so callers simply find
    // no members.
    if (g < 0 || g >= LinkMaskSlots)
        return 0;
    switch (m_profile.links) {
    case ChartProfile::LinkStore::Global:
        return liveAppVar.linkGroups[g];
    case ChartProfile::LinkStore::Own:
        return m_ownLinkMasks[g];
    case ChartProfile::LinkStore::None:
        break;
    }
    return 0;
}

// The first of the copy's own masks (one per channel) that holds ch.
int ResponseChart::groupOf(int ch) const
{
    // The lowest group wins when a channel is in several: with masks 0x3 and 0x6, channel 1
    // belongs to group 0.
    for (int g = 0; g < std::min(channelCount(), LinkMaskSlots); ++g)
        if (linkMask(g) & (1u << ch))
            return g;
    return -1;
}

int ResponseChart::lastEvaluatedRows(int ch) const
{
    return ch >= 0 && ch < channelCount() ? m_responses[size_t(ch)].lastEvaluated() : 0;
}

bool ResponseChart::validChannel(int ch, const char *slot) const
{
    if (ch >= 0 && ch < channelCount())
        return true;
    qCDebug(lcChart) << slotTag(m_profile, slot).constData() << ch << "error!!!!";
    return false;
}

// A whole-channel array from the device link: a channel in range and an array at all.
bool ResponseChart::validArray(int ch, const void *array, const char *slot) const
{
    if (!validChannel(ch, slot))
        return false;
    if (array)
        return true;
    qCDebug(lcChart) << slotTag(m_profile, slot).constData() << "error!!!!";
    return false;
}

bool ResponseChart::validBand(int index, const char *slot) const
{
    if (index >= 0 && index < m_profile.bands)
        return true;
    qCDebug(lcChart) << slotTag(m_profile, slot).constData() << index << "error!!!!";
    return false;
}

bool ResponseChart::shown(int ch) const
{
    // The current channel is left out because it has a layer of its own, which is drawn whether or
    // not its active bit is set.
    return ch != currentChannel && (activeMask & (1 << ch));
}

// Holds nest through a counter, and only the end of the last one rebuilds and repaints. A channel
// changed ten times inside a hold is thus evaluated once, if no paint comes between. The chart
// must outlive the hold, whose destructor uses it.
ResponseChart::RebuildHold::RebuildHold(ResponseChart *chart)
    : m_chart(chart)
{
    ++m_chart->m_holds;
}

ResponseChart::RebuildHold::~RebuildHold()
{
    if (--m_chart->m_holds == 0) {
        m_chart->rebuildMarked();
        m_chart->repaintChanged();
    }
}

void ResponseChart::rebuildMarked()
{
    // The marks are cleared as they are taken, so a call with nothing marked does no work and
    // paintEvent can make it on every paint.
    const quint32 marked = std::exchange(m_marked, 0u);
    for (int ch = 0; ch < channelCount(); ++ch)
        if (marked & (1u << ch))
            rebuildNow(ch);
}

void ResponseChart::repaintChanged()
{
    // Painting draws cached layers: only a layer drawn anew needs a paint.
    if (!m_othersValid || !m_currentValid)
        update();
}

void ResponseChart::rebuild(int ch)
{
    if (m_holds > 0)
        m_marked |= 1u << ch;
    else
        rebuildNow(ch);
}

void ResponseChart::rebuildNow(int ch)
{
    // The sample positions depend on the width alone, so one table serves all channels and is
    // remade by the first rebuild after the width changes.
    if (m_sampleXsWidth != width()) {
        m_sampleXs = ChartCurve::sampleXs(width());
        m_sampleXsWidth = width();
    }
    ChannelResponse &response = m_responses[size_t(ch)];
    const double *levels
            = response.update(bands[size_t(ch)].data(), hp[ch], lp[ch], m_profile.filters);
    // A curve of the same levels at the same size is the one drawn.
    const QSize size = this->size();
    // The size has to match too: a resize leaves the levels as they were but moves the points.
    // Returning here leaves the layers valid, so no paint is asked for.
    if (!response.changedLast() && m_builtSizes[size_t(ch)] == size)
        return;
    m_builtSizes[size_t(ch)] = size;
    // m_points is a buffer shared by all channels and overwritten by each rebuild; the path and
    // the stroke are taken from it before that.
    ChartCurve::levelPoints(m_points, levels, m_sampleXs, height());
    QPainterPath &path = paths[ch];
    path.clear();
    path.addPolygon(m_points);
    m_strokes[size_t(ch)] = ChartCurve::strokePoints(m_points, 0.2);
    // A channel that is neither current nor active is on no layer. Its new curve is only stored,
    // and is drawn once onChnActiveChange invalidates the others' layer.
    if (ch == currentChannel)
        m_currentValid = false;
    else if (shown(ch))
        m_othersValid = false;
}

void ResponseChart::setCurrent(int ch)
{
    currentChannel = ch;
    // Both layers change: the old current channel may now belong among the others, and the new one
    // leaves them.
    m_othersValid = false;
    m_currentValid = false;
}

void ResponseChart::copyChannel(int from, int to)
{
    // Copies the records and lets `to` evaluate its own curve. The bridge and group of `to` are
    // not followed, so one copy cannot set off another.
    hp[to] = hp[from];
    lp[to] = lp[from];
    bands[size_t(to)] = bands[size_t(from)];
    rebuild(to);
}

void ResponseChart::onChannelChange(int chn)
{
    // This slot counts channels from 1, while the record slots count from 0: chn 1 selects channel
    // 0, and chn 0 is refused.
    if (!validChannel(chn - 1, "onChannelChange"))
        return;
    if (chn - 1 != currentChannel) {
        setCurrent(chn - 1);
        rebuild(currentChannel);
    }
    repaintChanged();
}

void ResponseChart::filterChange(bool highpass, int chn, int type, int freq, int oct)
{
    if (!validChannel(chn, highpass ? "onHighpassChange" : "onLowpassChange"))
        return;
    QVector<FilterParams> &records = highpass ? hp : lp;
    records[chn] = FilterParams{type, freq, oct};
    rebuild(chn);
    // Only an edit of the current channel follows its bridge and its group:
    // another channel's record (from its own crossover control) must not copy
    // the current channel's over its group.
    if (chn == currentChannel) {
        const int partner = bridgePartner(chn);
        if (partner >= 0) {
            records[partner] = records[chn];
            rebuild(partner);
        }
        linkGroupProc(highpass ? 1 : 2);
    }
    repaintChanged();
}

void ResponseChart::setCrossovers(int ch, const FilterParams &high, const FilterParams &low)
{
    // Sets both crossovers with one rebuild. Unlike filterChange, it leaves the bridge partner and
    // the link group alone even for the current channel.
    if (!validChannel(ch, "setCrossovers"))
        return;
    hp[ch] = high;
    lp[ch] = low;
    rebuild(ch);
    repaintChanged();
}

void ResponseChart::onHighpassChange(int chn, int type, int freq, int oct)
{
    filterChange(true, chn, type, freq, oct);
}

void ResponseChart::onLowpassChange(int chn, int type, int freq, int oct)
{
    filterChange(false, chn, type, freq, oct);
}

void ResponseChart::onEqChange(int ch, int index, int kind, double freq, double q, double gain,
                               bool bypass)
{
    if (m_profile.writes(ChartProfile::LogEqChange))
        qCDebug(lcChart) << slotTag(m_profile, "onEqChange").constData() << ch;
    if (!validChannel(ch, "onEqChange") || !validBand(index, "onEqChange"))
        return;
    const EqParams band{kind, wholeHz(freq), q, gain, bypass};
    EqParams &stored = bands[size_t(ch)][size_t(index)];
    if (ch != currentChannel) {
        // Rebuilt at once: a channel loaded band by band keeps a drawn curve,
        // and each step re-evaluates only the band that changed.  Neither
        // mirrored nor followed by a group copy: a load of another channel
        // must not write the current channel's bands over its group.
        stored = band;
        rebuild(ch);
        repaintChanged();
        return;
    }
    // An unchanged band needs no rebuild, but the partner and the group are still brought into
    // line below, since their records may differ from this one.
    if (!bandEquals(stored, kind, freq, q, gain, bypass)) {
        stored = band;
        rebuild(ch);
    }
    const int partner = bridgePartner(ch);
    if (partner >= 0) {
        EqParams &mirror = bands[size_t(partner)][size_t(index)];
        if (!bandEquals(mirror, kind, freq, q, gain, bypass)) {
            mirror = band;
            rebuild(partner);
        }
    }
    linkGroupProc(3);
    repaintChanged();
}

void ResponseChart::onEqChAllFromUsb(int chn, void *p)
{
    if (!validArray(chn, p, "onEqChAllFromUsb"))
        return;
    // The array must hold at least `bands` EqParams records. They replace the channel's bands
    // without being passed on to a bridge partner or group.
    const EqParams *records = static_cast<const EqParams *>(p);
    std::copy(records, records + m_profile.bands, bands[size_t(chn)].begin());
    rebuild(chn);
    repaintChanged();
}

void ResponseChart::onAllEqGain(int ch, void *g)
{
    if (!validArray(ch, g, "onAllEqGain"))
        return;
    // One byte for each band, where any nonzero value bypasses it. Gains are kept, so clearing the
    // flags brings the earlier curve back.
    const char *flags = static_cast<const char *>(g);
    for (int i = 0; i < m_profile.bands; ++i)
        bands[size_t(ch)][size_t(i)].bypass = flags[i] != 0;
    rebuild(ch);
    repaintChanged();
}

void ResponseChart::onEqDragFreqAndGain(int index, double freq, double gain)
{
    if (!validBand(index, "onEqDragFreqAndGain"))
        return;
    const int partner = bridgePartner(currentChannel);
    // The partner is -1 without a bridge and is then skipped, so one loop serves both single and
    // bridged channels.
    for (int ch : {currentChannel, partner}) {
        if (ch < 0)
            continue;
        EqParams &b = bands[size_t(ch)][size_t(index)];
        b.gain = gain;
        b.freq = wholeHz(freq);
        rebuild(ch);
    }
    linkGroupProc(3);
    repaintChanged();
}

void ResponseChart::onFilterDragFreq(int index, int freq)
{
    if (m_profile.writes(ChartProfile::LogFilterDragFreq))
        qCDebug(lcChart) << slotTag(m_profile, "onFilterDragFreq").constData() << "index:" << index
                         << " freq:" << freq;
    // Index 0 means the highpass and any other value the lowpass. Only the frequency is changed
    // here, whereas linkGroupProc then copies the whole record, with type and oct, to the group.
    QVector<FilterParams> &records = index == 0 ? hp : lp;
    const int partner = bridgePartner(currentChannel);
    for (int ch : {currentChannel, partner}) {
        if (ch < 0)
            continue;
        records[ch].freq = freq;
        rebuild(ch);
    }
    linkGroupProc(index == 0 ? 1 : 2);
    repaintChanged();
}

void ResponseChart::onQValDrag(int index, double q)
{
    if (!validBand(index, "onQValDrag"))
        return;
    const int partner = bridgePartner(currentChannel);
    for (int ch : {currentChannel, partner}) {
        if (ch < 0)
            continue;
        bands[size_t(ch)][size_t(index)].q = q;
        rebuild(ch);
    }
    // The partner received just the new q, but group members take over all bands of the current
    // channel.
    linkGroupProc(3);
    repaintChanged();
}

void ResponseChart::onEqReset(int flgs)
{
    auto reset = [this](int ch) {
        for (int i = 0; i < m_profile.bands; ++i)
            bands[size_t(ch)][size_t(i)] = defaultBand(i);
    };
    // 1 resets the current channel and its partner, 2 resets every channel. Any other value resets
    // nothing, though the group copy below still runs. Crossovers are not touched.
    if (flgs == 1) {
        for (int ch : {currentChannel, bridgePartner(currentChannel)}) {
            if (ch < 0)
                continue;
            reset(ch);
            rebuild(ch);
        }
    } else if (flgs == 2) {
        for (int ch = 0; ch < channelCount(); ++ch)
            reset(ch);
        for (int ch = 0; ch < m_profile.rebuildChannels; ++ch)
            rebuild(ch);
    }
    linkGroupProc(3);
    repaintChanged();
}

void ResponseChart::onChnActiveChange(int flgs)
{
    // The rebuilds below cannot be relied on for this: a channel switched off is not rebuilt, and
    // one switched on with an unchanged curve returns early. Going from 0x3 to 0x1 must still
    // remove channel 1 from the layer.
    if (flgs != activeMask)
        m_othersValid = false;
    activeMask = flgs;
    for (int ch = 0; ch < m_profile.rebuildChannels; ++ch)
        if (flgs & (1 << ch))
            rebuild(ch);
    repaintChanged();
}

void ResponseChart::onBridgeSlot(int mask, bool on)
{
    if (!on) {
        // Taking a bridge off only stops later mirroring; both channels keep their records.
        bridgeMask &= ~mask;
        return;
    }
    bridgeMask |= mask;
    // The even channel overwrites the odd one: pair 1 copies channel 2 to channel 3. This is done
    // for each pair now joined, not just for those in `mask`.
    for (int p = 0; p < m_profile.bridgePairs; ++p)
        if (bridgeMask & (1 << p))
            copyChannel(2 * p, 2 * p + 1);
}

void ResponseChart::onBridgeFromEnvSlot(int flags)
{
    // Clear bits are passed on as well, so that pairs absent from the flags are taken off: 0x5
    // leaves pairs 0 and 2 joined.
    for (int i = 0; i < 16; ++i)
        onBridgeSlot(1 << i, (flags >> i) & 1);
}

void ResponseChart::applyLinkGroups(int chn, const quint16 *masks, int count)
{
    if (m_profile.writes(ChartProfile::LogLinkGroupChange))
        qCDebug(lcChart) << slotTag(m_profile, "onLinkGroupChange").constData() << chn;
    // Keeps the writes within both the mask slots and this chart's own groups. Given 16 masks, a
    // chart of 10 channels stores the first 10; groups from `count` up keep their old masks.
    count = std::min({count, channelCount(), LinkMaskSlots});
    for (int g = 0; g < count; ++g) {
        if (m_profile.links == ChartProfile::LinkStore::Global)
            liveAppVar.linkGroups[g] = masks[g];
        else if (m_profile.links == ChartProfile::LinkStore::Own)
            m_ownLinkMasks[g] = masks[g];
    }
    // -1 only stores the masks. Any other value also copies crossovers and bands from the current
    // channel, not from chn, to the rest of its group.
    if (chn == -1)
        return;
    const int g = groupOf(currentChannel);
    if (g < 0)
        return;
    const quint16 mask = linkMask(g);
    for (int j = 0; j < channelCount(); ++j)
        if (j != currentChannel && (mask & (1u << j)))
            copyChannel(currentChannel, j);
}

// Copies one kind of record from the current channel to the other members of its group: 1 the
// highpass, 2 the lowpass, anything else all bands.
void ResponseChart::linkGroupProc(int type)
{
    if (m_profile.writes(ChartProfile::LogLinkGroupProc))
        qCDebug(lcChart) << slotTag(m_profile, "linkGroupProc").constData() << currentChannel;
    const int g = groupOf(currentChannel);
    if (g < 0)
        return;
    // With mask 0xb and channel 0 current, channels 1 and 3 receive the copy.
    const quint16 mask = linkMask(g);
    if (m_profile.writes(ChartProfile::LogLinkGroupMask))
        qCDebug(lcChart) << "current ch in group:" << g << mask;
    else if (m_profile.writes(ChartProfile::LogLinkGroupFound))
        qCDebug(lcChart) << "current ch in group:" << g;
    for (int j = 0; j < channelCount(); ++j) {
        if (j == currentChannel || !(mask & (1u << j)))
            continue;
        if (type == 1)
            hp[j] = hp[currentChannel];
        else if (type == 2)
            lp[j] = lp[currentChannel];
        else
            bands[size_t(j)] = bands[size_t(currentChannel)];
        rebuild(j);
    }
}

void ResponseChart::onSaveRestoreAllGain(bool flg)
{
    if (m_profile.writes(ChartProfile::LogSaveRestore))
        qCDebug(lcChart) << slotTag(m_profile, "onSaveRestoreAllGain").constData() << "flg:" << flg;
    if (!activeMask)
        return;
    // No record changes here, so a channel whose levels and size are the same keeps its drawn
    // curve.
    for (int ch = 0; ch < m_profile.rebuildChannels; ++ch)
        if (ch != currentChannel && (activeMask & (1 << ch)))
            rebuild(ch);
}

void ResponseChart::resizeEvent(QResizeEvent *event)
{
    // Only the geometry changed: the cached levels are laid out again.
    for (int ch = 0; ch < channelCount(); ++ch)
        rebuild(ch);
    // Asked for directly because inside a hold the rebuilds above are only marked and no layer is
    // invalid yet.
    update();
    QWidget::resizeEvent(event);
}

void ResponseChart::paintGrid(const QSize &pixels, qreal dpr)
{
    // The three layers are made together so that they share size and format, which the memcpy in
    // paintOthers depends on. New images hold undefined pixels until each is filled or copied
    // over.
    for (QImage *layer : {&m_grid, &m_others, &m_current}) {
        *layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        layer->setDevicePixelRatio(dpr);
    }
    m_grid.fill(Qt::transparent);
    const int w = width();
    const int h = height();
    // The width covers three decades, each d pixels wide.
    const double d = w / 3.0;
    QPainter painter(&m_grid);
    painter.setPen(QPen(QColor(0x2C, 0x63, 0x38), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(m_profile.frameLeft, 0.5, w - m_profile.frameLeft, h - 0.5));
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);

    QPen grid(QColor(0x3B, 0x46, 0x35), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(grid);
    for (int i = 1; i <= 5; ++i) {
        // The third line falls on height() / 2, the row to which paintCurrent draws its tint. At h
        // = 300 the lines lie at 50, 100, 150, 200 and 250.
        const int y = int(i * h / 6.0);
        painter.drawLine(0, y, w, y);
    }
    painter.drawLine(int(d), 0, int(d), h);
    painter.drawLine(int(2 * d), 0, int(2 * d), h);
    static const double Log10Of[11]
            = {0,          0,          0.30102999566, 0.47712125, 0.60205999, 0.69897,
               0.77815125, 0.84509804, 0.90308998,    0.9542425,  1.0};
    for (int j = 0; j < 3; ++j)
        for (int m = 3; m <= 10; ++m) {
            // Each decade starts at 2, whose logarithm is taken off. With w = 600, d is 200, and m
            // = 5, j = 1 gives 79.6 + 200, cut to 279. The loop begins at 3 because m = 2 falls on
            // the left edge and on the lines at d and 2d.
            const int x = int((Log10Of[m] - 0.30102999566) * d + j * d);
            painter.drawLine(x, 0, x, h);
        }
    m_othersValid = false;
    m_currentValid = false;
}

void ResponseChart::paintOthers()
{
    // Starting from the grid's pixels wipes the old curves and puts the grid beneath the new ones,
    // so paintEvent need not draw m_grid itself.
    std::memcpy(m_others.bits(), m_grid.constBits(), size_t(m_grid.sizeInBytes()));
    const qreal dpr = m_others.devicePixelRatio();
    // Channels are drawn in ascending order, so the higher number lies on top where curves cross.
    for (int ch = 0; ch < channelCount(); ++ch)
        if (shown(ch))
            ChartStroke::polyline(m_others, m_strokes[size_t(ch)], dpr, 2, ChannelColours[ch]);
    m_othersValid = true;
}

void ResponseChart::paintCurrent()
{
    m_current.fill(Qt::transparent);
    // Set before the early return, so that an empty curve is not tried again on each paint.
    m_currentValid = true;
    const QVector<QPointF> &points = m_strokes[size_t(currentChannel)];
    if (points.isEmpty())
        return;
    const QRgb colour = ChannelColours[currentChannel];
    ChartStroke::polyline(m_current, points, m_current.devicePixelRatio(), 2, colour);
    // The tint between the curve and the 0 dB row, over the curve's line.
    ChartStroke::fillToRow(m_current, points, m_current.devicePixelRatio(), height() / 2, colour,
                           35);
}

void ResponseChart::paintEvent(QPaintEvent *event)
{
    // A paint inside a hold draws the curves as they are now.
    rebuildMarked();
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = size() * dpr;
    event->accept();
    // An image without pixels would be null and could not be painted on.
    if (pixels.isEmpty())
        return;
    // A move to a screen with another pixel ratio remakes the layers too, even if the logical size
    // stays the same.
    if (m_grid.size() != pixels || m_grid.devicePixelRatio() != dpr)
        paintGrid(pixels, dpr);
    // Tested after paintGrid, which clears both flags, so new images get their curves within this
    // same paint.
    if (!m_othersValid)
        paintOthers();
    if (!m_currentValid)
        paintCurrent();
    QPainter painter(this);
    painter.drawImage(0, 0, m_others);
    // Goes last: this layer is transparent apart from the current curve and its tint, so the grid
    // and the other curves show through.
    painter.drawImage(0, 0, m_current);
}
