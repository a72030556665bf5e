/*
 * Puts an Orbi59DoubleChn, created as this panel's child, into PairPanel.
 */
#include "orbi59panel.h"

#include "orbi59doublechn.h"

Orbi59Panel::Orbi59Panel(QWidget *parent, bool bridgeable)
    : PairPanel(OutputProfiles::orbi59(), bridgeable, parent)
{
    attach(new Orbi59DoubleChn(this));
}
