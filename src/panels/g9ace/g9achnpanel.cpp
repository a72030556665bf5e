/*
 * Sets up a G9Ace pair panel and attaches its double strip.
 */
#include "g9achnpanel.h"

#include "g9adoublechn.h"

G9Achnpanel::G9Achnpanel(QWidget *parent, bool bridgeable)
    : PairPanel(OutputProfiles::g9ace(), bridgeable, parent)
{
    attach(new G9Adoublechn(this));
}
