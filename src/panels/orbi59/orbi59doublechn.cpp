/*
 * Gives DoubleChannel the ORBI59 output profile and Orbi59Chn as strip type.
 */
#include "orbi59doublechn.h"

#include "orbi59chn.h"

Orbi59DoubleChn::Orbi59DoubleChn(QWidget *parent)
    : DoubleChannel(OutputProfiles::orbi59(), parent)
{
    attach<Orbi59Chn>();
}
