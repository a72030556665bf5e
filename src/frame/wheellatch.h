#ifndef WHEELLATCH_H
#define WHEELLATCH_H

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QWheelEvent;
class QWidget;

// Keeps each wheel spin over a window that scrolls with what it began over,
// as browsers latch the wheel.  A spin is the run of wheel events (vertical
// and tilt alike) with no rest of RestMs between two of them by their own
// timestamps, or a run of scroll phases from its begin to its end.  Its first
// event goes to the widget under the pointer and on to its parents as far as
// none takes it; where it reaches the view's viewport, the whole spin
// scrolls the view, at the view's end too, whatever control passes under the
// pointer.  A spin that a control (or anything short of the viewport) took
// goes on to that widget alone, and never scrolls the view.  The latch
// decides on the window's own events, before the window hands them to its
// widgets: a spin's first event goes the usual way (a control under the
// pointer that takes the focus by the wheel takes it), the rest of it gives
// no focus to what passes under the pointer.  While the view cannot scroll,
// or a modal window or an open popup has the wheel, it goes its usual way.
class WheelLatch : public QObject
{
    Q_OBJECT
public:
    // How long the wheel rests before the next event begins a new spin.
    static constexpr unsigned long RestMs = 500;

    // Latches the wheel events to `host` (the window `view` scrolls) and its
    // widgets in the same window.
    WheelLatch(QAbstractScrollArea *view, QWidget *host);
    ~WheelLatch() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool scrolls() const;
    bool windowWheel(QWheelEvent *wheel);
    bool take(QWheelEvent *wheel, bool beginning);
    bool deliver(const QWheelEvent &wheel, bool beginning);

    QAbstractScrollArea *m_view;
    QWidget *m_host;
    // The spin under way: where it began, whether it is the view's, and the
    // time of its last event.
    bool m_spinning = false;
    QPointer<QWidget> m_origin;
    bool m_toView = false;
    unsigned long m_last = 0;
    // The window passed a spin's first event on to its widgets.
    bool m_beginning = false;
    bool m_delivering = false;
};

#endif // WHEELLATCH_H
