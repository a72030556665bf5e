#pragma once

#include "ccdragbutton.h"
#include "ccpassbutton.h"
#include "ccqvaluebutton.h"
#include "ccsplinechart.h"
#include "responsechartpanel.h"

// Chart panel of the eight-channel windows (G9, R3Lite): CH1 to CH8.
class CCSPlineEqPanel
    : public ChartPanelCopy<CCSPlineChart, CCDragButton, CCPassButton, CCQValueButton>
{
    Q_OBJECT
public:
    explicit CCSPlineEqPanel(QWidget *parent = nullptr);

signals:
    void linkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5, ushort l6,
                         ushort l7, ushort l8);
};
