/*
 * Connects the panel's link-group signal to the slot of its own chart.
 */
#include "ccsplineeqpanel_j35.h"

CCSPlineEqPanel_j35::CCSPlineEqPanel_j35(QWidget *parent)
    : ChartPanelCopy(parent)
{
    connect(this, &CCSPlineEqPanel_j35::linkGroupChange, splineChart(),
            &CCSPlineChart_j35::onLinkGroupChange);
}
