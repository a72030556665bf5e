/*
 * Lays out and runs the panel around a response chart: it paints the frame and labels, places the
 * channel buttons and moves the draggable handles for bands, corner frequencies and Q. A handle
 * drag is turned from pixels into a frequency, gain or Q and passed on by a signal, which the
 * constructor connects to the chart, the holder of the values. Values set from outside go to the
 * chart too, and set replaceHandles where the handles must follow. The next paint then first gives
 * the chart its geometry and afterwards places the handles from the chart's data, since handle
 * positions are computed from that geometry.
 */
#include "responsechartpanel.h"

#include "channelcolours.h"
#include "chartgeometry.h"
#include "chartpanellayout.h"
#include "eqresponse.h"
#include "logging.h"

#include <algorithm>
#include <cmath>
#include <QDebug>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// Offset of the Q handles from their band handle for the start Q of 4.32.
constexpr double DefaultQOffset = 42.93;

// Truncation to a pixel of a value that may come from device data: never a
// conversion of NaN or of a value beyond int.
int pixel(double v)
{
    if (!std::isfinite(v))
        return 0;
    // The cast truncates toward zero, so 12.9 gives 12 and -0.9 gives 0; the clamp to a million
    // either way keeps the cast within int.
    return int(std::clamp(v, -1e6, 1e6));
}

// Floors before the cast so that halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives
// -2.
int roundHalfUp(double v)
{
    return pixel(std::floor(v + 0.5));
}

// The kinds whose handle must not be dragged for gain; takeKind turns this into the handle's
// gainDragEnabled.
bool fixedGain(int kind)
{
    return kind == EqNotch || kind == EqAllPass1 || kind == EqAllPass2;
}

} // namespace

