#include "wheelrule.h"

#include "appfilter.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

namespace {

// A wheel's notch, in eighths of a degree.
const int Notch = 120;
// The keys whose change with the wheel begins a new run.
constexpr Qt::KeyboardModifiers RunModifiers
        = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// A touchpad's swipe begins and ends with events of no movement, which are
// neither a tilt nor a step.
bool still(const QWheelEvent *wheel)
{
    return wheel->angleDelta().isNull();
}

bool sideways(const QWheelEvent *wheel)
{
    const QPoint a = wheel->angleDelta();
    return !still(wheel)
            && ((wheel->modifiers() & Qt::ShiftModifier) || qAbs(a.x()) >= qAbs(a.y()));
}

// Whether a control that steps by the wheel takes `wheel`: while one of
// `focus` has the focus, a turn that is no tilt.
bool takes(const QWheelEvent *wheel, std::initializer_list<const QWidget *> focus)
{
    if (still(wheel) || sideways(wheel))
        return false;
    for (const QWidget *w : focus) {
        if (w && w->hasFocus())
            return true;
    }
    return false;
}

// What of a notch the control with the focus was turned by and has not
// stepped yet: a high-resolution wheel or a touchpad moves by parts of one.
struct PartNotch
{
    QPointer<const QWidget> control;
    int eighths = 0;
};

PartNotch &partNotch()
{
    static PartNotch part;
    return part;
}

// What of `w`'s window a spin begun over `w` scrolls: the viewport (or the
// bar) of the view it lies in, or nothing.
QWidget *viewOf(QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<QScrollBar *>(w))
            return w;
        const auto *area = qobject_cast<QAbstractScrollArea *>(w->parentWidget());
        if (area && area->viewport() == w)
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Takes every wheel event the window system gives a window of the
// application and hands it on by the rule, as the program's own event: the
// toolkit gives the focus by the wheel only for the window system's.
class WheelFilter : public QObject
{
public:
    explicit WheelFilter(QObject *parent)
        : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this] {
            m_spinning = false;
            partNotch() = {};
        });
    }

    static QPointer<WheelFilter> &instance()
    {
        static QPointer<WheelFilter> filter;
        return filter;
    }

    // A control took the event being handed on: it steps by it, at once or
    // once its turns make a notch.
    void taken() { m_taken = true; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Wheel:
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::WindowDeactivate:
            m_spinning = false;
            return false;
        case QEvent::Leave:
            if (!watched->isWidgetType())
                m_spinning = false;
            return false;
        default:
            return false;
        }
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (!watched->isWidgetType()) {
            auto *window = qobject_cast<QWindow *>(watched);
            return window && wheel->spontaneous() && windowWheel(window, wheel);
        }
        // The toolkit's selectors and sliders step by any wheel that reaches
        // them: one that is not theirs by the rule goes on to their parents.
        auto *w = static_cast<QWidget *>(watched);
        if (!WheelRule::toolkitStepper(w) || m_notching)
            return false;
        wheel->ignore();
        // A selector steps once an event whatever its turn: the rule hands
        // it one event a whole notch.  Sliders and spin boxes add parts of a
        // notch up, and count whole ones, themselves.
        if (qobject_cast<QComboBox *>(w)) {
            handNotches(w, *wheel, WheelRule::step(wheel, {w}));
            return true;
        }
        if (!takes(wheel, {w}))
            return true;
        taken();
        return false;
    }

