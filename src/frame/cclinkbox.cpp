/*
 * Passes the given text and parent straight on to CCConfirmBox and adds nothing.
 */
#include "cclinkbox.h"

CCLinkBox::CCLinkBox(const QString &text, QWidget *parent)
    : CCConfirmBox(text, parent)
{
}
