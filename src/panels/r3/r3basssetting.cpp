/*
 * Hands the R3 bass profile and the caller's bassMask to BassDialog.
 */
#include "r3basssetting.h"

R3BassSetting::R3BassSetting(int bassMask, QWidget *parent)
    : BassDialog(DialogProfiles::bass(DialogModel::R3), bassMask, parent)
{
}
