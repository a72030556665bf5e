#include "numericfield.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// The double click goes through the field's filters again as a press, so the
// owner's press handling, installed before or after this, sees it as one.
// A move with the button held would select from the text's start to the
// pointer.
class WholePresses : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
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

void keepPressesWhole(QLineEdit *field)
{
    field->installEventFilter(new WholePresses(field));
}

} // namespace NumericField
