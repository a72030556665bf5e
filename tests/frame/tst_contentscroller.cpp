#include "ccframeless.h"
#include "ccpopupframeless.h"
#include "ccpopupframelesstitlebar.h"
#include "contentscroller.h"
#include "controlgrid.h"
#include "smallscreens.h"
#include "testevents.h"

#include <memory>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

// Windows and popups on a screen smaller than they are: each stays within
// the screen's available area with its title strip whole, its content is
// laid out at no less than its minimum and scrolls, and every control can be
// brought into view by the keyboard, the wheel or the bars, judged on the
// window's pixels.
class TestContentScroller : public QObject
{
    Q_OBJECT
private slots:
    void popupWithinItsRoom_data();
    void popupWithinItsRoom();
    void wheelScrollsTheContent_data();
    void wheelScrollsTheContent();
    void pressLeavesTheViewWhereItWas_data();
    void pressLeavesTheViewWhereItWas();
    void focusMoveInViewPaintsNothingElse_data();
    void focusMoveInViewPaintsNothingElse();
    void frameContentSqueezesThenScrolls_data();
    void frameContentSqueezesThenScrolls();
    void bareContentResizesTheFrame();
    void contentKeepsItsGround_data();
    void contentKeepsItsGround();
    void pageKeysScrollTheView_data();
    void pageKeysScrollTheView();
};

namespace {

// A popup of a fixed size with a field at each corner of its body, in the
// way the tool's popups place their children: below the title strip, from
// the popup's own size.
class CornerPopup : public CCPopupFrameless
{
public:
    explicit CornerPopup(const QSize &size)
    {
        setFixedSize(size);
        const QSize f(100, 30);
        const int t = titleBarHeight();
        const QRect body(0, t, size.width(), size.height() - t);
        fields = {
                field(this, Qt::red, QRect(body.topLeft() + QPoint(10, 10), f)),
                field(this, Qt::green, QRect(body.topRight() + QPoint(-10 - f.width() + 1, 10), f)),
                field(this, Qt::blue,
                      QRect(body.bottomLeft() + QPoint(10, -10 - f.height() + 1), f)),
                field(this, Qt::yellow,
                      QRect(body.bottomRight() - QPoint(10 + f.width() - 1, 10 + f.height() - 1),
                            f))};
    }

    QList<QLineEdit *> fields;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect().adjusted(0, titleBarHeight(), 0, 0), Body);
    }
};

// Whether `w` shows on `window`'s pixels: the colour of its box at its
// middle, where it lies whole in what the window shows of its content.
bool showsOnPixels(QWidget *window, QWidget *w, const QColor &colour)
{
    const QImage shot = window->grab().toImage();
    const QPoint middle = w->mapTo(window, w->rect().center());
    return shot.rect().contains(middle) && QColor(shot.pixel(middle)) == colour;
}

// A frame laid out as the model windows are: a marker at the top left and
// at the bottom right of the content, placed at every paint.
class MarkedFrame : public CCFrameless
{
public:
    MarkedFrame()
    {
        first = field(this, Qt::red, QRect(0, 0, 60, 30));
        last = field(this, Qt::blue, QRect(0, 0, 60, 30));
    }

    QLineEdit *first;
    QLineEdit *last;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect().adjusted(0, titleBarHeight(), 0, 0), Body);
        const QSize s = contentSize();
        first->move(3, titleBarHeight() + 3);
        last->move(s.width() - last->width() - 3, s.height() - last->height() - 3);
    }
};

} // namespace

void TestContentScroller::popupWithinItsRoom_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("room");
    const QRect room(0, 0, 960, 540);
    QTest::newRow("fits") << QSize(700, 400) << room;
    QTest::newRow("wider") << QSize(1460, 400) << room;
    QTest::newRow("taller") << QSize(444, 644) << room;
    QTest::newRow("wider and taller") << QSize(1590, 790) << room;
    QTest::newRow("off the screen's origin") << QSize(1590, 790) << QRect(200, 100, 960, 540);
}

