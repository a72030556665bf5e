/*
 * Runs the shared delay-group dialog on the W47 profile and given masks.
 */
#include "w47delaygroup.h"

W47DelayGroup::W47DelayGroup(const DelayGroupMasks &groups, QWidget *parent)
    : DelayGroupDialog(DialogProfiles::delayGroup(DialogModel::W47), groups, parent)
{
}
