#pragma once

#include "chartbandhandle.h"
#include "chartpasshandle.h"
#include "chartqhandle.h"
#include "responsechart.h"

#include <functional>
#include <QPoint>
#include <QPointF>
#include <QVector>
#include <QWidget>

class QPushButton;

// The classes a chart copy's panel is made of, so that the panel engine builds
// the copy's own chart and handle classes.
struct ChartPanelParts
{
    // A function object, so that a copy can pass the channel count it was given.
    std::function<ResponseChart *(QWidget *parent)> chart;
    ChartBandHandle *(*band)(QWidget *parent);
    ChartPassHandle *(*pass)(QWidget *parent);
    ChartQHandle *(*q)(bool left, QWidget *parent);

    template<class Chart, class Band, class Pass, class Q> static ChartPanelParts of()
    {
        return {[](QWidget *p) -> ResponseChart * { return new Chart(p); },
                [](QWidget *p) -> ChartBandHandle * { return new Band(p); },
                [](QWidget *p) -> ChartPassHandle * { return new Pass(p); },
                [](bool left, QWidget *p) -> ChartQHandle * { return new Q(left, p); }};
    }
};

// The interactive chart panel engine: the chart, one button per channel that
// chooses the curves drawn besides the current one, and the handles over the
// chart.  It turns handle drags into band, Q and crossover values (passed to
// the chart and announced to the window) and keeps the handles where the
// chart's data puts them.  No layout manager: every paint lays it out.
class ResponseChartPanel : public QWidget
{
    Q_OBJECT
public:
    ResponseChartPanel(const ChartPanelParts &parts, QWidget *parent);
    ~ResponseChartPanel() override;

    const ChartProfile &profile() const { return chart->profile(); }
    // Checks the buttons from the mask (no click) and announces it to the chart.
    void setActiveChannels(int mask);
    // Channel ch's crossovers from outside the chart's own edits (the device's
    // image): the chart takes them without its mirror copies, and the
    // crossover handles stand at them when ch is the current channel.
    void showCrossovers(int ch, const FilterParams &high, const FilterParams &low);
    // Channel ch's bands from outside the chart's own edits (the device's
    // image), as showCrossovers: the chart takes them without its mirror
    // copies and the band handles stand at them when ch is the current
    // channel.  Unlike a whole channel from the device (eqChAllFromUsb) the
    // selected band stays, its Q handles beside it at its Q.
    void showBands(int ch, const EqParams *bands);
    // The current channel's band and crossover handles stand for what the
    // chart holds of that channel.
    bool handlesShowData() const;

    ResponseChart *chart;
    QVector<QPushButton *> channelButtons;
    int firstPaints = 0;
    bool replaceHandles = false;
    bool placedFromData = false;
    QVector<ChartBandHandle *> bandHandles;
    QVector<QPoint> bandOrigins;
    ChartBandHandle *selectedHandle = nullptr;
    int selectedBand = 0;
    double placedQ = -1; // the Q the Q handles stand for
    // What each band handle and the crossover handles stand for: the values
    // they were last placed for or dragged to (a band's frequency and gain).
    QVector<QPointF> placedBands;
    double placedHp = -1;
    double placedLp = -1;
    ChartPassHandle *hpHandle = nullptr; // none when the copy has no crossovers
    QPoint hpOrigin;
    ChartPassHandle *lpHandle = nullptr;
    QPoint lpOrigin;
    ChartQHandle *qLeft;
    ChartQHandle *qRight;
    QPoint qLeftOrigin;
    QPoint qRightOrigin;
    // Where the Q handles stand for, at their offset from the selected band;
    // they show within the plot.
    QPoint qLeftAt;
    QPoint qRightAt;
    QVector<int> bandKinds;

signals:
    void channelChange(int chn);
    void highpassChange(int chn, int type, int freq, int oct);
    void lowpassChange(int chn, int type, int freq, int oct);
    void eqChange(int ch, int index, int kind, double freq, double q, double gain, bool bypass);
    void eqChAllFromUsb(int chn, void *p);
    void eqDragFreqAndGain(int index, int freq, double gain);
    void filterDragFreq(int index, int freq);
    void QValDrag(int i, double qval);
    void eqReset(int flgs);
    void SplineActivedChn(int flgs);
    void SplineActivedChnForUsb(int flgs);
    void bridgeSignal(int mask, bool on);
    void bridgeSignalFromEnv(int bridges);
    void saveRestoreAllGain(bool flg);
    void graphOrParamEq(bool flg);
    void allEqGain(int ch, void *g);

public slots:
    void onChannelChange(int chn);
    void onHighpassChange(int chn, int type, int freq, int oct);
    void onLowpassChange(int chn, int type, int freq, int oct);
    void onEqChange(int ch, int index, int kind, double freq, double q, double gain, bool bypass);
    void onEqChAllFromUsb(int chn, void *p);
    void onAllEqGain(int ch, void *g);
    void onEqReset(int flgs);
    void onMouseMoveDistance(QPointF dis);
    void onMouseMoveDone();
    void onChnClicked(bool flg);
    void onPassMoveDistance(double disX);
    void onPassMoveDone();
    void onQMoveDistance(double disX);
    void onQMoveDone();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBand(int i, double freq, double gain);
    void placeCorner(ChartPassHandle *handle, double freq);
    void placeQ(double q);
    void standQ(int leftX, int rightX, int y);
    void takeKind(int i, int kind);
    void takeBand(int i, int kind, double freq, double gain);
    bool takeBands(const EqParams *bands);
    void selectBand(int i);
    void layoutButtons(int left, int cy, int h);
    void placeDefaults();
    void placeFromData();
    bool chartHasArea() const;
    bool validBand(int index, const char *slot) const;
};

// What a copy's panel adds to the engine: its own chart and handle classes.
// The copy itself declares its link-group signal, whose arity is its own.
template<class Chart, class Band, class Pass, class Q>
class ChartPanelCopy : public ResponseChartPanel
{
public:
    explicit ChartPanelCopy(QWidget *parent)
        : ResponseChartPanel(ChartPanelParts::of<Chart, Band, Pass, Q>(), parent)
    {
    }
    Chart *splineChart() const { return static_cast<Chart *>(chart); }
};
