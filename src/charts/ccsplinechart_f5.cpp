/*
 * Sets up ResponseChart with the f5 profile; the link slot turns its ten separate arguments into
 * the one list applyLinkGroups takes.
 */
#include "ccsplinechart_f5.h"

CCSPlineChart_f5::CCSPlineChart_f5(QWidget *parent)
    : ResponseChart(ChartProfiles::f5(), parent)
{
}

void CCSPlineChart_f5::onLinkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4,
                                         ushort l5, ushort l6, ushort l7, ushort l8, ushort l9,
                                         ushort l10)
{
    applyLinkGroups(chn, {l1, l2, l3, l4, l5, l6, l7, l8, l9, l10});
}
