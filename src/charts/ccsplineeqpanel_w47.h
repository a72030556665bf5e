/*
 * Selects the part types for a ChartPanelCopy panel and adds the signal its constructor connects.
 */
#pragma once

#include "ccdragbutton_w47.h"
#include "ccpassbutton_w47.h"
#include "ccqvaluebutton_w47.h"
#include "ccsplinechart_w47.h"
#include "responsechartpanel.h"

// Chart panel of the W47 window: CH1 to CH16.
class CCSPlineEqPanel_w47 : public ChartPanelCopy<CCSPlineChart_w47, CCDragButton_w47,
                                                  CCPassButton_w47, CCQValueButton_w47>
{
    Q_OBJECT
public:
    explicit CCSPlineEqPanel_w47(QWidget *parent = nullptr);

signals:
    // The channel is followed by sixteen link values; they are passed by position, so the chart's
    // slot must take them in the same order.
    void linkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5, ushort l6,
                         ushort l7, ushort l8, ushort l9, ushort l10, ushort l11, ushort l12,
                         ushort l13, ushort l14, ushort l15, ushort l16);
};
