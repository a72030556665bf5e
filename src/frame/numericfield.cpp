#include "numericfield.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>

namespace {

// The text with what an input method or another script gives for a digit,
// sign, point, comma, letter or space in its ASCII form: the full-width
// forms of a CJK input method's full-width mode, the ideographic space, the
// ideographic full stop a Chinese input method gives for the point in its
// own punctuation, the minus sign and every script's decimal digits.
QString asciiForms(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const uint c : text.toUcs4()) {
        if (c >= 0xFF01 && c <= 0xFF5E)
            out.append(QChar(char16_t(c - 0xFEE0)));
        else if (c == 0x3000)
            out.append(QLatin1Char(' '));
        else if (c == 0x3002)
            out.append(QLatin1Char('.'));
        else if (c == 0x2212)
            out.append(QLatin1Char('-'));
        else if (c >= 0x80 && QChar::category(c) == QChar::Number_DecimalDigit)
            out.append(QChar(char16_t('0' + QChar::digitValue(c))));
        else
            out.append(QString::fromUcs4(&c, 1));
    }
    return out;
}

// A space between groups of digits: a plain, no-break, thin or narrow one.
bool isGroupSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x2009) || c == QChar(0x202F);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Takes the unit off the end of `t`, and a k for thousands before it or in
// its place where the unit has one: whether it did take a k.
bool withoutUnit(QString *t, const NumericField::Unit &unit)
{
    QStringList spellings = unit.spellings;
    // "inch" before "in".
    std::sort(spellings.begin(), spellings.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &spelling : qAsConst(spellings)) {
        if (!spelling.isEmpty() && t->endsWith(spelling, Qt::CaseInsensitive)) {
            t->chop(spelling.size());
            *t = t->trimmed();
            break;
        }
    }
    if (!unit.kilo || !t->endsWith(QLatin1Char('k'), Qt::CaseInsensitive))
        return false;
    t->chop(1);
    *t = t->trimmed();
    return true;
}

// A number as typed: its sign, its digits and the power of ten of the last.
struct Decimal
{
    bool negative = false;
    QByteArray digits;
    int exponent = 0;
};

// Whole thousands grouped by `separator`, or by spaces where it is none:
// one to three digits not led by a zero, then groups of exactly three, and
// after spaces the decimals a point or a comma may bring ("12 000,5").
std::optional<Decimal> grouped(const QString &t, QChar separator)
{
    const bool spaces = separator.isNull();
    int tail = t.size();
    for (int i = 0; spaces && i < t.size() && tail == t.size(); ++i) {
        if (t.at(i) == QLatin1Char('.') || t.at(i) == QLatin1Char(','))
            tail = i;
    }
    QStringList groups{QString()};
    for (const QChar c : t.left(tail)) {
        if (spaces ? isGroupSpace(c) : c == separator)
            groups << QString();
        else
            groups.last().append(c);
    }
    if (groups.size() < 2)
        return std::nullopt;
    Decimal d;
    for (int g = 0; g < groups.size(); ++g) {
        const QString &group = groups.at(g);
        const bool sized = g == 0 ? group.size() <= 3 && !group.startsWith(QLatin1Char('0'))
                                  : group.size() == 3;
        if (!sized || group.isEmpty() || !std::all_of(group.begin(), group.end(), isDigit))
            return std::nullopt;
        d.digits += group.toLatin1();
    }
    for (const QChar c : t.mid(tail + 1)) {
        if (!isDigit(c))
            return std::nullopt;
        d.digits.append(char(c.unicode()));
        --d.exponent;
    }
    return d;
}

