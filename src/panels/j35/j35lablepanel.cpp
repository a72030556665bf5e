/*
 * Builds the source name column from the same profile as the J35 strips.
 */
#include "j35lablepanel.h"

J35LablePanel::J35LablePanel(QWidget *parent)
    : SourceLabelColumn(OutputProfiles::j35(), parent)
{
}
