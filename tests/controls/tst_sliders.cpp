/*
 * Puts three kinds of vertical slider, channel, EQ and master, through shared checks on dragging,
 * setting, resizing and resetting. Rig hides their differences in class, handle size and output
 * signal; its mouse helpers play the user, while set() plays the program. A scale runs from 0 to
 * 1: for channel and EQ it grows from the top down, for the master from the bottom up. The tests
 * compare that scale, the handle's y and the reports caught by the spy. Each row builds its own
 * Rig, so no state passes between rows.
 */
#include "ccchnvolslider.h"
#include "ccchnvolsliderruler.h"
#include "cceqvolslider.h"
#include "cceqvolsliderruler.h"
#include "cctotalvolslider.h"
#include "cctotalvolsliderruler.h"
#include "ccvolsliderhandlerbase.h"

#include <memory>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

enum Family { Chn, Eq, Master };

// One slider of a family, shown at a height that gives the wanted travel, with
// a spy on the signal the family reports positions through.
struct Rig
{
    // Owns the slider as its child, so the raw pointers below are valid only as long as the host.
    // Members are destroyed in reverse order, which ends the spy before the slider it watches.
    std::unique_ptr<QWidget> host; // a parent makes resizes synchronous
    QWidget *slider = nullptr;
    CCVolSliderRulerBase *ruler = nullptr;
    CCVolSliderHandlerBase *handle = nullptr;
    std::unique_ptr<QSignalSpy> spy;

    // The travel is the ruler's height less the handle's, so the slider is made travel +
    // handleSize high: a travel of 200 takes 228 px for a channel and 234 px for the master. The
    // sizes here must match the real handles, or the pixel values in the tables no longer hold.
    Rig(Family f, int travel, int width = 60)
    {
        int handleSize = 28;
        // Kept as a SIGNAL() string so that one spy can serve three classes; the EQ slider reports
        // through a signal of another name.
        const char *output = SIGNAL(scaleAdjusted(double));
        host.reset(new QWidget);
        host->resize(400, 800);
        if (f == Chn) {
            auto *s = new CCChnVolSlider(host.get());
            ruler = s->ruler();
            slider = s;
        } else if (f == Eq) {
            auto *s = new CCEQVolSlider(host.get());
            ruler = s->ruler();
            slider = s;
            output = SIGNAL(scaleChangedSend(double));
        } else {
            auto *s = new CCTotalVolSlider(host.get());
            ruler = s->ruler();
            slider = s;
            handleSize = 34;
        }
        handle = ruler->handleBase();
        slider->setGeometry(0, 0, width, travel + handleSize);
        host->show();
        // Attached last, so that nothing sent while the slider is built, sized and shown is
        // counted.
        spy.reset(new QSignalSpy(slider, output));
    }

    // Sends to the handle whatever the y, as a mouse grab would, so a drag can run past the
    // slider's ends. Only the global y changes; a local position would shift as the handle moves.
    void mouse(QEvent::Type type, int globalY, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF local(3, 3);
        QMouseEvent e(type, local, local, QPointF(200, globalY), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &e);
    }
    void press(int y = 500) { mouse(QEvent::MouseButtonPress, y, Qt::LeftButton, Qt::LeftButton); }
    void moveTo(int y) { mouse(QEvent::MouseMove, y, Qt::NoButton, Qt::LeftButton); }
    void release(int y) { mouse(QEvent::MouseButtonRelease, y, Qt::LeftButton, Qt::NoButton); }
    // -1 lies outside the scale's range, so a missing report fails a comparison instead of passing
    // for 0.
    double last() const { return spy->isEmpty() ? -1 : spy->last().at(0).toDouble(); }
};

// Setters the owners use, by family; master levels are whole decibels.
// "reset" is the EQ slider's eqReset.
void set(Rig &rig, Family f, const QByteArray &op, double value)
{
    // These signals serve as the sliders' inputs. Apart from "reset", `op` is only a label and the
    // family picks the signal, so "dB" on an EQ rig sets the gain. The casts are unchecked:
    // "reset" may be used only with an EQ rig. For the master, int() cuts towards zero, so -7.5
    // would arrive as -7.
    QObject *s = rig.slider;
    if (op == "reset")
        emit static_cast<CCEQVolSlider *>(s)->eqReset();
    else if (f == Chn)
        emit static_cast<CCChnVolSlider *>(s)->dBchange(value);
    else if (f == Eq)
        emit static_cast<CCEQVolSlider *>(s)->gainChange(value);
    else
        emit static_cast<CCTotalVolSlider *>(s)->dBChange(int(value));
}

} // namespace