// A plain number: digits with at most one decimal point or comma.
std::optional<Decimal> plain(const QString &t)
{
    Decimal d;
    bool point = false;
    for (const QChar c : t) {
        if (isDigit(c)) {
            d.digits.append(char(c.unicode()));
            if (point)
                --d.exponent;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (d.digits.isEmpty())
        return std::nullopt;
    return d;
}

// The number `t` stands for: a sign, a plain number or (`thousands`) one
// grouped in thousands, and a power of ten ("1e3").
std::optional<Decimal> decimal(QString t, bool thousands)
{
    bool negative = false;
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) {
        negative = t.at(0) == QLatin1Char('-');
        t.remove(0, 1);
    }
    int power = 0;
    const int e = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e >= 0) {
        QString exponent = t.mid(e + 1);
        const bool down = exponent.startsWith(QLatin1Char('-'));
        if (down || exponent.startsWith(QLatin1Char('+')))
            exponent.remove(0, 1);
        if (exponent.isEmpty())
            return std::nullopt;
        for (const QChar c : qAsConst(exponent)) {
            if (!isDigit(c))
                return std::nullopt;
            // Far beyond any field's range either way.
            power = std::min(power * 10 + (c.unicode() - '0'), 100000);
        }
        if (down)
            power = -power;
        t.truncate(e);
    }
    std::optional<Decimal> d;
    if (thousands && e < 0) {
        const bool point = t.contains(QLatin1Char('.'));
        const bool comma = t.contains(QLatin1Char(','));
        const bool space = std::any_of(t.begin(), t.end(), isGroupSpace);
        if (space)
            d = grouped(t, QChar());
        else if (point != comma)
            d = grouped(t, QLatin1Char(point ? '.' : ','));
    }
    if (!d)
        d = plain(t);
    if (!d)
        return std::nullopt;
    d->negative = negative;
    d->exponent += power;
    return d;
}

// A step as whole units of its last decimal: 0.1 is 1 in tenths.
struct Step
{
    qint64 units = 1;
    int decimals = 0;
};

Step stepOf(double step)
{
    Step s;
    double scaled = step;
    while (s.decimals < 6 && std::abs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, scaled)) {
        scaled *= 10;
        ++s.decimals;
    }
    s.units = std::max<qint64>(1, qint64(std::round(scaled)));
    return s;
}

// The number brought to the format's steps, halves away from zero, and into
// its range, or none outside a range that refuses it.  Rounded in its
// digits, so that a half is one as typed: 1.005 as a double lies below the
// half.
std::optional<double> brought(Decimal n, const NumericField::Format &format)
{
    while (n.digits.startsWith('0'))
        n.digits.remove(0, 1);
    const auto inRange = [&format](double v) -> std::optional<double> {
        if (format.outside == NumericField::Outside::NoEntry
            && (v < format.minimum || v > format.maximum))
            return std::nullopt;
        // +0.0 turns a negative zero into a plain one.
        return std::clamp(v, format.minimum, format.maximum) + 0.0;
    };
    if (n.digits.isEmpty())
        return inRange(0);
    // Beyond every range, and beyond what a count of steps holds.
    if (n.digits.size() + n.exponent > 12)
        return inRange(n.negative ? -std::numeric_limits<double>::infinity()
                                  : std::numeric_limits<double>::infinity());
    const QByteArray sign = n.negative ? "-" : "";
    if (format.step <= 0)
        return inRange((sign + n.digits + 'e' + QByteArray::number(n.exponent)).toDouble());
    const Step step = stepOf(format.step);
    // The number in units of the step's last decimal, its first digit
    // dropped rounding up.
    const int shift = n.exponent + step.decimals;
    qint64 units = 0;
    if (shift >= 0) {
        units = n.digits.toLongLong();
        for (int i = 0; i < shift; ++i)
            units *= 10;
    } else {
        const int kept = n.digits.size() + shift;
        if (kept >= 0) {
            units = kept > 0 ? n.digits.left(kept).toLongLong() : 0;
            if (n.digits.at(kept) >= '5')
                ++units;
        }
    }
    qint64 steps = units / step.units;
    if (2 * (units % step.units) >= step.units)
        ++steps;
    return inRange((sign + QByteArray::number(steps * step.units) + "e-"
                    + QByteArray::number(step.decimals))
                           .toDouble());
}

