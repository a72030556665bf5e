#include "wheellatch.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

WheelLatch::WheelLatch(QAbstractScrollArea *view, QWidget *host)
    : QObject(view)
    , m_view(view)
    , m_host(host)
{
    // Before any widget's own filter, which a control steps its value in.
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
    // The copies handed on below pass, as do the wheel events widgets send
    // on themselves (the view to its bars).
    if (event->type() != QEvent::Wheel || m_delivering || !watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (w != m_host && !m_host->isAncestorOf(w))
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    const unsigned long t = wheel->timestamp();
    const Qt::ScrollPhase phase = wheel->phase();
    // A clock that went back is another source's: a new spin too.
    const bool beginning
            = !m_spinning || phase == Qt::ScrollBegin || t < m_last || t - m_last >= RestMs;
    if (beginning) {
        m_spinning = scrolls();
        if (!m_spinning)
            return false;
        m_origin = w;
        m_toView = false;
    }
    m_last = t;
    deliver(*wheel, beginning);
    if (phase == Qt::ScrollEnd)
        m_spinning = false;
    // Taken here, whatever took it or not: the toolkit would hand it on.
    wheel->accept();
    return true;
}

// As the toolkit hands the window system's wheel events on: a copy to each
// widget from the spin's own up its parents, until one takes it.  The view's
// viewport takes every event it gets, whether its bars moved or not.
void WheelLatch::deliver(const QWheelEvent &wheel, bool beginning)
{
    QWidget *viewport = m_view->viewport();
    QPointer<QWidget> w = m_toView ? viewport : m_origin.data();
    if (!w || !w->isVisible())
        return;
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
        if ((handled && copy.isAccepted()) || !w || m_toView || w->isWindow()
            || w->testAttribute(Qt::WA_NoMousePropagation))
            break;
        w = w->parentWidget();
    }
    m_delivering = false;
}
