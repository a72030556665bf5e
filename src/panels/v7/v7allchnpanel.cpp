/*
 * Builds the V7 output section from V7ChnPanel pairs.
 */
#include "v7allchnpanel.h"

#include "v7chnpanel.h"

V7AllChnPanel::V7AllChnPanel(QWidget *parent)
    : AllChannelPanel9(OutputProfiles::v7(), parent)
{
    build<V7ChnPanel>();
    // Nine channels need five signals: the last pair holds channel 9 alone.
    setDeactivationSignals<V7AllChnPanel>(
            {&V7AllChnPanel::V7ChnPanel_12_DisActive, &V7AllChnPanel::V7ChnPanel_34_DisActive,
             &V7AllChnPanel::V7ChnPanel_56_DisActive, &V7AllChnPanel::V7ChnPanel_78_DisActive,
             &V7AllChnPanel::V7ChnPanel_9A_DisActive});
}
