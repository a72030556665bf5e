/*
 * Selects the part types for a ChartPanelCopy panel and adds one signal.
 */
#pragma once

#include "ccdragbutton_v7.h"
#include "ccpassbutton_v7.h"
#include "ccqvaluebutton_v7.h"
#include "ccsplinechart_v7.h"
#include "responsechartpanel.h"

// Chart panel of the V7 window: CH1 to CH9.
class CCSPlineEqPanel_v7
    : public ChartPanelCopy<CCSPlineChart_v7, CCDragButton_v7, CCPassButton_v7, CCQValueButton_v7>
{
    Q_OBJECT
public:
    explicit CCSPlineEqPanel_v7(QWidget *parent = nullptr);

signals:
    // The channel is followed by nine link values; they are passed by position, so the chart's
    // slot must take them in the same order.
    void linkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5, ushort l6,
                         ushort l7, ushort l8, ushort l9);
};
