#include "cceqgainsinglech.h"
#include "ccg9config.h"
#include "ccmixinputvolslider.h"
#include "cctotalvolpanel.h"
#include "g9inputchn.h"
#include "outputmodels.h"
#include "r3delaycalculator.h"
#include "testevents.h"

#include <memory>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// The numeric fields of every kind the tool has whose texts are more than
// one word: a double click selects the whole text, as the single press
// before it does, so that what is typed next replaces the value.  The
// toolkit's own double click selects the word under the pointer (a "0" of
// "0.0"), which typing then only changes.  Frequencies are whole numbers,
// one word the toolkit selects whole anyway.
class TestNumericFields : public QObject
{
    Q_OBJECT
private slots:
    void doubleClickSelectsTheWholeValue_data();
    void doubleClickSelectsTheWholeValue();
    void movedClickSelectsTheWholeValue_data();
    void movedClickSelectsTheWholeValue();
    void leavingFinishesOnlyAnEdit_data();
    void leavingFinishesOnlyAnEdit();

private:
    // The table of field kinds, and a value typed after `clicks` clicks.
    void fields(const QVector<int> &clickCounts);
    void typeAfter(int clicks, int drift);
};

namespace {

enum Kind {
    EqGain,
    EqQ,
    OutputLevel,
    OutputDelay,
    InputLevel,
    MasterLevel,
    MixInputLevel,
    Threshold,
    Distance,
};

// A field's owner, shown in an active window so that the field takes the
// focus and the keys as for a user.
struct Owner
{
    explicit Owner(Kind kind);
    // Closed first, as the program closes its windows and dialogs: the
    // focused field finishes its entry while its owner is whole.
    ~Owner()
    {
        if (window)
            window->close();
    }

    std::unique_ptr<QWidget> window;
    QLineEdit *field = nullptr;
};

Owner::Owner(Kind kind)
{
    Owner &o = *this;
    switch (kind) {
    case EqGain:
    case EqQ: {
        o.window = std::make_unique<QWidget>();
        o.window->resize(60, 420);
        auto *row = new CCEQGainSingleCh(o.window.get());
        row->setGeometry(0, 0, 40, 400);
        row->setQ(4.32);
        o.field = kind == EqGain ? row->gainEdit() : row->qEdit();
        break;
    }
    case OutputLevel:
    case OutputDelay: {
        OutputStrip *strip = outputModel("W47").strip();
        o.window.reset(strip);
        strip->resize(90, 320);
        o.field = kind == OutputLevel ? strip->levelEdit() : strip->delayEdit();
        break;
    }
    case InputLevel: {
        auto *strip = new G9InputChn;
        o.window.reset(strip);
        strip->resize(80, 400);
        o.field = strip->levelEdit();
        break;
    }
    case MasterLevel: {
        auto *panel = new CCTotalVolPanel;
        o.window.reset(panel);
        panel->resize(72, 300);
        panel->setTotalVolDb(-12);
        o.field = panel->levelField();
        break;
    }
    case MixInputLevel: {
        auto *slider = new CCMixInputVolSlider;
        o.window.reset(slider);
        slider->resize(300, 30);
        slider->setDb(12);
        o.field = slider->levelField();
        break;
    }
    case Threshold: {
        auto *settings = new CCG9Config(nullptr, true);
        o.window.reset(settings);
        settings->setHLThresDb(45);
        o.field = settings->findChild<QLineEdit *>(QStringLiteral("hlEdit"));
        break;
    }
    case Distance: {
        auto *calculator = new R3DelayCalculator(QString());
        o.window.reset(calculator);
        o.field = calculator->distanceFields().at(0);
        break;
    }
    }
    o.window->show();
    QApplication::setActiveWindow(o.window.get());
    if (!QTest::qWaitForWindowActive(o.window.get()))
        o.field = nullptr;
    // A window lays its children out when painted.
    o.window->grab();
}

} // namespace

Q_DECLARE_METATYPE(Kind)

void TestNumericFields::doubleClickSelectsTheWholeValue_data()
{
    fields({});
}

void TestNumericFields::doubleClickSelectsTheWholeValue()
{
    typeAfter(2, 0);
}

