/*
 * Builds the R3Lite output section from one R3LChnPanel per channel pair.
 */
#include "r3lallchnpanel.h"

#include "r3lchnpanel.h"

R3LAllchnPanel::R3LAllchnPanel(QWidget *parent)
    : AllChannelPanel8(OutputProfiles::r3lite(), parent)
{
    build<R3LChnPanel>();
    // In pair order: the first signal belongs to channels 1 and 2.
    setDeactivationSignals<R3LAllchnPanel>(
            {&R3LAllchnPanel::R3LChnPanel_12_DisActive, &R3LAllchnPanel::R3LChnPanel_34_DisActive,
             &R3LAllchnPanel::R3LChnPanel_56_DisActive, &R3LAllchnPanel::R3LChnPanel_78_DisActive});
}