// The popup and its close button stay within the room, and Tab from field
// to field brings each into view, whole and on the pixels.
void TestContentScroller::popupWithinItsRoom()
{
    QFETCH(QSize, size);
    QFETCH(QRect, room);
    const ScreenRoom screen(room);
    CornerPopup popup(size);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QVERIFY2(room.contains(popup.frameGeometry()),
             qPrintable(QStringLiteral("at %1,%2 %3x%4")
                                .arg(popup.x())
                                .arg(popup.y())
                                .arg(popup.width())
                                .arg(popup.height())));
    // Content that fits across (or down) shows whole that way, beside the
    // bar it needs the other way.
    if (size.width() < room.width() - 20)
        QVERIFY(showsOnPixels(&popup, popup.fields[0], Qt::red)
                && showsOnPixels(&popup, popup.fields[1], Qt::green));
    if (size.height() < room.height() - 20)
        QVERIFY(showsOnPixels(&popup, popup.fields[0], Qt::red)
                && showsOnPixels(&popup, popup.fields[2], Qt::blue));
    QPushButton *close = popup.titleBar()->closeButton();
    popup.grab(); // the title strip follows the popup's width when painted
    QVERIFY(room.contains(QRect(close->mapToGlobal(QPoint()), close->size())));
    QCOMPARE(popup.childAt(close->mapTo(&popup, close->rect().center())), close);

    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};
    popup.fields[0]->setFocus();
    for (int i = 0; i < popup.fields.size(); ++i) {
        QLineEdit *f = popup.fields[i];
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f);
        const QRect shown
                = popup.contentScroller() ? viewIn(popup.contentScroller(), &popup) : popup.rect();
        QVERIFY2(reachableIn(&popup, f, shown), qPrintable(QStringLiteral("field %1").arg(i)));
        QVERIFY2(showsOnPixels(&popup, f, colours[i]),
                 qPrintable(QStringLiteral("field %1").arg(i)));
    }
    // The scroller is no stop of its own between them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() == close || QApplication::focusWidget() == popup.fields[0]);
}

void TestContentScroller::wheelScrollsTheContent_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("last"); // the field the wheel brings in: the far corner
    QTest::newRow("taller") << QSize(444, 900) << 3;
    // Content that only runs out sideways goes sideways by the wheel.
    QTest::newRow("wider") << QSize(1800, 400) << 3;
}

void TestContentScroller::wheelScrollsTheContent()
{
    QFETCH(QSize, size);
    QFETCH(int, last);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    CornerPopup popup(size);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QVERIFY(popup.contentScroller());
    QVERIFY(!showsOnPixels(&popup, popup.fields[last], Qt::yellow));
    // A notch over the bare content at a time, as far as it goes.
    for (int notch = 0; notch < 200 && !showsOnPixels(&popup, popup.fields[last], Qt::yellow);
         ++notch)
        wheelAt(&popup, false, QPoint(300, 200));
    QVERIFY(showsOnPixels(&popup, popup.fields[last], Qt::yellow));
    QVERIFY(!showsOnPixels(&popup, popup.fields[0], Qt::red));
}

void TestContentScroller::pressLeavesTheViewWhereItWas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("slider") << "slider";
    // A press opens the combo box's list; the focus comes back to the combo
    // box as a choice closes it.
    QTest::newRow("combo box, and a choice in its list") << "combo";
}

// A control the view's bottom edge cuts off: a press on what shows of it
// gives it the focus and leaves the view where it was, as does a choice in
// the list a press on a combo box opens.  Judged by the scroll bar.
void TestContentScroller::pressLeavesTheViewWhereItWas()
{
    QFETCH(QString, kind);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    ControlGrid popup(QSize(1590, 790));
    QVERIFY(showActive(&popup));
    ContentScroller *s = popup.contentScroller();
    QVERIFY(s);
    QScrollBar *v = s->verticalScrollBar();
    const QRect view = viewIn(s, &popup);
    const auto shownOf = [&](const QWidget *c) { return areaIn(c, &popup) & view; };
    // The view moved on until the bottom edge cuts a control of `kind` off,
    // 8 px or more of it showing.
    QWidget *control = nullptr;
    for (int value = 0; value <= v->maximum() && !control; value += 2) {
        v->setValue(value);
        for (QWidget *c : popup.controls) {
            const QRect shown = shownOf(c);
            if (c->inherits(kind == QLatin1String("slider") ? "QSlider" : "QComboBox")
                && shown.height() >= 8 && shown.height() < c->height()
                && shown.bottom() == view.bottom()) {
                control = c;
                break;
            }
        }
    }
    QVERIFY(control);
    const int scrolled = v->value();
    QWindow *handle = popup.windowHandle();
    const QPoint at = shownOf(control).center();
    const int value = popup.values()[popup.controls.indexOf(control)];
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(v->value(), scrolled);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(v->value(), scrolled);
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        QVERIFY(combo->view()->isVisible());
        QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QVERIFY(!combo->view()->isVisible());
        QCOMPARE(combo->currentIndex(), value + 1);
    }
    QCOMPARE(QApplication::focusWidget(), control);
    QCOMPARE(v->value(), scrolled);
}

