/*
 * Names the chart, handle and button types that ChartPanelCopy assembles, and adds one signal.
 */
#pragma once

#include "ccdragbutton_j35.h"
#include "ccpassbutton_j35.h"
#include "ccqvaluebutton_j35.h"
#include "ccsplinechart_j35.h"
#include "responsechartpanel.h"

// Chart panel of the J35 window: CH1 to CH14.
class CCSPlineEqPanel_j35 : public ChartPanelCopy<CCSPlineChart_j35, CCDragButton_j35,
                                                  CCPassButton_j35, CCQValueButton_j35>
{
    Q_OBJECT
public:
    explicit CCSPlineEqPanel_j35(QWidget *parent = nullptr);

signals:
    // Carries the channel and then fourteen link values; a change to this list must be matched in
    // the chart's slot, or the constructor's connect no longer compiles.
    void linkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5, ushort l6,
                         ushort l7, ushort l8, ushort l9, ushort l10, ushort l11, ushort l12,
                         ushort l13, ushort l14);
};
