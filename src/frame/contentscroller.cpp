#include "contentscroller.h"
#include "wheelrule.h"

#include <cmath>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

const QScreen *screenOf(const QWidget *window)
{
    const QScreen *s = window ? window->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

std::optional<QRect> &givenRoom()
{
    static std::optional<QRect> room;
    return room;
}

// Dark bars in the tool's colours, of a fixed extent on every style.
const char BarSheet[]
        = "QScrollBar:vertical{background:#333333;width:12px;margin:0px;}"
          "QScrollBar:horizontal{background:#333333;height:12px;margin:0px;}"
          "QScrollBar::handle{background:#888888;border-radius:4px;margin:2px;}"
          "QScrollBar::handle:vertical{min-height:24px;}"
          "QScrollBar::handle:horizontal{min-width:24px;}"
          "QScrollBar::add-line,QScrollBar::sub-line{width:0px;height:0px;border:none;"
          "background:none;}"
          "QScrollBar::add-page,QScrollBar::sub-page{background:none;}";

// The value an axis scrolls to so that the span [start, start + length)
// shows within a view of `view` pixels that begins at `origin` while the
// value is 0, moving as little as it can; a span larger than the view shows
// its start.
int scrolledTo(int value, int start, int length, int origin, int view)
{
    const int first = start - origin;
    const int last = start + length - view - origin;
    if (length > view || value > first)
        return first;
    return qMax(value, last);
}

// The toolkit gives a screen's extents in logical pixels as its device
// pixels divided by the screen's ratio, rounded: the fewest device pixels
// `logical` of them stand for.
int fewestDevicePixels(int logical, qreal ratio)
{
    return int(std::ceil((logical - 0.5) * ratio));
}

// The largest logical extent that the toolkit maps (rounding the extent times
// the ratio) onto no more than `device` device pixels: a window as large as
// the screen's logical extent can be a device pixel larger than the screen.
int largestWithin(int device, qreal ratio)
{
    int logical = int(device / ratio) + 1;
    while (logical > 0 && qRound(logical * ratio) > device)
        --logical;
    return logical;
}

} // namespace

ContentScroller::ContentScroller(QWidget *host, QWidget *title)
    : QAbstractScrollArea(host)
    , m_host(host)
    , m_title(title)
    , m_canvas(new QWidget(viewport()))
{
    setFrameShape(QFrame::NoFrame);
    // No stop of the tab order: the focus moves between the controls, and
    // the view follows it.
    setFocusPolicy(Qt::NoFocus);
    // The sheet goes on the bars alone: on the scroller it would cascade into
    // the content and restyle its widgets.
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()})
        bar->setStyleSheet(QLatin1String(BarSheet));
    auto *corner = new QWidget(this);
    QPalette cornerPalette = corner->palette();
    cornerPalette.setColor(QPalette::Window, QColor(0x33, 0x33, 0x33));
    corner->setPalette(cornerPalette);
    corner->setAutoFillBackground(true);
    setCornerWidget(corner);
    // The host paints the ground; presses and moves the content leaves reach
    // it, as they did before the content moved here (only widgets that track
    // the mouse pass moves without a button on).
    viewport()->setAutoFillBackground(false);
    // The view's Base role would pass down to the content: panels that fill
    // their ground from their palette's window colour would fill it white.
    viewport()->setBackgroundRole(QPalette::Window);
    for (QWidget *w : {static_cast<QWidget *>(this), viewport(), m_canvas})
        w->setMouseTracking(true);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);

    // The focus's moves, with their reasons, and the host's and title
    // strip's resizes: the application's events all pass the one filter.
    qApp->installEventFilter(this);
    // A spin of the wheel that scrolls the content steps none of the controls
    // it brings under the pointer.
    WheelRule::follow();
    updateGeometries();
    // Made while the host shows, it would stay hidden.
    show();
}

ContentScroller::~ContentScroller()
{
    // The window's children outlive this part of it: a focused one destroyed
    // later moves the focus, which must not reach a half-destroyed scroller.
    qApp->removeEventFilter(this);
}

void ContentScroller::setMinimumContentSize(const QSize &size)
{
    m_minimum = size;
    updateGeometries();
}

