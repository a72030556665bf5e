/*
 * Turns wheel and key events of a numeric field or a fader into single calls of the owner's step.
 * Wheel turns are counted by WheelRule::step and arrow keys by keyDirection; both end in
 * stepNotches, which makes one call a notch. No state is held here.
 */
#include "stepping.h"

#include "wheelrule.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace {

// +1 for Up, -1 for Down, 0 for any other key.
int keyDirection(const QEvent *event)
{
    switch (static_cast<const QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
        return 1;
    case Qt::Key_Down:
        return -1;
    default:
        return 0;
    }
}

// Steps once a notch, the notches' way.
void stepNotches(int notches, const Stepping::Step &step, const std::function<void()> &after)
{
    // The sign gives the way and the size the count: -2 calls step(-1) twice, 0 calls nothing.
    for (int i = 0; i < qAbs(notches); ++i) {
        step(notches > 0 ? 1 : -1);
        if (after)
            after();
    }
}

} // namespace

namespace Stepping {

bool field(QLineEdit *field, QEvent *event, const Step &step, const Allowed &allowed)
{
    const auto lets = [&allowed](Act act) { return !allowed || allowed(act); };
    const auto select = [field] { field->selectAll(); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (lets(Act::Press))
            select();
        return true;
    case QEvent::Wheel: {
        // Asked before `allowed`, so a turn the owner refuses is still accepted, and its whole
        // notches are used up rather than saved for later.
        const int notches = WheelRule::step(static_cast<QWheelEvent *>(event), {field});
        if (notches != 0 && lets(Act::Wheel))
            stepNotches(notches, step, select);
        return true;
    }
    case QEvent::KeyPress: {
        const int direction = keyDirection(event);
        // Left unhandled so that digits and editing keys still reach the field.
        if (direction == 0)
            return false;
        if (lets(Act::Key))
            stepNotches(direction, step, select);
        return true;
    }
    default:
        return false;
    }
}

bool fader(QWidget *fader, QEvent *event, const QWidget *field, const Step &step)
{
    switch (event->type()) {
    case QEvent::Wheel:
        // Either widget's focus lets the wheel step, but nothing is selected afterwards.
        stepNotches(WheelRule::step(static_cast<QWheelEvent *>(event), {fader, field}), step, {});
        return true;
    case QEvent::KeyPress: {
        const int direction = keyDirection(event);
        if (direction == 0)
            return false;
        stepNotches(direction, step, {});
        return true;
    }
    default:
        return false;
    }
}

} // namespace Stepping
