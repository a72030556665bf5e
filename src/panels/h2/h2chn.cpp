/*
 * Gives the shared output strip the H2 output profile, nothing more.
 */
#include "h2chn.h"

H2chn::H2chn(QWidget *parent)
    : OutputStrip(OutputProfiles::h2(), parent)
{
}