private:
    // A notch at a time to `selector`, `notches` times the turn's way.
    void handNotches(QWidget *selector, const QWheelEvent &wheel, int notches)
    {
        const QPointer<QWidget> to = selector;
        for (int i = 0; i < qAbs(notches) && to; ++i) {
            QWheelEvent notch(wheel.position(), wheel.globalPosition(), QPoint(),
                              QPoint(0, notches > 0 ? Notch : -Notch), wheel.buttons(),
                              wheel.modifiers(), Qt::NoScrollPhase, wheel.inverted(),
                              wheel.source());
            notch.setTimestamp(wheel.timestamp());
            m_notching = true;
            QCoreApplication::sendEvent(to, &notch);
            m_notching = false;
        }
    }

    // The top-level widget `window` shows, looked up by the window's id
    // rather than among all the application's widgets: every notch asks.  A
    // native child's window is left to the toolkit.
    static QWidget *widgetOf(QWindow *window)
    {
        QWidget *w = window->handle() ? QWidget::find(window->winId()) : nullptr;
        return w && w->isWindow() && w->windowHandle() == window ? w : nullptr;
    }

    bool windowWheel(QWindow *window, QWheelEvent *wheel)
    {
        QWidget *root = widgetOf(window);
        // A modal window or an open popup has the wheel: the toolkit's way.
        const QWindow *modal = QGuiApplication::modalWindow();
        if (!root || (modal && modal != window) || QApplication::activePopupWidget()) {
            m_spinning = false;
            return false;
        }
        // A turn the other way round (a tilt after a plain turn, or back) or
        // with other keys held begins a new run: the sideways part of a spin
        // leaves a focused control the plain notches after it.  Letting go
        // of Shift is no act of its own.  A swipe, from its phase's begin to
        // its end, is one run however it drifts.
        const bool turned = !still(wheel);
        const bool across = sideways(wheel);
        const Qt::KeyboardModifiers held = wheel->modifiers() & RunModifiers;
        const bool otherRun = turned && wheel->phase() == Qt::NoScrollPhase
                && (across != m_across || held != m_held);
        if (!m_spinning || m_window != window || wheel->phase() == Qt::ScrollBegin || otherRun) {
            m_spinning = true;
            m_window = window;
            m_toView = false;
            m_toControl = false;
            m_view = nullptr;
        }
        if (turned) {
            m_across = across;
            m_held = held;
        }
        // No movement: nothing to hand on, and the spin's owner stays open.
        if (still(wheel)) {
            if (wheel->phase() == Qt::ScrollEnd)
                m_spinning = false;
            wheel->accept();
            return true;
        }
        QWidget *under = root->childAt(wheel->position().toPoint());
        if (!under)
            under = root;
        // Shift turns the wheel sideways, as the tilt does.
        QPoint angle = wheel->angleDelta();
        QPoint pixels = wheel->pixelDelta();
        Qt::KeyboardModifiers modifiers = wheel->modifiers();
        if (modifiers & Qt::ShiftModifier) {
            angle = QPoint(angle.y(), angle.x());
            pixels = QPoint(pixels.y(), pixels.x());
            modifiers &= ~Qt::ShiftModifier;
        }
        if (!m_toView && !sideways(wheel)) {
            m_taken = false;
            handOn(under, *wheel, angle, pixels, modifiers);
            if (m_taken) {
                m_toControl = true;
            } else {
                m_toView = true;
                m_view = viewOf(under);
            }
        } else if (m_toControl) {
            // A sideways part of a run a control took (a swipe that drifts)
            // scrolls sideways and leaves the run the control's.
            QWidget *view = viewOf(under);
            if (view && view->isVisible())
                handOn(view, *wheel, angle, pixels, modifiers);
        } else {
            if (!m_toView) {
                m_toView = true;
                m_view = viewOf(under);
            }
            if (m_view && m_view->isVisible())
                handOn(m_view, *wheel, angle, pixels, modifiers);
        }
        if (wheel->phase() == Qt::ScrollEnd)
            m_spinning = false;
        wheel->accept();
        return true;
    }

    // To `to` and on up its parents as far as none takes it, as the toolkit
    // hands the window system's events on (its own it hands to their
    // receiver alone), without their phases: the toolkit would latch a
    // phase's run to a widget of its choosing.
    static void handOn(QWidget *to, const QWheelEvent &wheel, const QPoint &angle,
                       const QPoint &pixels, Qt::KeyboardModifiers modifiers)
    {
        for (QPointer<QWidget> w = to; w; w = w->parentWidget()) {
            QWheelEvent copy(QPointF(w->mapFromGlobal(wheel.globalPosition().toPoint())),
                             wheel.globalPosition(), pixels, angle, wheel.buttons(), modifiers,
                             Qt::NoScrollPhase, wheel.inverted(), wheel.source());
            copy.setTimestamp(wheel.timestamp());
            copy.ignore();
            const bool handled = QCoreApplication::sendEvent(w, &copy);
            if (!w || (handled && copy.isAccepted()) || w->isWindow()
                || w->testAttribute(Qt::WA_NoMousePropagation))
                break;
        }
    }

    bool m_spinning = false;
    QPointer<QWindow> m_window;
    // How the run's last turn went: sideways or not, and the keys held.
    bool m_across = false;
    Qt::KeyboardModifiers m_held;
    // The spin went to a view: where it goes, null where nothing scrolls.
    bool m_toView = false;
    QPointer<QWidget> m_view;
    // A control took the spin's plain turns.
    bool m_toControl = false;
    bool m_taken = false;
    // A notch of a turn of several is on its way to a selector.
    bool m_notching = false;
};

} // namespace

namespace WheelRule {

void follow()
{
    filterApplication(WheelFilter::instance());
}

int step(QWheelEvent *wheel, std::initializer_list<const QWidget *> focus)
{
    if (!takes(wheel, focus))
        return 0;
    wheel->accept();
    if (WheelFilter *filter = WheelFilter::instance())
        filter->taken();
    const QWidget *control = QApplication::focusWidget();
    const int dy = wheel->angleDelta().y();
    PartNotch &part = partNotch();
    if (part.control != control || (part.eighths < 0) != (dy < 0))
        part = {control, 0};
    part.eighths += dy;
    // Every whole notch steps once: an event of several (a smooth-scrolling
    // wheel's, or events merged under load) as many times.
    const int notches = part.eighths / Notch;
    part.eighths %= Notch;
    return notches;
}

bool toolkitStepper(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
            || (qobject_cast<const QAbstractSlider *>(w) && !qobject_cast<const QScrollBar *>(w));
}

} // namespace WheelRule
