#include "h2doublechn.h"

#include "h2chn.h"

H2DoubleChn::H2DoubleChn(QWidget *parent)
    : DoubleChannel(OutputProfiles::h2(), parent)
{
    attach(new H2chn(this), new H2chn(this));
}