// The double click goes through the field's filters again as a press, so the
// owner's press handling, installed before or after this, sees it as one.
// A move with the button held would select from the text's start to the
// pointer.  The toolkit reports every focus-out and Return as a finished
// edit; one of an unedited field, or of a text that is no number, is handled
// here with the field's signals held.
class FieldGuard : public QObject
{
public:
    FieldGuard(QLineEdit *field, const NumericField::Format &format)
        : QObject(field)
        , m_field(field)
        , m_format(format)
        , m_program(field->text())
        , m_known(m_program)
    {
        // The user's changes are reported as an edit and then as a change;
        // the program's as a change only.
        connect(field, &QLineEdit::textEdited, this, [this](const QString &text) {
            m_typed = text;
            m_known = text;
            m_userChange = true;
        });
        connect(field, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (!std::exchange(m_userChange, false))
                setProgramText(text);
            m_known = text;
        });
        // A finished entry is the new unedited state, whether the owner
        // rewrites the text before or after this hears of it.
        connect(field, &QLineEdit::editingFinished, this, [this] {
            m_typed.reset();
            m_program = m_field->text();
            m_known = m_program;
        });
    }

    const NumericField::Format &format() const { return m_format; }
    void setFormat(const NumericField::Format &format) { m_format = format; }
    // The owner shows `text` for the value it holds.  An edit of the user's
    // is left alone by the value the field stands for already.
    void show(const QString &text)
    {
        m_shown = text;
        if (edited() && text == m_program)
            return;
        // A new text repaints the field and resets its cursor, and a refresh
        // sets every field.
        if (m_field->text() != text)
            m_field->setText(text);
    }

    // What an entry or a step reads: the typed text, or for a step from a
    // text that is no number the program's.  The owner has taken the edit.
    NumericField::Taken take(bool step)
    {
        catchUp();
        QString text = m_field->text();
        if (step && (!edited() || !NumericField::read(text, m_format)))
            text = m_program;
        NumericField::Taken taken;
        taken.held = m_shown && text == *m_shown;
        if (!taken.held)
            taken.value = NumericField::read(text, m_format);
        m_typed.reset();
        return taken;
    }

    // The field holds an edit while it shows the text the user last made
    // and that differs from the one the program last put there: a text the
    // owner set since (a step it sent, a reload) is none.  The field's
    // modified flag would not do: it compares places in the undo history.
    bool edited()
    {
        catchUp();
        return m_typed && m_field->text() == *m_typed && *m_typed != m_program;
    }

    // Finishes an edit as leaving the field does, the focus kept: for a
    // press outside it on something that takes no focus.
    void finishHere()
    {
        if (noEntry())
            showProgramText();
        else if (edited())
            emit m_field->editingFinished();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusOut:
            // Null while the field is destroyed: its focus goes as a widget's.
            if (!qobject_cast<QLineEdit *>(watched))
                return false;
            if (noEntry())
                showProgramText();
            else if (edited())
                return false;
            return quietly(event);
        case QEvent::KeyPress:
            if (m_resending)
                return false;
            switch (static_cast<QKeyEvent *>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (noEntry())
                    showProgramText();
                if (edited())
                    return false;
                return passQuietly(watched, event);
            case Qt::Key_Escape:
                // A dialog's Escape closes it only once the field holds no
                // text of the user's.
                if (m_field->isReadOnly() || !changed())
                    return false;
                showProgramText();
                event->accept();
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // A step starts from what the amplifier holds.
                if (noEntry())
                    showProgramText();
                return false;
            default:
                return false;
            }
        case QEvent::Wheel:
            if (noEntry())
                showProgramText();
            return false;
        case QEvent::MouseMove:
            return static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton;
        case QEvent::MouseButtonDblClick: {
            const auto *click = static_cast<QMouseEvent *>(event);
            QMouseEvent press(QEvent::MouseButtonPress, click->localPos(), click->windowPos(),
                              click->screenPos(), click->button(), click->buttons(),
                              click->modifiers(), click->source());
            QApplication::sendEvent(watched, &press);
            return true;
        }
        default:
            return false;
        }
    }

