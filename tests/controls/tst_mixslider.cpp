/*
 * Drives one CCMixInputVolSlider as a user and as a program would, then compares the field's text,
 * the handle's x and the levels sent by voldBforUsb. init() builds a new slider before every test
 * row and attaches the spy last, so a row starts at 0 dB with no reports counted. Levels run from
 * 0 at the left end to -60 at the right, while setDb() and the ruler's value() take the same
 * number without its sign. User input is expected to report and setDb() to stay silent, so the
 * number of reports matters as much as their values.
 */
#include "ccmixinputvolslider.h"
#include "ccmixsliderhandler.h"
#include "ccmixsliderruler.h"
#include "popupstyle.h"
#include "testevents.h"

#include <memory>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Only the global x varies between calls. The local point stays at (3, 3), because the handle
// moves along under the mouse and a local position would say little about the distance covered.
// sendEvent() delivers at once, so results can be compared straight after the call. `held` is the
// button state after the event: a press includes the left button, a release leaves it out.
void sendMouse(QWidget *target, QEvent::Type type, int globalX, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    const QPointF local(3, 3);
    QMouseEvent e(type, local, local, QPointF(globalX, 300), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

} // namespace

class TstMixSlider : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each data row, so no row inherits a level, focus or
    // report from the one before.
    void init();
    void cleanup();

    void fixedGeometry();
    void handleClearOfTheField_data();
    void handleClearOfTheField();
    void disabledLooksDisabled();
    void drag_data();
    void drag();
    void dragSteps_data();
    void dragSteps();
    void nextDragStartsWhereTheLastEnded();
    void typedEntry_data();
    void typedEntry();
    void stepping_data();
    void stepping();
    void fieldWheelNeedsFocus();
    void storedLevelIsSilent_data();
    void storedLevelIsSilent();
    void disabledIgnoresTheUser();
    void destroyingWithFocusedFieldReportsNothing();

private:
    // Has arguments and is not a slot, so Qt Test runs only the drag() without arguments as a
    // test.
    void drag(int from, int distance);
    int handleX() const { return slider->ruler()->handle()->x(); }
    // The handle's x at `level`: its share of the handle's travel.
    int xOf(int level) const { return qRound(-level * slider->ruler()->travel() / 60.0); }

    std::unique_ptr<CCMixInputVolSlider> slider;
    // Points into the current slider and is fetched again by init(); it must not be used once the
    // slider has been reset.
    QLineEdit *field = nullptr;
    std::unique_ptr<QSignalSpy> reported;
};

void TstMixSlider::init()
{
    slider.reset(new CCMixInputVolSlider);
    field = slider->levelField();
    slider->show();
    QApplication::setActiveWindow(slider.get());
    // Renders the widget at once, so the first paint is over before the spy starts to listen.
    slider->grab();
    reported.reset(new QSignalSpy(slider.get(), &CCMixInputVolSlider::voldBforUsb));
}

void TstMixSlider::cleanup()
{
    reported.reset();
    slider.reset();
}

