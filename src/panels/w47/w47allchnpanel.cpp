/*
 * Builds the W47 output section: a column of source labels, then the channel pairs set against it.
 */
#include "w47allchnpanel.h"

#include "w47chnpanel.h"
#include "w47lablepanel.h"

W47AllChnPanel::W47AllChnPanel(QWidget *parent)
    : AllChannelPanel16(OutputProfiles::w47(), parent)
{
    // The label column comes first, so pair 0 lies over its right edge.
    auto *labels = new W47LablePanel(this);
    build<W47ChnPanel>(labels);
    // The order fixes which pair each signal deselects: the eighth entry, F6, is channels 15 and
    // 16.
    setDeactivationSignals<W47AllChnPanel>(
            {&W47AllChnPanel::W47ChnPanel_12_DisActive, &W47AllChnPanel::W47ChnPanel_34_DisActive,
             &W47AllChnPanel::W47ChnPanel_56_DisActive, &W47AllChnPanel::W47ChnPanel_78_DisActive,
             &W47AllChnPanel::W47ChnPanel_9A_DisActive, &W47AllChnPanel::W47ChnPanel_BC_DisActive,
             &W47AllChnPanel::W47ChnPanel_DE_DisActive, &W47AllChnPanel::W47ChnPanel_F6_DisActive});
}
