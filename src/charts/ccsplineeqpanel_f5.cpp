/*
 * Passes the panel's ten-value link signal straight to its chart.
 */
#include "ccsplineeqpanel_f5.h"

CCSPlineEqPanel_f5::CCSPlineEqPanel_f5(QWidget *parent)
    : ChartPanelCopy(parent)
{
    connect(this, &CCSPlineEqPanel_f5::linkGroupChange, splineChart(),
            &CCSPlineChart_f5::onLinkGroupChange);
}
