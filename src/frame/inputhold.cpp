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
} // namespace

InputHold::InputHold(QWidget *box, QWidget *window, QWidget *open)
    : QObject(box)
    , m_box(box)
    , m_window(window)
    , m_open(open)
{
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

// The widget an event is for.  The pointer's events are judged on their way
// into the window, before the toolkit gives the pressed control the focus;
// the window's other events reach a widget, where they are judged.
QWidget *InputHold::target(QObject *watched, QEvent *event) const
{
    if (watched->isWidgetType())
        return static_cast<QWidget *>(watched);
    if (watched != m_window->windowHandle())
        return nullptr;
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
    QWidget *under = m_window->childAt(at.toPoint());
    return under ? under : m_window.data();
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_window || !m_box->isVisible() || !isInput(event->type()))
        return false;
    QWidget *to = target(watched, event);
    if (!to || to->window() != m_window)
        return false;
    if (m_open && (to == m_open || m_open->isAncestorOf(to)))
        return false;
    return true;
}
