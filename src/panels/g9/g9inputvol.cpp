/*
 * Hands the music source and G9 profile to the shared volume dialog.
 */
#include "g9inputvol.h"

G9InputVol::G9InputVol(int musicSrc, QWidget *parent)
    : InputVolDialog(DialogProfiles::inputVol(DialogModel::G9), musicSrc, parent)
{
}