ResponseChartPanel::ResponseChartPanel(const ChartPanelParts &parts, QWidget *parent)
    : QWidget(parent)
    , chart(parts.chart(this))
{
    const ChartProfile &p = profile();
    for (int i = 0; i < p.buttons; ++i)
        channelButtons.append(new QPushButton(this));
    // The two corner handles exist together or not at all, so later code tests just one of them
    // before using both.
    if (p.filters) {
        hpHandle = parts.pass(this);
        lpHandle = parts.pass(this);
    }
    qLeft = parts.q(true, this);
    qRight = parts.q(false, this);
    for (int i = 0; i < p.buttons; ++i)
        applyChannelButtonStyle(channelButtons[i], i);

    bandOrigins.resize(p.bands);
    placedBands.resize(p.bands);
    bandKinds.fill(EqPeaking, p.bands);
    for (int i = 0; i < p.bands; ++i) {
        ChartBandHandle *h = parts.band(this);
        h->text = QString::number(i + 1);
        h->setFixedSize(16, 20);
        bandHandles.append(h);
    }
    if (p.filters) {
        hpHandle->text = QStringLiteral("H");
        hpHandle->setFixedSize(16, 20);
        lpHandle->text = QStringLiteral("L");
        lpHandle->setFixedSize(16, 20);
    }
    for (ChartBandHandle *h : qAsConst(bandHandles)) {
        connect(h, &ChartBandHandle::mouseMoveDistance, this,
                &ResponseChartPanel::onMouseMoveDistance);
        connect(h, &ChartBandHandle::mouseMoveDone, this, &ResponseChartPanel::onMouseMoveDone);
        connect(this, &ResponseChartPanel::graphOrParamEq, h, &ChartBandHandle::onGraphOrParamEq);
        connect(h, &ChartBandHandle::mouseMoveDistance, qLeft, &ChartQHandle::onMouseMoveDistance);
        connect(h, &ChartBandHandle::mouseMoveDistance, qRight, &ChartQHandle::onMouseMoveDistance);
        connect(h, &ChartBandHandle::mouseMoveDone, qLeft, &ChartQHandle::onMouseMoveDone);
        connect(h, &ChartBandHandle::mouseMoveDone, qRight, &ChartQHandle::onMouseMoveDone);
    }
    // A profile may name a start band beyond its last one, so the index is capped: with 5 bands
    // the highest is 4. selectedBand and selectedHandle stand for the same band and are set
    // together.
    selectedBand = std::min(p.selectedBand, p.bands - 1);
    selectedHandle = bandHandles[selectedBand];

    connect(this, &ResponseChartPanel::channelChange, chart, &ResponseChart::onChannelChange);
    connect(this, &ResponseChartPanel::highpassChange, chart, &ResponseChart::onHighpassChange);
    connect(this, &ResponseChartPanel::lowpassChange, chart, &ResponseChart::onLowpassChange);
    // Qt calls slots in the order they were connected, so the panel's slot runs before the chart
    // has stored the new values. It has to work from the signal's arguments, not from the chart's
    // bands.
    connect(this, &ResponseChartPanel::eqChange, this, &ResponseChartPanel::onEqChange);
    connect(this, &ResponseChartPanel::eqChange, chart, &ResponseChart::onEqChange);
    connect(this, &ResponseChartPanel::eqChAllFromUsb, this, &ResponseChartPanel::onEqChAllFromUsb);
    connect(this, &ResponseChartPanel::eqChAllFromUsb, chart, &ResponseChart::onEqChAllFromUsb);
    connect(this, &ResponseChartPanel::eqDragFreqAndGain, chart,
            &ResponseChart::onEqDragFreqAndGain);
    connect(this, &ResponseChartPanel::filterDragFreq, chart, &ResponseChart::onFilterDragFreq);
    connect(this, &ResponseChartPanel::QValDrag, chart, &ResponseChart::onQValDrag);
    // The order is the other way round from eqChange: the chart resets its bands first, because
    // the panel's slot may read them back through placeFromData.
    connect(this, &ResponseChartPanel::eqReset, chart, &ResponseChart::onEqReset);
    connect(this, &ResponseChartPanel::eqReset, this, &ResponseChartPanel::onEqReset);
    connect(this, &ResponseChartPanel::SplineActivedChn, chart, &ResponseChart::onChnActiveChange);
    connect(this, &ResponseChartPanel::bridgeSignal, chart, &ResponseChart::onBridgeSlot);
    connect(this, &ResponseChartPanel::bridgeSignalFromEnv, chart,
            &ResponseChart::onBridgeFromEnvSlot);
    connect(this, &ResponseChartPanel::saveRestoreAllGain, chart,
            &ResponseChart::onSaveRestoreAllGain);
    // The panel's slot runs first and still sees the gains from before the change; the handles
    // reach the new ones at the next paint, through replaceHandles.
    connect(this, &ResponseChartPanel::allEqGain, this, &ResponseChartPanel::onAllEqGain);
    connect(this, &ResponseChartPanel::allEqGain, chart, &ResponseChart::onAllEqGain);
    for (QPushButton *b : qAsConst(channelButtons))
        connect(b, &QPushButton::clicked, this, &ResponseChartPanel::onChnClicked);
    for (ChartPassHandle *h : {hpHandle, lpHandle}) {
        if (!h)
            continue;
        connect(h, &ChartPassHandle::mouseMoveDistance, this,
                &ResponseChartPanel::onPassMoveDistance);
        connect(h, &ChartPassHandle::mouseMoveDone, this, &ResponseChartPanel::onPassMoveDone);
    }
    for (ChartQHandle *h : {qLeft, qRight}) {
        connect(h, &ChartQHandle::moveSignal, this, &ResponseChartPanel::onQMoveDistance);
        connect(h, &ChartQHandle::moveSignalDone, this, &ResponseChartPanel::onQMoveDone);
    }
    for (ChartQHandle *h : {qLeft, qRight})
        connect(this, &ResponseChartPanel::graphOrParamEq, h, &ChartQHandle::onGraphOrParamEq);
    for (ChartQHandle *h : {qLeft, qRight})
        connect(this, &ResponseChartPanel::channelChange, h, &ChartQHandle::onChannelChange);
}

ResponseChartPanel::~ResponseChartPanel() = default;

// The drag slots turn positions into values by dividing by the chart's size, so they ask here
// first. standQ asks too, as there is no plot to keep the Q handles in.
bool ResponseChartPanel::chartHasArea() const
{
    return chart->width() > 0 && chart->height() > 0;
}