void TestNumericFields::movedClickSelectsTheWholeValue_data()
{
    fields({1, 2});
}

// The pointer moving three pixels before each release of a click or a
// double click.
void TestNumericFields::movedClickSelectsTheWholeValue()
{
    QFETCH(int, clicks);
    typeAfter(clicks, 3);
}

void TestNumericFields::leavingFinishesOnlyAnEdit_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Typed as the field shows them, so that the owner's rewrite of the
    // text at Return leaves its undo history.
    QTest::newRow("EQ gain") << EqGain << "7.0"
                             << "3.0";
    QTest::newRow("EQ Q") << EqQ << "2.00"
                          << "3.00";
    QTest::newRow("output level") << OutputLevel << "-6.0dB"
                                  << "-9.0dB";
    QTest::newRow("output delay") << OutputDelay << "2.000"
                                  << "3.000";
    QTest::newRow("master level") << MasterLevel << "-20dB"
                                  << "-30dB";
}

// Leaving a field finishes its entry only where the user edited it since the
// last one: not when nothing was typed, but after an entry, an undo and a
// value typed anew (of as many keys) it does.
void TestNumericFields::leavingFinishesOnlyAnEdit()
{
    QFETCH(Kind, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Owner o(kind);
    QVERIFY(o.field);
    QSignalSpy finished(o.field, &QLineEdit::editingFinished);
    auto enter = [&o](const QString &typed, Qt::Key end) {
        o.field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(o.field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(o.field, typed);
        QTest::keyClick(o.field, end);
    };
    o.field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(o.field, Qt::Key_Tab);
    QCOMPARE(finished.size(), 0);
    enter(first, Qt::Key_Return);
    QCOMPARE(finished.size(), 1);
    QTest::keyClick(o.field, Qt::Key_Z, Qt::ControlModifier);
    enter(second, Qt::Key_Tab);
    QCOMPARE(finished.size(), 2);

    // A value the owner stepped (and sent) after typing is no edit left to
    // finish; nor is an entry undone and redone.
    enter(first, Qt::Key_Up);
    QTest::keyClick(o.field, Qt::Key_Tab);
    QCOMPARE(finished.size(), 2);
    enter(second, Qt::Key_Return);
    QCOMPARE(finished.size(), 3);
    QTest::keyClick(o.field, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(o.field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(o.field, Qt::Key_Tab);
    QCOMPARE(finished.size(), 3);
}

void TestNumericFields::fields(const QVector<int> &clickCounts)
{
    if (!clickCounts.isEmpty())
        QTest::addColumn<int>("clicks");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    struct Field
    {
        const char *name;
        Kind kind;
        const char *start;
        const char *typed;
        const char *shown;
    };
    const Field all[] = {
            {"EQ gain", EqGain, "0.0", "7", "7.0"},
            {"EQ Q", EqQ, "4.32", "2", "2.00"},
            {"output level", OutputLevel, "0.0dB", "-6", "-6.0dB"},
            {"output delay", OutputDelay, "0.000", "2", "2.000"},
            {"input level", InputLevel, "0.0dB", "-6", "-6.0dB"},
            {"master level", MasterLevel, "-12dB", "-20", "-20dB"},
            {"mixer input level", MixInputLevel, "-12", "-5", "-5"},
            {"noise-gate threshold", Threshold, "-45dB", "-30", "-30dB"},
            {"calculator distance", Distance, "0.000", "2", "2.000"},
    };
    for (const Field &f : all) {
        const auto values = [&f](QTestData &row) {
            row << f.kind << QString(f.start) << QString(f.typed) << QString(f.shown);
        };
        if (clickCounts.isEmpty())
            values(QTest::newRow(f.name));
        for (int clicks : clickCounts)
            values(QTest::addRow("%s, %s", f.name, clicks == 1 ? "click" : "double click")
                   << clicks);
    }
}

void TestNumericFields::typeAfter(int clicks, int drift)
{
    QFETCH(Kind, kind);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    const Owner owner(kind);
    QLineEdit *field = owner.field;
    QVERIFY(field);
    QCOMPARE(field->text(), start);

    clickText(field, clicks, drift);
    QVERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), start);

    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), shown);
}

QTEST_MAIN(TestNumericFields)
#include "tst_numericfields.moc"
