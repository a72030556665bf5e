/*
 * Fills the F5 output section with F5ChnPanel pairs, then hands the base its five deselect
 * signals, listed in pair order.
 */
#include "f5allchnpanel.h"

#include "f5chnpanel.h"

F5AllChnPanel::F5AllChnPanel(QWidget *parent)
    : AllChannelPanel10(OutputProfiles::f5(), parent)
{
    build<F5ChnPanel>();
    setDeactivationSignals<F5AllChnPanel>(
            {&F5AllChnPanel::F5ChnPanel_12_DisActive, &F5AllChnPanel::F5ChnPanel_34_DisActive,
             &F5AllChnPanel::F5ChnPanel_56_DisActive, &F5AllChnPanel::F5ChnPanel_78_DisActive,
             &F5AllChnPanel::F5ChnPanel_9A_DisActive});
}