void TestContentScroller::focusMoveInViewPaintsNothingElse_data()
{
    QTest::addColumn<bool>("byTab");
    QTest::newRow("Tab") << true;
    // As a press outside a field being typed hands the focus over.
    QTest::newRow("focus handed over by the program") << false;
}

// The focus moved between two controls the view shows whole: the view stays
// where it was, and no other control it shows is painted.
void TestContentScroller::focusMoveInViewPaintsNothingElse()
{
    QFETCH(bool, byTab);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    ControlGrid popup(QSize(1590, 790));
    QVERIFY(showActive(&popup));
    ContentScroller *s = popup.contentScroller();
    QVERIFY(s);
    const QRect view = viewIn(s, &popup);
    const auto inView = [&](const QWidget *c) { return view.contains(areaIn(c, &popup)); };
    QWidget *from = nullptr;
    QWidget *to = nullptr;
    for (QWidget *c : popup.controls) {
        QWidget *next = c->nextInFocusChain();
        if (inView(c) && popup.controls.contains(next) && inView(next)) {
            from = c;
            to = next;
            break;
        }
    }
    QVERIFY(from && to);
    from->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), from);
    const QPoint scrolled = scrolledOf(s);

    struct PaintLog : QObject
    {
        QSet<QObject *> painted;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted.insert(watched);
            return false;
        }
    } log;
    for (QWidget *c : popup.controls)
        c->installEventFilter(&log);
    if (byTab)
        QTest::keyClick(from, Qt::Key_Tab);
    else
        to->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), to);
    QCOMPARE(scrolledOf(s), scrolled);
    log.painted.remove(from);
    log.painted.remove(to);
    QStringList others;
    for (QObject *o : qAsConst(log.painted))
        others << QStringLiteral("%1 at %2, %3")
                          .arg(QLatin1String(o->metaObject()->className()))
                          .arg(static_cast<QWidget *>(o)->x())
                          .arg(static_cast<QWidget *>(o)->y());
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QStringLiteral("; "))));
}

void TestContentScroller::frameContentSqueezesThenScrolls_data()
{
    QTest::addColumn<QRect>("room");
    QTest::addColumn<bool>("scrolls");
    // The content's minimum is 1000 x 700; the frame asks for 1100 x 800.
    QTest::newRow("room for it all") << QRect(0, 0, 1280, 1024) << false;
    QTest::newRow("room for the minimum") << QRect(0, 0, 1000, 700) << false;
    QTest::newRow("narrower") << QRect(0, 0, 960, 1024) << true;
    QTest::newRow("lower") << QRect(0, 0, 1280, 540) << true;
    QTest::newRow("smaller") << QRect(0, 0, 960, 540) << true;
}