bool ResponseChartPanel::validBand(int index, const char *slot) const
{
    if (index >= 0 && index < bandHandles.size())
        return true;
    // The joined QByteArray is a temporary that lives until the end of the whole statement, so the
    // pointer from constData stays valid while the line is written.
    qCDebug(lcChart) << (QByteArray(profile().panelClass) + "::" + slot).constData() << index
                     << "error!!!!";
    return false;
}

// Centres the handle on the band's point. Zero gain is mid height and 15 dB is half the height
// away: on a chart 300 high, a gain of 6 puts the centre 60 pixels above the middle.
// onMouseMoveDistance holds the inverse, so the two must change together.
void ResponseChartPanel::placeBand(int i, double freq, double gain)
{
    ChartBandHandle *h = bandHandles[i];
    const int ch = chart->height();
    h->move(pixel(freqToX(freq, chart) - h->width() / 2),
            pixel(chart->y() + ch / 2 - h->height() / 2 - (gain / 15) * ch * 0.5));
    // Keeps the values themselves, because a whole-pixel position cannot give them back;
    // handlesShowData compares these.
    placedBands[i] = QPointF(freq, gain);
}

// Corner handles move only sideways, at two thirds of the chart's height; the frequency placed is
// noted for the handle that was passed.
void ResponseChartPanel::placeCorner(ChartPassHandle *handle, double freq)
{
    handle->move(pixel(freqToX(freq, chart) - handle->width() / 2),
                 chart->y() + (2 * chart->height()) / 3 - handle->height() / 2);
    (handle == hpHandle ? placedHp : placedLp) = freq;
}

void ResponseChartPanel::placeQ(double q)
{
    // Device data may hold a Q no control allows (0, negative): the offset is
    // taken from the Q brought into range, never from a division by zero.
    placedQ = q;
    EqParams b;
    b.q = q;
    // A higher Q brings the handles closer to the band: Q 1 gives 81 pixels, Q 4.32 gives 42.93
    // and Q 16 about 27.2. onQMoveDistance solves the same formula for Q, so its constants 122 and
    // 20 must match these.
    const double d = 122 / (boundedBand(b).q + 1) + 20;
    const int sx = selectedHandle->x();
    standQ(pixel(sx - d), pixel(sx + d), selectedHandle->y());
}

// A band at an edge of the plot has a Q handle beyond it (over the channel
// buttons, or above the plot): each handle shows within the plot, while its
// drag goes on from where it stands for.
void ResponseChartPanel::standQ(int leftX, int rightX, int y)
{
    // The wanted positions are kept unclamped, and drags start from them. With the plot's left
    // edge at 80 and a wanted x of 57, the handle shows at 80, but a drag of -5 goes on to 52.
    qLeftAt = QPoint(leftX, y);
    qRightAt = QPoint(rightX, y);
    // The pairs hold copies of the points, so clamping them leaves qLeftAt and qRightAt as they
    // were. The outer max lets the left or top edge win if the plot is smaller than the handle.
    for (auto [h, at] : {std::pair{qLeft, qLeftAt}, std::pair{qRight, qRightAt}}) {
        if (chartHasArea()) {
            const QRect plot = chart->geometry();
            at.setX(std::max(plot.left(), std::min(at.x(), plot.right() + 1 - h->width())));
            at.setY(std::max(plot.top(), std::min(at.y(), plot.bottom() + 1 - h->height())));
        }
        h->move(at);
    }
}

void ResponseChartPanel::selectBand(int i)
{
    selectedBand = i;
    selectedHandle = bandHandles[i];
}

// Both the handle's drag directions and the Q limits in onQMoveDistance depend on the kind, so
// each change of kind has to come through here.
void ResponseChartPanel::takeKind(int i, int kind)
{
    bandHandles[i]->gainDragEnabled = !fixedGain(kind);
    bandKinds[i] = kind;
}

