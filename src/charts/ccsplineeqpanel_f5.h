#pragma once

#include "responsechartpanel.h"

class CCSPlineChart_f5;

// Chart panel of the ten-channel windows (F5, G9Ace): CH1 to CH10.
class CCSPlineEqPanel_f5 : public ResponseChartPanel
{
    Q_OBJECT
public:
    explicit CCSPlineEqPanel_f5(QWidget *parent = nullptr);
    CCSPlineChart_f5 *splineChart() const;

signals:
    void linkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5, ushort l6,
                         ushort l7, ushort l8, ushort l9, ushort l10);
};
