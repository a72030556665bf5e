/*
 * Gives the shared output strip the G9Ace profile, nothing more.
 */
#include "g9achn.h"

G9Achn::G9Achn(QWidget *parent)
    : OutputStrip(OutputProfiles::g9ace(), parent)
{
}
