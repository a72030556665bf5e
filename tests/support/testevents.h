#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

// One wheel notch straight to `target`, at `pos` in its coordinates; no
// window needs to be shown or active.
void sendWheel(QWidget *target, bool up, const QPointF &pos = QPointF(2, 2));
// One wheel notch as the window system delivers it: to the shown top-level
// `window`'s handle at `pos`, which hands it on to the widget under the
// pointer.
void wheelAt(QWidget *window, bool up, const QPoint &pos);
// The same for a turn of `angle` (in eighths of a degree, x for the tilt
// wheel) at `time`, in the window system's milliseconds, with `phase` and
// the keyboard's `modifiers` held.
void wheelAt(QWidget *window, const QPoint &angle, const QPoint &pos, unsigned long time,
             Qt::ScrollPhase phase = Qt::NoScrollPhase,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types `text` into `target` a character at a time: ASCII as key clicks,
// other scripts as an input method commits them (a surrogate pair at once).
void typeText(QWidget *target, const QString &text);
// Edits `target` step by step: "<End>", "<Home>", "<Left>", "<Right>" and
// "<Backspace>" press that key, "<SelectAll>", "<Cut>", "<Paste>" and
// "<Undo>" the Ctrl shortcut, any other step is typed (typeText).
void editText(QWidget *target, const QStringList &steps);

// A user's `clicks` presses on the middle of the field's text, each moving
// the pointer `drift` pixels to the left before its release, as a hand's
// click often does.
void clickText(QLineEdit *field, int clicks, int drift = 0);
// A double click there, where the toolkit's own double click selects only a
// part of the text ("0" of "0.0"): a click, then the double click and its
// release.
void doubleClickText(QLineEdit *field);
