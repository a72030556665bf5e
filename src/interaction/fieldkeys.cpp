/*
 * Replaces an accepted key with a synthetic Tab press, sent synchronously.
 */
#include "fieldkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

bool forwardAsTab(QWidget *target, const QKeyEvent *key)
{
    // Qt reports the main Enter key as Key_Return, which stays unmatched.
    const bool enter = key->key() == Qt::Key_Enter;
    if (key->key() != Qt::Key_Tab && !(enter && (key->modifiers() & Qt::KeypadModifier)))
        return false;
    const bool back = enter && (key->modifiers() & Qt::ShiftModifier);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(target, &tab);
    // True even if the target ignored the Tab.
    return true;
}