// One press, two moves and one release: a working drag reports once for each move and not for the
// release. The halving is integer division, so a distance of 17 goes by way of 8.
void TstMixSlider::drag(int from, int distance)
{
    QWidget *handle = slider->ruler()->handle();
    sendMouse(handle, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(handle, QEvent::MouseMove, from + distance / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(handle, QEvent::MouseMove, from + distance, Qt::NoButton, Qt::LeftButton);
    sendMouse(handle, QEvent::MouseButtonRelease, from + distance, Qt::LeftButton, Qt::NoButton);
}

void TstMixSlider::fixedGeometry()
{
    QCOMPARE(slider->size(), QSize(94, 30));
    QCOMPARE(field->pos(), QPoint(2, 7));
    QCOMPARE(field->height(), 16);
    QCOMPARE(field->text(), QStringLiteral("0"));
    // The field shows its widest level whole, minus sign included.
    QVERIFY(PopupStyle::textWidth(field->fontMetrics(), QStringLiteral("-60"))
            <= PopupStyle::fieldTextRoom(field));
    // The ruler takes the rest of the control inside its 1 px outline.
    const QRect ruler = slider->ruler()->geometry();
    QCOMPARE(ruler.left(), field->geometry().right() + 1);
    // QRect::right() is the last column inside the rectangle. The control has columns 0 to 93, the
    // outline takes 93, and the ruler ends at 92.
    QCOMPARE(ruler.right(), 92);
    QCOMPARE(ruler.top(), 2);
    QCOMPARE(ruler.height(), 26);
    QCOMPARE(slider->ruler()->handle()->geometry(), QRect(0, 3, 22, 22));
    // The handle's x runs from 0 to travel(). Taking its 22 px off the width keeps its right edge
    // inside the ruler at -60 dB.
    QCOMPARE(slider->ruler()->travel(), ruler.width() - 22);
}

void TstMixSlider::handleClearOfTheField_data()
{
    QTest::addColumn<int>("attenuation");
    QTest::newRow("0 dB") << 0;
    QTest::newRow("-1 dB") << 1;
    QTest::newRow("-39 dB") << 39;
    QTest::newRow("-60 dB") << 60;
}

// The whole handle shows at every level: beside the field, inside the ruler.
void TstMixSlider::handleClearOfTheField()
{
    QFETCH(int, attenuation);
    slider->setDb(attenuation);
    slider->grab();
    CCMixSliderHandler *handle = slider->ruler()->handle();
    // The handle's own geometry is relative to the ruler, so its corner is mapped to the slider
    // before it is compared with the field and the ruler.
    const QRect knob(handle->mapTo(slider.get(), QPoint()), handle->size());
    QVERIFY2(!knob.intersects(field->geometry()), qPrintable(QString::number(knob.left())));
    QVERIFY(slider->ruler()->geometry().contains(knob));
    QCOMPARE(field->text(), QString::number(-attenuation));
}

// A control whose input is not switched on shows so: its field's text and
// its handle are dimmed, not only its frame.
void TstMixSlider::disabledLooksDisabled()
{
    // Takes the middle pixel of the handle from a fresh render, but the text colour from the
    // palette, since rendered glyph pixels depend on the font and on antialiasing.
    auto look = [this] {
        const QImage img = slider->grab().toImage();
        CCMixSliderHandler *handle = slider->ruler()->handle();
        const QPoint centre = handle->mapTo(slider.get(), handle->rect().center());
        return QPair<QColor, QColor>(img.pixelColor(centre),
                                     field->palette().color(QPalette::Text));
    };
    const auto on = look();
    QCOMPARE(on.first, QColor(0xFF, 0x5A, 0x00));
    QCOMPARE(on.second, QColor(0xCC, 0xCC, 0xCC));
    slider->setSliderEnabled(false);
    const auto off = look();
    // A range rather than one exact colour: nearly grey and clearly darker than the full orange.
    QVERIFY2(off.first.saturation() < 40 && off.first.value() < 0xA0, qPrintable(off.first.name()));
    QCOMPARE(off.second, QColor(0x8C, 0x96, 0x96));
    slider->setSliderEnabled(true);
    QCOMPARE(look(), on);
}

void TstMixSlider::drag_data()
{
    QTest::addColumn<double>("share"); // of the handle's travel, dragged to the right
    QTest::addColumn<int>("level");

    QTest::newRow("none") << 0.0 << 0;
    QTest::newRow("-30 dB half way") << 0.5 << -30;
    QTest::newRow("right end") << 1.0 << -60;
    // At twice the travel even the first move reaches the right end, so both reports are -60.
    QTest::newRow("past the end stops at -60 dB") << 2.0 << -60;
    QTest::newRow("left of 0 dB") << -0.3 << 0;
}

void TstMixSlider::drag()
{
    QFETCH(double, share);
    QFETCH(int, level);

    const int distance = qRound(share * slider->ruler()->travel());
    drag(500, distance);
    // A move reports even when the level stays the same: the "none" row never leaves 0 and still
    // counts two. That is also why the bounds below are inclusive.
    QCOMPARE(reported->count(), 2);
    // Every move reports: half way there, the level lies between.
    const int halfWay = reported->at(0).at(0).toInt();
    QVERIFY(halfWay <= 0 && halfWay >= level);
    QCOMPARE(reported->at(1).at(0).toInt(), level);
    QCOMPARE(field->text(), QString::number(level));
    QCOMPARE(handleX(), xOf(level));
    QCOMPARE(slider->ruler()->value(), -level);
}

void TstMixSlider::dragSteps_data()
{
    QTest::addColumn<int>("distance");
    QTest::newRow("1 px") << 1;
    QTest::newRow("2 px") << 2;
    QTest::newRow("17 px") << 17;
}

// A pixel of drag is a step of at most 2 dB: no level is far out of reach.
void TstMixSlider::dragSteps()
{
    QFETCH(int, distance);
    drag(500, distance);
    const int level = reported->last().at(0).toInt();
    QVERIFY2(level < 0 && -level <= 2 * distance, qPrintable(QString::number(level)));
    // The handle stays on the dragged pixel; it is not pulled to the exact place of the rounded
    // level.
    QCOMPARE(handleX(), distance);
}

void TstMixSlider::nextDragStartsWhereTheLastEnded()
{
    const int travel = slider->ruler()->travel();
    // Goes a full travel beyond the end. The excess must be dropped: if it were remembered,
    // dragging back by half the travel would leave the handle at the right end.
    drag(500, 2 * travel);
    reported->clear();
    drag(0, -travel / 2);
    // Not simply travel / 2, because integer halving drops the odd pixel. With a travel of 41 the
    // handle would stop at 21, and 21 * 60 / 41 = 30.7 would give the level -31.
    QCOMPARE(handleX(), travel - travel / 2);
    QCOMPARE(reported->last().at(0).toInt(), -qRound((travel - travel / 2) * 60.0 / travel));

    // A stored level moves the start of the next drag too.
    slider->setDb(30);
    QCOMPARE(handleX(), xOf(-30));
    reported->clear();
    drag(0, travel / 4);
    QCOMPARE(handleX(), xOf(-30) + travel / 4);
    QCOMPARE(reported->last().at(0).toInt(), -qRound(handleX() * 60.0 / travel));
    QVERIFY(reported->last().at(0).toInt() < -30);
}

namespace {
// No level reported: the text is no entry.
constexpr int NoEntry = 1;
} // namespace

void TstMixSlider::typedEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("level");

    QTest::newRow("-7 kept as typed") << "-7"
                                      << "-7" << -7;
    QTest::newRow("-60") << "-60"
                         << "-60" << -60;
    QTest::newRow("below range") << "-75"
                                 << "-60" << -60;
    // Brought to the 0 dB held: an entry of the held level sends nothing.
    QTest::newRow("above range") << "12"
                                 << "0" << NoEntry;
    QTest::newRow("not a number") << "abc"
                                  << "0" << NoEntry;
    // A half goes away from zero, so -7.5 becomes -8, while -7.4 in the next row becomes -7.
    QTest::newRow("decimal to the nearest dB") << "-7.5"
                                               << "-8" << -8;
    QTest::newRow("decimal comma and unit") << "-7,4 dB"
                                            << "-7" << -7;
    QTest::newRow("empty") << ""
                           << "0" << NoEntry;
}

void TstMixSlider::typedEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, level);

    // Clears and types with key events instead of setText(), so the text takes the user's path;
    // Return then commits it.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), shown);
    // NoEntry is 1, above the range of -60 to 0, so it cannot be mistaken for an expected level.
    if (level == NoEntry) {
        QCOMPARE(reported->count(), 0);
        QCOMPARE(handleX(), xOf(0));
        return;
    }
    QCOMPARE(reported->count(), 1);
    QCOMPARE(reported->first().at(0).toInt(), level);
    QCOMPARE(handleX(), xOf(level));
}

