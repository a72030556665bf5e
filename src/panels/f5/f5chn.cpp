/*
 * Ties the general output strip to the F5 profile, adding nothing else.
 */
#include "f5chn.h"

F5chn::F5chn(QWidget *parent)
    : OutputStrip(OutputProfiles::f5(), parent)
{
}
