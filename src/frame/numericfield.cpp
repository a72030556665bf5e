#include "numericfield.h"

#include <optional>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace {

// The double click goes through the field's filters again as a press, so the
// owner's press handling, installed before or after this, sees it as one.
// A move with the button held would select from the text's start to the
// pointer.  The toolkit reports every focus-out as a finished edit; one of
// an unedited field is handled here with the field's signals held.
class FieldGuard : public QObject
{
public:
    using QObject::QObject;

    // The text the user last made (typing, a paste, an undo) and the one of
    // the last finished entry.  The field holds an edit while it shows the
    // user's text and that differs from the entry's: a text the owner set
    // since (a step it sent, a reload) is none.  The field's modified flag
    // would not do: it compares places in the undo history, and an undo then
    // as many keys typed anew come back to the same place.
    std::optional<QString> typed;
    QString finished;

    bool edited(const QLineEdit *field) const
    {
        return typed && field->text() == *typed && *typed != finished;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            // Null while the field is destroyed: its focus goes as a widget's.
            auto *field = qobject_cast<QLineEdit *>(watched);
            if (!field || edited(field))
                return false;
            const QSignalBlocker quiet(field);
            static_cast<QObject *>(field)->event(event);
            return true;
        }
        if (event->type() == QEvent::MouseMove)
            return static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton;
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto *click = static_cast<QMouseEvent *>(event);
        QMouseEvent press(QEvent::MouseButtonPress, click->localPos(), click->windowPos(),
                          click->screenPos(), click->button(), click->buttons(), click->modifiers(),
                          click->source());
        QApplication::sendEvent(watched, &press);
        return true;
    }
};

} // namespace

namespace NumericField {

void setUp(QLineEdit *field)
{
    auto *guard = new FieldGuard(field);
    field->installEventFilter(guard);
    guard->finished = field->text();
    QObject::connect(field, &QLineEdit::textEdited, guard,
                     [guard](const QString &text) { guard->typed = text; });
    // A finished entry is the new unedited state: leaving after a Return
    // sends nothing again.
    QObject::connect(field, &QLineEdit::editingFinished, guard, [guard, field] {
        guard->typed.reset();
        guard->finished = field->text();
    });
}

} // namespace NumericField
