/*
 * Ties the shared output strip to the R3Lite output profile.
 */
#include "r3lchn.h"

R3Lchn::R3Lchn(QWidget *parent)
    : OutputStrip(OutputProfiles::r3lite(), parent)
{
}