void TstMixSlider::stepping_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("level");

    // Puts the same five steps through each of three sources, 15 rows in all. The lambda fills the
    // first column and returns the row, so the lines below add only the other three values.
    for (const QByteArray source : {"field wheel", "key", "ruler wheel"}) {
        auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow((source + ": " + name).constData()) << source;
        };
        // A step at either end stays there but still reports, unlike a typed entry of the held
        // level.
        row("up at 0 stays") << "0" << true << 0;
        row("down") << "-7" << false << -8;
        row("up from -60") << "-60" << true << -59;
        row("down at -60 stays") << "-60" << false << -60;
        // Unreadable text gives 0, not the -1 that a step down from 0 would give.
        row("not a number") << "x" << false << 0;
    }
}

void TstMixSlider::stepping()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, start);
    QFETCH(bool, up);
    QFETCH(int, level);

    // setText() changes only the text, and the slider still holds 0. Getting -8 from "-7"
    // therefore shows that a step starts from what the field shows, even with the wheel over the
    // ruler.
    field->setText(start);
    field->setFocus();
    QVERIFY(field->hasFocus());
    // Removes any selection, so that the one checked below can only come from the step itself.
    field->deselect();
    if (source == "field wheel")
        sendWheel(field, up);
    else if (source == "key")
        QTest::keyClick(field, up ? Qt::Key_Up : Qt::Key_Down);
    else
        sendWheel(slider->ruler(), up);
    QCOMPARE(field->text(), QString::number(level));
    QCOMPARE(field->selectedText(), source == "ruler wheel" ? QString() : field->text());
    QCOMPARE(reported->count(), 1);
    QCOMPARE(reported->first().at(0).toInt(), level);
    QCOMPARE(handleX(), xOf(level));
}