void ResponseChartPanel::takeBand(int i, int kind, double freq, double gain)
{
    placeBand(i, freq, gain);
    // The origin is where the next drag starts from; without this update the handle would jump
    // back to its earlier place on the first move.
    bandOrigins[i] = bandHandles[i]->pos();
    takeKind(i, kind);
}

// Bit i stands for channel i, so channels 0 and 2 make mask 5. setChecked does not emit clicked,
// so onChnClicked does not run and SplineActivedChnForUsb is not sent for a mask set from here.
void ResponseChartPanel::setActiveChannels(int mask)
{
    for (int i = 0; i < channelButtons.size(); ++i)
        channelButtons[i]->setChecked(mask & (1 << i));
    emit SplineActivedChn(mask);
}

void ResponseChartPanel::showCrossovers(int ch, const FilterParams &high, const FilterParams &low)
{
    chart->setCrossovers(ch, high, low);
    // Another channel's crossovers are only stored in the chart; the handles show the current
    // channel alone.
    if (!hpHandle || ch != chart->currentChannel)
        return;
    placeCorner(hpHandle, high.freq);
    hpOrigin = hpHandle->pos();
    placeCorner(lpHandle, low.freq);
    lpOrigin = lpHandle->pos();
}

// Compares the values the handles were placed for, not their positions, since nearby frequencies
// can share a pixel. A band placed at 1000.6 matches a stored 1000; gains and corner frequencies
// must be equal exactly.
bool ResponseChartPanel::handlesShowData() const
{
    const int ch = chart->currentChannel;
    const auto &bands = chart->bands[size_t(ch)];
    for (int i = 0; i < bandHandles.size(); ++i) {
        // In whole hertz, as the chart holds a band's frequency.
        const EqParams &b = bands[size_t(i)];
        if (pixel(placedBands[i].x()) != b.freq || placedBands[i].y() != b.gain)
            return false;
    }
    return !hpHandle || (placedHp == chart->hp[ch].freq && placedLp == chart->lp[ch].freq);
}

void ResponseChartPanel::onChannelChange(int chn)
{
    // The chart's slot runs within this emit. The code below therefore reads the chart's own
    // currentChannel, not chn, to find the bands now shown.
    emit channelChange(chn);
    // The Q limits and the drag directions follow the bands now shown, not
    // those of the channel before.
    const auto &shown = chart->bands[size_t(chart->currentChannel)];
    for (int i = 0; i < bandHandles.size(); ++i)
        takeKind(i, shown[size_t(i)].kind);
    replaceHandles = true;
    update();
}

void ResponseChartPanel::onHighpassChange(int chn, int type, int freq, int oct)
{
    // The chart has to take the value first, as the handle is then placed from what the chart
    // holds and not from the argument.
    emit highpassChange(chn, type, freq, oct);
    if (hpHandle && chn == chart->currentChannel) {
        placeCorner(hpHandle, chart->hp[chn].freq);
        hpOrigin = hpHandle->pos();
    }
}

void ResponseChartPanel::onLowpassChange(int chn, int type, int freq, int oct)
{
    emit lowpassChange(chn, type, freq, oct);
    if (lpHandle && chn == chart->currentChannel) {
        placeCorner(lpHandle, chart->lp[chn].freq);
        lpOrigin = lpHandle->pos();
    }
}

void ResponseChartPanel::onEqChange(int ch, int index, int kind, double freq, double q, double gain,
                                    bool bypass)
{
    if (!validBand(index, "onEqChange"))
        return;
    Q_UNUSED(q)
    Q_UNUSED(bypass)
    // The frequency with its fraction: the handle stands where the caller's value is.
    if (ch == chart->currentChannel)
        takeBand(index, kind, freq, gain);
    // The band becomes the selected one even when ch is not the current channel; the repaint then
    // moves the Q handles beside that band's handle.
    selectBand(index);
    replaceHandles = true;
    update();
}

