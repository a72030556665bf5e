/*
 * Passes the R3 profile and the caller's group masks to DelayGroupDialog.
 */
#include "r3delaygroup.h"

R3DelayGroup::R3DelayGroup(const DelayGroupMasks &groups, QWidget *parent)
    : DelayGroupDialog(DialogProfiles::delayGroup(DialogModel::R3), groups, parent)
{
}
