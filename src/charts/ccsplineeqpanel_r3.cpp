/*
 * Connects the panel's link-group signal to the slot of its own chart.
 */
#include "ccsplineeqpanel_r3.h"

CCSPlineEqPanel_r3::CCSPlineEqPanel_r3(QWidget *parent)
    : ChartPanelCopy(parent)
{
    connect(this, &CCSPlineEqPanel_r3::linkGroupChange, splineChart(),
            &CCSPlineChart_r3::onLinkGroupChange);
}
