/*
 * Makes a double channel on the F5 profile with F5chn strips.
 */
#include "f5doublechn.h"

#include "f5chn.h"

F5DoubleChn::F5DoubleChn(QWidget *parent)
    : DoubleChannel(OutputProfiles::f5(), parent)
{
    attach<F5chn>();
}
