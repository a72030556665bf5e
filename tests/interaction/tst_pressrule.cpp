#include "fieldguard.h"

#include <memory>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// A press outside a focused numeric field, as the window system delivers it
// to the window, on what takes no focus: the field's entry finishes first,
// and what the owner does then may take away what was pressed.
class TestOutsidePress : public QObject
{
    Q_OBJECT
private slots:
    void entryTakesAwayWhatWasPressed_data();
    void entryTakesAwayWhatWasPressed();
};

namespace {

// A window with a numeric field and, beside it, a panel holding a pad that
// takes no focus.
struct Fixture
{
    Fixture()
        : window(std::make_unique<QWidget>())
        , field(new QLineEdit(QStringLiteral("0.0"), window.get()))
        , panel(new QWidget(window.get()))
        , pad(new QWidget(panel))
    {
        window->resize(240, 120);
        field->setGeometry(10, 10, 80, 24);
        NumericField::Format format;
        format.minimum = -10;
        format.maximum = 10;
        format.step = 0.1;
        NumericField::setUp(field, format);
        panel->setGeometry(100, 10, 120, 100);
        pad->setGeometry(10, 10, 60, 60);
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    QPoint padMiddle() const { return pad->mapTo(window.get(), pad->rect().center()); }

    std::unique_ptr<QWidget> window;
    QLineEdit *field;
    QWidget *panel;
    QWidget *pad;
};

} // namespace

void TestOutsidePress::entryTakesAwayWhatWasPressed_data()
{
    QTest::addColumn<QString>("gone");
    QTest::newRow("the pad") << "pad";
    QTest::newRow("the panel holding the pad") << "panel";
}

// A typed value, then a press on the pad, whose owner deletes the pad (or
// its panel) as the entry finishes: the entry is finished once, the press
// reaches nothing that is gone, and the field keeps no focus; the next press
// on the same place and the next entry act as before.
void TestOutsidePress::entryTakesAwayWhatWasPressed()
{
    QFETCH(QString, gone);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QPointer<QWidget> doomed = gone == QLatin1String("pad") ? f.pad : f.panel;
    QSignalSpy finished(f.field, &QLineEdit::editingFinished);
    QObject::connect(f.field, &QLineEdit::editingFinished, f.window.get(), [&] { delete doomed; });
    const QPoint at = f.padMiddle();
    f.field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f.field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.field, "3");
    QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!doomed);
    QVERIFY(!f.field->hasFocus());
    QCOMPARE(f.field->text(), QStringLiteral("3"));

    QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, {}, at);
    f.field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f.field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.field, "4");
    QTest::keyClick(f.field, Qt::Key_Return);
    QCOMPARE(finished.count(), 2);
}

QTEST_MAIN(TestOutsidePress)
#include "tst_pressrule.moc"
