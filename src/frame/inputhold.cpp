/*
 * Swallows the user's input to a window, and to the dialogs opened from it, while a box is
 * visible. The constructor notes those dialogs once and puts a filter on the whole application;
 * from then on eventFilter() sees each event first, has target() find the widget it is for, and
 * asks holds() about that widget's top-level window. Events that are not input, such as painting
 * or closing, pass untouched.
 */
#include "inputhold.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace {
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Whether `dialog` was opened from `window`: the window is its parent, or the
// window its native window stands above (a parentless dialog's).
bool opensFrom(const QWidget *dialog, const QWidget *window)
{
    for (const QWidget *p = dialog->parentWidget(); p; p = p->parentWidget()) {
        if (p == window)
            return true;
    }
    const QWindow *own = window->windowHandle();
    const QWindow *h = dialog->windowHandle();
    // A widget without a native window yet has a null handle, so the walk ends at once and the
    // answer is no. Otherwise it climbs the chain, so a dialog above another dialog of the window
    // counts too.
    for (h = h ? h->transientParent() : nullptr; own && h; h = h->transientParent()) {
        if (h == own)
            return true;
    }
    return false;
}
} // namespace

InputHold::InputHold(QWidget *box, QWidget *window, QWidget *open)
    : QObject(box)
    , m_box(box)
    , m_window(window)
    , m_open(open)
{
    // Taken once: a dialog opened after this is not held. The box is left out, or its own buttons
    // would be dead.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != box && top != window && top->isVisible() && opensFrom(top, window))
            m_dialogs << top;
    }
    qApp->installEventFilter(this);
}

InputHold::~InputHold()
{
    qApp->removeEventFilter(this);
}

InputHold *InputHold::of(const QWidget *box)
{
    return box ? box->findChild<InputHold *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool InputHold::holds(const QWidget *w) const
{
    // The null test is needed: a destroyed window leaves m_window null, which a null `w` would
    // equal.
    return w && (w == m_window || m_dialogs.contains(const_cast<QWidget *>(w)));
}

// The widget an event is for.  The pointer's events are judged on their way
// into a held window, before the toolkit gives the pressed control the
// focus; the windows' other events reach a widget, where they are judged.
QWidget *InputHold::target(QObject *watched, QEvent *event) const
{
    if (watched->isWidgetType())
        return static_cast<QWidget *>(watched);
    QWidget *window = m_window;
    // Needs m_window to be alive, which eventFilter() checks before calling. Dialogs may have been
    // destroyed since, hence the test of `d`.
    if (watched != window->windowHandle()) {
        window = nullptr;
        for (QWidget *d : m_dialogs) {
            if (d && watched == d->windowHandle())
                window = d;
        }
        if (!window)
            return nullptr;
    }
    QPointF at;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        at = static_cast<QMouseEvent *>(event)->localPos();
        break;
    case QEvent::Wheel:
        at = static_cast<QWheelEvent *>(event)->position();
        break;
    default:
        return nullptr;
    }
    // childAt() gives null over bare ground, which belongs to the window itself and is held like
    // its controls.
    QWidget *under = window->childAt(at.toPoint());
    return under ? under : window;
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    // Hiding the box lifts the hold though the filter stays installed; showing it again restores
    // the hold.
    if (!m_window || !m_box->isVisible() || !isInput(event->type()))
        return false;
    QWidget *to = target(watched, event);
    if (!to || !holds(to->window()))
        return false;
    // Parts inside the open control count as the control. Once it is destroyed m_open is null and
    // nothing is exempt.
    if (m_open && (to == m_open || m_open->isAncestorOf(to)))
        return false;
    return true;
}
