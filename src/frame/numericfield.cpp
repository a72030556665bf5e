#include "numericfield.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>

namespace {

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
                m_program = text;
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

    // The field holds an edit while it shows the text the user last made
    // and that differs from the one the program last put there: a text the
    // owner set since (a step it sent, a reload) is none.  The field's
    // modified flag would not do: it compares places in the undo history.
    bool edited()
    {
        catchUp();
        return m_typed && m_field->text() == *m_typed && *m_typed != m_program;
    }

    // What a step starts from: the program's text while the field's is no
    // number.
    std::optional<double> entryValue()
    {
        return NumericField::read(noEntry() ? m_program : m_field->text(), m_format);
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
        m_program = m_field->text();
        m_known = m_program;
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

std::optional<double> read(const QString &text, const Format &format)
{
    QString t = text.trimmed();
    if (format.off) {
        for (const QString &off :
             {QStringLiteral("OFF"), QCoreApplication::translate(format.off, "OFF")}) {
            if (t.compare(off, Qt::CaseInsensitive) == 0)
                return format.minimum;
        }
    }
    if (!format.unit.isEmpty() && t.endsWith(format.unit, Qt::CaseInsensitive))
        t.chop(format.unit.size());
    t = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    if (format.step >= 1) {
        v = std::round(v / format.step) * format.step;
    } else if (format.step > 0) {
        // By the steps in a unit, which are whole: 0.1 itself is no double.
        const double perUnit = std::round(1 / format.step);
        v = std::round(v * perUnit) / perUnit;
    }
    // +0.0 turns a negative zero into a plain one.
    return std::clamp(v, format.minimum, format.maximum) + 0.0;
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

std::optional<double> entryValue(const QLineEdit *field)
{
    FieldGuard *guard = guardOf(field);
    return guard ? guard->entryValue() : std::nullopt;
}

bool holdsEdit(const QLineEdit *field)
{
    FieldGuard *guard = guardOf(field);
    return guard && guard->edited();
}

} // namespace NumericField
