/*
 * Has the shared double channel make its strips as R3Lchn.
 */
#include "r3ldoublechn.h"

#include "r3lchn.h"

R3LDoubleChn::R3LDoubleChn(QWidget *parent)
    : DoubleChannel(OutputProfiles::r3lite(), parent)
{
    attach<R3Lchn>();
}
