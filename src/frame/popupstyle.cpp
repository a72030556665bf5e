/*
 * Builds and restyles popup widgets and matches texts to the room they have. Fitting works in two
 * directions. fitText() and textShortfall() compare a widget's text with the room its style
 * leaves, both taken from measure(), and fitText() widens the widget. fittingPixelSize(),
 * fittingForm() and elidedWithin() keep the room and give up font size first, then wording or the
 * end of the text. Widths measured by QFont are kept in one unlocked table, so all of this belongs
 * to a single thread.
 */
#include "popupstyle.h"

#include "appvar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>

namespace PopupStyle {

QPushButton *button(const QString &text, QWidget *owner, QWidget *filter, const ButtonLook &look)
{
    auto *b = new QPushButton(text, owner);
    b->setFixedSize(look.width, look.height);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Return would click
    // it.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setStyleSheet(QStringLiteral("QPushButton{color:%1;background-color:%2;border:none;"
                                    "border-radius:%3px;font:%4px Roboto;}"
                                    "QPushButton:pressed{background-color:#000000;}")
                             .arg(QLatin1String(look.textColor), QLatin1String(look.background))
                             .arg(look.radius)
                             .arg(look.pixelSize));
    if (filter)
        b->installEventFilter(filter);
    return b;
}

QLabel *label(const QString &text, QWidget *owner, int pixelSize, const char *color)
{
    auto *l = new QLabel(owner);
    // Texts may carry names typed by the user or sent by the device: never markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setStyleSheet(QStringLiteral("QLabel{background:transparent;color:%1;font:%2px Roboto;}")
                             .arg(QLatin1String(color))
                             .arg(pixelSize));
    // The style sheet's font applies only once polished; measure after that.
    l->ensurePolished();
    l->adjustSize();
    return l;
}

void wrapWithin(QLabel *label, int room)
{
    if (label->sizeHint().width() <= room)
        return;
    // Word wrap goes on before heightForWidth() is asked, so the fixed height counts the wrapped
    // lines.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFixedSize(room, label->heightForWidth(room));
}

void paintBody(QWidget *widget, int top, const QColor &color)
{
    // A widget can be painted on only during its paint event, so this must be called from there.
    // The rows above `top` stay as they are: with a top of 40 in a height of 200, the lower 160
    // are filled.
    QPainter painter(widget);
    painter.fillRect(0, top, widget->width(), widget->height() - top, color);
}

void centreAt(QWidget *child, int y)
{
    // The child needs its final size before this call: 80 wide in a parent of 300, it goes to x =
    // 110.
    const int parentWidth = child->parentWidget() ? child->parentWidget()->width() : 0;
    child->move((parentWidth - child->width()) / 2, y);
}

QString dropDownList(const QString &combo, int pixelSize)
{
    return QStringLiteral("%1 QAbstractItemView{border:1px solid #EB6100;"
                          "background-color:rgb(38,37,37);color:#DDDDDD;font:%2px Roboto;"
                          "outline:0px;selection-background-color:#EB6100;"
                          "selection-color:#FFFFFF;}")
            .arg(combo)
            .arg(pixelSize);
}

void shareSheet(QWidget *w, const QString &sheet)
{
    // A sheet also styles the descendants of its widget, so an ancestor that contains this text
    // already covers `w`. The widget must have its parent by now, or the search finds nothing.
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (p->styleSheet().contains(sheet))
            return;
    w->setStyleSheet(sheet);
}

void setVariant(QWidget *w, const char *name, const QVariant &value)
{
    if (w->property(name) == value)
        return;
    w->setProperty(name, value);
    // An unpolished widget takes the sheet's rules when it is first polished.
    if (!w->testAttribute(Qt::WA_WState_Polished))
        return;
    // Property selectors in a sheet are matched when a widget is polished, so a changed property
    // shows only after it is polished anew.
    w->style()->unpolish(w);
    w->style()->polish(w);
    w->update();
}

void settleListFrame(QComboBox *combo)
{
    // The event makes the combo box take up its style settings again. sendEvent() delivers it
    // before returning, so it can live on the stack.
    QEvent restyle(QEvent::StyleChange);
    QCoreApplication::sendEvent(combo, &restyle);
}

