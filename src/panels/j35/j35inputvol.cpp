/*
 * Selects the J35 profile for InputVolDialog and forwards musicSrc unchanged.
 */
#include "j35inputvol.h"

J35InputVol::J35InputVol(int musicSrc, QWidget *parent)
    : InputVolDialog(DialogProfiles::inputVol(DialogModel::J35), musicSrc, parent)
{
}