// Lets QFETCH and addColumn carry a Family. The macro has to stand at global scope, outside the
// unnamed namespace, and ahead of the first use.
Q_DECLARE_METATYPE(Family)

class TstSliders : public QObject
{
    Q_OBJECT
private slots:
    void drag_data();
    void drag();
    void setters_data();
    void setters();
    void dragStartsWhereTheLastValueWasSet_data();
    void dragStartsWhereTheLastValueWasSet();
    void eqDragEndReportsSnappedScale();
    void eqRecvScaleResetToggles();
    void masterResetScaleReturns_data();
    void masterResetScaleReturns();
    void eqFirstPaintCentresHandleSilently();
    void resizeKeepsScale_data();
    void resizeKeepsScale();
    void onlyLeftButtonDrags();
    void zeroTravelReportsNothing_data();
    void zeroTravelReportsNothing();
};

void TstSliders::drag_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<int>("travel");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("scale");

    QTest::newRow("chn top") << Chn << 200 << 0 << 0 << 0.0;
    // Channel scale is y / travel, here 50 / 200. Distances beyond either end are held at 0 or 1.
    QTest::newRow("chn quarter") << Chn << 200 << 50 << 50 << 0.25;
    QTest::newRow("chn bottom") << Chn << 200 << 200 << 200 << 1.0;
    QTest::newRow("chn above top") << Chn << 200 << -40 << 0 << 0.0;
    QTest::newRow("chn below bottom") << Chn << 200 << 999 << 200 << 1.0;
    // The middle of 301 px is 150.5. Pixels 150 and 151 lie half a pixel from it and report
    // exactly 0.5; 149 and 152 are 1.5 px away and report their own scale. Only the report snaps,
    // as the y column shows.
    QTest::newRow("eq 149 not snapped") << Eq << 301 << 149 << 149 << 149.0 / 301;
    QTest::newRow("eq 150 snapped") << Eq << 301 << 150 << 150 << 0.5;
    QTest::newRow("eq 151 snapped") << Eq << 301 << 151 << 151 << 0.5;
    QTest::newRow("eq 152 not snapped") << Eq << 301 << 152 << 152 << 152.0 / 301;
    QTest::newRow("eq top +15 dB") << Eq << 301 << -5 << 0 << 0.0;
    QTest::newRow("eq bottom -15 dB") << Eq << 301 << 400 << 301 << 1.0;
    // The master slider starts at 0 dB (top) and counts upwards.
    QTest::newRow("master top") << Master << 300 << -10 << 0 << 1.0;
    QTest::newRow("master middle") << Master << 300 << 150 << 150 << 0.5;
    QTest::newRow("master bottom") << Master << 300 << 300 << 300 << 0.0;
    QTest::newRow("master below bottom") << Master << 300 << 301 << 300 << 0.0;
}

void TstSliders::drag()
{
    QFETCH(Family, family);
    QFETCH(int, travel);
    QFETCH(int, distance);
    QFETCH(int, y);
    QFETCH(double, scale);

    Rig rig(family, travel);
    if (family == Eq)
        set(rig, family, "gain", 15); // EQ handle starts with no value: put it at the top
    QCOMPARE(rig.ruler->travel(), travel);
    QCOMPARE(rig.handle->y(), 0);

    // Every move is measured from the press point, not from the previous move.
    rig.press(500);
    // The extra 7 px make the first move leave the press point even for distance 0, where the
    // handle goes down to 7 and back. If the second offset were added to where the first move left
    // the handle, a distance of 50 would end at 32 + 50 = 82.
    rig.moveTo(500 + distance / 2 + 7);
    rig.moveTo(500 + distance);
    // Moves held at an end count too: in "chn above top" both stop at y 0 and both report.
    QCOMPARE(rig.spy->count(), 2);
    // QCOMPARE allows doubles a tolerance relative to their size, so 149 / 301 need not match to
    // the last bit, but an expected 0.0 must be met exactly.
    QCOMPARE(rig.last(), scale);
    QCOMPARE(rig.handle->y(), y);
    QCOMPARE(rig.handle->x(), 0);
}

