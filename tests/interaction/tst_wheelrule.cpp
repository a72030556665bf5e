#include "controlgrid.h"
#include "smallscreens.h"
#include "testevents.h"
#include "wheelrule.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>
#include <QtTest>

// The wheel's rule in a popup on a screen smaller than it, whose content
// scrolls: what a spin steps and what it scrolls, judged by the values the
// controls show and by the scroll bars.
class TestWheelRule : public QObject
{
    Q_OBJECT
private slots:
    void wheelSpinBelongsToWhatItBeganOver_data();
    void wheelSpinBelongsToWhatItBeganOver();
    void wheelSpinGivesNoFocus_data();
    void wheelSpinGivesNoFocus();
    void wheelStepClosesTheWindow();
    void wheelPartsOfANotchAddUp_data();
    void wheelPartsOfANotchAddUp();
    void wheelSwipeDriftingSidewaysStaysOneSpin();
    void wheelSwipeOverAFocusedSliderDrifting_data();
    void wheelSwipeOverAFocusedSliderDrifting();
};

namespace {

// A control whose second wheel step closes its window.
class Closer : public QWidget
{
public:
    explicit Closer(QWidget *parent)
        : QWidget(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (!WheelRule::step(event, {this}))
            return;
        event->accept();
        if (++m_steps == 2)
            delete window();
    }

private:
    int m_steps = 0;
};

} // namespace

void TestWheelRule::wheelSpinBelongsToWhatItBeganOver_data()
{
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<bool>("fromEnd"); // the view at its end the spin's way
    QTest::addColumn<int>("gap"); // ms to the notch after the spin; < 0: the clock went back
    QTest::addColumn<QString>("then");
    const QPoint down(0, -120);
    const QPoint up(0, 120);
    const QPoint right(-120, 0); // the tilt wheel
    QTest::newRow("down from the ground, rest, over a slider")
            << "ground" << down << false << 2000 << "slider";
    QTest::newRow("down from the ground, pause, over a slider")
            << "ground" << down << false << 150 << "slider";
    QTest::newRow("tilt from the ground, rest, over a slider")
            << "ground" << right << false << 2000 << "slider";
    QTest::newRow("down from the ground at the view's end, pause, over a combo box")
            << "ground" << down << true << 150 << "combo";
    QTest::newRow("tilt from the ground at the view's end, pause, over a slider")
            << "ground" << right << true << 150 << "slider";
    QTest::newRow("down from a slider, rest, over the ground")
            << "slider" << down << false << 2000 << "ground";
    QTest::newRow("tilt from a slider, pause, over the ground")
            << "slider" << right << false << 150 << "ground";
    QTest::newRow("up from a combo box, clock set back, over a slider")
            << "combo" << up << false << -5000 << "slider";
}

// A spin is a run of notches 30 ms apart, the pointer passing over sliders,
// combo boxes and the ground as the content moves under it: one begun over
// the ground scrolls the view alone, at its end too; one begun over a control
// given the focus steps that control by the notch over it, and once the
// pointer leaves it the spin scrolls the view alone.  A tilt steps nothing.
// After a pause or a rest (or a clock that went back), the next notch still
// scrolls the view: what steps is decided by the focus, not by time.
void TestWheelRule::wheelSpinBelongsToWhatItBeganOver()
{
    QFETCH(QString, begin);
    QFETCH(QPoint, angle);
    QFETCH(bool, fromEnd);
    QFETCH(int, gap);
    QFETCH(QString, then);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    ControlGrid popup(QSize(1590, 790));
    QVERIFY(showActive(&popup));
    ContentScroller *s = popup.contentScroller();
    QVERIFY(s);
    QScrollBar *bar = angle.x() ? s->horizontalScrollBar() : s->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // Down and right are towards the bar's maximum.
    const int end = angle.x() < 0 || angle.y() < 0 ? bar->maximum() : bar->minimum();
    if (fromEnd)
        bar->setValue(end);
    const auto scroll = [&] { return scrolledOf(s); };
    const auto atEnd = [&] { return bar->value() == end; };

    unsigned long time = 100000;
    const QList<int> before = popup.values();
    const auto [start, owner] = spotOf(&popup, begin);
    QVERIFY2(owner || begin == QLatin1String("ground"), "the spin's control is in view");
    if (owner) {
        owner->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), owner);
    }
    const QPoint beganAt = scroll();
    const bool startsAtEnd = atEnd();
    wheelAt(&popup, angle, start, time);
    for (const char *over : {"slider", "combo", "ground", "slider", "combo", "ground", "slider"}) {
        const auto [at, control] = spotOf(&popup, QLatin1String(over), owner);
        QVERIFY2(!at.isNull(), over);
        wheelAt(&popup, angle, at, time += 30);
    }
    const QList<int> after = popup.values();
    const QWidget *stepped = angle.y() ? owner : nullptr;
    for (int i = 0; i < popup.controls.size(); ++i)
        QVERIFY2((after[i] != before[i]) == (popup.controls[i] == stepped),
                 qPrintable(QStringLiteral("control %1: %2 to %3")
                                    .arg(i)
                                    .arg(before[i])
                                    .arg(after[i])));
    QCOMPARE(scroll() != beganAt, !startsAtEnd);

    // The next notch, after a pause or a rest: the view's still.
    time = gap < 0 ? time - ulong(-gap) : time + ulong(gap);
    const auto [at, control] = spotOf(&popup, then, owner);
    QVERIFY(!at.isNull());
    const QPoint scrolled = scroll();
    wheelAt(&popup, angle, at, time);
    QCOMPARE(popup.values(), after);
    QVERIFY(scroll() != scrolled || atEnd());
}

