/*
 * Gives the shared output strip the G9 output profile, nothing more.
 */
#include "g9chn.h"

G9chn::G9chn(QWidget *parent)
    : OutputStrip(OutputProfiles::g9(), parent)
{
}