QSize ContentScroller::leastHostSize() const
{
    const QScrollBar *h = horizontalScrollBar();
    const QScrollBar *v = verticalScrollBar();
    const int t = m_title ? m_title->height() : 0;
    // A bar's hint along its length is the least that shows its handle.
    const QSize least(v->sizeHint().width() + h->sizeHint().width(),
                      t + h->sizeHint().height() + v->sizeHint().height());
    return m_title ? least.expandedTo(QSize(m_title->minimumSizeHint().width(), 0)) : least;
}

QSize ContentScroller::sizeWithin(const QSize &size, const QSize &room) const
{
    QSize within = size;
    if (size.width() > room.width())
        within.rheight() += horizontalScrollBar()->sizeHint().height();
    if (size.height() > room.height())
        within.rwidth() += verticalScrollBar()->sizeHint().width();
    return within.boundedTo(room);
}

QSize ContentScroller::contentSize() const
{
    return m_canvas->size();
}

void ContentScroller::adoptContent()
{
    const QObjectList children = m_host->children();
    for (QObject *o : children) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w == this || w == m_title || w->isWindow())
            continue;
        const bool hidden = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        w->setParent(m_canvas);
        w->setVisible(!hidden);
    }
    // Its widgets come along with it.
    if (QLayout *layout = m_host->layout())
        m_canvas->setLayout(layout);
    updateGeometries();
}

void ContentScroller::bringIntoView(const QWidget *w)
{
    if (!w || !m_canvas->isAncestorOf(w))
        return;
    const QRect r(w->mapTo(m_canvas, QPoint()), w->size());
    // At 0 the view begins below the band under the title strip.
    const int top = m_title ? m_title->height() : 0;
    const QSize view = viewport()->size()
            - QSize(m_insets.left() + m_insets.right(), m_insets.top() + m_insets.bottom());
    QScrollBar *h = horizontalScrollBar();
    QScrollBar *v = verticalScrollBar();
    h->setValue(scrolledTo(h->value(), r.x(), r.width(), m_insets.left(), view.width()));
    v->setValue(scrolledTo(v->value(), r.y(), r.height(), top + m_insets.top(), view.height()));
}

bool ContentScroller::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // The control a press gave the focus is under the pointer, and one
        // that gets it back as a popup closes had it before: the view stays
        // where it was.  The keys and the program move it into view.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched == QApplication::focusWidget() && reason != Qt::MouseFocusReason
            && reason != Qt::PopupFocusReason)
            focusedIntoView(static_cast<QWidget *>(watched));
        return false;
    }
    if ((watched == m_host || watched == m_title) && event->type() == QEvent::Resize)
        updateGeometries();
    return QAbstractScrollArea::eventFilter(watched, event);
}

void ContentScroller::scrollContentsBy(int, int)
{
    placeCanvas();
}

void ContentScroller::wheelEvent(QWheelEvent *event)
{
    // Content that only runs out sideways scrolls sideways by the wheel.
    QScrollBar *v = verticalScrollBar();
    QScrollBar *h = horizontalScrollBar();
    if (v->maximum() == v->minimum() && h->maximum() > h->minimum()) {
        QCoreApplication::sendEvent(h, event);
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

// A key that the focused control does not use comes here on its way to the
// window.  Page Up and Page Down scroll the view a page; every other key
// leaves it where it is (the view follows the focus, the bars and the wheel).
void ContentScroller::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)
        QAbstractScrollArea::keyPressEvent(event);
    else
        event->ignore();
}

bool ContentScroller::viewportEvent(QEvent *event)
{
    // The canvas follows the view's size, not the other way round.
    if (event->type() == QEvent::Resize)
        updateGeometries();
    return QAbstractScrollArea::viewportEvent(event);
}

void ContentScroller::updateGeometries()
{
    if (m_updating)
        return;
    m_updating = true;
    const int t = m_title ? m_title->height() : 0;
    const QRect area(0, t, m_host->width(), qMax(0, m_host->height() - t));
    if (geometry() != area)
        setGeometry(area);
    const QSize full = area.size();
    const QSize need(m_minimum.width(), qMax(0, m_minimum.height() - t));
    const int across = verticalScrollBar()->sizeHint().width();
    const int down = horizontalScrollBar()->sizeHint().height();
    bool wide = need.width() > full.width();
    bool tall = need.height() > full.height();
    if (wide && !tall)
        tall = need.height() > full.height() - down;
    if (tall && !wide)
        wide = need.width() > full.width() - across;
    const QSize view(qMax(0, full.width() - (tall ? across : 0)),
                     qMax(0, full.height() - (wide ? down : 0)));
    const QSize canvas(qMax(need.width(), view.width()), qMax(need.height(), view.height()) + t);
    if (m_canvas->size() != canvas)
        m_canvas->resize(canvas);
    // Shown as decided here, at once: the toolkit's own decision follows a
    // range change only at the next turn of the event loop.
    setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QScrollBar *h = horizontalScrollBar();
    QScrollBar *v = verticalScrollBar();
    h->setPageStep(qMax(1, view.width()));
    v->setPageStep(qMax(1, view.height()));
    h->setRange(0, canvas.width() - view.width());
    v->setRange(0, canvas.height() - t - view.height());
    placeCanvas();
    m_updating = false;
}