void TstSliders::setters_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<QByteArray>("op");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("reports");

    // travel 200 (channel, EQ) and 300 (master)
    QTest::newRow("chn 0 dB") << Chn << QByteArray("dB") << 0.0 << 0.0 << 0 << 0;
    // Channel scale is -dB / 60, and y is the scale times the travel: 0.5 * 200 = 100.
    QTest::newRow("chn -30 dB") << Chn << QByteArray("dB") << -30.0 << 0.5 << 100 << 0;
    QTest::newRow("chn -60 dB") << Chn << QByteArray("dB") << -60.0 << 1.0 << 200 << 0;
    QTest::newRow("chn -15 dB") << Chn << QByteArray("dB") << -15.0 << 0.25 << 50 << 0;
    QTest::newRow("chn +6 dB clamped") << Chn << QByteArray("dB") << 6.0 << 0.0 << 0 << 0;
    QTest::newRow("chn -90 dB clamped") << Chn << QByteArray("dB") << -90.0 << 1.0 << 200 << 0;
    QTest::newRow("eq 0 dB") << Eq << QByteArray("gain") << 0.0 << 0.5 << 100 << 0;
    QTest::newRow("eq +15 dB") << Eq << QByteArray("gain") << 15.0 << 0.0 << 0 << 0;
    QTest::newRow("eq -15 dB") << Eq << QByteArray("gain") << -15.0 << 1.0 << 200 << 0;
    // EQ scale is (15 - gain) / 30: 22.5 / 30 = 0.75, which is y 150 of 200.
    QTest::newRow("eq -7.5 dB") << Eq << QByteArray("gain") << -7.5 << 0.75 << 150 << 0;
    QTest::newRow("eq +20 dB clamped") << Eq << QByteArray("gain") << 20.0 << 0.0 << 0 << 0;
    QTest::newRow("eq -20 dB clamped") << Eq << QByteArray("gain") << -20.0 << 1.0 << 200 << 0;
    QTest::newRow("eq reset") << Eq << QByteArray("reset") << 0.0 << 0.5 << 100 << 0;
    QTest::newRow("master 0 dB") << Master << QByteArray("dB") << 0.0 << 1.0 << 0 << 1;
    // Master scale is 1 + dB / 60, and y counts the other way: (1 - 0.5) * 300 = 150.
    QTest::newRow("master -30 dB") << Master << QByteArray("dB") << -30.0 << 0.5 << 150 << 1;
    QTest::newRow("master -60 dB") << Master << QByteArray("dB") << -60.0 << 0.0 << 300 << 1;
    QTest::newRow("master -70 dB clamped")
            << Master << QByteArray("dB") << -70.0 << 0.0 << 300 << 1;
    QTest::newRow("master +3 dB clamped") << Master << QByteArray("dB") << 3.0 << 1.0 << 0 << 1;
}

// Channel and EQ values set by the program report nothing; the master slider
// reports its value (the master panel's field follows it).
void TstSliders::setters()
{
    QFETCH(Family, family);
    QFETCH(QByteArray, op);
    QFETCH(double, value);
    QFETCH(double, scale);
    QFETCH(int, y);
    QFETCH(int, reports);

    Rig rig(family, family == Master ? 300 : 200);
    set(rig, family, "dB", family == Master ? -45 : -7); // start from somewhere else
    // Drops the master's report of the starting value, so only the tested call is counted.
    rig.spy->clear();
    set(rig, family, op, value);
    QCOMPARE(rig.ruler->scale(), scale);
    QCOMPARE(rig.handle->y(), y);
    QCOMPARE(rig.spy->count(), reports);
    if (reports)
        QCOMPARE(rig.last(), scale);
}

void TstSliders::dragStartsWhereTheLastValueWasSet_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("scale");

    QTest::newRow("chn -30 dB then up 50") << Chn << -30.0 << -50 << 0.25;
    // -7.5 dB puts the handle at y 150, and 20 px further down is 170 of 200.
    QTest::newRow("eq -7.5 dB then down 20") << Eq << -7.5 << 20 << 170.0 / 200;
    QTest::newRow("master -30 dB then up 50") << Master << -30.0 << -50 << 0.75;
}

