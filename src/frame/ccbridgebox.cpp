/*
 * Hands the caller's question on to the confirm box unchanged.
 */
#include "ccbridgebox.h"

CCBridgeBox::CCBridgeBox(const QString &text, QWidget *parent)
    : CCConfirmBox(text, parent)
{
}