void ContentScroller::placeCanvas()
{
    const int t = m_title ? m_title->height() : 0;
    const QPoint at(-horizontalScrollBar()->value(), -t - verticalScrollBar()->value());
    if (m_canvas->pos() != at)
        m_canvas->move(at);
}

void ContentScroller::focusedIntoView(QWidget *now)
{
    if (!m_canvas->isAncestorOf(now))
        return;
    // A host may place a panel's children when the panel paints: a control
    // of one never painted yet takes its place once the view has reached it
    // and painted it, and is brought into view again from there.  Where the
    // view stays where it was, what is painted for that is the control's own
    // area, which the toolkit repaints for the focus change anyway: the
    // panels under it paint and place it.
    QScrollBar *h = horizontalScrollBar();
    QScrollBar *v = verticalScrollBar();
    for (int pass = 0; pass < 3; ++pass) {
        const QRect was(now->mapTo(m_canvas, QPoint()), now->size());
        const QPoint from(h->value(), v->value());
        bringIntoView(now);
        if (h->maximum() == 0 && v->maximum() == 0)
            return;
        if (QPoint(h->value(), v->value()) == from)
            viewport()->repaint(QRect(now->mapTo(viewport(), QPoint()), now->size()));
        else
            viewport()->repaint();
        if (QRect(now->mapTo(m_canvas, QPoint()), now->size()) == was)
            return;
    }
}

QRect ContentScroller::room(const QWidget *window)
{
    const QScreen *s = screenOf(window);
    const QRect area = givenRoom() ? *givenRoom() : s ? s->availableGeometry() : QRect();
    const qreal ratio = s ? s->devicePixelRatio() : 1.0;
    if (area.isEmpty() || ratio <= 0)
        return area;
    return QRect(area.topLeft(),
                 QSize(largestWithin(fewestDevicePixels(area.width(), ratio), ratio),
                       largestWithin(fewestDevicePixels(area.height(), ratio), ratio)));
}

QRect ContentScroller::pointerReach(const QWidget *window)
{
    if (givenRoom())
        return *givenRoom();
    const QScreen *s = screenOf(window);
    return s ? s->virtualGeometry() : QRect();
}

bool ContentScroller::bounding()
{
    return givenRoom().has_value() || QGuiApplication::platformName() != QLatin1String("offscreen");
}

void ContentScroller::setRoomForTests(std::optional<QRect> room)
{
    givenRoom() = room;
}

void ContentScroller::boundToRoom(QWidget *window, const ContentScroller *scroller)
{
    const QSize room = ContentScroller::room(window).size();
    if (!bounding() || room.isEmpty())
        return;
    const QSize floor = scroller ? scroller->leastHostSize().boundedTo(room) : room;
    QSize least = window->minimumSize();
    if (least.width() > room.width())
        least.setWidth(floor.width());
    if (least.height() > room.height())
        least.setHeight(floor.height());
    window->setMinimumSize(least);
    window->resize(scroller ? scroller->sizeWithin(window->size(), room)
                            : window->size().boundedTo(room));
}

void ContentScroller::placeInRoom(QWidget *window)
{
    const QRect room = ContentScroller::room(window);
    if (room.isEmpty())
        return;
    const QRect shown = window->frameGeometry();
    QPoint at = shown.topLeft();
    if (shown.width() <= room.width())
        at.setX(qBound(room.left(), at.x(), room.right() + 1 - shown.width()));
    else if (shown.right() > room.right())
        at.rx() -= shown.right() - room.right();
    if (shown.height() <= room.height())
        at.setY(qBound(room.top(), at.y(), room.bottom() + 1 - shown.height()));
    else
        at.setY(qMax(at.y(), room.top()));
    if (at != shown.topLeft())
        window->move(window->pos() + (at - shown.topLeft()));
}
