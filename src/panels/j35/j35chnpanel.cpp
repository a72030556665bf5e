/*
 * Puts a J35DoubleChn, created as this panel's child, into PairPanel.
 */
#include "j35chnpanel.h"

#include "j35doublechn.h"

J35ChnPanel::J35ChnPanel(QWidget *parent, bool bridgeable)
    : PairPanel(OutputProfiles::j35(), bridgeable, parent)
{
    attach(new J35DoubleChn(this));
}
