/*
 * Sets up the delay group dialog with the F5 profile and the given masks.
 */
#include "f5delaygroup.h"

F5DelayGroup::F5DelayGroup(const DelayGroupMasks &groups, QWidget *parent)
    : DelayGroupDialog(DialogProfiles::delayGroup(DialogModel::F5), groups, parent)
{
}
