#pragma once

#include "contentscroller.h"

#include <optional>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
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
// its middle reaches it there.
inline bool reachableIn(QWidget *window, QWidget *w, const QRect &shown)
{
    const QRect r(w->mapTo(window, QPoint()), w->size());
    if (!shown.contains(r))
        return false;
    QWidget *hit = window->childAt(r.center());
    return hit && (hit == w || w->isAncestorOf(hit));
}
