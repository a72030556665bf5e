#pragma once

#include "channelresponse.h"
#include "chartprofile.h"
#include "eqtypes.h"

#include <initializer_list>
#include <vector>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QVector>
#include <QWidget>

// The response chart engine shared by every chart copy: per channel the
// crossover records, the band records and the curve; edits of the current
// channel are mirrored to its bridge partner and its link group, only the
// curves concerned are rebuilt, and painting only draws the prebuilt curves.
// It sends nothing and emits no signals.  A copy is a thin subclass that
// passes its profile and declares the link-group slot with its mask count.
class ResponseChart : public QWidget
{
    Q_OBJECT
public:
    ResponseChart(const ChartProfile &profile, QWidget *parent);
    ~ResponseChart() override;

    const ChartProfile &profile() const { return m_profile; }
    int channelCount() const { return m_profile.channels; }
    // Bridge partner of channel c, or -1.
    int bridgePartner(int c) const;
    quint16 linkMask(int g) const;
    // Stores `count` masks; unless chn is -1, copies the current channel to
    // the other members of its group.
    void applyLinkGroups(int chn, const quint16 *masks, int count);
    void applyLinkGroups(int chn, std::initializer_list<quint16> masks)
    {
        applyLinkGroups(chn, masks.begin(), int(masks.size()));
    }
    // The gain switch's slot under the name of a plain call.
    void saveRestoreAllGain(bool flg) { onSaveRestoreAllGain(flg); }
    // Channel ch's crossovers as given from outside the chart's own edits:
    // stored and drawn, copied to no partner or group.
    void setCrossovers(int ch, const FilterParams &high, const FilterParams &low);
    // Rows evaluated by the last rebuild of channel ch's curve.
    int lastEvaluatedRows(int ch) const;

    // While a hold lasts, a curve that changes is only marked; the end of the
    // last hold rebuilds each marked curve once.  A refresh from the device
    // changes a channel's bands, bridges, link groups and active set in turn.
    class RebuildHold
    {
    public:
        explicit RebuildHold(ResponseChart *chart);
        ~RebuildHold();
        RebuildHold(const RebuildHold &) = delete;
        RebuildHold &operator=(const RebuildHold &) = delete;

    private:
        ResponseChart *m_chart;
    };

    QVector<FilterParams> hp;
    QVector<FilterParams> lp;
    std::vector<std::vector<EqParams>> bands;
    int bridgeMask = 0;
    QVector<QPainterPath> paths;
    int currentChannel = 0;
    int activeMask = 0;

public slots:
    void onChannelChange(int chn);
    void onHighpassChange(int chn, int type, int freq, int oct);
    void onLowpassChange(int chn, int type, int freq, int oct);
    void onEqChange(int ch, int index, int kind, double freq, double q, double gain, bool bypass);
    void onEqChAllFromUsb(int chn, void *p);
    void onAllEqGain(int ch, void *g);
    void onEqDragFreqAndGain(int index, double freq, double gain);
    void onFilterDragFreq(int index, int freq);
    void onQValDrag(int index, double q);
    void onEqReset(int flgs);
    void onChnActiveChange(int flgs);
    void onBridgeSlot(int mask, bool on);
    void onBridgeFromEnvSlot(int flags);
    void onSaveRestoreAllGain(bool flg);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    EqParams defaultBand(int i) const;
    void rebuild(int ch);
    void rebuildNow(int ch);
    void rebuildMarked();
    void repaintChanged();
    void linkGroupProc(int type);
    int groupOf(int ch) const;
    bool validChannel(int ch, const char *slot) const;
    bool validBand(int index, const char *slot) const;
    bool validArray(int ch, const void *array, const char *slot) const;
    void copyChannel(int from, int to);
    void filterChange(bool highpass, int chn, int type, int freq, int oct);
    void setCurrent(int ch);
    bool shown(int ch) const;
    void paintGrid(const QSize &pixels, qreal dpr);
    void paintOthers();
    void paintCurrent();

    const ChartProfile &m_profile;
    std::vector<ChannelResponse> m_responses;
    // x of every sample at the width the curves were last laid out for.
    ChartCurve::SampleRow m_sampleXs;
    int m_sampleXsWidth = -1;
    QPolygonF m_points; // of the curve being rebuilt
    // What painting draws of each curve: its points, less those that the
    // segment replacing them passes within a fifth of a pixel of.
    std::vector<QVector<QPointF>> m_strokes;
    std::vector<QSize> m_builtSizes; // the size each curve was built for
    // Painting composes three layers of the chart's size: the frame and grid,
    // drawn again only when the size changes; a copy of them with the curves
    // besides the current one, drawn again when one of those, the active set
    // or the current channel changes; and the current curve with its tint.
    QImage m_grid;
    QImage m_others;
    QImage m_current;
    bool m_othersValid = false;
    bool m_currentValid = false;
    quint16 m_ownLinkMasks[16] = {};
    int m_holds = 0;
    quint32 m_marked = 0; // bit c: channel c's curve waits for the end of a hold
};
