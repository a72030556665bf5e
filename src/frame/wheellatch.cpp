#include "wheellatch.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

WheelLatch::WheelLatch(QAbstractScrollArea *view, QWidget *host)
    : QObject(view)
    , m_view(view)
    , m_host(host)
{
    // Before the window's own filters and its widget dispatch, which gives
    // the focus by the wheel, and before any widget's own filter, which a
    // control steps its value in.
    qApp->installEventFilter(this);
}

WheelLatch::~WheelLatch()
{
    qApp->removeEventFilter(this);
}

bool WheelLatch::scrolls() const
{
    const QScrollBar *h = m_view->horizontalScrollBar();
    const QScrollBar *v = m_view->verticalScrollBar();
    return h->maximum() > h->minimum() || v->maximum() > v->minimum();
}

bool WheelLatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!watched->isWidgetType()) {
        if (watched != m_host->window()->windowHandle())
            return false;
        return windowWheel(wheel);
    }
    // The spin's first event, once the window has handed it to the widget
    // under the pointer (and given the focus by the wheel as it does).  The
    // copies handed on below pass, as do the wheel events widgets send on
    // themselves (the view to its bars) and the program's own.
    if (!m_beginning || m_delivering || !wheel->spontaneous())
        return false;
    m_beginning = false;
    auto *w = static_cast<QWidget *>(watched);
    if (w != m_host && !m_host->isAncestorOf(w)) {
        m_spinning = false;
        return false;
    }
    m_origin = w;
    return take(wheel, true);
}

// A wheel event as the window system hands it to the window, before the
// window hands it to a widget: a spin's first goes on that way; the rest of
// a spin goes to the spin's own widget alone, and gives no focus.
bool WheelLatch::windowWheel(QWheelEvent *wheel)
{
    m_beginning = false;
    // A modal window or an open popup has the wheel.
    const QWindow *modal = QGuiApplication::modalWindow();
    if ((modal && modal != m_host->window()->windowHandle()) || QApplication::activePopupWidget()) {
        m_spinning = false;
        return false;
    }
    const unsigned long t = wheel->timestamp();
    const Qt::ScrollPhase phase = wheel->phase();
    // A clock that went back is another source's: a new spin too.
    const bool beginning
            = !m_spinning || phase == Qt::ScrollBegin || t < m_last || t - m_last >= RestMs;
    m_last = t;
    if (beginning) {
        m_spinning = scrolls();
        m_origin = nullptr;
        m_toView = false;
        m_beginning = m_spinning;
        return false;
    }
    return take(wheel, false);
}

bool WheelLatch::take(QWheelEvent *wheel, bool beginning)
{
    // Taken here, whatever took it or not: the toolkit would hand it on.
    wheel->accept();
    if (!deliver(*wheel, beginning))
        return true;
    if (wheel->phase() == Qt::ScrollEnd)
        m_spinning = false;
    return true;
}

// As the toolkit hands the window system's wheel events on: a copy to each
// widget from the spin's own up its parents, until one takes it.  The view's
// viewport takes every event it gets, whether its bars moved or not.  False
// where the latch went with the window while a widget had the event.
bool WheelLatch::deliver(const QWheelEvent &wheel, bool beginning)
{
    QWidget *viewport = m_view->viewport();
    QPointer<QWidget> w = m_toView ? viewport : m_origin.data();
    if (!w || !w->isVisible())
        return true;
    const QPointer<WheelLatch> alive(this);
    m_delivering = true;
    while (w) {
        if (w == viewport) {
            // A spin a control took does not fall through to the view.
            if (!beginning && !m_toView)
                break;
            m_toView = true;
        }
        QWheelEvent copy(QPointF(w->mapFromGlobal(wheel.globalPosition().toPoint())),
                         wheel.globalPosition(), wheel.pixelDelta(), wheel.angleDelta(),
                         wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(),
                         wheel.source());
        copy.setTimestamp(wheel.timestamp());
        copy.ignore();
        const bool handled = QCoreApplication::sendEvent(w, &copy);
        if (!alive)
            return false;
        if ((handled && copy.isAccepted()) || !w || m_toView || w->isWindow()
            || w->testAttribute(Qt::WA_NoMousePropagation))
            break;
        w = w->parentWidget();
    }
    m_delivering = false;
    return true;
}
