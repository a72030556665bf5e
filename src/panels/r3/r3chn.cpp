/*
 * Configures OutputStrip with the R3 output profile and adds nothing else.
 */
#include "r3chn.h"

R3chn::R3chn(QWidget *parent)
    : OutputStrip(OutputProfiles::r3(), parent)
{
}
