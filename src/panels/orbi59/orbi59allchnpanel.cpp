/*
 * Fills the shared 12-channel section with Orbi59Panel pairs, then registers one deselect signal
 * for each of the six pairs.
 */
#include "orbi59allchnpanel.h"

#include "orbi59panel.h"

Orbi59AllchnPanel::Orbi59AllchnPanel(QWidget *parent)
    : AllChannelPanel12(OutputProfiles::orbi59(), parent)
{
    // Unlike the J35 section, no label column is passed in.
    build<Orbi59Panel>();
    // Entries follow pair order: the fifth, Orbi59ChnPanel_9A_DisActive, deselects pair 5.
    setDeactivationSignals<Orbi59AllchnPanel>({&Orbi59AllchnPanel::Orbi59ChnPanel_12_DisActive,
                                               &Orbi59AllchnPanel::Orbi59ChnPanel_34_DisActive,
                                               &Orbi59AllchnPanel::Orbi59ChnPanel_56_DisActive,
                                               &Orbi59AllchnPanel::Orbi59ChnPanel_78_DisActive,
                                               &Orbi59AllchnPanel::Orbi59ChnPanel_9A_DisActive,
                                               &Orbi59AllchnPanel::Orbi59ChnPanel_BC_DisActive});
}
