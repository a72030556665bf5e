/*
 * Joins the panel's link-group signal to the slot of its own chart.
 */
#include "ccsplineeqpanel_orbi59.h"

CCSPlineEqPanel_orbi59::CCSPlineEqPanel_orbi59(QWidget *parent)
    : ChartPanelCopy(parent)
{
    connect(this, &CCSPlineEqPanel_orbi59::linkGroupChange, splineChart(),
            &CCSPlineChart_orbi59::onLinkGroupChange);
}
