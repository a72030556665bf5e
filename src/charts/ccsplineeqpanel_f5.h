#pragma once

#include "ccdragbutton_f5.h"
#include "ccpassbutton_f5.h"
#include "ccqvaluebutton_f5.h"
#include "ccsplinechart_f5.h"
#include "responsechartpanel.h"

// Chart panel of the ten-channel windows (F5, G9Ace): CH1 to CH10.
class CCSPlineEqPanel_f5
    : public ChartPanelCopy<CCSPlineChart_f5, CCDragButton_f5, CCPassButton_f5, CCQValueButton_f5>
{
    Q_OBJECT
public:
    explicit CCSPlineEqPanel_f5(QWidget *parent = nullptr);

signals:
    void linkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5, ushort l6,
                         ushort l7, ushort l8, ushort l9, ushort l10);
};
