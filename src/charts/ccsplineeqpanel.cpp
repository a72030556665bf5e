#include "ccsplineeqpanel.h"

#include "ccdragbutton.h"
#include "ccpassbutton.h"
#include "ccqvaluebutton.h"
#include "ccsplinechart.h"

CCSPlineEqPanel::CCSPlineEqPanel(QWidget *parent)
    : ResponseChartPanel(
            ChartPanelParts::of<CCSPlineChart, CCDragButton, CCPassButton, CCQValueButton>(),
            parent)
{
    connect(this, &CCSPlineEqPanel::linkGroupChange, splineChart(),
            &CCSPlineChart::onLinkGroupChange);
}

CCSPlineChart *CCSPlineEqPanel::splineChart() const
{
    return static_cast<CCSPlineChart *>(chart);
}
