/*
 * Sets up the input volume dialog with the F5 profile and music source.
 */
#include "f5inputvol.h"

F5InputVol::F5InputVol(int musicSrc, QWidget *parent)
    : InputVolDialog(DialogProfiles::inputVol(DialogModel::F5), musicSrc, parent)
{
}