// Above its minimum the content takes the frame's size (its last marker at
// the frame's bottom right); below it, it keeps the minimum, and the bars
// bring the last marker into view at the bottom right of what shows.
void TestContentScroller::frameContentSqueezesThenScrolls()
{
    QFETCH(QRect, room);
    QFETCH(bool, scrolls);
    const ScreenRoom screen(room);
    MarkedFrame frame;
    frame.setMinimumContentSize(QSize(1000, 700));
    frame.resize(1100, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(room.contains(frame.frameGeometry()));
    ContentScroller *s = frame.contentScroller();
    QVERIFY(showsOnPixels(&frame, frame.first, Qt::red));
    QCOMPARE(showsOnPixels(&frame, frame.last, Qt::blue), !scrolls);
    if (scrolls) {
        s->horizontalScrollBar()->setValue(s->horizontalScrollBar()->maximum());
        s->verticalScrollBar()->setValue(s->verticalScrollBar()->maximum());
        QVERIFY(showsOnPixels(&frame, frame.last, Qt::blue));
    }
    const QRect shown = viewIn(s, &frame);
    // 3 px from the bottom right of what shows, in the frame's own pixels.
    const QRect marker = areaIn(frame.last, &frame);
    QCOMPARE(marker.bottomRight(), shown.bottomRight() - QPoint(3, 3));
}

// The frame still resizes from its right edge where bare content lies there:
// moves and presses the content does not take reach the frame.
void TestContentScroller::bareContentResizesTheFrame()
{
    MarkedFrame frame;
    frame.setMinimumContentSize(QSize(600, 400));
    frame.setMinimumSize(600, 400);
    frame.resize(800, 600);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QWindow *window = frame.windowHandle();
    const QPoint edge(797, 300);
    QCOMPARE(frame.childAt(edge), frame.contentScroller()->canvas());
    QTest::mouseMove(window, edge);
    QCOMPARE(frame.cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(window, Qt::LeftButton, {}, edge);
    QTest::mouseMove(window, edge - QPoint(100, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, edge - QPoint(100, 0));
    QCOMPARE(frame.width(), edge.x() - 100 + 1);
}

void TestContentScroller::contentKeepsItsGround_data()
{
    QTest::addColumn<QRect>("room");
    QTest::newRow("room for it all") << QRect(0, 0, 1280, 1024);
    QTest::newRow("smaller") << QRect(0, 0, 960, 540);
}

// A panel that fills its ground from its palette's window colour (as the EQ
// mode buttons' does) shows that colour on the scroller's canvas.
void TestContentScroller::contentKeepsItsGround()
{
    QFETCH(QRect, room);
    const ScreenRoom screen(room);
    MarkedFrame frame;
    const QColor ground(0x33, 0x33, 0x33);
    auto *panel = new QWidget(&frame);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ground);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    panel->setGeometry(100, frame.titleBarHeight() + 50, 200, 100);
    frame.setMinimumContentSize(QSize(1000, 700));
    frame.resize(1100, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(showsOnPixels(&frame, panel, ground));
    QVERIFY(showsOnPixels(&frame, frame.first, Qt::red));
}

// Page Down and Page Up, which a focused field does not use, scroll the view
// a page, as a view scrolls by the keyboard; judged by the scroll bar.
void TestContentScroller::pageKeysScrollTheView_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("fromEnd"); // the view scrolled to its bottom first
    QTest::newRow("Page Down from a clicked field") << int(Qt::Key_PageDown) << false;
    QTest::newRow("Page Up from a clicked field") << int(Qt::Key_PageUp) << true;
}

void TestContentScroller::pageKeysScrollTheView()
{
    QFETCH(int, key);
    QFETCH(bool, fromEnd);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    ControlGrid popup(QSize(1590, 790));
    QLineEdit *typed =
            field(&popup, Qt::white, QRect(2, fromEnd ? 770 : popup.titleBarHeight() + 2, 16, 16));
    QVERIFY(showActive(&popup));
    ContentScroller *s = popup.contentScroller();
    QVERIFY(s);
    QScrollBar *bar = s->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    if (fromEnd)
        bar->setValue(bar->maximum());
    s->bringIntoView(typed);
    const QPoint at = typed->mapTo(&popup, typed->rect().center());
    QCOMPARE(popup.childAt(at), static_cast<QWidget *>(typed));
    QTest::mouseClick(popup.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(typed));
    const int before = bar->value();
    QTest::keyClick(popup.windowHandle(), Qt::Key(key));
    // A page the key's way, or as far as the view goes.
    const int page = key == Qt::Key_PageDown ? qMin(bar->pageStep(), bar->maximum() - before)
                                             : -qMin(bar->pageStep(), before);
    QVERIFY(page != 0);
    QCOMPARE(bar->value() - before, page);
}

QTEST_MAIN(TestContentScroller)
#include "tst_contentscroller.moc"
