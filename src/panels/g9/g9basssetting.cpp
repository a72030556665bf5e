/*
 * Ties the shared bass dialog to the G9 profile, adding nothing else.
 */
#include "g9basssetting.h"

G9BassSetting::G9BassSetting(int bassMask, QWidget *parent)
    : BassDialog(DialogProfiles::bass(DialogModel::G9), bassMask, parent)
{
}
