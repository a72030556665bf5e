/*
 * Gives DoubleChannel the J35 output profile and J35Chn as strip type.
 */
#include "j35doublechn.h"

#include "j35chn.h"

J35DoubleChn::J35DoubleChn(QWidget *parent)
    : DoubleChannel(OutputProfiles::j35(), parent)
{
    attach<J35Chn>();
}
