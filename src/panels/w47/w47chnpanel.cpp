/*
 * Fills a W47 pair panel with its W47DoubleChn and passes bridgeable on.
 */
#include "w47chnpanel.h"

#include "w47doublechn.h"

W47ChnPanel::W47ChnPanel(QWidget *parent, bool bridgeable)
    : PairPanel(OutputProfiles::w47(), bridgeable, parent)
{
    attach(new W47DoubleChn(this));
}
