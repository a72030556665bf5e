/*
 * Assembles the H2 output section from H2ChnPanel pairs and hands the base one deselect signal per
 * pair, in pair order 12 to BC.
 */
#include "h2allchnpanel.h"

#include "h2chnpanel.h"

H2AllChnPanel::H2AllChnPanel(QWidget *parent)
    : AllChannelPanel12(OutputProfiles::h2(), parent)
{
    build<H2ChnPanel>();
    setDeactivationSignals<H2AllChnPanel>(
            {&H2AllChnPanel::H2ChnPanel_12_DisActive, &H2AllChnPanel::H2ChnPanel_34_DisActive,
             &H2AllChnPanel::H2ChnPanel_56_DisActive, &H2AllChnPanel::H2ChnPanel_78_DisActive,
             &H2AllChnPanel::H2ChnPanel_9A_DisActive, &H2AllChnPanel::H2ChnPanel_BC_DisActive});
}
