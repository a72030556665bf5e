/*
 * Connects the panel's link-group signal to the slot of its own chart.
 */
#include "ccsplineeqpanel_h2.h"

CCSPlineEqPanel_h2::CCSPlineEqPanel_h2(QWidget *parent)
    : ChartPanelCopy(parent)
{
    connect(this, &CCSPlineEqPanel_h2::linkGroupChange, splineChart(),
            &CCSPlineChart_h2::onLinkGroupChange);
}
