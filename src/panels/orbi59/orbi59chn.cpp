/*
 * Configures OutputStrip with the ORBI59 output profile and adds nothing else.
 */
#include "orbi59chn.h"

Orbi59Chn::Orbi59Chn(QWidget *parent)
    : OutputStrip(OutputProfiles::orbi59(), parent)
{
}
