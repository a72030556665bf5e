/*
 * Gives DoubleChannel the R3 output profile and R3chn as strip type.
 */
#include "r3doublechn.h"

#include "r3chn.h"

R3DoubleChn::R3DoubleChn(QWidget *parent)
    : DoubleChannel(OutputProfiles::r3(), parent)
{
    attach<R3chn>();
}
