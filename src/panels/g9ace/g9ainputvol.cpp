/*
 * Hands the music source and G9Ace profile to the shared volume dialog.
 */
#include "g9ainputvol.h"

G9Ainputvol::G9Ainputvol(int musicSrc, QWidget *parent)
    : InputVolDialog(DialogProfiles::inputVol(DialogModel::G9Ace), musicSrc, parent)
{
}