void ResponseChartPanel::onEqChAllFromUsb(int chn, void *p)
{
    if (!p)
        return; // the chart logs it
    const int selectedBefore = selectedBand;
    // Selecting the last band comes before takeBands, which checks the Q of the selected band
    // against the one placed.
    selectBand(bandHandles.size() - 1);
    // A refresh hands every channel over, mostly as it was: the handles are
    // placed again (and the panel repainted) only when they move.
    const bool moved = chn == chart->currentChannel && takeBands(static_cast<const EqParams *>(p));
    if (!moved && selectedBand == selectedBefore)
        return;
    replaceHandles = true;
    update();
}

// The current channel's band handles at `bands`: whether any of them, or
// the Q handles beside the selected band, stand for other values now.
bool ResponseChartPanel::takeBands(const EqParams *bands)
{
    // Movement is judged in whole pixels, so a change too small to move a handle does not count,
    // though takeBand still records its values. The array must hold an entry for each band handle.
    bool moved = false;
    for (int i = 0; i < bandHandles.size(); ++i) {
        const QPoint before = bandHandles[i]->pos();
        takeBand(i, bands[i].kind, bands[i].freq, bands[i].gain);
        moved = moved || bandHandles[i]->pos() != before;
    }
    return moved || bands[selectedBand].q != placedQ;
}

// Unlike onEqChAllFromUsb, this leaves the selected band as it is and calls the chart directly,
// without a signal. The chart takes the bands first, so that the repaint places the handles from
// the new data.
void ResponseChartPanel::showBands(int ch, const EqParams *bands)
{
    if (!bands || ch < 0 || ch >= chart->channelCount())
        return;
    chart->onEqChAllFromUsb(ch, const_cast<EqParams *>(bands));
    if (ch == chart->currentChannel && takeBands(bands)) {
        replaceHandles = true;
        update();
    }
}

void ResponseChartPanel::onAllEqGain(int ch, void *g)
{
    if (!g || ch < 0 || ch >= chart->channelCount())
        return; // the chart logs it
    for (int i = 0; i < bandHandles.size(); ++i) {
        if (ch == chart->currentChannel) {
            const EqParams &b = chart->bands[size_t(ch)][size_t(i)];
            takeBand(i, b.kind, b.freq, b.gain);
        }
        // Each pass selects its band, so the last band is the selected one after the loop.
        selectBand(i);
    }
    replaceHandles = true;
    update();
}

// Connected after the chart's reset, so a real reset (1 the current channel,
// 2 every channel) has already made the chart's bands the defaults.
void ResponseChartPanel::onEqReset(int flgs)
{
    const ChartProfile &p = profile();
    selectBand(std::min(p.selectedBand, p.bands - 1));
    if (flgs != 1 && flgs != 2) {
        // Nothing was reset: handles at the defaults would make the next drag
        // send a jump to values the band never had.
        placeFromData();
        return;
    }
    // The handles go to their defaults at once, without waiting for a paint. Setting the kind to
    // peaking also gives gain dragging back to a band that was, say, a notch.
    for (int i = 0; i < bandHandles.size(); ++i) {
        placeBand(i, p.centres[i], 0.0);
        bandOrigins[i] = bandHandles[i]->pos();
        takeKind(i, EqPeaking);
    }
    const int sx = selectedHandle->x();
    standQ(pixel(sx - DefaultQOffset), pixel(sx + DefaultQOffset), selectedHandle->y());
    qLeftOrigin = qLeftAt;
    qRightOrigin = qRightAt;
}

