/*
 * Runs ResponseChart on the r3 profile and forwards six link values per change as one ordered
 * list.
 */
#include "ccsplinechart_r3.h"

CCSPlineChart_r3::CCSPlineChart_r3(QWidget *parent)
    : ResponseChart(ChartProfiles::r3(), parent)
{
}

void CCSPlineChart_r3::onLinkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4,
                                         ushort l5, ushort l6)
{
    applyLinkGroups(chn, {l1, l2, l3, l4, l5, l6});
}
