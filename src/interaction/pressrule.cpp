#include "pressrule.h"

#include "appfilter.h"
#include "fieldguard.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QVariant>

namespace {

const char PressFocusProperty[] = "takesFocusOnPress";

// A press anywhere outside the focused numeric field finishes its entry, as
// a click on another field does; a press on a control that takes the focus
// has moved it out of the field already, and one on a Tab stop that a click
// gives none hands it to that stop, or to the window where nothing pressed
// takes it.  Presses in a popup (the field's own menu, a list) leave it
// alone.  The press then acts on what lies under
// the pointer once the entry is finished: a handle the entry moved away no
// longer takes it (its drag would start from the new place).  The press, and
// the moves and release that follow it, go to the widget now there, or
// nowhere if that is the ground the receiver lay on.  Who holds the focus
// after any press is decided in one place, focusAfter.
class OutsidePress : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return press(watched, static_cast<QMouseEvent *>(event));
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return follow(watched, static_cast<QMouseEvent *>(event));
        default:
            return false;
        }
    }

private:
    bool press(QObject *watched, QMouseEvent *event)
    {
        if (!m_forwarding && m_from && watched == m_from) {
            forward(event);
            return true;
        }
        // The owner's work on the finished entry may close or delete what
        // was pressed, or the field.
        const QPointer<QWidget> target = qobject_cast<QWidget *>(watched);
        if (m_forwarding || !target || target->window()->windowType() == Qt::Popup)
            return false;
        const QPointer<QWidget> focused = QApplication::focusWidget();
        const QPointer<QWidget> pressedWindow = target->window();
        const QPoint global = event->globalPos();
        const bool wasUnder = under(target, global);
        auto *field = qobject_cast<QLineEdit *>(focused.data());
        const bool finished = field && target != field && !field->isAncestorOf(target)
                && NumericField::finishHere(field);
        focusAfter(target, pressedWindow, focused, finished, event);
        if (!finished)
            return false;
        if (!target) {
            // Nothing is left for the press to reach.
            event->accept();
            return true;
        }
        if (!wasUnder || under(target, global))
            return false;
        QWidget *top = target->window();
        QWidget *now = top->childAt(top->mapFromGlobal(global));
        m_from = target;
        m_to = now && !now->isAncestorOf(target) && now->parentWidget() != target->parentWidget()
                ? now
                : nullptr;
        forward(event);
        return true;
    }

    // The moves and the release of a press that went elsewhere follow it.
    bool follow(QObject *watched, QMouseEvent *event)
    {
        if (m_forwarding || !m_from || watched != m_from)
            return false;
        if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton) {
            forward(event);
            m_from = nullptr;
            m_to = nullptr;
            return true;
        }
        forward(event);
        return true;
    }

    void forward(QMouseEvent *event)
    {
        if (!m_to)
            return;
        const QPoint global = event->globalPos();
        QMouseEvent moved(event->type(), m_to->mapFromGlobal(global), event->windowPos(),
                          event->screenPos(), event->button(), event->buttons(), event->modifiers(),
                          event->source());
        const QPointer<QWidget> to = m_to;
        m_forwarding = true;
        QApplication::sendEvent(to, &moved);
        m_forwarding = false;
    }

    // Who has the focus after a press on `pressed` in `window`, which
    // `focused` had before it; the toolkit gave its click focus before the
    // press comes here.
    // - A numeric field whose entry the press finished and that kept the
    //   focus (what was pressed takes none by a click) hands it over: were
    //   it kept, a panel the press hides (another channel's shown) would
    //   pass it on down the tab order, and the view would scroll after it.
    //   It goes to the Tab stop pressed (or the composite stop whose part it
    //   is), else to the window itself: a cleared focus would come back on
    //   the window's re-activation to its first Tab stop, which the arrows
    //   then walk on.
    // - A stop marked to take the focus on a press (takeFocusOnPress) takes
    //   it from any other control of its window by a left press.
    // A press on another window leaves it to that window's activation.
    static void focusAfter(QWidget *pressed, QWidget *window, QWidget *focused, bool finished,
                           const QMouseEvent *event)
    {
        if (!focused || !window || !focused->hasFocus() || focused->window() != window)
            return;
        QWidget *stop = stopOf(pressed, window);
        if (finished) {
            (stop ? stop : window)->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (stop && stop != focused && stop->property(PressFocusProperty).toBool()
            && event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton)
            stop->setFocus(Qt::MouseFocusReason);
    }

    // The Tab stop `pressed` is or is a part of, below `window`.
    static QWidget *stopOf(QWidget *pressed, QWidget *window)
    {
        for (QWidget *w = pressed; w && w != window; w = w->parentWidget()) {
            QWidget *stop = w;
            while (stop->focusProxy())
                stop = stop->focusProxy();
            if ((stop->focusPolicy() & Qt::TabFocus) && stop->isEnabled() && stop->isVisible())
                return stop;
        }
        return nullptr;
    }

    static bool under(QWidget *w, const QPoint &global)
    {
        return w->isVisible() && w->rect().contains(w->mapFromGlobal(global));
    }

    QPointer<QWidget> m_from;
    QPointer<QWidget> m_to;
    bool m_forwarding = false;
};

} // namespace

namespace PressRule {

void follow()
{
    static QPointer<OutsidePress> watcher;
    filterApplication(watcher);
}

void takeFocusOnPress(QWidget *stop)
{
    stop->setProperty(PressFocusProperty, true);
    follow();
}

} // namespace PressRule
