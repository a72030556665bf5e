/*
 * Opens the shared delay group dialog with the H2 profile.
 */
#include "h2delaygroup.h"

H2DelayGroup::H2DelayGroup(const DelayGroupMasks &groups, QWidget *parent)
    : DelayGroupDialog(DialogProfiles::delayGroup(DialogModel::H2), groups, parent)
{
}
