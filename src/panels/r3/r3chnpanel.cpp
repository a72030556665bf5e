/*
 * Puts an R3DoubleChn, created as this panel's child, into PairPanel.
 */
#include "r3chnpanel.h"

#include "r3doublechn.h"

R3ChnPanel::R3ChnPanel(QWidget *parent, bool bridgeable)
    : PairPanel(OutputProfiles::r3(), bridgeable, parent)
{
    attach(new R3DoubleChn(this));
}
