#include "numericfield.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// The double click goes through the field's filters again as a press, so the
// owner's press handling, installed before or after this, sees it as one.
class DoubleClickAsPress : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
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

void takeDoubleClickAsPress(QLineEdit *field)
{
    field->installEventFilter(new DoubleClickAsPress(field));
}

} // namespace NumericField
