/*
 * Fills the output section with G9ChnPanel pairs on the variant's profile, then registers four
 * deselect signals in pair order.
 */
#include "g9allchnspanel.h"

#include "g9chnpanel.h"
#include "logging.h"

#include <QDebug>

G9AllChnsPanel::G9AllChnsPanel(int variant, QWidget *parent)
    : AllChannelPanel8(OutputProfiles::g9(variant), parent)
{
    // A variant outside 0 to 2 is only logged; the base already has its profile and building goes
    // on.
    if (variant < 0 || variant > 2)
        qCDebug(lcPanel) << "G9AllChnsPanel::G9AllChnsPanel" << variant << "error!!!!";
    build<G9ChnPanel>();
    setDeactivationSignals<G9AllChnsPanel>(
            {&G9AllChnsPanel::G9ChnPanel_12_DisActive, &G9AllChnsPanel::G9ChnPanel_34_DisActive,
             &G9AllChnsPanel::G9ChnPanel_56_DisActive, &G9AllChnsPanel::G9ChnPanel_78_DisActive});
}
