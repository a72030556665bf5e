/*
 * Makes a pair panel on the F5 profile and attaches its F5DoubleChn.
 */
#include "f5chnpanel.h"

#include "f5doublechn.h"

F5ChnPanel::F5ChnPanel(QWidget *parent, bool bridgeable)
    : PairPanel(OutputProfiles::f5(), bridgeable, parent)
{
    attach(new F5DoubleChn(this));
}
