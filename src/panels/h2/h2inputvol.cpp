/*
 * Hands the music source and H2 profile to the shared volume dialog.
 */
#include "h2inputvol.h"

H2InputVol::H2InputVol(int musicSrc, QWidget *parent)
    : InputVolDialog(DialogProfiles::inputVol(DialogModel::H2), musicSrc, parent)
{
}
