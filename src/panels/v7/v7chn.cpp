/*
 * Ties the shared output strip to the V7 output profile.
 */
#include "v7chn.h"

V7chn::V7chn(QWidget *parent)
    : OutputStrip(OutputProfiles::v7(), parent)
{
}
