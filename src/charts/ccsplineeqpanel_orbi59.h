/*
 * Selects the part types for a ChartPanelCopy panel and adds the signal its constructor connects.
 */
#pragma once

#include "ccdragbutton_orbi59.h"
#include "ccpassbutton_orbi59.h"
#include "ccqvaluebutton_orbi59.h"
#include "ccsplinechart_orbi59.h"
#include "responsechartpanel.h"

// Chart panel of the ORBI59 window: CH1 to CH12.
class CCSPlineEqPanel_orbi59 : public ChartPanelCopy<CCSPlineChart_orbi59, CCDragButton_orbi59,
                                                     CCPassButton_orbi59, CCQValueButton_orbi59>
{
    Q_OBJECT
public:
    // The connection is made here, so a link change emitted by the panel reaches its chart without
    // further setup.
    explicit CCSPlineEqPanel_orbi59(QWidget *parent = nullptr);

signals:
    void linkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4, ushort l5, ushort l6,
                         ushort l7, ushort l8, ushort l9, ushort l10, ushort l11, ushort l12);
};
