/*
 * Binds the shared input-volume dialog to the V7 model's profile.
 */
#include "v7inputvol.h"

V7InputVol::V7InputVol(int musicSrc, QWidget *parent)
    : InputVolDialog(DialogProfiles::inputVol(DialogModel::V7), musicSrc, parent)
{
}
