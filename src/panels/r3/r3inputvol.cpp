/*
 * Binds the shared input-volume dialog to the R3 model's profile.
 */
#include "r3inputvol.h"

R3InputVol::R3InputVol(int musicSrc, QWidget *parent)
    : InputVolDialog(DialogProfiles::inputVol(DialogModel::R3), musicSrc, parent)
{
}