void TstSliders::dragStartsWhereTheLastValueWasSet()
{
    QFETCH(Family, family);
    QFETCH(double, value);
    QFETCH(int, distance);
    QFETCH(double, scale);

    Rig rig(family, 200);
    set(rig, family, "dB", value);
    rig.spy->clear();
    rig.press(300);
    rig.moveTo(300 + distance);
    rig.release(300 + distance);
    // Takes the move's report, the first one; the EQ slider sends another on release.
    QCOMPARE(rig.spy->first().at(0).toDouble(), scale);

    // The next drag starts where this one ended.
    rig.spy->clear();
    rig.press(0);
    rig.moveTo(10);
    // This press is at 0, far from the last one, so only the handle's own position can explain the
    // result. 10 px of 200 are 0.05, which lowers the master's scale and raises the others.
    QCOMPARE(rig.last(), family == Master ? scale - 0.05 : scale + 0.05);
}

void TstSliders::eqDragEndReportsSnappedScale()
{
    Rig rig(Eq, 301);
    set(rig, Eq, "gain", 15);
    rig.press(0);
    rig.moveTo(150);
    rig.release(150);
    // One report comes from the move and one from the release, both 0.5 although 150 / 301 is
    // 0.498.
    QCOMPARE(rig.spy->count(), 2);
    QCOMPARE(rig.spy->at(0).at(0).toDouble(), 0.5);
    QCOMPARE(rig.spy->at(1).at(0).toDouble(), 0.5);
    // The handle stays where it was dropped; the reset value keeps the raw scale.
    QCOMPARE(rig.handle->y(), 150);
    QCOMPARE(rig.ruler->savedScale(), 150.0 / 301);
    QVERIFY(!rig.handle->isPressed());

    // A plain click on the handle (the one that gives the fader the focus)
    // keeps the value, where the handle's pixel would give 250 / 301.
    rig.spy->clear();
    set(rig, Eq, "gain", -10);
    // -10 dB is 25 / 30 = 0.833, or 250.8 px of 301, and the handle stands on pixel 250. The held
    // scale is finer than the pixel, so a click without a move must not replace it.
    const double held = rig.ruler->scale();
    rig.press(0);
    rig.release(0);
    QCOMPARE(rig.spy->count(), 0);
    QCOMPARE(rig.ruler->scale(), held);
    // The next drag starts from the handle as it stands.
    rig.press(0);
    rig.moveTo(1);
    rig.release(1);
    QCOMPARE(rig.last(), 251.0 / 301);
}

void TstSliders::eqRecvScaleResetToggles()
{
    Rig rig(Eq, 200);
    auto *slider = static_cast<CCEQVolSlider *>(rig.slider);
    set(rig, Eq, "gain", 15);
    // Leaves 60 / 200 = 0.3 as the scale that the second reset returns to.
    rig.press(0);
    rig.moveTo(60);
    rig.release(60);
    rig.spy->clear();

    slider->onRecvScaleReset();
    // This slot reports what it sets, unlike eqReset, which is silent.
    QCOMPARE(rig.last(), 0.5);
    QCOMPARE(rig.handle->y(), 100);
    slider->onRecvScaleReset();
    QCOMPARE(rig.last(), 0.3);
    QCOMPARE(rig.handle->y(), 60);
    QCOMPARE(rig.spy->count(), 2);
}

void TstSliders::masterResetScaleReturns_data()
{
    QTest::addColumn<int>("db");
    QTest::addColumn<double>("restored");
    QTest::newRow("from -30 dB") << -30 << 0.5;
    QTest::newRow("from 0 dB") << 0 << 1.0;
    // At scale 0 there is no audible level to return to, so switching back goes to the top
    // instead.
    QTest::newRow("from off goes to 0 dB") << -60 << 1.0;
}

void TstSliders::masterResetScaleReturns()
{
    QFETCH(int, db);
    QFETCH(double, restored);
    Rig rig(Master, 300);
    auto *slider = static_cast<CCTotalVolSlider *>(rig.slider);
    emit slider->dBChange(db);
    rig.spy->clear();

    // true takes the handle to the bottom and false brings it back, with one report each.
    slider->resetScaleSlot(true);
    QCOMPARE(rig.last(), 0.0);
    QCOMPARE(rig.handle->y(), 300);
    slider->resetScaleSlot(false);
    QCOMPARE(rig.last(), restored);
    QCOMPARE(rig.handle->y(), int(300 * (1 - restored)));
    QCOMPARE(rig.spy->count(), 2);
}

