/*
 * Sends synthetic wheel, keyboard and mouse input to widgets. A wheel turn goes either straight to
 * a widget or through the window's handle, so that Qt picks the receiver. Editing works in layers:
 * steps split into named keys and literal text, and the text into key clicks and input method
 * commits. Nothing is kept between calls, so a widget's own state is all that links one to the
 * next.
 */
#include "testevents.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

void sendWheel(QWidget *target, bool up, const QPointF &pos)
{
    // Only the angle is filled in: 120 eighths of a degree are one 15 degree notch. The global
    // position is rounded to whole pixels, the local one is not.
    QWheelEvent e(pos, target->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, up ? 120 : -120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &e);
}

void wheelAt(QWidget *window, bool up, const QPoint &pos)
{
    // Each notch sent this way has timestamp 0; to test the time between turns, call the other
    // overload.
    wheelAt(window, QPoint(0, up ? 120 : -120), pos, 0);
}

void wheelAt(QWidget *window, const QPoint &angle, const QPoint &pos, unsigned long time,
             Qt::ScrollPhase phase, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent e(pos, window->mapToGlobal(pos), QPoint(), angle, Qt::NoButton, modifiers, phase,
                  false);
    e.setTimestamp(time);
    // The window system's own event, to the window's handle, which hands it
    // to the widget under the pointer; sendEvent would make it the program's.
    QSpontaneKeyEvent::setSpontaneous(&e);
    // windowHandle() is null until the native window exists, so the window must have been shown
    // first.
    qApp->notify(window->windowHandle(), &e);
}

void typeText(QWidget *target, const QString &text)
{
    for (int i = 0; i < text.size();) {
        // "a" and one emoji, three units, go out as lengths 1 and 2. An unpaired high surrogate at
        // the end goes alone.
        const int len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString c = text.mid(i, len);
        i += len;
        if (c.at(0).unicode() < 0x80) {
            QTest::keyClicks(target, c);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(c);
            QCoreApplication::sendEvent(target, &commit);
        }
    }
}

void editText(QWidget *target, const QStringList &steps)
{
    const QMap<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {QStringLiteral("<End>"), {Qt::Key_End, Qt::NoModifier}},
            {QStringLiteral("<Home>"), {Qt::Key_Home, Qt::NoModifier}},
            {QStringLiteral("<Left>"), {Qt::Key_Left, Qt::NoModifier}},
            {QStringLiteral("<Right>"), {Qt::Key_Right, Qt::NoModifier}},
            {QStringLiteral("<Backspace>"), {Qt::Key_Backspace, Qt::NoModifier}},
            {QStringLiteral("<Delete>"), {Qt::Key_Delete, Qt::NoModifier}},
            {QStringLiteral("<SelectAll>"), {Qt::Key_A, Qt::ControlModifier}},
            {QStringLiteral("<Cut>"), {Qt::Key_X, Qt::ControlModifier}},
            {QStringLiteral("<Paste>"), {Qt::Key_V, Qt::ControlModifier}},
            {QStringLiteral("<Undo>"), {Qt::Key_Z, Qt::ControlModifier}}};
    for (const QString &step : steps) {
        // Only an exact match presses a key: "<end>" or "x<End>" is typed as it stands.
        if (keys.contains(step))
            QTest::keyClick(target, keys.value(step).first, keys.value(step).second);
        else
            typeText(target, step);
    }
}

void clickText(QLineEdit *field, int clicks, int drift)
{
    // Where a press puts the cursor after the middle character rather than
    // before it: that character's middle.
    const int middle = field->text().size() / 2;
    QPoint at(0, field->height() / 2);
    // For "0.0" middle is 1, so the search stops at the first x that gives position 2. The width
    // ends it where no x does.
    while (at.x() < field->width() && field->cursorPositionAt(at) <= middle)
        at.rx()++;
    const QPoint moved = at - QPoint(drift, 0);
    for (int click = 0; click < clicks; ++click) {
        // Three clicks make one plain press and two double clicks, each with its own release.
        if (click == 0)
            QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, at);
        else
            QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, at);
        if (drift != 0) {
            // The pointer moves with the button held.
            QMouseEvent move(QEvent::MouseMove, moved, field->mapToGlobal(moved), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(field, &move);
        }
        QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, moved);
    }
}

void doubleClickText(QLineEdit *field)
{
    clickText(field, 2);
}
