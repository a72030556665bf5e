/*
 * Fills a V7 pair panel with its V7DoubleChn and passes bridgeable on.
 */
#include "v7chnpanel.h"

#include "v7doublechn.h"

V7ChnPanel::V7ChnPanel(QWidget *parent, bool bridgeable)
    : PairPanel(OutputProfiles::v7(), bridgeable, parent)
{
    attach(new V7DoubleChn(this));
}
