/*
 * Runs ResponseChart on the v7 profile; its slot gathers nine link values into one list for the
 * base class.
 */
#include "ccsplinechart_v7.h"

CCSPlineChart_v7::CCSPlineChart_v7(QWidget *parent)
    : ResponseChart(ChartProfiles::v7(), parent)
{
}

void CCSPlineChart_v7::onLinkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4,
                                         ushort l5, ushort l6, ushort l7, ushort l8, ushort l9)
{
    applyLinkGroups(chn, {l1, l2, l3, l4, l5, l6, l7, l8, l9});
}
