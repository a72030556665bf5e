/*
 * Fills an R3Lite pair panel with its R3LDoubleChn and passes bridgeable on.
 */
#include "r3lchnpanel.h"

#include "r3ldoublechn.h"

R3LChnPanel::R3LChnPanel(QWidget *parent, bool bridgeable)
    : PairPanel(OutputProfiles::r3lite(), bridgeable, parent)
{
    attach(new R3LDoubleChn(this));
}
