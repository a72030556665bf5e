#ifndef CONTENTSCROLLER_H
#define CONTENTSCROLLER_H

#include <optional>
#include <QAbstractScrollArea>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>

// Keeps a frameless window or popup within its screen and every control of
// it within reach.  The window is never larger than the screen's available
// area (its room); below its title strip, which stays whole, its content is
// laid out at no less than the smallest size at which its texts fit (its
// minimum content size), and where the window is smaller than that the
// content scrolls: by scroll bars, the wheel, and keyboard focus moves,
// which bring the focused control into view (a press that gives the focus
// leaves the view where it was).  The wheel goes by WheelRule: a
// spin that scrolls the content goes on scrolling it over the controls it
// brings under the pointer.
//
// The scroller lies over the host below the title strip and holds a canvas
// with the host's content.  The canvas's origin is the host's while nothing
// is scrolled, its top band lying under the title strip, so children keep
// the coordinates the host gives them; the host lays its content out at
// contentSize() instead of its own size.  The host paints its own
// background, which shows through wherever the content leaves it bare.
// Presses and moves the content does not take reach the host as before.
class ContentScroller : public QAbstractScrollArea
{
    Q_OBJECT
public:
    ContentScroller(QWidget *host, QWidget *title);
    ~ContentScroller() override;

    // The host's size, title strip included, below which the content is not
    // laid out.
    void setMinimumContentSize(const QSize &size);
    QSize minimumContentSize() const { return m_minimum; }
    // The least size of the host at which its content still scrolls within
    // it: its title strip whole (at the strip's least width), and a view that
    // holds both bars with their handles.
    QSize leastHostSize() const;
    // What of a host of `size` fits `room`: where `size` runs out of the room
    // one way, the bar that way needs is added across it, as far as the
    // room goes, so that it need not scroll the other way too.
    QSize sizeWithin(const QSize &size, const QSize &room) const;
    // The size the content is laid out at, in the host's coordinates: the
    // host's own while that is no smaller than the minimum content size.
    QSize contentSize() const;
    QWidget *canvas() const { return m_canvas; }
    // Moves the host's children (but the title strip, the scroller and other
    // windows) and the host's layout onto the canvas, keeping their order.
    void adoptContent();
    // Scrolls as little as brings `w` (on the canvas) whole into view, or
    // its top left where it is larger than the view.
    void bringIntoView(const QWidget *w);
    // The bands along the view's sides that content held in place covers
    // (a header row and a label column that stay in view): bringIntoView
    // brings controls into the rest of the view.
    void setViewInsets(const QMargins &insets) { m_insets = insets; }

    // The screen's available area a top-level widget keeps within: as large
    // as keeps the window's device pixels within the screen's.
    static QRect room(const QWidget *window);
    // Where the pointer can go: the desktop of the window's screen, or the
    // room tests give.
    static QRect pointerReach(const QWidget *window);
    // Whether windows are bounded by their room: everywhere but on the
    // offscreen platform, whose fixed screen is a stand-in nobody sees,
    // unless a test gives a room.
    static bool bounding();
    // Tests give the room of every window here; nullopt gives back the
    // screens'.
    static void setRoomForTests(std::optional<QRect> room);
    // Bounds the size of `window` by its room, with the bars `scroller` needs
    // there (see sizeWithin).  Its minimum stays where the room holds it;
    // where the room does not, the window may be made as small as its
    // content scrolls within (leastHostSize; the room without a scroller).
    static void boundToRoom(QWidget *window, const ContentScroller *scroller = nullptr);
    // Moves `window` into its room as far as it fits there; one wider than
    // its room keeps its right end, where its close button is, on it.
    static void placeInRoom(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void follow();
    void updateGeometries();
    void placeCanvas();
    void focusedIntoView(QWidget *focused);

    QWidget *m_host;
    QPointer<QWidget> m_title;
    QWidget *m_canvas;
    QSize m_minimum;
    bool m_updating = false;
    QMargins m_insets;
};

#endif // CONTENTSCROLLER_H
