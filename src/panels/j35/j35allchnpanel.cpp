/*
 * Fills the shared 14-channel section with J35 parts: the label column, the J35ChnPanel pairs,
 * then one deselect signal per pair.
 */
#include "j35allchnpanel.h"

#include "j35chnpanel.h"
#include "j35lablepanel.h"

J35AllChnPanel::J35AllChnPanel(QWidget *parent)
    : AllChannelPanel14(OutputProfiles::j35(), parent)
{
    // The label column comes first, so pair 0 lies over its right edge.
    auto *labels = new J35LablePanel(this);
    build<J35ChnPanel>(labels);
    // List position picks the pair, so keep pair order: the fourth entry,
    // J35ChnPanel_78_DisActive, deselects pair 4.
    setDeactivationSignals<J35AllChnPanel>(
            {&J35AllChnPanel::J35ChnPanel_12_DisActive, &J35AllChnPanel::J35ChnPanel_34_DisActive,
             &J35AllChnPanel::J35ChnPanel_56_DisActive, &J35AllChnPanel::J35ChnPanel_78_DisActive,
             &J35AllChnPanel::J35ChnPanel_9A_DisActive, &J35AllChnPanel::J35ChnPanel_BC_DisActive,
             &J35AllChnPanel::J35ChnPanel_DE_DisActive});
}
