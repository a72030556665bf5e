/*
 * Runs the shared subwoofer dialog on the W47 profile and the given channel mask.
 */
#include "w47basssetting.h"

W47BassSetting::W47BassSetting(int bassMask, QWidget *parent)
    : BassDialog(DialogProfiles::bass(DialogModel::W47), bassMask, parent)
{
}
