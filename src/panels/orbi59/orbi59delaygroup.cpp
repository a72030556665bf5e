/*
 * Passes the ORBI59 profile and the caller's group masks to DelayGroupDialog.
 */
#include "orbi59delaygroup.h"

Orbi59DelayGroup::Orbi59DelayGroup(const DelayGroupMasks &groups, QWidget *parent)
    : DelayGroupDialog(DialogProfiles::delayGroup(DialogModel::Orbi59), groups, parent)
{
}
