/*
 * Sets up a G9 pair panel and attaches its double strip as child.
 */
#include "g9chnpanel.h"

#include "g9doublechn.h"

G9ChnPanel::G9ChnPanel(QWidget *parent, bool bridgeable)
    : PairPanel(OutputProfiles::g9(), bridgeable, parent)
{
    attach(new G9DoubleChn(this));
}
