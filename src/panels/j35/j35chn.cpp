/*
 * Configures OutputStrip with the J35 output profile and adds nothing else.
 */
#include "j35chn.h"

J35Chn::J35Chn(QWidget *parent)
    : OutputStrip(OutputProfiles::j35(), parent)
{
}