// The distance counts from the start of the drag: it is added to bandOrigins, which stays
// unchanged until onMouseMoveDone. The band is found through sender(), so a direct call finds none
// and returns.
void ResponseChartPanel::onMouseMoveDistance(QPointF dis)
{
    const int i = bandHandles.indexOf(static_cast<ChartBandHandle *>(sender()));
    // A chart without area has no position to turn into values.
    if (i < 0 || !chartHasArea())
        return;
    ChartBandHandle *h = bandHandles[i];
    selectBand(i);
    const int x0 = chart->x(), y0 = chart->y(), w = chart->width(), ht = chart->height();
    const int hw = h->width(), hh = h->height();
    double x = bandOrigins[i].x() + dis.x();
    double y = bandOrigins[i].y() + dis.y();
    // The limits are set back by half the handle's size, so that its centre can reach the plot's
    // edges exactly but not pass them.
    x = std::max(double(x0 - hw / 2), std::min(x, double(x0 + w - hw / 2)));
    if (y < y0 - hh / 2)
        y = y0 - hh / 2;
    else if (y > y0 + ht - hh / 2)
        y = y0 + ht - hh / 2;
    h->move(roundHalfUp(x), roundHalfUp(y));

    // The Q does not change in a band drag; placing it again carries the two Q handles along with
    // the band handle.
    placeQ(chart->bands[size_t(chart->currentChannel)][size_t(i)].q);
    qLeftOrigin = qLeftAt;
    qRightOrigin = qRightAt;

    const double yc = h->y() + hh * 0.5 - y0;
    // The inverse of placeBand: the top edge is 15 dB and the bottom edge -15 dB. On a chart 300
    // high, a centre 90 pixels below the top gives 15 - 0.1 * 90 = 6 dB.
    const double gain = 15 - (30.0 / ht) * yc;
    int freq;
    if (h->freqDragEnabled) {
        const double xc = h->x() + hw * 0.5 - x0;
        freq = pixel(xToFreq(xc, chart, profile().centres, profile().bands));
    } else {
        // With frequency dragging off, the stored frequency is sent again, so that rounding to
        // pixels cannot shift it.
        freq = chart->bands[size_t(chart->currentChannel)][size_t(i)].freq;
    }
    placedBands[i] = QPointF(freq, gain);
    emit eqDragFreqAndGain(i, freq, gain);
}

void ResponseChartPanel::onMouseMoveDone()
{
    // From here the next drag counts from the present positions. The repaint then settles the
    // handles on the values the chart holds.
    for (int k = 0; k < bandHandles.size(); ++k)
        bandOrigins[k] = bandHandles[k]->pos();
    const int i = bandHandles.indexOf(static_cast<ChartBandHandle *>(sender()));
    if (i >= 0) {
        selectBand(i);
        qLeftOrigin = qLeftAt;
        qRightOrigin = qRightAt;
    }
    replaceHandles = true;
    update();
}

void ResponseChartPanel::onChnClicked(bool)
{
    int mask = 0;
    for (int i = 0; i < channelButtons.size(); ++i)
        if (channelButtons[i]->isChecked())
            mask |= 1 << i;
    // A click sends both signals, the first to the chart's active set, while setActiveChannels
    // sends only the first.
    emit SplineActivedChn(mask);
    emit SplineActivedChnForUsb(mask);
}

void ResponseChartPanel::onPassMoveDistance(double disX)
{
    if (!lpHandle || !chartHasArea())
        return;
    const bool high = sender() == hpHandle;
    ChartPassHandle *h = high ? hpHandle : lpHandle;
    const QPoint origin = high ? hpOrigin : lpOrigin;
    const int half = h->width() / 2;
    // Keeps the handle's centre within the chart's width; the check for area above also keeps the
    // lower limit below the upper one, as std::clamp needs.
    const int nx = std::clamp(pixel(origin.x() + disX), chart->x() - half,
                              chart->x() + chart->width() - half);
    h->move(nx, origin.y());
    const double f
            = xToFreq(handleCenterInChart(h, chart).x(), chart, profile().centres, profile().bands);
    const int freq = roundHalfUp(f);
    (high ? placedHp : placedLp) = freq;
    // The index tells the chart which corner moved: 0 for the high-pass handle, 1 for the low-pass
    // one.
    emit filterDragFreq(high ? 0 : 1, freq);
    if (profile().writes(ChartProfile::LogPassMove))
        qCDebug(lcChart) << (high ? "hp:" : "lp:") << f;
}

void ResponseChartPanel::onPassMoveDone()
{
    if (!lpHandle)
        return;
    if (sender() == hpHandle)
        hpOrigin = hpHandle->pos();
    else
        lpOrigin = lpHandle->pos();
}

