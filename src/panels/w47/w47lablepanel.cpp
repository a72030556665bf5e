/*
 * Ties the shared source-label column to the W47 output profile.
 */
#include "w47lablepanel.h"

W47LablePanel::W47LablePanel(QWidget *parent)
    : SourceLabelColumn(OutputProfiles::w47(), parent)
{
}
