#include "w47doublechn.h"

#include "w47chn.h"

W47DoubleChn::W47DoubleChn(QWidget *parent)
    : DoubleChannel(OutputProfiles::w47(), parent)
{
    attach(new W47Chn(this), new W47Chn(this));
}