void ResponseChartPanel::onQMoveDistance(double disX)
{
    const int kind = bandKinds[selectedBand];
    const bool shelf = kind == EqLowShelf || kind == EqHighShelf;
    // The nearest offset stays above 20, so the division below cannot reach zero. The limits on Q
    // act as well: a shelf's 69.09 pixels would give 1.49 and is cut to 1.42, while its farthest
    // 101.91 gives about 0.49.
    const double minOff = shelf ? 69.09 : 21.09;
    const double maxOff = shelf ? 101.91 : 160.91;
    const double maxQ = shelf ? 1.42 : 16.0;
    if (kind == EqAllPass1)
        disX = 0; // its Q handles stay put
    const int sx = selectedHandle->x();
    double nx;
    if (sender() == qLeft) {
        nx = qLeftOrigin.x() + disX;
        if (nx - sx > -minOff)
            nx = sx - minOff;
        else if (nx - sx < -maxOff)
            nx = sx - maxOff;
        // The other handle mirrors the dragged one about the band handle, from the same truncated
        // x, so both stay equally far away.
        standQ(pixel(nx), sx + (sx - pixel(nx)), qLeftOrigin.y());
    } else {
        nx = qRightOrigin.x() + disX;
        if (nx - sx < minOff)
            nx = sx + minOff;
        else if (nx - sx > maxOff)
            nx = sx + maxOff;
        standQ(sx - (pixel(nx) - sx), pixel(nx), qRightOrigin.y());
    }
    // The formula of placeQ solved for Q: an offset of 60 pixels gives 122 / 40 - 1 = 2.05. It
    // uses the untruncated nx, so Q is finer than the handle's whole-pixel position.
    double q = 122 / (std::abs(nx - sx) - 20) - 1;
    q = q < 0.2 ? 0.2 : std::min(q, maxQ);
    selectedBand = bandHandles.indexOf(selectedHandle);
    emit QValDrag(selectedBand, q);
}

void ResponseChartPanel::onQMoveDone()
{
    qLeftOrigin = qLeftAt;
    qRightOrigin = qRightAt;
}

// Only marks the handles: the chart gets its new geometry in paintEvent, and placing them before
// that would use the old size.
void ResponseChartPanel::resizeEvent(QResizeEvent *event)
{
    replaceHandles = true;
    update();
    QWidget::resizeEvent(event);
}

void ResponseChartPanel::layoutButtons(int left, int cy, int h)
{
    const int n = channelButtons.size();
    if (n == 0)
        return;
    QPushButton *first = channelButtons.first();
    QPushButton *last = channelButtons.last();
    auto columnX = [&](QPushButton *b) {
        // Centres a button in a column 76 pixels wide. With columnXFromFirst the first button's
        // width counts for all of them, so their left edges line up even if their widths differ.
        const int bw = profile().columnXFromFirst ? first->width() : b->width();
        return left + (76 - bw) / 2;
    };
    switch (profile().column) {
    case ChartProfile::ButtonColumn::Spread: {
        // Whole-pixel steps from a fixed top of 20: a height of 300 with 4 buttons gives steps of
        // 80 and tops at 20, 100, 180 and 260.
        const int step = (h + 20) / n;
        for (int i = 0; i < n; ++i)
            channelButtons[i]->move(columnX(channelButtons[i]), 20 + i * step);
        return;
    }
    case ChartProfile::ButtonColumn::SpanChart:
        first->move(columnX(first), cy);
        last->move(columnX(last), cy + h - last->height());
        break;
    case ChartProfile::ButtonColumn::Extended:
        first->move(columnX(first), cy - 10);
        last->move(columnX(last), cy + h + 5);
        break;
    }
    // With one or two buttons none lies between the ends, and returning here also avoids dividing
    // by zero for a single button.
    if (n < 3)
        return;
    // The step keeps its fraction and is truncated only after multiplying, so errors do not add
    // up. With ends at 50 and 290 and 5 buttons, the step is 60 and the inner tops are 110, 170
    // and 230.
    const double step = double(last->y() - first->y()) / (n - 1);
    for (int k = 1; k < n - 1; ++k)
        channelButtons[k]->move(columnX(channelButtons[k]), pixel(first->y() + k * step));
}