void TstSliders::eqFirstPaintCentresHandleSilently()
{
    Rig rig(Eq, 200);
    // An EQ slider without a value has a negative scale and its handle above the top edge. Both
    // checks must come before grab(), whose paint puts the scale at 0.5.
    QVERIFY(rig.ruler->scale() < 0);
    QVERIFY(rig.handle->y() < 0);
    rig.slider->grab();
    QCOMPARE(rig.ruler->scale(), 0.5);
    QCOMPARE(rig.ruler->savedScale(), 0.5);
    QCOMPARE(rig.handle->y(), 100);
    QVERIFY(rig.spy->isEmpty());
}

void TstSliders::resizeKeepsScale_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("yAt400");
    QTest::newRow("chn") << Chn << -15.0 << 100;
    QTest::newRow("eq") << Eq << 7.5 << 100;
    // The travel doubles to 400 and y follows the kept scale. EQ 7.5 dB is 7.5 / 30 = 0.25, so y
    // 100; master -45 dB is also 0.25, but counted from the bottom, so y 300.
    QTest::newRow("master") << Master << -45.0 << 300;
}

void TstSliders::resizeKeepsScale()
{
    QFETCH(Family, family);
    QFETCH(double, value);
    QFETCH(int, yAt400);
    Rig rig(family, 200, 50);
    set(rig, family, "dB", value);
    const double scale = rig.ruler->scale();
    // 28 or 34 px by family; adding it to 400 gives each slider the same travel.
    const int hs = rig.handle->height();

    rig.slider->resize(80, 400 + hs);
    QCOMPARE(rig.ruler->height(), 400 + hs);
    QCOMPARE(rig.ruler->width(), hs);
    // Only the EQ ruler is centred, at (80 - 28) / 2 = 26; the other two stay at the left edge.
    QCOMPARE(rig.ruler->x(), family == Eq ? (80 - 28) / 2 : 0);
    QCOMPARE(rig.ruler->scale(), scale);
    QCOMPARE(rig.handle->y(), yAt400);
}

void TstSliders::onlyLeftButtonDrags()
{
    Rig rig(Chn, 200);
    rig.mouse(QEvent::MouseButtonPress, 0, Qt::RightButton, Qt::RightButton);
    QVERIFY(!rig.handle->isPressed());
    rig.mouse(QEvent::MouseMove, 80, Qt::NoButton, Qt::RightButton);
    // Left held without a left press on the handle: no drag either.
    rig.moveTo(90);
    rig.mouse(QEvent::MouseButtonRelease, 80, Qt::RightButton, Qt::NoButton);
    QVERIFY(rig.spy->isEmpty());
    QCOMPARE(rig.handle->y(), 0);

    rig.press(0);
    QVERIFY(rig.handle->isPressed());
    // A drag needs both a left press on the handle and the left button held during the move. Here
    // the press is right, but the move carries only the right button.
    rig.mouse(QEvent::MouseMove, 80, Qt::NoButton, Qt::RightButton);
    QVERIFY(rig.spy->isEmpty());
}

void TstSliders::zeroTravelReportsNothing_data()
{
    QTest::addColumn<Family>("family");
    QTest::newRow("chn") << Chn;
    QTest::newRow("eq") << Eq;
    QTest::newRow("master") << Master;
}

void TstSliders::zeroTravelReportsNothing()
{
    QFETCH(Family, family);
    // The slider is exactly as high as its handle, so y / travel would divide by zero. No report
    // may come of that, neither from the drag nor from the paint that gives an EQ slider its first
    // value.
    Rig rig(family, 0);
    QCOMPARE(rig.ruler->travel(), 0);
    rig.press(0);
    rig.moveTo(30);
    rig.release(30);
    rig.slider->grab();
    QVERIFY(rig.spy->isEmpty());
    QCOMPARE(rig.handle->y(), 0);
}

QTEST_MAIN(TstSliders)
#include "tst_sliders.moc"
