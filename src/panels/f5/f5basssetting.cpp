/*
 * Sets up the bass dialog with the F5 profile and the caller's mask.
 */
#include "f5basssetting.h"

F5BassSetting::F5BassSetting(int bassMask, QWidget *parent)
    : BassDialog(DialogProfiles::bass(DialogModel::F5), bassMask, parent)
{
}
