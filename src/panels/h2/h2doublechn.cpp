/*
 * Fills a double channel on the H2 profile with H2chn strips.
 */
#include "h2doublechn.h"

#include "h2chn.h"

H2DoubleChn::H2DoubleChn(QWidget *parent)
    : DoubleChannel(OutputProfiles::h2(), parent)
{
    attach<H2chn>();
}
