/*
 * Hands the J35 bass profile and the caller's bassMask to BassDialog.
 */
#include "j35basssetting.h"

J35BassSetting::J35BassSetting(int bassMask, QWidget *parent)
    : BassDialog(DialogProfiles::bass(DialogModel::J35), bassMask, parent)
{
}
