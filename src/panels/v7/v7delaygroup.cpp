/*
 * Runs the shared delay-group dialog on the V7 profile and given masks.
 */
#include "v7delaygroup.h"

V7DelayGroup::V7DelayGroup(const DelayGroupMasks &groups, QWidget *parent)
    : DelayGroupDialog(DialogProfiles::delayGroup(DialogModel::V7), groups, parent)
{
}
