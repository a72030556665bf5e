/*
 * Passes the J35 profile and the caller's group masks to DelayGroupDialog.
 */
#include "j35delaygroup.h"

J35DelayGroup::J35DelayGroup(const DelayGroupMasks &groups, QWidget *parent)
    : DelayGroupDialog(DialogProfiles::delayGroup(DialogModel::J35), groups, parent)
{
}