int textWidth(const QFontMetrics &fm, const QString &text)
{
    // The widest line counts, and an empty text gives 0.
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

namespace {

struct Measured
{
    QFont font;
    QString text;
    bool operator==(const Measured &other) const
    {
        return text == other.text && font == other.font;
    }
};

// QHash finds this through the namespace of Measured, so the two must stay together. It hashes the
// same two members that operator== compares, so equal keys hash alike.
uint qHash(const Measured &m, uint seed = 0)
{
    return ::qHash(m.font, seed) ^ ::qHash(m.text, seed);
}

// The texts a process measures are its own captions and a few values in a
// handful of fonts; the bound only keeps an unforeseen stream of texts
// (names typed and sent) from growing it without end.
constexpr int MeasuredKept = 4096;

} // namespace

int textWidth(const QFont &font, const QString &text)
{
    // A font sized in points measures by the resolution of the device it
    // was made for, which the font does not tell apart: not kept.
    if (font.pixelSize() <= 0)
        return textWidth(QFontMetrics(font), text);
    static QHash<Measured, int> widths;
    const Measured key{font, text};
    const auto kept = widths.constFind(key);
    if (kept != widths.constEnd())
        return *kept;
    // At the bound the whole table is emptied, not one entry: the insert that follows leaves it
    // with a single width.
    if (widths.size() >= MeasuredKept)
        widths.clear();
    const int width = textWidth(QFontMetrics(font), text);
    widths.insert(key, width);
    return width;
}

namespace {

// The text and the room the widget's style leaves for it.
bool measure(const QWidget *w, int *need, int *room)
{
    // On false neither number has been written. The widget must be polished beforehand, or
    // w->font() may still lack the font its sheet gives it; the callers here see to that.
    const QFontMetrics fm(w->font());
    // A wrapped label has no single line width to compare. A negative indent, the default, counts
    // as 0. Contents 100 wide with a margin of 4 and an indent of 10 leave 100 - 8 - 10 = 82.
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->wordWrap() || l->text().isEmpty())
            return false;
        *need = textWidth(fm, l->text());
        *room = l->contentsRect().width() - 2 * l->margin() - qMax(0, l->indent());
        return true;
    }
    if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        if (b->text().isEmpty())
            return false;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // A check box is an abstract button too, but its indicator takes part of the width, so the
        // style is asked for a different rectangle.
        const bool check = qobject_cast<const QCheckBox *>(b);
        const QRect r = b->style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &opt, b);
        *need = textWidth(fm, b->text());
        *room = r.width();
        return true;
    }
    if (auto *c = qobject_cast<const QComboBox *>(w)) {
        if (c->count() == 0)
            return false;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        *need = 0;
        // Every item is measured, not just the current one, so a later choice fits as well.
        for (int i = 0; i < c->count(); ++i)
            *need = qMax(*need, fm.horizontalAdvance(c->itemText(i)));
        *room = c->style()
                        ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)
                        .width();
        return true;
    }
    return false;
}
} // namespace

int textRoom(const QWidget *w)
{
    const_cast<QWidget *>(w)->ensurePolished();
    int need = 0;
    int room = 0;
    return measure(w, &need, &room) ? room : 0;
}

int clearRoom(const QWidget *w)
{
    // Goes negative where the room is narrower than both margins, or where textRoom() found
    // nothing to measure and gave 0.
    return textRoom(w) - 2 * TextMargin;
}

int fieldTextRoom(const QLineEdit *e)
{
    const_cast<QLineEdit *>(e)->ensurePolished();
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth
            = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QMargins margins = e->textMargins();
    // The toolkit keeps 2 px between the text and each side of the contents.
    constexpr int InnerMargin = 2;
    return e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - margins.left()
            - margins.right() - 2 * InnerMargin;
}

int textShortfall(const QWidget *w)
{
    const_cast<QWidget *>(w)->ensurePolished();
    int need = 0;
    int room = 0;
    if (!measure(w, &need, &room))
        return 0;
    return qMax(0, need - room);
}

