/*
 * Fixes the four part types of a ChartPanelCopy panel and adds one signal.
 */
#pragma once

#include "ccdragbutton_h2.h"
#include "ccpassbutton_h2.h"
#include "ccqvaluebutton_h2.h"
#include "ccsplinechart_h2.h"
#include "responsechartpanel.h"

// Chart panel of the H2 window: CH1 to CH12.
class CCSPlineEqPanel_h2
    : public ChartPanelCopy<CCSPlineChart_h2, CCDragButton_h2, CCPassButton_h2, CCQValueButton_h2>
{
    Q_OBJECT
public:
    explicit CCSPlineEqPanel_h2(QWidget *parent = nullptr);

signals:
    // The channel comes first, then twelve link values; the constructor's typed connect needs this
    // list to stay compatible with the chart's slot.
    void linkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5, ushort l6,
                         ushort l7, ushort l8, ushort l9, ushort l10, ushort l11, ushort l12);
};
