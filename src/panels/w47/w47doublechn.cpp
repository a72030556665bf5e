/*
 * Has the shared double channel make its strips as W47Chn.
 */
#include "w47doublechn.h"

#include "w47chn.h"

W47DoubleChn::W47DoubleChn(QWidget *parent)
    : DoubleChannel(OutputProfiles::w47(), parent)
{
    attach<W47Chn>();
}
