#include "ccsplineeqpanel_f5.h"

#include "ccdragbutton_f5.h"
#include "ccpassbutton_f5.h"
#include "ccqvaluebutton_f5.h"
#include "ccsplinechart_f5.h"

CCSPlineEqPanel_f5::CCSPlineEqPanel_f5(QWidget *parent)
    : ResponseChartPanel(ChartPanelParts::of<CCSPlineChart_f5, CCDragButton_f5, CCPassButton_f5,
                                             CCQValueButton_f5>(),
                         parent)
{
    connect(this, &CCSPlineEqPanel_f5::linkGroupChange, splineChart(),
            &CCSPlineChart_f5::onLinkGroupChange);
}

CCSPlineChart_f5 *CCSPlineEqPanel_f5::splineChart() const
{
    return static_cast<CCSPlineChart_f5 *>(chart);
}
