#ifndef POPUPSTYLE_H
#define POPUPSTYLE_H

#include <QColor>
#include <QString>
#include <QStringList>

class QComboBox;
class QFont;
class QFontMetrics;
class QLabel;
class QLineEdit;
class QPushButton;
class QVariant;
class QWidget;

// The look shared by the small dialogs, so every box builds its buttons and
// captions the same way instead of repeating style sheets.
namespace PopupStyle {

struct ButtonLook
{
    int width;
    int height;
    int radius;
    int pixelSize;
    const char *textColor;
    const char *background;
};

// Message boxes: grey text on dark grey.
constexpr ButtonLook BoxButton{70, 25, 5, 12, "#999999", "#333333"};
// The about box's slightly smaller exit button.
constexpr ButtonLook AboutButton{80, 23, 4, 12, "#999999", "#333333"};

constexpr const char *BodyColor = "#222222";

// A button on `owner` whose mouse moves `filter` discards. It is never a
// default button, so Return on it does not end the dialog.
QPushButton *button(const QString &text, QWidget *owner, QWidget *filter, const ButtonLook &look);

// A transparent plain-text caption sized to its text.
QLabel *label(const QString &text, QWidget *owner, int pixelSize, const char *color = "#999999");

// Keeps `label`'s text within `room` pixels: a text wider than that is
// wrapped at its line breaks (between words, or between the characters of a
// Chinese or Korean text), each line centred, the label sized to its lines.
// A text that fits keeps its one line and size.
void wrapWithin(QLabel *label, int room);

// Fills the part of `widget` below `top` with the body colour.
void paintBody(QWidget *widget, int top, const QColor &color = QColor(BodyColor));

// Moves `child` so that it is centred horizontally in its parent, top at `y`.
void centreAt(QWidget *child, int y);

// The pop-up list of the tool's drop-downs: light text on dark grey inside an
// orange frame, for the combo boxes `combo` selects, in `pixelSize` px Roboto.
QString dropDownList(const QString &combo, int pixelSize);

// Sets `w`'s property `name` (a variant its window's style sheet selects on)
// and, when that changes it, re-polishes `w` so that the sheet's rules for
// the new value apply.
void setVariant(QWidget *w, const char *name, const QVariant &value);

// Gives `w` the rules of `sheet`, a text every widget of its kind sets alike:
// as its own style sheet, unless an ancestor's already holds the whole text.
// The toolkit parses each widget's sheet anew, so a parent of many such
// widgets sets it once for all of them.
void shareSheet(QWidget *w, const QString &sheet);

// Decides the frame and margins of `combo`'s pop-up list again by the rules
// that match it now, as a style change does; the combo box decides them
// otherwise only as its list is set, before it is polished.
void settleListFrame(QComboBox *combo);

// The width of the widest line of `text`.
int textWidth(const QFontMetrics &fm, const QString &text);
// The same by QFontMetrics(font).  A window measures the same few texts in
// the same few fonts in each of its strips, rows and panels, and the toolkit
// shapes a text anew at every measure: the widths in pixel-sized fonts are
// kept for the process.
int textWidth(const QFont &font, const QString &text);

// How many pixels the widest text of a label, button, check box or combo box
// item lacks in the room its widget's contents leave it (0 when it fits),
// measured with the widget's own font and style.
int textShortfall(const QWidget *w);
// The room the widget's contents leave its text (0 when it shows none).
int textRoom(const QWidget *w);
// That room less TextMargin on either side: what a text may take to stand
// clear of its box.
int clearRoom(const QWidget *w);
// The room a line edit leaves its text inside its frame and margins.
int fieldTextRoom(const QLineEdit *e);
// Widens `w` so that its widest text keeps TextMargin within its room (by
// its shortfall and the margin); sizes the layout gave it are kept as
// minimums.
void fitText(QWidget *w);
// fitText for every such widget in `root`, `root` included.
void fitTexts(QWidget *root);
// What a text keeps clear of each side of its room, so that it stands clear
// of its box's sides, of an arrow or indicator beside the room, and of the
// control next to it.
constexpr int TextMargin = 4;
// The smallest pixel size a text is stepped down to so as to fit its room.
constexpr int SmallestPixelSize = 9;
// The narrowest a word space may be drawn and still part the words beside it
// (the unhinted Roboto's is a quarter of its size, over 2 px from 9 px up).
constexpr int SmallestWordSpace = 2;
// `font` as a painter draws it: what it leaves unset taken from the
// application's font (its hinting).
QFont drawnFont(const QFont &font);
// Whether the spaces between the words of `text` keep SmallestWordSpace
// pixels when drawn in `font`.
bool spacesSurvive(const QFont &font, const QString &text);
// The smallest size `text` in `font` may be stepped down to: SmallestPixelSize,
// or for a text of several words the smallest at which its spaces survive.
int smallestPixelSize(const QFont &font, const QString &text);
// The largest pixel size from `pixelSize` down to smallestPixelSize at which
// `text` in `font` fits `room` pixels (that smallest size when none does);
// `pixelSize` itself while the room is not known yet (0 or less).
int fittingPixelSize(const QFont &font, const QString &text, int room, int pixelSize);
// A text in one of its forms and the pixel size it is drawn at.
struct FittedText
{
    QString text;
    int pixelSize;
};
// The first of `forms` (a text's full form first, shorter ones after) that
// fits `room` at a size fittingPixelSize finds, at that size; the last form
// at its fitting size when none fits.
FittedText fittingForm(const QFont &font, const QStringList &forms, int room, int pixelSize);
// `text` where it fits `room` in `fm`, else cut short with an ellipsis after
// its last whole visible character that leaves the ellipsis room (nameCut),
// the spaces before the cut left out.
QString cutWithin(const QFontMetrics &fm, const QString &text, int room);
// `text` at the size fittingPixelSize finds for `room`, cut short as
// cutWithin cuts it where it is still wider than the room at that size.
FittedText elidedWithin(const QFont &font, const QString &text, int room, int pixelSize);

} // namespace PopupStyle

#endif // POPUPSTYLE_H
