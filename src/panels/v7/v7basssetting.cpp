/*
 * Runs the shared subwoofer dialog on the V7 profile and the given channel mask.
 */
#include "v7basssetting.h"

V7BassSetting::V7BassSetting(int bassMask, QWidget *parent)
    : BassDialog(DialogProfiles::bass(DialogModel::V7), bassMask, parent)
{
}
