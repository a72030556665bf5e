/*
 * Runs ResponseChart on the w47 profile and gathers sixteen link values into one list; a swapped
 * argument would still compile, since they all share the type ushort.
 */
#include "ccsplinechart_w47.h"

CCSPlineChart_w47::CCSPlineChart_w47(QWidget *parent)
    : ResponseChart(ChartProfiles::w47(), parent)
{
}

void CCSPlineChart_w47::onLinkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4,
                                          ushort l5, ushort l6, ushort l7, ushort l8, ushort l9,
                                          ushort l10, ushort l11, ushort l12, ushort l13,
                                          ushort l14, ushort l15, ushort l16)
{
    applyLinkGroups(chn, {l1, l2, l3, l4, l5, l6, l7, l8, l9, l10, l11, l12, l13, l14, l15, l16});
}
