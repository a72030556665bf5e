/*
 * Binds the shared input-volume dialog to the W47 model's profile.
 */
#include "w47inputvol.h"

W47InputVol::W47InputVol(int musicSrc, QWidget *parent)
    : InputVolDialog(DialogProfiles::inputVol(DialogModel::W47), musicSrc, parent)
{
}