private:
    // A text the program set with the field's signals held is its too.
    void catchUp()
    {
        if (m_field->text() == m_known)
            return;
        setProgramText(m_field->text());
        m_known = m_program;
    }

    // Another text than the owner showed for its value stands for no value
    // of the owner's.
    void setProgramText(const QString &text)
    {
        m_program = text;
        if (m_shown && *m_shown != text)
            m_shown.reset();
    }

    // The field shows a text other than the program's last one.
    bool changed()
    {
        catchUp();
        return m_field->text() != m_program;
    }

    // A text that is no number (an emptied field among them) is no entry.
    bool noEntry()
    {
        return !m_field->isReadOnly() && changed() && !m_program.trimmed().isEmpty()
                && !NumericField::read(m_field->text(), m_format);
    }

    void showProgramText()
    {
        const QSignalBlocker quiet(m_field);
        m_field->setText(m_program);
        m_field->selectAll();
        m_typed.reset();
        m_known = m_program;
    }

    // The field handles the event with its signals held: no finished entry.
    bool quietly(QEvent *event)
    {
        const QSignalBlocker quiet(m_field);
        static_cast<QObject *>(m_field)->event(event);
        return true;
    }

    // The event goes on through the owner's filters (keypad Enter moving on
    // as Tab) and to the field with the field's signals held.  It has gone
    // to the field's parents already where the field left it.
    bool passQuietly(QObject *watched, QEvent *event)
    {
        const QSignalBlocker quiet(m_field);
        m_resending = true;
        QApplication::sendEvent(watched, event);
        m_resending = false;
        event->accept();
        return true;
    }

    QLineEdit *m_field;
    NumericField::Format m_format;
    std::optional<QString> m_typed;
    QString m_program;
    // The text the owner last showed for the value it holds.
    std::optional<QString> m_shown;
    // The text last reported by the field's signals.
    QString m_known;
    bool m_userChange = false;
    bool m_resending = false;
};

FieldGuard *guardOf(const QLineEdit *field)
{
    for (QObject *child : field->children()) {
        if (auto *guard = dynamic_cast<FieldGuard *>(child))
            return guard;
    }
    return nullptr;
}

// A press anywhere outside the focused numeric field finishes its entry, as
// a click on another field does; a press on a control that takes the focus
// has moved it out of the field already, and one on a Tab stop that a click
// gives none hands it to that stop, or to the window where nothing pressed
// takes it.  Presses in a popup (the field's own menu, a list) leave it
// alone.  The press then acts on what lies under
// the pointer once the entry is finished: a handle the entry moved away no
// longer takes it (its drag would start from the new place).  The press, and
// the moves and release that follow it, go to the widget now there, or
// nowhere if that is the ground the receiver lay on.
class OutsidePress : public QObject
{
public:
    using QObject::QObject;

    static void watch()
    {
        static QPointer<OutsidePress> watcher;
        if (!watcher && qApp) {
            watcher = new OutsidePress(qApp);
            qApp->installEventFilter(watcher);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return press(watched, static_cast<QMouseEvent *>(event));
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return follow(watched, static_cast<QMouseEvent *>(event));
        default:
            return false;
        }
    }

private:
    bool press(QObject *watched, QMouseEvent *event)
    {
        if (!m_forwarding && m_from && watched == m_from) {
            forward(event);
            return true;
        }
        // The owner's work on the finished entry may close or delete what
        // was pressed, or the field.
        const QPointer<QWidget> target = qobject_cast<QWidget *>(watched);
        const QPointer<QLineEdit> field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (m_forwarding || !target || !field || target == field || field->isAncestorOf(target)
            || target->window()->windowType() == Qt::Popup)
            return false;
        FieldGuard *guard = guardOf(field);
        if (!guard)
            return false;
        const QPoint global = event->globalPos();
        const bool wasUnder = under(target, global);
        const QPointer<QWidget> pressedWindow = target->window();
        guard->finishHere();
        // The toolkit gives the focus before the press comes here: what was
        // pressed takes none by a click, and the field hands it over.  Were
        // it kept, a panel the press hides (another channel's shown) would
        // pass it on down the tab order, and the view would scroll after it.
        // A press on another window leaves it to that window's activation.
        if (field && field->hasFocus() && pressedWindow && field->window() == pressedWindow)
            handOver(target, pressedWindow);
        if (!target) {
            // Nothing is left for the press to reach.
            event->accept();
            return true;
        }
        if (!wasUnder || under(target, global))
            return false;
        QWidget *top = target->window();
        QWidget *now = top->childAt(top->mapFromGlobal(global));
        m_from = target;
        m_to = now && !now->isAncestorOf(target) && now->parentWidget() != target->parentWidget()
                ? now
                : nullptr;
        forward(event);
        return true;
    }