void fitText(QWidget *w)
{
    w->ensurePolished();
    int need = 0;
    int room = 0;
    if (!measure(w, &need, &room))
        return;
    // A need of 90 in a room of 80 asks for 10 plus TextMargin more. A widget with enough room is
    // left alone, never narrowed.
    const int missing = need + TextMargin - room;
    if (missing <= 0)
        return;
    const int width = w->width() + missing;
    // A fixed width has to be moved as a whole, since its maximum would hold the resize back.
    // Otherwise only the minimum rises, and a layout may still make the widget wider.
    if (w->minimumWidth() == w->maximumWidth())
        w->setFixedWidth(width);
    else
        w->setMinimumWidth(width);
    w->resize(width, w->height());
}

void fitTexts(QWidget *root)
{
    // Covers the root and its descendants at every depth. Each is widened by itself; no neighbour
    // is moved to make way.
    fitText(root);
    for (QWidget *w : root->findChildren<QWidget *>())
        fitText(w);
}

QFont drawnFont(const QFont &font)
{
    // Whatever the font leaves unset comes from the application's font.
    return font.resolve(QGuiApplication::font());
}

bool spacesSurvive(const QFont &font, const QString &text)
{
    // simplified() trims the ends and joins runs of white space, so only gaps between words count:
    // " OK " has none and passes at any size.
    const QString words = text.simplified();
    return !words.contains(QLatin1Char(' '))
            || QFontMetricsF(drawnFont(font)).horizontalAdvance(QLatin1Char(' '))
            >= SmallestWordSpace;
}

int smallestPixelSize(const QFont &font, const QString &text)
{
    QFont sized = font;
    int px = SmallestPixelSize;
    // Where no size below twice the smallest keeps the spaces apart, the result is twice the
    // smallest, itself untested.
    for (; px < 2 * SmallestPixelSize; ++px) {
        sized.setPixelSize(px);
        if (spacesSurvive(sized, text))
            break;
    }
    return px;
}

int fittingPixelSize(const QFont &font, const QString &text, int room, int pixelSize)
{
    if (room <= 0)
        return pixelSize;
    QFont sized = drawnFont(font);
    // A requested size already below the smallest is returned as it is. The loop measures only
    // sizes above the smallest: from 14 with a smallest of 10 it tries 14, 13, 12 and 11, then
    // gives 10 whether or not that fits. Callers that must know measure again.
    const int smallest = qMin(pixelSize, smallestPixelSize(sized, text));
    int px = pixelSize;
    for (; px > smallest; --px) {
        sized.setPixelSize(px);
        if (textWidth(sized, text) <= room)
            break;
    }
    return px;
}

FittedText fittingForm(const QFont &font, const QStringList &forms, int room, int pixelSize)
{
    FittedText fitted{QString(), pixelSize};
    QFont sized = drawnFont(font);
    // The forms come in order of preference, and each starts again from `pixelSize`, so the next
    // is tried only once the one before fails at its smallest size. If none fits, the last one is
    // returned; an empty list gives an empty text.
    for (const QString &form : forms) {
        fitted = {form, fittingPixelSize(sized, form, room, pixelSize)};
        sized.setPixelSize(fitted.pixelSize);
        if (room <= 0 || textWidth(sized, form) <= room)
            break;
    }
    return fitted;
}

QString cutWithin(const QFontMetrics &fm, const QString &text, int room)
{
    if (textWidth(fm, text) <= room)
        return text;
    // Cut where names are cut, after whole visible characters.
    const QString ellipsis(QChar(0x2026));
    int end = nameCut(text, 0, text.size(),
                      [&](int to) { return textWidth(fm, text.left(to) + ellipsis) <= room; });
    // Spaces before the cut go, so "Main Out" cut after "Main " reads "Main…". At an end of 0 only
    // the ellipsis is left.
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end) + ellipsis;
}

FittedText elidedWithin(const QFont &font, const QString &text, int room, int pixelSize)
{
    const FittedText fitted = fittingForm(font, {text}, room, pixelSize);
    if (room <= 0)
        return fitted;
    QFont sized = drawnFont(font);
    // The size found may be the untested smallest one, so the text is measured again at it and cut
    // only if it is still too wide.
    sized.setPixelSize(fitted.pixelSize);
    if (textWidth(sized, text) <= room)
        return fitted;
    return {cutWithin(QFontMetrics(sized), text, room), fitted.pixelSize};
}

} // namespace PopupStyle
