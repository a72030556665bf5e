/*
 * Wires the panel's link signal to its own chart's slot.
 */
#include "ccsplineeqpanel.h"

CCSPlineEqPanel::CCSPlineEqPanel(QWidget *parent)
    : ChartPanelCopy(parent)
{
    connect(this, &CCSPlineEqPanel::linkGroupChange, splineChart(),
            &CCSPlineChart::onLinkGroupChange);
}
