/*
 * Ties the shared output strip to the W47 output profile.
 */
#include "w47chn.h"

W47Chn::W47Chn(QWidget *parent)
    : OutputStrip(OutputProfiles::w47(), parent)
{
}
