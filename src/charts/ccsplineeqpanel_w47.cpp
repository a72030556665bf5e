/*
 * Connects the panel's link-group signal to the slot of its own chart.
 */
#include "ccsplineeqpanel_w47.h"

CCSPlineEqPanel_w47::CCSPlineEqPanel_w47(QWidget *parent)
    : ChartPanelCopy(parent)
{
    connect(this, &CCSPlineEqPanel_w47::linkGroupChange, splineChart(),
            &CCSPlineChart_w47::onLinkGroupChange);
}
