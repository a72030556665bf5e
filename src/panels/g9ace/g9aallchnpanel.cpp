/*
 * Assembles the G9Ace output section from G9Achnpanel pairs and hands the base one deselect signal
 * per pair, in pair order 12 to 9A.
 */
#include "g9aallchnpanel.h"

#include "g9achnpanel.h"

G9Aallchnpanel::G9Aallchnpanel(QWidget *parent)
    : AllChannelPanel10(OutputProfiles::g9ace(), parent)
{
    build<G9Achnpanel>();
    setDeactivationSignals<G9Aallchnpanel>(
            {&G9Aallchnpanel::G9AChnPanel_12_DisActive, &G9Aallchnpanel::G9AChnPanel_34_DisActive,
             &G9Aallchnpanel::G9AChnPanel_56_DisActive, &G9Aallchnpanel::G9AChnPanel_78_DisActive,
             &G9Aallchnpanel::G9AChnPanel_9A_DisActive});
}
