/*
 * Hands the ORBI59 bass profile and the caller's bassMask to BassDialog.
 */
#include "orbi59basssetting.h"

Orbi59BassSetting::Orbi59BassSetting(int bassMask, QWidget *parent)
    : BassDialog(DialogProfiles::bass(DialogModel::Orbi59), bassMask, parent)
{
}
