/*
 * Connects the panel's link-group signal to the slot of its own chart.
 */
#include "ccsplineeqpanel_v7.h"

CCSPlineEqPanel_v7::CCSPlineEqPanel_v7(QWidget *parent)
    : ChartPanelCopy(parent)
{
    connect(this, &CCSPlineEqPanel_v7::linkGroupChange, splineChart(),
            &CCSPlineChart_v7::onLinkGroupChange);
}
