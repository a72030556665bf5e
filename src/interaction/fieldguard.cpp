#include "fieldguard.h"

#include "pressrule.h"

#include <optional>
#include <utility>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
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

} // namespace

namespace NumericField {

void setUp(QLineEdit *field, const Format &format)
{
    field->installEventFilter(new FieldGuard(field, format));
    PressRule::follow();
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

bool finishHere(QLineEdit *field)
{
    FieldGuard *guard = guardOf(field);
    if (guard)
        guard->finishHere();
    return guard;
}

void show(QLineEdit *field, const QString &text)
{
    if (FieldGuard *guard = guardOf(field))
        guard->show(text);
    else if (field->text() != text)
        field->setText(text);
}

} // namespace NumericField