void TestWheelRule::wheelSpinGivesNoFocus_data()
{
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<bool>("steps"); // whether a focused combo box steps by that wheel
    QTest::newRow("down from the ground over combo boxes") << QPoint(0, -120) << true;
    QTest::newRow("tilt from the ground over combo boxes") << QPoint(-120, 0) << false;
}

// A field has the focus; a spin begun over the ground brings combo boxes,
// which the toolkit gives the focus by the wheel, under the pointer: the
// field keeps the focus and the view moves the spin's way alone.  After a
// rest a notch over a combo box still gives it no focus and steps nothing;
// once Tab gave it the focus, the wheel that steps it does.
void TestWheelRule::wheelSpinGivesNoFocus()
{
    QFETCH(QPoint, angle);
    QFETCH(bool, steps);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    ControlGrid popup(QSize(1590, 790));
    QLineEdit *typed = field(&popup, Qt::white, QRect(2, popup.titleBarHeight() + 2, 16, 16));
    QVERIFY(showActive(&popup));
    typed->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(typed));
    ContentScroller *s = popup.contentScroller();
    QVERIFY(s);
    QScrollBar *bar = angle.x() ? s->horizontalScrollBar() : s->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);

    unsigned long time = 100000;
    const QList<int> before = popup.values();
    wheelAt(&popup, angle, spotOf(&popup, QStringLiteral("ground")).first, time);
    int last = bar->value();
    QVERIFY(last > 0);
    for (int i = 0; i < 6; ++i) {
        const auto [at, combo] = spotOf(&popup, QStringLiteral("combo"));
        QVERIFY(combo);
        wheelAt(&popup, angle, at, time += 30);
        QVERIFY2(bar->value() >= last, "the view went back");
        last = bar->value();
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(typed));
    QCOMPARE(popup.values(), before);

    time += 2000;
    const auto [at, combo] = spotOf(&popup, QStringLiteral("combo"));
    wheelAt(&popup, angle, at, time);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(typed));
    QCOMPARE(popup.values(), before);

    combo->setFocus(Qt::TabFocusReason);
    const int scrolled = bar->value();
    const bool more = scrolled < bar->maximum();
    wheelAt(&popup, angle, at, time += 30);
    QCOMPARE(popup.values() != before, steps);
    QCOMPARE(bar->value() != scrolled, !steps && more);
}

// A spin begun over a focused control whose step closes the window: the
// window goes mid-spin, and nothing of it is reached after.
void TestWheelRule::wheelStepClosesTheWindow()
{
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    QPointer<ControlGrid> popup = new ControlGrid(QSize(1590, 790));
    auto *closer = new Closer(popup);
    closer->setGeometry(2, popup->titleBarHeight() + 2, 16, 60);
    QVERIFY(showActive(popup));
    QVERIFY(popup->contentScroller());
    closer->setFocus(Qt::TabFocusReason);
    const QPoint at = closer->mapTo(popup, closer->rect().center());
    QCOMPARE(popup->childAt(at), closer);
    unsigned long time = 100000;
    wheelAt(popup, QPoint(0, -120), at, time);
    QVERIFY(popup);
    wheelAt(popup, QPoint(0, -120), at, time += 30);
    QVERIFY(!popup);
}

void TestWheelRule::wheelPartsOfANotchAddUp_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("swipe"); // a touchpad's: a begin and an end of no movement
    QTest::addColumn<QList<int>>("parts"); // eighths of a degree, up
    QTest::addColumn<int>("steps"); // up
    const QList<int> eighths{15, 15, 15, 15, 15, 15, 15, 15};
    QTest::newRow("combo box, high-resolution notch") << "combo" << false << eighths << 1;
    QTest::newRow("combo box, touchpad swipe") << "combo" << true << eighths << 1;
    QTest::newRow("combo box, parts of a notch turning back")
            << "combo" << false << QList<int>{90, -30, 60} << 0;
    QTest::newRow("slider, touchpad swipe") << "slider" << true << eighths << 1;
}

