#include "numericfield.h"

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

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            // Null while the field is destroyed: its focus goes as a widget's.
            auto *field = qobject_cast<QLineEdit *>(watched);
            if (!field || field->isModified())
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
    field->installEventFilter(new FieldGuard(field));
    // A finished entry is the new unedited state: leaving after a Return
    // sends nothing again.
    QObject::connect(field, &QLineEdit::editingFinished, field,
                     [field] { field->setModified(false); });
}

} // namespace NumericField
