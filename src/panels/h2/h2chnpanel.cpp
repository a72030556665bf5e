/*
 * Sets up an H2 pair panel and attaches its double strip.
 */
#include "h2chnpanel.h"

#include "h2doublechn.h"

H2ChnPanel::H2ChnPanel(QWidget *parent, bool bridgeable)
    : PairPanel(OutputProfiles::h2(), bridgeable, parent)
{
    attach(new H2DoubleChn(this));
}
