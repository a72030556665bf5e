/*
 * Fills the shared 6-channel section with R3ChnPanel pairs, then registers their three deselect
 * signals.
 */
#include "r3allchnpanel.h"

#include "r3chnpanel.h"

R3AllchnPanel::R3AllchnPanel(QWidget *parent)
    : AllChannelPanel6(OutputProfiles::r3(), parent)
{
    build<R3ChnPanel>();
    // Pair order matters here: the third entry deselects pair 3.
    setDeactivationSignals<R3AllchnPanel>({&R3AllchnPanel::R3ChnPanel_12_DisActive,
                                           &R3AllchnPanel::R3ChnPanel_34_DisActive,
                                           &R3AllchnPanel::R3ChnPanel_56_DisActive});
}
