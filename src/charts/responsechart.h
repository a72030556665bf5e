#pragma once

#include "channelresponse.h"
#include "chartprofile.h"
#include "eqtypes.h"

#include <vector>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QVector>
#include <QWidget>

// The response chart engine shared by every chart copy: per channel the
// crossover records, the band records and the curve; edits of the current
// channel are mirrored to its bridge partner and its link group, only the
// curves concerned are rebuilt, and painting only draws the prebuilt paths.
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
    void saveRestoreAllGain(bool flg);
    // Rows evaluated by the last rebuild of channel ch's curve.
    int lastEvaluatedRows(int ch) const;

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

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    EqParams defaultBand(int i) const;
    void rebuild(int ch);
    void linkGroupProc(int type);
    int groupOf(int ch, int searched) const;
    bool validChannel(int ch, const char *slot) const;
    bool validBand(int index, const char *slot) const;
    bool validArray(int ch, const void *array, const char *slot) const;
    void copyChannel(int from, int to);
    void filterChange(bool highpass, int chn, int type, int freq, int oct);
    void setCurrent(int ch);
    void paintOthers();
    static QPen curvePen(int ch);

    const ChartProfile &m_profile;
    std::vector<ChannelResponse> m_responses;
    // What painting draws of each curve: its segments, with the points that
    // a segment passes within a fifth of a pixel of left out (stroking one
    // long polyline with joins costs several times as much).
    std::vector<QVector<QLineF>> m_strokes;
    // The curves besides the current one, drawn once and reused until one
    // of them, the active set, the current channel or the size changes.
    QImage m_others;
    bool m_othersValid = false;
    quint16 m_ownLinkMasks[16] = {};
};
