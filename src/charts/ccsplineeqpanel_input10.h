#pragma once

#include "responsechartpanel.h"

#include <QString>

class CCSPlineChart_input10;

// Chart panel of the input settings: CH1 to CHn for n inputs, ten band handles
// snapping to the input band centres, no crossover handles.  Its channel
// slot takes the 0-based input of the input strips.
class CCSPlineEqPanel_input10 : public ResponseChartPanel
{
    Q_OBJECT
public:
    explicit CCSPlineEqPanel_input10(int channels, QWidget *parent = nullptr);
    CCSPlineChart_input10 *splineChart() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // chn 0-based; the chart and the Q handles get chn + 1.
    void onChannelChange(int chn);
    // The colour of input `index` in the 16-colour table, "#999999" outside it.
    QString getChannelColor(int index);
};
