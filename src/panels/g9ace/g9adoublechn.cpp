/*
 * Fills a double channel on the G9Ace profile with G9Achn strips.
 */
#include "g9adoublechn.h"

#include "g9achn.h"

G9Adoublechn::G9Adoublechn(QWidget *parent)
    : DoubleChannel(OutputProfiles::g9ace(), parent)
{
    attach<G9Achn>();
}