// A control given the focus by Tab, then a high-resolution wheel's or a
// touchpad's parts of a notch over it: a combo box steps once a whole notch
// turned one way, a slider moves the turn's way, and the view stays.
void TestWheelRule::wheelPartsOfANotchAddUp()
{
    QFETCH(QString, kind);
    QFETCH(bool, swipe);
    QFETCH(QList<int>, parts);
    QFETCH(int, steps);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    ControlGrid popup(QSize(1590, 790));
    QVERIFY(showActive(&popup));
    ContentScroller *s = popup.contentScroller();
    QVERIFY(s);
    const auto [at, control] = spotOf(&popup, kind);
    QVERIFY(control);
    control->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);
    const int index = popup.controls.indexOf(control);
    const int before = popup.values()[index];
    const QPoint scrolled = scrolledOf(s);
    unsigned long time = 100000;
    if (swipe)
        wheelAt(&popup, QPoint(), at, time += 10, Qt::ScrollBegin);
    for (const int eighths : parts)
        wheelAt(&popup, QPoint(0, eighths), at, time += 10,
                swipe ? Qt::ScrollUpdate : Qt::NoScrollPhase);
    if (swipe)
        wheelAt(&popup, QPoint(), at, time += 10, Qt::ScrollEnd);
    const int after = popup.values()[index];
    if (kind == QLatin1String("combo"))
        QCOMPARE(after, before - steps); // up is towards the first entry
    else
        QCOMPARE(after > before, steps > 0);
    QCOMPARE(scrolledOf(s), scrolled);
}

// One touchpad swipe (a begin and an end of no movement) begun over the
// ground scrolls the view alone, though one of its parts goes more sideways
// than down and the content brings a focused slider under the pointer: the
// slider keeps its value.
void TestWheelRule::wheelSwipeDriftingSidewaysStaysOneSpin()
{
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    ControlGrid popup(QSize(1590, 790));
    QVERIFY(showActive(&popup));
    ContentScroller *s = popup.contentScroller();
    QVERIFY(s);
    QWidget *slider = spotOf(&popup, QStringLiteral("slider")).second;
    QVERIFY(slider);
    slider->setFocus(Qt::TabFocusReason);
    const QList<int> before = popup.values();
    const QPoint ground = spotOf(&popup, QStringLiteral("ground")).first;
    unsigned long time = 100000;
    wheelAt(&popup, QPoint(), ground, time += 10, Qt::ScrollBegin);
    for (int i = 0; i < 3; ++i)
        wheelAt(&popup, QPoint(0, -15), ground, time += 10, Qt::ScrollUpdate);
    // A hand's swipe drifts: one part more sideways than down.
    wheelAt(&popup, QPoint(-12, -6), ground, time += 10, Qt::ScrollUpdate);
    QVERIFY(scrolledOf(s) != QPoint());
    // The content brought the slider under the pointer.
    const QPoint over = slider->mapTo(&popup, slider->rect().center());
    QVERIFY(viewIn(s, &popup).contains(over));
    QCOMPARE(popup.childAt(over), slider);
    for (int i = 0; i < 8; ++i)
        wheelAt(&popup, QPoint(0, -15), over, time += 10, Qt::ScrollUpdate);
    wheelAt(&popup, QPoint(), over, time += 10, Qt::ScrollEnd);
    QCOMPARE(popup.values(), before);
}

void TestWheelRule::wheelSwipeOverAFocusedSliderDrifting_data()
{
    QTest::addColumn<QPoint>("drift"); // one part of the swipe, eighths of a degree
    QTest::addColumn<Qt::KeyboardModifiers>("held"); // for that part alone
    QTest::newRow("a part more sideways than up") << QPoint(12, 6) << Qt::KeyboardModifiers();
    QTest::newRow("a part straight sideways") << QPoint(20, 0) << Qt::KeyboardModifiers();
    QTest::newRow("a part up with Shift held")
            << QPoint(0, 30) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// A touchpad swipe up begun over a slider given the focus by Tab, whose hand
// drifts for one part (or with Shift held for it): the slider, which the
// swipe steps, goes on stepping by the swipe's later parts up, and the view
// does not scroll up or down under it.
void TestWheelRule::wheelSwipeOverAFocusedSliderDrifting()
{
    QFETCH(QPoint, drift);
    QFETCH(Qt::KeyboardModifiers, held);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    ControlGrid popup(QSize(1590, 790));
    QVERIFY(showActive(&popup));
    ContentScroller *s = popup.contentScroller();
    QVERIFY(s);
    s->verticalScrollBar()->setValue(s->verticalScrollBar()->maximum() / 2);
    const auto [at, slider] = spotOf(&popup, QStringLiteral("slider"));
    QVERIFY(slider);
    slider->setFocus(Qt::TabFocusReason);
    const int index = popup.controls.indexOf(slider);
    const int down = s->verticalScrollBar()->value();
    unsigned long time = 100000;
    wheelAt(&popup, QPoint(), at, time += 10, Qt::ScrollBegin);
    for (int i = 0; i < 4; ++i)
        wheelAt(&popup, QPoint(0, 30), at, time += 10, Qt::ScrollUpdate);
    const int stepped = popup.values()[index];
    wheelAt(&popup, drift, at, time += 10, Qt::ScrollUpdate, held);
    for (int i = 0; i < 8; ++i)
        wheelAt(&popup, QPoint(0, 30), at, time += 10, Qt::ScrollUpdate);
    wheelAt(&popup, QPoint(), at, time += 10, Qt::ScrollEnd);
    QVERIFY(popup.values()[index] > stepped);
    QCOMPARE(s->verticalScrollBar()->value(), down);
}

QTEST_MAIN(TestWheelRule)
#include "tst_wheelrule.moc"
