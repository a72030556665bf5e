/*
 * Selects the part types for a ChartPanelCopy panel and adds one signal.
 */
#pragma once

#include "ccdragbutton_r3.h"
#include "ccpassbutton_r3.h"
#include "ccqvaluebutton_r3.h"
#include "ccsplinechart_r3.h"
#include "responsechartpanel.h"

// Chart panel of the R3 window: CH1 to CH6.
class CCSPlineEqPanel_r3
    : public ChartPanelCopy<CCSPlineChart_r3, CCDragButton_r3, CCPassButton_r3, CCQValueButton_r3>
{
    Q_OBJECT
public:
    explicit CCSPlineEqPanel_r3(QWidget *parent = nullptr);

signals:
    // The channel is followed by six link values, in an order the connected chart slot has to
    // share.
    void linkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5, ushort l6);
};
