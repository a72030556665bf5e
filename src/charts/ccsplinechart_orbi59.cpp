/*
 * Sets up ResponseChart with the orbi59 profile and hands link changes on as a twelve-value list,
 * which must keep the order l1 to l12.
 */
#include "ccsplinechart_orbi59.h"

CCSPlineChart_orbi59::CCSPlineChart_orbi59(QWidget *parent)
    : ResponseChart(ChartProfiles::orbi59(), parent)
{
}

void CCSPlineChart_orbi59::onLinkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4,
                                             ushort l5, ushort l6, ushort l7, ushort l8, ushort l9,
                                             ushort l10, ushort l11, ushort l12)
{
    applyLinkGroups(chn, {l1, l2, l3, l4, l5, l6, l7, l8, l9, l10, l11, l12});
}
