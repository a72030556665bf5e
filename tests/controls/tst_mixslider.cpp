#include "ccmixinputvolslider.h"
#include "ccmixsliderhandler.h"
#include "ccmixsliderruler.h"
#include "testevents.h"

#include <memory>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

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
    void init();
    void cleanup();

    void fixedGeometry();
    void drag_data();
    void drag();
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
    void drag(int from, int distance);
    int handleX() const { return slider->ruler()->handle()->x(); }

    std::unique_ptr<CCMixInputVolSlider> slider;
    QLineEdit *field = nullptr;
    std::unique_ptr<QSignalSpy> reported;
};

void TstMixSlider::init()
{
    slider.reset(new CCMixInputVolSlider);
    field = slider->levelField();
    slider->show();
    QApplication::setActiveWindow(slider.get());
    slider->grab();
    reported.reset(new QSignalSpy(slider.get(), &CCMixInputVolSlider::voldBforUsb));
}

void TstMixSlider::cleanup()
{
    reported.reset();
    slider.reset();
}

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
    QCOMPARE(slider->ruler()->geometry(), QRect(20, 2, 73, 26));
    QCOMPARE(slider->ruler()->handle()->geometry(), QRect(-6, 5, 22, 22));
    QCOMPARE(field->geometry(), QRect(2, 7, 18, 16));
    QCOMPARE(field->text(), QStringLiteral("0"));
}

void TstMixSlider::drag_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("level");

    QTest::newRow("none") << 0 << 0;
    QTest::newRow("1 px is 1 dB") << 1 << -1;
    QTest::newRow("-30 dB") << 30 << -30;
    QTest::newRow("right end") << 60 << -60;
    QTest::newRow("100 px stops at -60 dB") << 100 << -60;
    QTest::newRow("left of 0 dB") << -15 << 0;
}

void TstMixSlider::drag()
{
    QFETCH(int, distance);
    QFETCH(int, level);

    drag(500, distance);
    QCOMPARE(reported->count(), 2);
    QCOMPARE(reported->at(0).at(0).toInt(), -qBound(0, distance / 2, 60));
    QCOMPARE(reported->at(1).at(0).toInt(), level);
    QCOMPARE(field->text(), QString::number(level));
    QCOMPARE(handleX(), -level - 6);
    QCOMPARE(slider->ruler()->value(), -level);
}

void TstMixSlider::nextDragStartsWhereTheLastEnded()
{
    drag(500, 100);
    reported->clear();
    drag(0, -20);
    QCOMPARE(reported->last().at(0).toInt(), -40);
    QCOMPARE(handleX(), 34);

    // A stored level moves the start of the next drag too.
    slider->setDb(10);
    reported->clear();
    drag(0, 5);
    QCOMPARE(reported->last().at(0).toInt(), -15);
}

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
    QTest::newRow("above range") << "12"
                                 << "0" << 0;
    QTest::newRow("not a number") << "abc"
                                  << "0" << 0;
    QTest::newRow("not an integer") << "-7.5"
                                    << "0" << 0;
    QTest::newRow("empty") << ""
                           << "0" << 0;
}

void TstMixSlider::typedEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, level);

    field->setText(typed);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), shown);
    QCOMPARE(reported->count(), 1);
    QCOMPARE(reported->first().at(0).toInt(), level);
    QCOMPARE(handleX(), -level - 6);
}

void TstMixSlider::stepping_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("level");

    for (const QByteArray source : {"field wheel", "key", "ruler wheel"}) {
        auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow((source + ": " + name).constData()) << source;
        };
        row("up at 0 stays") << "0" << true << 0;
        row("down") << "-7" << false << -8;
        row("up from -60") << "-60" << true << -59;
        row("down at -60 stays") << "-60" << false << -60;
        row("not a number") << "x" << false << 0;
    }
}

void TstMixSlider::stepping()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, start);
    QFETCH(bool, up);
    QFETCH(int, level);

    field->setText(start);
    field->setFocus();
    QVERIFY(field->hasFocus());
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
    QCOMPARE(handleX(), -level - 6);
}

void TstMixSlider::fieldWheelNeedsFocus()
{
    field->clearFocus(); // losing focus finishes editing: reports the 0 shown
    reported->clear();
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
    QCOMPARE(handleX(), -level - 6);
    QCOMPARE(slider->ruler()->value(), -level);
    QVERIFY(reported->isEmpty());
}

void TstMixSlider::disabledIgnoresTheUser()
{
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
    QCOMPARE(handleX(), 14);
    QVERIFY(reported->isEmpty());

    // Stored levels still show; enabling again gives the user the control back.
    slider->setDb(30);
    QCOMPARE(field->text(), QStringLiteral("-30"));
    slider->setSliderEnabled(true);
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(reported->count(), 1);
    QCOMPARE(reported->first().at(0).toInt(), -29);
}

void TstMixSlider::destroyingWithFocusedFieldReportsNothing()
{
    field->setFocus();
    QVERIFY(field->hasFocus());
    field->setText("-33");
    slider.reset();
    QVERIFY(reported->isEmpty());
}

QTEST_MAIN(TstMixSlider)
#include "tst_mixslider.moc"