void ResponseChartPanel::placeDefaults()
{
    const ChartProfile &p = profile();
    for (int i = 0; i < bandHandles.size(); ++i) {
        placeBand(i, p.centres[i], 0.0);
        bandOrigins[i] = bandHandles[i]->pos();
    }
    if (hpHandle) {
        // The corner handles start at 20 and 20000 Hz. Only the handles are placed; the chart's
        // own crossovers are not touched.
        placeCorner(hpHandle, 20);
        hpOrigin = hpHandle->pos();
        placeCorner(lpHandle, 20000);
        lpOrigin = lpHandle->pos();
    }
    selectBand(std::min(p.selectedBand, p.bands - 1));
    const int sx = selectedHandle->x();
    standQ(pixel(sx - DefaultQOffset), pixel(sx + DefaultQOffset), selectedHandle->y());
    qLeftOrigin = qLeftAt;
    qRightOrigin = qRightAt;
}

void ResponseChartPanel::placeFromData()
{
    // Tells the first paints that data has been shown, so that placeDefaults does not leave the
    // handles at the defaults.
    placedFromData = true;
    const int ch = chart->currentChannel;
    const auto &bands = chart->bands[size_t(ch)];
    for (int i = 0; i < bandHandles.size(); ++i) {
        placeBand(i, bands[size_t(i)].freq, bands[size_t(i)].gain);
        bandOrigins[i] = bandHandles[i]->pos();
    }
    if (hpHandle) {
        placeCorner(hpHandle, chart->hp[ch].freq);
        hpOrigin = hpHandle->pos();
        placeCorner(lpHandle, chart->lp[ch].freq);
        lpOrigin = lpHandle->pos();
    }
    // The Q handles come after the band handles, because placeQ measures from the selected
    // handle's position.
    const int j = bandHandles.indexOf(selectedHandle);
    placeQ(bands[size_t(j)].q);
    qLeftOrigin = qLeftAt;
    qRightOrigin = qRightAt;
}

void ResponseChartPanel::paintEvent(QPaintEvent *event)
{
    const int W = width();
    const int H = height();
    QPainter painter(this);
    QFont font = painter.font();
    font.setFamily(QStringLiteral("Roboto "));
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();

    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    painter.drawRect(0, 0, W, H);
    painter.setPen(QColor(0x11, 0x11, 0x11));
    painter.setBrush(QColor(0x11, 0x11, 0x11));
    painter.drawRoundedRect(QRect(10, 10, W - 20, H - 10), 6, 6);

    painter.setPen(QColor(0x99, 0x99, 0x99));
    const QFontMetrics fm = painter.fontMetrics();
    const int lw = fm.horizontalAdvance(QStringLiteral("0dB"));
    const int fh = fm.height();
    // The layout depends on the label's width and the font's height, so the font has to be set
    // before these are measured.
    const ChartPanelLayout l = ChartPanelLayout::compute(W, H, lw, fh);
    for (int i = 0; i < ChartPanelLayout::LevelLabels; ++i)
        painter.drawText(l.levelRects[i], Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromLatin1(ChartPanelLayout::LevelTexts[i]));
    // This must come before the buttons and handles are placed, as both are positioned from the
    // chart's geometry.
    chart->setGeometry(l.chart);
    for (int i = 0; i < ChartPanelLayout::FreqLabels; ++i)
        painter.drawText(l.freqX[i], l.baseline,
                         QString::fromLatin1(ChartPanelLayout::FreqTexts[i]));
    layoutButtons(l.columnLeft, chart->y(), chart->height());

    // The defaults are placed in the first two paints only; later ones leave the handles alone
    // unless replaceHandles is set.
    if (firstPaints < 2) {
        ++firstPaints;
        placeDefaults();
        // Handles placed from the data before stand there again: the
        // defaults are for a chart not given any yet.
        replaceHandles = replaceHandles || placedFromData;
    }
    if (replaceHandles) {
        replaceHandles = false;
        placeFromData();
    }

    painter.restore();
    if (profile().writes(ChartProfile::LogPanelPaintEnd))
        qCDebug(lcChart) << (QByteArray(profile().panelClass) + "::paintEvent").constData()
                         << "END END";
    event->accept();
}
