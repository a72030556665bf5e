/*
 * Fills a double channel on the G9 profile with G9chn strips.
 */
#include "g9doublechn.h"

#include "g9chn.h"

G9DoubleChn::G9DoubleChn(QWidget *parent)
    : DoubleChannel(OutputProfiles::g9(), parent)
{
    attach<G9chn>();
}
