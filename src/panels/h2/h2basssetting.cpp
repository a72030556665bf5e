/*
 * Ties the shared bass dialog to the H2 profile, adding nothing else.
 */
#include "h2basssetting.h"

H2BassSetting::H2BassSetting(int bassMask, QWidget *parent)
    : BassDialog(DialogProfiles::bass(DialogModel::H2), bassMask, parent)
{
}
