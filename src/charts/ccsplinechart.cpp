/*
 * Feeds the base chart profile to ResponseChart and packs the eight link values, in channel order,
 * into one list.
 */
#include "ccsplinechart.h"

CCSPlineChart::CCSPlineChart(QWidget *parent)
    : ResponseChart(ChartProfiles::base(), parent)
{
}

void CCSPlineChart::onLinkGroupChange(int chn, ushort l1, ushort l2, ushort l3, ushort l4,
                                      ushort l5, ushort l6, ushort l7, ushort l8)
{
    applyLinkGroups(chn, {l1, l2, l3, l4, l5, l6, l7, l8});
}
