#pragma once

// Whether the keyboard reaches every control of a window: its Tab chain,
// walked with Tab from no focus, against the enabled, visible widgets a mouse
// acts on; and whether one stop of each kind shows the focus mark by its
// pixels (focusringcheck.h).

#include "focusringcheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>

namespace TabChainCheck {

// This program's controls that take presses themselves.  The level
// sliders' handles and the chart's handles are dragged only: the fields in
// the chain beside them (level, band frequency and gain) set what they set.
const char *const PressedControls[]
        = {"CCButton", "CCChnBtn", "CCDelayUnitBtn", "CCEQGainShootThrough"};

inline bool pressedControl(const QWidget *w)
{
    for (const char *name : PressedControls) {
        if (w->inherits(name))
            return true;
    }
    return false;
}

// What a mouse acts on, by the widget's class: the toolkit's buttons,
// selectors, fields, lists and sliders, and the controls above.  A
// read-only field that takes no focus only shows a text; the scroller's bars
// belong to the wheel; a box's close button is Escape.
inline bool mouseActsOn(const QWidget *w)
{
    if (qobject_cast<const QScrollBar *>(w)
        || (w->parentWidget() && w->parentWidget()->inherits("CCPopupFramelessTitleBar")))
        return false;
    if (const auto *field = qobject_cast<const QLineEdit *>(w))
        return !(field->isReadOnly() && field->focusPolicy() == Qt::NoFocus);
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QAbstractSlider *>(w))
        return true;
    return pressedControl(w);
}

// The stops Tab visits from no focus in `window`, in order, until one comes
// round again.
inline QList<QWidget *> tabChain(QWidget *window)
{
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QTest::keyClick(window, Qt::Key_Tab);
    QList<QWidget *> chain;
    QSet<QWidget *> seen;
    while (QWidget *f = QApplication::focusWidget()) {
        if (seen.contains(f) || f->window() != window)
            break;
        seen.insert(f);
        chain << f;
        QTest::keyClick(f, Qt::Key_Tab);
    }
    return chain;
}

inline QString describe(const QWidget *w)
{
    QStringList path;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        path.prepend(p->objectName().isEmpty() ? QLatin1String(p->metaObject()->className())
                                               : p->objectName());
    return path.join(QLatin1Char('/'));
}

// Empty when Tab reaches every control of `window` a mouse acts on (itself,
// or the control of this program it sits in) and the first stop of each kind (its class in its
// parent's class) shows the mark; else what fails.  The window must be
// active and marking its focus.
inline QString chainFault(QWidget *window)
{
    const QList<QWidget *> chain = tabChain(window);
    const QSet<QWidget *> stops(chain.begin(), chain.end());
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != window || !mouseActsOn(w))
            continue;
        bool reached = stops.contains(w);
        for (QWidget *p = w->parentWidget(); p && p != window && !reached; p = p->parentWidget())
            reached = stops.contains(p) && pressedControl(p);
        if (!reached)
            faults << QStringLiteral("not in the chain: ") + describe(w);
    }
    QSet<QString> kinds;
    for (QWidget *stop : chain) {
        const QString kind = QLatin1String(stop->metaObject()->className()) + QLatin1Char('<')
                + QLatin1String(stop->parentWidget()->metaObject()->className());
        if (kinds.contains(kind))
            continue;
        kinds.insert(kind);
        const QString fault = FocusRingCheck::tabbedMarkFault(stop);
        if (!fault.isEmpty())
            faults << describe(stop) + QStringLiteral(": ") + fault;
    }
    return faults.join(QLatin1Char('\n'));
}

} // namespace TabChainCheck