void TstMixSlider::fieldWheelNeedsFocus()
{
    field->clearFocus(); // losing focus finishes editing: reports the 0 shown
    reported->clear();
    // Differs from the held 0, so a step or a commit would show in the text or in the spy.
    field->setText("-5");
    QVERIFY(!field->hasFocus());
    sendWheel(field, false);
    QCOMPARE(field->text(), QStringLiteral("-5"));
    QVERIFY(reported->isEmpty());
}

void TstMixSlider::storedLevelIsSilent_data()
{
    QTest::addColumn<int>("attenuation");
    QTest::addColumn<int>("level");
    QTest::newRow("12 dB") << 12 << -12;
    QTest::newRow("0 dB") << 0 << 0;
    QTest::newRow("60 dB") << 60 << -60;
    QTest::newRow("beyond the scale clamped") << 75 << -60;
    QTest::newRow("negative clamped") << -5 << 0;
}

void TstMixSlider::storedLevelIsSilent()
{
    QFETCH(int, attenuation);
    QFETCH(int, level);
    slider->setDb(attenuation);
    QCOMPARE(field->text(), QString::number(level));
    QCOMPARE(handleX(), xOf(level));
    QCOMPARE(slider->ruler()->value(), -level);
    QVERIFY(reported->isEmpty());
}

void TstMixSlider::disabledIgnoresTheUser()
{
    // Away from both ends, so a step or drag in either direction would be visible.
    slider->setDb(20);
    slider->setSliderEnabled(false);
    QVERIFY(field->isReadOnly());
    QVERIFY(!slider->ruler()->isRulerEnabled());
    QVERIFY(!slider->ruler()->handle()->isHandleEnabled());

    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(field->selectedText().isEmpty());
    field->setFocus();
    sendWheel(field, true);
    sendWheel(slider->ruler(), true);
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Return);
    field->clearFocus();
    drag(500, 30);
    QCOMPARE(field->text(), QStringLiteral("-20"));
    QCOMPARE(handleX(), xOf(-20));
    QVERIFY(reported->isEmpty());

    // Stored levels still show; enabling again gives the user the control back.
    slider->setDb(30);
    QCOMPARE(field->text(), QStringLiteral("-30"));
    slider->setSliderEnabled(true);
    // The key is sent straight to the field, which needs no focus for it. The -29 shows that the
    // step starts from the level stored while the control was disabled.
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(reported->count(), 1);
    QCOMPARE(reported->first().at(0).toInt(), -29);
}

void TstMixSlider::destroyingWithFocusedFieldReportsNothing()
{
    field->setFocus();
    QVERIFY(field->hasFocus());
    // The text differs from the held 0, so a commit on losing focus during destruction would send
    // a report.
    field->setText("-33");
    // The slider goes before the spy, the reverse of cleanup(), so that the spy listens during the
    // whole destruction. cleanup() then resets an empty pointer, which does nothing.
    slider.reset();
    QVERIFY(reported->isEmpty());
}

QTEST_MAIN(TstMixSlider)
#include "tst_mixslider.moc"
