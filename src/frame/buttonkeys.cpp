#include "buttonkeys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

// Watches the popup's focused push button only: the keys press the button
// they are typed on, never one that keeps the focus while keys go
// elsewhere.  A held key presses once, as Space does.
class FocusedButtonKeys : public QObject
{
public:
    explicit FocusedButtonKeys(QWidget *popup)
        : QObject(popup)
        , m_popup(popup)
    {
        connect(qApp, &QApplication::focusChanged, this, &FocusedButtonKeys::follow);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Cast only here: a button being destroyed is a button no more.
        auto *button = watched == m_button ? qobject_cast<QPushButton *>(watched) : nullptr;
        if (!button || event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        key->accept();
        if (!key->isAutoRepeat() && button->isEnabled() && button->isVisible())
            button->click();
        return true;
    }

private:
    void follow(QWidget *, QWidget *now)
    {
        if (m_button)
            m_button->removeEventFilter(this);
        m_button = qobject_cast<QPushButton *>(now);
        if (m_button && m_button->window() != m_popup)
            m_button = nullptr;
        if (m_button)
            m_button->installEventFilter(this);
    }

    QWidget *m_popup;
    QPointer<QWidget> m_button;
};

} // namespace

namespace ButtonKeys {

void pressFocused(QWidget *popup)
{
    new FocusedButtonKeys(popup);
}

} // namespace ButtonKeys
