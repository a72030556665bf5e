/*
 * Selects the ORBI59 profile for InputVolDialog and forwards musicSrc unchanged.
 */
#include "orbi59inputvol.h"

Orbi59InputVol::Orbi59InputVol(int musicSrc, QWidget *parent)
    : InputVolDialog(DialogProfiles::inputVol(DialogModel::Orbi59), musicSrc, parent)
{
}
