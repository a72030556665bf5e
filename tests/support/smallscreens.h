#pragma once

#include "contentscroller.h"
#include "paintedtextfaults.h"

#include <functional>
#include <optional>
#include <QAbstractScrollArea>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QSet>
#include <QWidget>

// The screens a small laptop gives, in the logical pixels the program lays
// out in: 1366 x 768 at 100 dpi (the program's high-DPI scaling makes it
// 1311 x 737), and 1920 x 1080 at 150 % and at 200 %.
struct SmallScreen
{
    const char *name;
    QRect room;
};
inline const QList<SmallScreen> &laptopScreens()
{
    static const QList<SmallScreen> screens{
            {"1366x768 at 100 dpi", QRect(0, 0, 1311, 737)},
            {"1920x1080 at 150 %", QRect(0, 0, 1280, 720)},
            {"1920x1080 at 200 %", QRect(0, 0, 960, 540)},
    };
    return screens;
}

// Every window opened while it lives has `room` for its screen's available area.
class ScreenRoom
{
public:
    explicit ScreenRoom(const QRect &room) { ContentScroller::setRoomForTests(room); }
    ~ScreenRoom() { ContentScroller::setRoomForTests(std::nullopt); }
    ScreenRoom(const ScreenRoom &) = delete;
    ScreenRoom &operator=(const ScreenRoom &) = delete;
};

// The scroll positions that show all of a scroller's content: each bar from
// its start to its end, half a page at a time (a single view for content
// that does not scroll, or no scroller).
inline QList<QPoint> scrollViews(const ContentScroller *s)
{
    if (!s)
        return {QPoint()};
    const auto steps = [](const QScrollBar *bar) {
        QList<int> values;
        const int step = qMax(1, bar->pageStep() / 2);
        for (int v = bar->minimum(); v < bar->maximum(); v += step)
            values << v;
        values << bar->maximum();
        return values;
    };
    QList<QPoint> views;
    for (int y : steps(s->verticalScrollBar()))
        for (int x : steps(s->horizontalScrollBar()))
            views << QPoint(x, y);
    return views;
}

// Scrolls as a user does by the bars; the part of `window` that shows its
// content then, in the window's coordinates.
inline QRect showView(QWidget *window, ContentScroller *s, const QPoint &view)
{
    if (!s)
        return window->rect();
    s->horizontalScrollBar()->setValue(view.x());
    s->verticalScrollBar()->setValue(view.y());
    return QRect(s->viewport()->mapTo(window, QPoint()), s->viewport()->size());
}

// Whether `w` shows whole within `shown` (window coordinates) and a click on
// its middle reaches it there, or something it holds (a handle drawn over a
// chart, a child of its own).
inline bool reachableIn(QWidget *window, QWidget *w, const QRect &shown)
{
    const QRect r(w->mapTo(window, QPoint()), w->size());
    if (!shown.contains(r))
        return false;
    QWidget *hit = window->childAt(r.center());
    return hit
            && (hit == w || w->isAncestorOf(hit)
                || r.contains(QRect(hit->mapTo(window, QPoint()), hit->size())));
}

// The widgets of `window`'s content a user must reach: every shown leaf (a
// widget showing no widget of its own) that a view can hold whole, but those
// inside a scroll area of the content's own, which brings them in itself.
inline QList<QWidget *> leavesToReach(QWidget *window, const ContentScroller *s)
{
    const QSize view = s ? s->viewport()->size() : window->size();
    QWidget *content = s ? s->canvas() : window;
    QList<QWidget *> leaves;
    for (QWidget *w : content->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->isWindow() || w->width() > view.width()
            || w->height() > view.height())
            continue;
        bool leaf = true;
        for (QWidget *c : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            leaf = leaf && !(c->isVisibleTo(window) && !c->isWindow());
        bool nested = false;
        for (QWidget *p = w->parentWidget(); p && p != content; p = p->parentWidget())
            nested = nested || qobject_cast<QAbstractScrollArea *>(p);
        if (leaf && !nested)
            leaves << w;
    }
    return leaves;
}

// The faults of `window` on a small screen, view by view of its scroller:
// each of `controls` that no view shows whole where a click reaches it, and
// the margin faults of the texts, each measured on the window's pixels in
// the first view that shows its widget whole; each told with `describe`.
inline QStringList viewFaults(QWidget *window, ContentScroller *s, const QList<QWidget *> &controls,
                              const std::function<QString(QWidget *)> &describe)
{
    QStringList faults;
    QSet<QWidget *> unreached(controls.cbegin(), controls.cend());
    QSet<QWidget *> measured;
    for (const QPoint &view : scrollViews(s)) {
        const QRect shown = showView(window, s, view);
        for (auto it = unreached.begin(); it != unreached.end();) {
            if (reachableIn(window, *it, shown))
                it = unreached.erase(it);
            else
                ++it;
        }
        faults << marginFaults(window, describe, [&](QWidget *w) {
            const QRect r(w->mapTo(window, QPoint()), w->size());
            if (measured.contains(w) || !shown.contains(r))
                return false;
            measured << w;
            return true;
        });
    }
    for (QWidget *w : qAsConst(unreached))
        faults << describe(w) + QStringLiteral(" cannot be brought into view");
    return faults;
}
