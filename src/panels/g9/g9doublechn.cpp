#include "g9doublechn.h"

#include "g9chn.h"

G9DoubleChn::G9DoubleChn(QWidget *parent)
    : DoubleChannel(OutputProfiles::g9(), parent)
{
    attach(new G9chn(this), new G9chn(this));
}
