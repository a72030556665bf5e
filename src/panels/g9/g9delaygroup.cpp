/*
 * Opens the shared delay group dialog with the G9 profile.
 */
#include "g9delaygroup.h"

G9DelayGroup::G9DelayGroup(const DelayGroupMasks &groups, QWidget *parent)
    : DelayGroupDialog(DialogProfiles::delayGroup(DialogModel::G9), groups, parent)
{
}
