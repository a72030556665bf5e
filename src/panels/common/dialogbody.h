#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// What the button-row dialogs share in drawing and sizing their body.
namespace DialogBody {

// The area below the title bar: #222222 inside a white outline 2 px wide.
void paint(QWidget *dialog, int top);
// Paints on `part`, a widget within `dialog`, the body that paint() draws
// under it.
void paintOver(QWidget *part, const QWidget *dialog, int top);

// Sizes `button` to width x height, wider when its (translated) text needs it.
void fit(QPushButton *button, int width, int height);
// Sizes `label` to its text in the font its style sheet gives.
void fit(QLabel *label);

// A plain-text caption on `owner` with `styleSheet`, sized to its text.
QLabel *caption(const QString &text, const QString &styleSheet, QWidget *owner);

// "CH" and the 1-based number of output channel `channel` (not translated).
QString channelName(int channel);

} // namespace DialogBody