    // The moves and the release of a press that went elsewhere follow it.
    bool follow(QObject *watched, QMouseEvent *event)
    {
        if (m_forwarding || !m_from || watched != m_from)
            return false;
        if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton) {
            forward(event);
            m_from = nullptr;
            m_to = nullptr;
            return true;
        }
        forward(event);
        return true;
    }

    void forward(QMouseEvent *event)
    {
        if (!m_to)
            return;
        const QPoint global = event->globalPos();
        QMouseEvent moved(event->type(), m_to->mapFromGlobal(global), event->windowPos(),
                          event->screenPos(), event->button(), event->buttons(), event->modifiers(),
                          event->source());
        const QPointer<QWidget> to = m_to;
        m_forwarding = true;
        QApplication::sendEvent(to, &moved);
        m_forwarding = false;
    }

    // To the Tab stop pressed (or the composite stop whose part it is), else
    // to the window itself: a cleared focus would come back on the window's
    // re-activation to its first Tab stop, which the arrows then walk on.
    static void handOver(QWidget *pressed, QWidget *window)
    {
        for (QWidget *w = pressed; w && w != window; w = w->parentWidget()) {
            QWidget *stop = w;
            while (stop->focusProxy())
                stop = stop->focusProxy();
            if ((stop->focusPolicy() & Qt::TabFocus) && stop->isEnabled() && stop->isVisible()) {
                stop->setFocus(Qt::MouseFocusReason);
                return;
            }
        }
        window->setFocus(Qt::MouseFocusReason);
    }

    static bool under(QWidget *w, const QPoint &global)
    {
        return w->isVisible() && w->rect().contains(w->mapFromGlobal(global));
    }

    QPointer<QWidget> m_from;
    QPointer<QWidget> m_to;
    bool m_forwarding = false;
};

} // namespace

namespace NumericField {

Unit hertz()
{
    return {{QStringLiteral("Hz")}, true};
}

Unit decibels()
{
    return {{QStringLiteral("dB")}};
}

Unit seconds()
{
    // The Korean labels name the unit in Hangul.
    return {{QStringLiteral("s"), QStringLiteral("초")}};
}

std::optional<double> read(const QString &text, const Format &format)
{
    QString t = asciiForms(text).trimmed();
    if (format.off) {
        for (const QString &off :
             {QStringLiteral("OFF"), QCoreApplication::translate(format.off, "OFF")}) {
            if (t.compare(off, Qt::CaseInsensitive) == 0)
                return format.minimum;
        }
    }
    const bool kilo = withoutUnit(&t, format.unit);
    // A thousands separator would turn "1.5k" into 15 kHz.
    const bool grouped = !kilo && format.step >= 1
            && std::max(std::abs(format.minimum), std::abs(format.maximum)) >= 1000;
    std::optional<Decimal> number = decimal(t, grouped);
    if (!number)
        return std::nullopt;
    if (kilo)
        number->exponent += 3;
    return brought(*number, format);
}

void setUp(QLineEdit *field, const Format &format)
{
    field->installEventFilter(new FieldGuard(field, format));
    OutsidePress::watch();
}

void setFormat(QLineEdit *field, const Format &format)
{
    if (FieldGuard *guard = guardOf(field))
        guard->setFormat(format);
}

std::optional<double> value(const QLineEdit *field)
{
    FieldGuard *guard = guardOf(field);
    return guard ? read(field->text(), guard->format()) : std::nullopt;
}

Taken take(QLineEdit *field, bool step)
{
    FieldGuard *guard = guardOf(field);
    return guard ? guard->take(step) : Taken{};
}

bool holdsEdit(const QLineEdit *field)
{
    FieldGuard *guard = guardOf(field);
    return guard && guard->edited();
}

int whole(double value)
{
    return int(std::lround(value));
}

void show(QLineEdit *field, const QString &text)
{
    if (FieldGuard *guard = guardOf(field))
        guard->show(text);
    else if (field->text() != text)
        field->setText(text);
}

} // namespace NumericField
