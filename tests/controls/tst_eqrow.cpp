/*
 * Runs the output and the input band row through typing, wheel, keys, slider, mode switches and
 * program setters, and compares the text shown, the band stored and the signals sent. RowFixture
 * puts a row into an active window, so that focus, Tab order and click behaviour can be tested;
 * Announcements keeps the order in which eqChange and gainChange arrive. The rule behind the
 * tables is that a user's entry announces the whole band while a value set by the program does
 * not. Rows build their controls late, so tests of that step set them up without the fixture.
 */
#include "apptranslator.h"
#include "bandcompare.h"
#include "cccombox.h"
#include "cceqgainshootthrough.h"
#include "cceqgainsinglech.h"
#include "cceqgainsinglech_input.h"
#include "cceqvolslider.h"
#include "testevents.h"

#include <memory>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// The output and input band rows share one engine; every behaviour is checked
// on both forms, with the differences as table columns.
enum Form { Output, Input };
// Slider has no text field of its own: its effect is read from the gain field, and
// RowFixture::edit returns that field for it.
enum Target { Freq, Q, Gain, Slider };
enum Action { Type, WheelUp, WheelDown, KeyUp, KeyDown };
Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Action)

namespace {

// A shown, active window holding one row, so that focus behaves as for a user.
struct RowFixture
{
    explicit RowFixture(Form form)
    {
        // The layout test's figures rest on these sizes, a row of 40 by 400 inside a slightly
        // larger window.
        host.resize(60, 420);
        // The casts give both branches one type. The host becomes the parent and deletes the row,
        // so the fixture must not.
        row = form == Output ? static_cast<EqBandRow *>(new CCEQGainSingleCh(&host))
                             : static_cast<EqBandRow *>(new CCEQGainSingleCh_input(&host));
        row->setGeometry(0, 0, 40, 400);
        host.show();
        QApplication::setActiveWindow(&host);
        // Kept in ok instead of verified here, because a QVERIFY in a constructor would leave the
        // constructor and let the test run on.
        ok = QTest::qWaitForWindowActive(&host);
        row->grab(); // the row lays its children out when painted
    }

    QLineEdit *edit(Target t) const
    {
        return t == Freq ? row->freqEdit() : t == Q ? row->qEdit() : row->gainEdit();
    }

    QWidget host;
    EqBandRow *row = nullptr;
    bool ok = false;
};

// Records the row's announcements in order.
struct Announcements
{
    explicit Announcements(EqBandRow *row)
    {
        // context is the receiver, so the connections end with this object; without it the row
        // could later call a lambda whose captured this is gone.
        QObject::connect(row, &EqBandRow::eqChange, &context,
                         [this](int kind, double freq, double q, double gain, bool bypass) {
                             order << QStringLiteral("eqChange");
                             // The signal carries the frequency as a double, while EqParams holds
                             // a whole number of hertz.
                             last = {kind, int(freq), q, gain, bypass};
                         });
        QObject::connect(row, &EqBandRow::gainChange, &context, [this](double gain) {
            order << QStringLiteral("gainChange");
            lastGain = gain;
        });
    }
    QObject context;
    QStringList order;
    EqParams last;
    double lastGain = 0;
};

// The cases of a test that holds for both row forms.
void addForms()
{
    QTest::addColumn<Form>("form");
    QTest::newRow("output") << Output;
    QTest::newRow("input") << Input;
}

} // namespace

class TestEqRow : public QObject
{
    Q_OBJECT
private slots:
    // Rows expect the debug lines of korvex.control.
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("korvex.control.debug=true"));
    }
    void startState();
    void fieldInput_data();
    void fieldInput();
    void kindLocks_data();
    void kindLocks();
    void kindChosenByUser();
    void kindSetByProgram();
    void programSetters_data();
    void programSetters();
    void sliderAndBypassButton();
    void graphicMode_data();
    void graphicMode();
    void tabRunsDownTheRow_data();
    void tabRunsDownTheRow();
    void clickLeavesTheTypedField_data();
    void clickLeavesTheTypedField();
    void fieldKeys_data();
    void fieldKeys();
    void saveRestoreAllGain_data();
    void saveRestoreAllGain();
    void layout_data();
    void layout();
    void retranslated();
    void builtOnFirstShow_data();
    void builtOnFirstShow();
    void kindListReadable_data();
    void kindListReadable();
};

void TestEqRow::startState()
{
    for (Form form : {Output, Input}) {
        RowFixture f(form);
        // A new row is a peaking band at 20 Hz, Q 4.32 and 0 dB. The texts fix the number of
        // decimals: none for frequency, two for Q, one for gain.
        compareBand(f.row->eqParams(), EqParams{0, 20, 4.32, 0.0, false});
        QCOMPARE(f.row->freqEdit()->text(), QStringLiteral("20"));
        QCOMPARE(f.row->qEdit()->text(), QStringLiteral("4.32"));
        QCOMPARE(f.row->gainEdit()->text(), QStringLiteral("0.0"));
        QCOMPARE(f.row->kindSelector()->count(), 6);
        QCOMPARE(f.row->kindSelector()->currentText(), QStringLiteral("PK"));
        QCOMPARE(f.row->kindSelector()->toolTip(), QStringLiteral("Peaking"));
        QCOMPARE(f.row->kindSelector()->objectName(), QStringLiteral("cb_kind"));
        QCOMPARE(f.row->kindSelector()->focusPolicy(), Qt::TabFocus);
    }
}

// Every way a user enters a value, as one table: typing (committed with
// Return), wheel turns and arrow keys, on the three fields and the slider.
// Input -> shown text, stored value, and whether the band is announced
// (eqChange, followed by gainChange for the gain).
void TestEqRow::fieldInput_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<Target>("target");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    QTest::addColumn<bool>("announced");

    for (Form form : {Output, Input}) {
        const QByteArray p = form == Output ? "out " : "in ";
        // Starts a table row with the form filled in; type, none and step add the other nine
        // columns in the order declared above.
        auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow((p + name).constData()) << form;
        };
        auto type = [&](const char *name, Target t, int kind, const char *text, const char *shown,
                        double stored) {
            // An empty start leaves the band at its starting value, or at what setKind made of it.
            row(name) << t << Type << kind << true << "" << text << shown << stored << true;
        };
        // A text that is no number is no entry, and an entry of the value
        // the band holds changes nothing: the field shows the band again
        // and nothing is announced.
        auto none = [&](const char *name, Target t, int kind, const char *text, const char *shown,
                        double stored) {
            row(name) << t << Type << kind << true << "" << text << shown << stored << false;
        };
        none("type freq letters", Freq, 0, "abc", "20", 20);
        none("type freq empty", Freq, 0, "", "20", 20);
        none("type freq nan", Freq, 0, "nan", "20", 20);
        // Rounded, not cut: 100.7 becomes 101 in the field and in the band.
        type("type freq to the nearest hertz", Freq, 0, "100.7", "101", 101);
        type("type freq above", Freq, 0, "25000", "20000", 20000);
        // Infinity counts as no number and is not clamped to 20000, unlike 25000 above.
        none("type freq infinite", Freq, 0, "inf", "20", 20);
        // 5 is clamped to 20, which the band holds already, so this valid entry stays silent as
        // well.
        none("type freq below", Freq, 0, "5", "20", 20);
        none("type freq lowest", Freq, 0, "20", "20", 20);
        type("type freq highest", Freq, 0, "20000", "20000", 20000);
        // Reads as 1000.4 and rounds to 1000; dropping the comma would give 10004.
        type("type freq comma is a decimal", Freq, 0, "1000,4", "1000", 1000);
        type("type freq with its unit", Freq, 0, " 250 Hz", "250", 250);
        // Setting kind 1 has already brought Q from 4.32 down to the shelf limit of 1.42, and 20
        // is clamped to the same 1.42, so nothing changes.
        none("type q shelf limit", Q, 1, "20", "1.42", 1.42);
        type("type q peaking limit", Q, 0, "20", "16.00", 16);
        type("type q below", Q, 0, "0.1", "0.20", 0.2);
        none("type q letters", Q, 0, "abc", "4.32", 4.32);
        none("type q letters on a shelf", Q, 2, "abc", "1.42", 1.42);
        type("type q stored as shown", Q, 0, "3.14159", "3.14", 3.14);
        type("type q comma is a point", Q, 0, "1,5", "1.50", 1.5);
        type("type gain below", Gain, 0, "-40", "-15.0", -15);
        type("type gain above", Gain, 0, "16", "15.0", 15);
        none("type gain letters", Gain, 0, "x", "0.0", 0);
        type("type gain stored as shown", Gain, 0, "3.27", "3.3", 3.3);
        // Rounds to zero at one decimal. The minus sign must go too, or the field would read -0.0.
        none("type gain no negative zero", Gain, 0, "-0.04", "0.0", 0);
        type("type gain comma is a point", Gain, 0, "-2,5", "-2.5", -2.5);
        type("type gain with its unit", Gain, 0, "-2,5 dB", "-2.5", -2.5);

        auto step = [&](const char *name, Target t, Action a, int kind, bool focused,
                        const char *start, const char *shown, bool announced) {
            // The stored value is read back from the shown text, so a step has to leave field and
            // band in agreement.
            row(name) << t << a << kind << focused << start << "" << shown
                      << QString::fromLatin1(shown).toDouble() << announced;
        };
        // One step is 1 Hz for frequency, 0.01 for Q and 0.1 dB for gain and slider.
        step("freq wheel up", Freq, WheelUp, 0, true, "100", "101", true);
        step("freq wheel down", Freq, WheelDown, 0, true, "100", "99", true);
        step("freq wheel unfocused", Freq, WheelUp, 0, false, "100", "100", false);
        // A key step works on the frequency field even without focus, while a wheel turn over the
        // same field is ignored there.
        step("freq key unfocused", Freq, KeyUp, 0, false, "100", "101", true);
        // At a limit the step changes nothing and is still announced, whereas typing the value
        // already held is not.
        step("freq top end", Freq, WheelUp, 0, true, "20000", "20000", true);
        step("freq bottom end", Freq, KeyDown, 0, true, "20", "20", true);
        step("q wheel up", Q, WheelUp, 0, true, "4.32", "4.33", true);
        step("q key down at end", Q, KeyDown, 0, true, "0.20", "0.20", true);
        step("q top end", Q, KeyUp, 0, true, "16.00", "16.00", true);
        step("q shelf end", Q, KeyUp, 1, true, "1.42", "1.42", true);
        step("q wheel unfocused", Q, WheelUp, 0, false, "4.32", "4.32", false);
        step("gain wheel up", Gain, WheelUp, 0, true, "0.0", "0.1", true);
        step("gain key down", Gain, KeyDown, 0, true, "-3.0", "-3.1", true);
        step("gain bottom end", Gain, KeyDown, 0, true, "-15.0", "-15.0", true);
        step("gain top end", Gain, WheelUp, 0, true, "15.0", "15.0", true);
        step("slider wheel up", Slider, WheelUp, 0, true, "0.0", "0.1", true);
        step("slider wheel down at end", Slider, WheelDown, 0, true, "-15.0", "-15.0", true);
        step("slider wheel unfocused", Slider, WheelUp, 0, false, "0.0", "0.0", false);
        // The output row steps only focused, editable fields; the input row is looser.
        const bool in = form == Input;
        // in fills the announced column as well as picking the texts, so on the output row these
        // steps must leave the band alone and stay silent.
        step("q key unfocused", Q, KeyUp, 0, false, "4.32", in ? "4.33" : "4.32", in);
        step("gain key unfocused", Gain, KeyUp, 0, false, "0.0", in ? "0.1" : "0.0", in);
        // Kind 4 locks both Q and gain, kind 3 the gain; the output row respects the lock and the
        // input row steps all the same.
        step("q read-only (AP1)", Q, WheelUp, 4, true, "4.32", in ? "4.33" : "4.32", in);
        step("gain read-only (AP1)", Gain, WheelUp, 4, true, "0.0", in ? "0.1" : "0.0", in);
        step("gain read-only (notch)", Gain, KeyUp, 3, true, "0.0", in ? "0.1" : "0.0", in);
    }
    // Kind 5 locks the gain, which also disables the slider, so a wheel turn on it must not get
    // round the lock.
    QTest::newRow("out slider with read-only gain")
            << Output << Slider << WheelUp << 5 << true << "0.0"
            << ""
            << "0.0" << 0.0 << false;
}

void TestEqRow::fieldInput()
{
    QFETCH(Form, form);
    QFETCH(Target, target);
    QFETCH(Action, action);
    QFETCH(int, kind);
    QFETCH(bool, focused);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    QFETCH(bool, announced);

    RowFixture f(form);
    QVERIFY(f.ok);
    // The kind comes before the start value because a shelf limits Q; set afterwards it could
    // change the start again.
    f.row->setKind(kind);
    const Target field = target == Slider ? Gain : target;
    QLineEdit *edit = f.edit(field);
    if (!start.isEmpty()) {
        if (field == Freq)
            f.row->setFreq(start.toInt());
        else if (field == Q)
            f.row->setQ(start.toDouble());
        else
            f.row->setGain(start.toDouble());
        // Makes sure the setter took the start value, since otherwise a row that expects no change
        // could pass for the wrong reason.
        QCOMPARE(edit->text(), start);
    }
    // Focus first: leaving another field commits that field too.
    if (focused)
        (target == Slider ? static_cast<QWidget *>(f.row->gainSlider()) : edit)->setFocus();
    else
        f.row->indexLabel()->setFocus();

    // Nothing a step handles may reach the window behind the row.
    int wheelsBehind = 0;
    // Sits on the window itself. Qt hands a wheel event that a child ignores on to its parent, so
    // an unhandled turn is counted here, including turns that must have no effect. Returning false
    // lets the event go on.
    struct Counter : QObject
    {
        int *count;
        bool eventFilter(QObject *, QEvent *e) override
        {
            *count += e->type() == QEvent::Wheel;
            return false;
        }
    } counter;
    counter.count = &wheelsBehind;
    f.host.installEventFilter(&counter);

    // Created after the setters, because setGain sends gainChange and would spoil the order
    // checked below.
    Announcements seen(f.row);
    QWidget *receiver = target == Slider ? static_cast<QWidget *>(f.row->gainSlider()) : edit;
    switch (action) {
    case Type:
        // Clearing the field first lets a row with empty typed text test the commit of an empty
        // field.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        break;
    case WheelUp:
    case WheelDown:
        sendWheel(receiver, action == WheelUp, QPointF(5, 5));
        break;
    case KeyUp:
    case KeyDown:
        QTest::keyClick(receiver, action == KeyUp ? Qt::Key_Up : Qt::Key_Down);
        break;
    }

    QCOMPARE(edit->text(), shown);
    QCOMPARE(wheelsBehind, 0);
    const EqParams &band = f.row->eqParams();
    // The conditional turns the whole-number frequency into a double, so one comparison serves the
    // three fields.
    QCOMPARE(field == Freq ? band.freq : field == Q ? band.q : band.gain, stored);
    if (!announced) {
        QVERIFY(seen.order.isEmpty());
        return;
    }
    // Exactly one announcement, carrying the whole band as stored.
    QStringList expected{QStringLiteral("eqChange")};
    // A user's gain entry sends the band first and gainChange after it; saveRestoreAllGain on the
    // input row expects the reverse.
    if (field == Gain)
        expected << QStringLiteral("gainChange");
    QCOMPARE(seen.order, expected);
    compareBand(seen.last, band);
    if (field == Gain)
        QCOMPARE(seen.lastGain, stored);
    // After a commit or a step the text stays selected, so further typing replaces it. The slider
    // is left out because the gain field is not where the step was made.
    if (target != Slider)
        QCOMPARE(edit->selectedText(), shown);
}

// Notch and both all-pass kinds have no gain to set, and the first-order all-pass has no Q either.
// The slider follows the gain lock.
void TestEqRow::kindLocks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("gainReadOnly");
    QTest::addColumn<bool>("qReadOnly");
    QTest::addColumn<bool>("sliderEnabled");
    QTest::newRow("peaking") << 0 << false << false << true;
    QTest::newRow("low shelf") << 1 << false << false << true;
    QTest::newRow("high shelf") << 2 << false << false << true;
    QTest::newRow("notch") << 3 << true << false << false;
    QTest::newRow("all-pass 1") << 4 << true << true << false;
    QTest::newRow("all-pass 2") << 5 << true << false << false;
}

void TestEqRow::kindLocks()
{
    QFETCH(int, kind);
    QFETCH(bool, gainReadOnly);
    QFETCH(bool, qReadOnly);
    QFETCH(bool, sliderEnabled);
    RowFixture f(Output);
    f.row->setKind(4); // start locked, so every kind must also unlock
    f.row->setKind(kind);
    QCOMPARE(f.row->gainEdit()->isReadOnly(), gainReadOnly);
    QCOMPARE(f.row->qEdit()->isReadOnly(), qReadOnly);
    QVERIFY(!f.row->freqEdit()->isReadOnly());
    QCOMPARE(f.row->gainSlider()->isEnabled(), sliderEnabled);
    const QString grey = QStringLiteral("color:rgb(128,128,128)");
    // Compares both ways: grey must appear with the lock and must be gone without it.
    QCOMPARE(f.row->gainEdit()->styleSheet().contains(grey), gainReadOnly);
    QCOMPARE(f.row->qEdit()->styleSheet().contains(grey), qReadOnly);
    QCOMPARE(f.row->eqParams().kind, kind);
}

void TestEqRow::kindChosenByUser()
{
    for (Form form : {Output, Input}) {
        RowFixture f(form);
        Announcements seen(f.row);
        // Changing the selector acts as the user's choice and is announced, unlike setKind. Q
        // drops from 4.32 to the shelf limit before the signal goes out, so a single eqChange
        // carries the final band.
        f.row->kindSelector()->setCurrentIndex(1);
        QCOMPARE(f.row->qEdit()->text(), QStringLiteral("1.42"));
        QCOMPARE(seen.order, QStringList{QStringLiteral("eqChange")});
        QCOMPARE(seen.last.kind, 1);
        QCOMPARE(seen.last.q, 1.42);
        compareBand(seen.last, f.row->eqParams());
        QCOMPARE(f.row->kindSelector()->toolTip(), QStringLiteral("Low shelving"));

        // A shelf lifts a Q below the range to its lowest value, also without an edit.
        f.row->kindSelector()->setCurrentIndex(0);
        // setQ keeps 0.15, as the programSetters table shows, so the lift to 0.20 comes from the
        // switch to the shelf.
        f.row->setQ(0.15);
        f.row->kindSelector()->setCurrentIndex(2);
        QCOMPARE(f.row->qEdit()->text(), QStringLiteral("0.20"));
        QCOMPARE(seen.last.q, 0.2);
    }
}

// The program's path applies the same Q limit and tooltip as the user's, but sends nothing.
void TestEqRow::kindSetByProgram()
{
    RowFixture f(Output);
    Announcements seen(f.row);
    f.row->setKind(2);
    QCOMPARE(f.row->kindSelector()->currentIndex(), 2);
    QCOMPARE(f.row->eqParams().kind, 2);
    QCOMPARE(f.row->eqParams().q, 1.42);
    QCOMPARE(f.row->kindSelector()->toolTip(), QStringLiteral("High shelving"));
    QVERIFY(seen.order.isEmpty());

    // Valid kinds run from 0 to 5. Anything else is refused with a debug line and leaves selector
    // and band untouched; the line must match the expected text in full, class name included.
    QTest::ignoreMessage(QtDebugMsg, "CCEQGainSingleCh::setKind failed, invalid kind : 6");
    f.row->setKind(6);
    QTest::ignoreMessage(QtDebugMsg, "CCEQGainSingleCh::setKind failed, invalid kind : -1");
    f.row->setKind(-1);
    QCOMPARE(f.row->kindSelector()->currentIndex(), 2);
    QCOMPARE(f.row->eqParams().kind, 2);
    QVERIFY(seen.order.isEmpty());

    RowFixture in(Input);
    QTest::ignoreMessage(QtDebugMsg, "CCEQGainSingleCh_input::setKind failed, invalid kind : 7");
    in.row->setKind(7);
    QCOMPARE(in.row->eqParams().kind, 0);
}

// Three ways of handling values out of range: frequency is clamped to 20 to 20000, Q falls back to
// 4.32, and gain becomes 0. Q is also looser here than for typing, since 0.15 is kept although a
// typed 0.1 becomes 0.20.
void TestEqRow::programSetters_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    QTest::newRow("freq below") << Freq << 5.0 << "20" << 20.0;
    QTest::newRow("freq above") << Freq << 30000.0 << "20000" << 20000.0;
    QTest::newRow("freq inside") << Freq << 1234.0 << "1234" << 1234.0;
    QTest::newRow("q 0.15 kept") << Q << 0.15 << "0.15" << 0.15;
    QTest::newRow("q 0.05 falls back") << Q << 0.05 << "4.32" << 4.32;
    QTest::newRow("q 17 falls back") << Q << 17.0 << "4.32" << 4.32;
    QTest::newRow("q rounded as shown") << Q << 3.14159 << "3.14" << 3.14;
    QTest::newRow("gain 20 is zero") << Gain << 20.0 << "0.0" << 0.0;
    QTest::newRow("gain -15.5 is zero") << Gain << -15.5 << "0.0" << 0.0;
    QTest::newRow("gain -15 kept") << Gain << -15.0 << "-15.0" << -15.0;
    QTest::newRow("gain rounded as shown") << Gain << -7.26 << "-7.3" << -7.3;
}

void TestEqRow::programSetters()
{
    QFETCH(Target, target);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    RowFixture f(Output);
    Announcements seen(f.row);
    if (target == Freq)
        f.row->setFreq(int(value));
    else if (target == Q)
        f.row->setQ(value);
    else
        f.row->setGain(value);
    QCOMPARE(f.edit(target)->text(), shown);
    const EqParams &band = f.row->eqParams();
    QCOMPARE(target == Freq ? band.freq : target == Q ? band.q : band.gain, stored);
    // Program values never announce the band; a gain only moves slider and indicator.
    if (target == Gain) {
        QCOMPARE(seen.order, QStringList{QStringLiteral("gainChange")});
        QCOMPARE(seen.lastGain, stored);
        // The saved gain and the indicator's zero state follow the rounded value, so -7.26 is
        // compared as -7.3.
        QCOMPARE(f.row->savedGain(), stored);
        QCOMPARE(f.row->bypassButton()->isZeroGain(), stored == 0.0);
    } else {
        QVERIFY(seen.order.isEmpty());
    }
}

void TestEqRow::sliderAndBypassButton()
{
    for (Form form : {Output, Input}) {
        RowFixture f(form);
        Announcements seen(f.row);
        // Both samples fit gain = 15 - 30 * scale: 0.25 gives 7.5, and 0.1234 gives 11.298, stored
        // as 11.3. The slider already stands where the user put it, so gainChange is not expected.
        emit f.row->gainSlider()->scaleChangedSend(0.25);
        QCOMPARE(f.row->gainEdit()->text(), QStringLiteral("7.5"));
        QCOMPARE(f.row->eqParams().gain, 7.5);
        QCOMPARE(seen.order, QStringList{QStringLiteral("eqChange")});
        emit f.row->gainSlider()->scaleChangedSend(0.1234);
        QCOMPARE(f.row->gainEdit()->text(), QStringLiteral("11.3"));
        QCOMPARE(seen.last.gain, 11.3);

        seen.order.clear();
        QSignalSpy bypass(f.row, &EqBandRow::bypassChange);
        f.row->bypassButton()->radioButton()->click();
        QVERIFY(f.row->eqParams().bypass);
        QCOMPARE(seen.order, QStringList{QStringLiteral("eqChange")});
        QVERIFY(seen.last.bypass);
        // bypassChange runs from the program towards the indicator; a click already comes from the
        // indicator and must not be sent back to it.
        QVERIFY(bypass.isEmpty());

        // The program's bypass reaches the indicator without an announcement.
        seen.order.clear();
        f.row->emitBypassChange(false);
        QCOMPARE(bypass.count(), 1);
        QVERIFY(!f.row->eqParams().bypass);
        QVERIFY(!f.row->bypassButton()->isBypassed());
        QVERIFY(seen.order.isEmpty());

        // eqReset from the owner reaches slider and indicator.
        QSignalSpy reset(f.row, &EqBandRow::eqReset);
        f.row->onEqReset(1);
        QCOMPARE(reset.count(), 1);
        // The gain was last 11.3, so a zero indicator here comes from the reset.
        QVERIFY(f.row->bypassButton()->isZeroGain());
    }
}

void TestEqRow::graphicMode_data()
{
    addForms();
}

void TestEqRow::graphicMode()
{
    QFETCH(Form, form);
    RowFixture f(form);
    f.row->setKind(4); // read-only Q: both states must show at once
    f.row->onGraphOrParamEq(true);
    for (QLineEdit *edit : {f.row->freqEdit(), f.row->qEdit()}) {
        QVERIFY(!edit->isEnabled());
        QCOMPARE(edit->focusPolicy(), Qt::NoFocus);
        QVERIFY(edit->styleSheet().contains(QStringLiteral("rgba(31,31,31,120)")));
    }
    // The locked grey text has to survive the mode's own style, as the field's sheet carries both
    // states.
    QVERIFY(f.row->qEdit()->styleSheet().contains(QStringLiteral("rgb(128,128,128)")));
    QVERIFY(f.row->gainEdit()->isEnabled());
    QVERIFY(f.row->kindSelector()->isEnabled());
    QVERIFY(f.row->bypassButton()->isEnabled());

    f.row->onGraphOrParamEq(false);
    for (QLineEdit *edit : {f.row->freqEdit(), f.row->qEdit()}) {
        QVERIFY(edit->isEnabled());
        QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
        QVERIFY(!edit->styleSheet().contains(QStringLiteral("rgba(31,31,31,120)")));
    }
    // A real click proves the field takes focus again, beyond what its properties say.
    QTest::mouseClick(f.row->freqEdit(), Qt::LeftButton);
    QVERIFY(f.row->freqEdit()->hasFocus());
    QCOMPARE(f.row->freqEdit()->selectedText(), f.row->freqEdit()->text());
}

void TestEqRow::fieldKeys_data()
{
    addForms();
}

void TestEqRow::fieldKeys()
{
    QFETCH(Form, form);
    RowFixture f(form);
    QVERIFY(f.ok);
    QLineEdit *q = f.row->qEdit();

    // Left and Right travel on to the row without moving the cursor.
    QStringList reachedRow;
    // Placed on the row, this filter sees a key press once the field has ignored it and Qt has
    // passed it to the parent.
    struct KeyWatch : QObject
    {
        QStringList *seen;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress)
                *seen << QKeySequence(static_cast<QKeyEvent *>(e)->key()).toString();
            return false;
        }
    } watch;
    watch.seen = &reachedRow;
    f.row->installEventFilter(&watch);
    q->setFocus();
    q->setCursorPosition(2);
    QTest::keyClick(q, Qt::Key_Left);
    QTest::keyClick(q, Qt::Key_Right);
    QCOMPARE(q->cursorPosition(), 2);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(reachedRow, (QStringList{QStringLiteral("Left"), QStringLiteral("Right")}));

    // Tab and keypad Enter move on, Shift with keypad Enter moves back.
    QTest::keyClick(q, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!q->hasFocus());
    // Remembers where keypad Enter went, whichever widget that is, so that Tab can be held to the
    // same target and Shift with Enter to another.
    QWidget *next = QApplication::focusWidget();
    q->setFocus();
    QTest::keyClick(q, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
    q->setFocus();
    QTest::keyClick(q, Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier);
    QVERIFY(!q->hasFocus());
    QVERIFY(QApplication::focusWidget() != next);

    // A press selects the whole text.
    QTest::mouseClick(f.row->gainEdit(), Qt::LeftButton);
    QVERIFY(f.row->gainEdit()->hasFocus());
    QCOMPARE(f.row->gainEdit()->selectedText(), QStringLiteral("0.0"));
}

void TestEqRow::saveRestoreAllGain_data()
{
    addForms();
}

void TestEqRow::saveRestoreAllGain()
{
    QFETCH(Form, form);
    RowFixture f(form);
    f.row->setGain(5.0);
    Announcements seen(f.row);
    // The two forms part here. The output row takes the argument as its bypass flag and keeps its
    // gain of 5.0; the input row sets the gain to zero on false and brings 5.0 back on true.
    f.row->onSaveRestoreAllGain(false);
    if (form == Output) {
        // The output row treats it as its bypass switch.
        QVERIFY(!f.row->eqParams().bypass);
        f.row->onSaveRestoreAllGain(true);
        QVERIFY(f.row->eqParams().bypass);
        QCOMPARE(f.row->eqParams().gain, 5.0);
        QCOMPARE(seen.order, (QStringList{QStringLiteral("eqChange"), QStringLiteral("eqChange")}));
        return;
    }
    QCOMPARE(f.row->gainEdit()->text(), QStringLiteral("0.0"));
    QCOMPARE(seen.order, (QStringList{QStringLiteral("gainChange"), QStringLiteral("eqChange")}));
    QCOMPARE(seen.last.gain, 0.0);
    f.row->onSaveRestoreAllGain(true);
    QCOMPARE(f.row->gainEdit()->text(), QStringLiteral("5.0"));
    QCOMPARE(seen.last.gain, 5.0);
}

// (200 - 2) / 5 is 39.6, cut to 39, so the input row's first five children stand at multiples of
// 39 and the slider at half the height, 200. In the output row the steps are 20 and then 21.
void TestEqRow::layout_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QList<int>>("ys"); // label, kind, freq, q, gain, slider, bypass
    QTest::addColumn<int>("sliderHeight");
    QTest::newRow("output") << Output << QList<int>{0, 20, 41, 62, 83, 104, 380} << 286;
    // e = (400 / 2 - 2) / 5 = 39
    QTest::newRow("input") << Input << QList<int>{0, 39, 78, 117, 156, 200, 385} << 190;
}

void TestEqRow::layout()
{
    QFETCH(Form, form);
    QFETCH(QList<int>, ys);
    QFETCH(int, sliderHeight);
    RowFixture f(form);
    // Same order as the ys column, since positions are compared by index.
    const QList<QWidget *> children{
            f.row->indexLabel(), f.row->kindSelector(), f.row->freqEdit(),    f.row->qEdit(),
            f.row->gainEdit(),   f.row->gainSlider(),   f.row->bypassButton()};
    for (int i = 0; i < children.size(); ++i) {
        QCOMPARE(children.at(i)->y(), ys.at(i));
        QCOMPARE(children.at(i)->width(), 40);
    }
    QCOMPARE(f.row->gainSlider()->height(), sliderHeight);
    QCOMPARE(f.row->freqEdit()->height(), 21);
    QCOMPARE(f.row->indexLabel()->height(), 20);
}

void TestEqRow::retranslated()
{
    RowFixture f(Output);
    f.row->setKind(3);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/korvex_en.qm")));
    QApplication::installTranslator(&english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The item data holds the full kind name; the tooltip repeats the one of the current kind, 3.
    // Checking item 4 shows that entries not selected are translated too.
    QCOMPARE(f.row->kindSelector()->itemData(4).toString(), QStringLiteral("1st-order all-pass"));
    QCOMPARE(f.row->kindSelector()->toolTip(), QStringLiteral("Notch"));
    QApplication::removeTranslator(&english);
}

// A row makes its controls when first shown; what the program set before
// shows then exactly as on a row that had its controls all along.
void TestEqRow::builtOnFirstShow_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("graphic");
    QTest::addColumn<bool>("bypass");
    QTest::newRow("output peaking") << Output << 0 << false << false;
    QTest::newRow("output notch, graphic") << Output << 3 << true << true;
    QTest::newRow("output all-pass 1") << Output << 4 << false << true;
    QTest::newRow("input high shelf, graphic") << Input << 2 << true << false;
    QTest::newRow("input all-pass 2") << Input << 5 << false << true;
}

void TestEqRow::builtOnFirstShow()
{
    QFETCH(Form, form);
    QFETCH(int, kind);
    QFETCH(bool, graphic);
    QFETCH(bool, bypass);
    auto make = [&](QWidget *host) {
        return form == Output ? static_cast<EqBandRow *>(new CCEQGainSingleCh(host))
                              : static_cast<EqBandRow *>(new CCEQGainSingleCh_input(host));
    };
    // Runs unchanged on both rows, so a difference found below comes from when the controls were
    // made.
    auto program = [&](EqBandRow *row) {
        row->setIndexLabel(QStringLiteral("7"));
        row->setKind(kind);
        row->setFreq(1250);
        row->setQ(2.5);
        row->setGain(-6.5);
        row->emitBypassChange(bypass);
        row->onGraphOrParamEq(graphic);
    };
    QWidget eagerHost, lazyHost;
    EqBandRow *eager = make(&eagerHost);
    QVERIFY(eager->freqEdit()); // asking makes the controls
    program(eager);
    EqBandRow *lazy = make(&lazyHost);
    program(lazy);
    // Has to come before any accessor is used on this row, since asking for a control builds it.
    // It also shows that the setters work on stored values without building.
    QVERIFY(!lazy->isBuilt());
    lazyHost.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lazyHost));
    QVERIFY(lazy->isBuilt());

    compareBand(lazy->eqParams(), eager->eqParams());
    // Walks the three fields through pointers to their accessors, so both rows go through the same
    // checks. Visibility is asked of the lazy row, as the eager host is not shown.
    for (auto edit : {&EqBandRow::freqEdit, &EqBandRow::qEdit, &EqBandRow::gainEdit}) {
        QLineEdit *a = (lazy->*edit)(), *b = (eager->*edit)();
        QCOMPARE(a->text(), b->text());
        QCOMPARE(a->isReadOnly(), b->isReadOnly());
        QCOMPARE(a->isEnabled(), b->isEnabled());
        QCOMPARE(a->focusPolicy(), b->focusPolicy());
        QCOMPARE(a->styleSheet(), b->styleSheet());
        QVERIFY(a->isVisible());
    }
    QCOMPARE(lazy->kindSelector()->currentIndex(), kind);
    QCOMPARE(lazy->kindSelector()->toolTip(), eager->kindSelector()->toolTip());
    QCOMPARE(lazy->indexLabel()->text(), QStringLiteral("7"));
    QCOMPARE(lazy->gainSlider()->isEnabled(), eager->gainSlider()->isEnabled());
    QCOMPARE(lazy->bypassButton()->isBypassed(), bypass);
    QCOMPARE(lazy->bypassButton()->isZeroGain(), eager->bypassButton()->isZeroGain());
    QCOMPARE(lazy->bypassButton()->radioButton()->styleSheet(),
             eager->bypassButton()->radioButton()->styleSheet());
}

void TestEqRow::kindListReadable_data()
{
    addForms();
}

// The kind list is dark with light text, like the tool's other lists, and
// wide enough for every kind in every language.
void TestEqRow::kindListReadable()
{
    QFETCH(Form, form);
    RowFixture f(form);
    QComboBox *kind = f.row->kindSelector();
    QAbstractItemView *view = kind->view();
    kind->showPopup();
    QVERIFY(view->isVisible());
    const QPalette pal = view->palette();
    // Lightness runs from 0 to 255, so the two limits ask for the darkest and the lightest
    // quarter.
    QVERIFY2(pal.color(QPalette::Base).lightness() < 64,
             qPrintable(pal.color(QPalette::Base).name()));
    QVERIFY2(pal.color(QPalette::Text).lightness() > 192,
             qPrintable(pal.color(QPalette::Text).name()));
    for (const char *code : {"cn", "en", "de", "fr", "it", "sp", "kr"}) {
        QTranslator translator;
        QVERIFY(translator.load(translationFile(QLatin1String(code))));
        QApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The open list was sized for the previous texts; closing and opening it again lets the
        // width be worked out for the new ones.
        kind->hidePopup();
        kind->showPopup();
        const QFontMetrics fm(view->font());
        for (int i = 0; i < kind->count(); ++i) {
            const QRect cell = view->visualRect(view->model()->index(i, 0));
            const int need = fm.horizontalAdvance(kind->itemText(i));
            QVERIFY2(cell.width() >= need + 4,
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                        .arg(QLatin1String(code), kind->itemText(i))
                                        .arg(need)
                                        .arg(cell.width())));
        }
        // Taken out again so that the next language is not stacked on this one.
        QApplication::removeTranslator(&translator);
    }
    kind->hidePopup();
}

void TestEqRow::tabRunsDownTheRow_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<bool>("builtInGraphic");
    for (Form form : {Output, Input})
        for (bool graphic : {false, true})
            QTest::addRow("%s, built in %s mode", form == Output ? "output" : "input",
                          graphic ? "graphic" : "parametric")
                    << form << graphic;
}

// Whatever the mode the row was built in, back in parametric mode Tab runs
// kind, frequency, Q, gain, bypass, and Shift+Tab back.
void TestEqRow::tabRunsDownTheRow()
{
    QFETCH(Form, form);
    QFETCH(bool, builtInGraphic);
    QWidget host;
    host.resize(60, 420);
    EqBandRow *row = form == Output ? static_cast<EqBandRow *>(new CCEQGainSingleCh(&host))
                                    : static_cast<EqBandRow *>(new CCEQGainSingleCh_input(&host));
    // Set before the window is shown, because the first show builds the controls in this mode;
    // RowFixture would already have built them.
    row->onGraphOrParamEq(builtInGraphic);
    row->setGeometry(0, 0, 40, 400);
    host.show();
    QApplication::setActiveWindow(&host);
    QVERIFY(QTest::qWaitForWindowActive(&host));
    // In graphic mode frequency and Q take no focus, so this switch has to bring them back into
    // the Tab chain at their places.
    row->onGraphOrParamEq(false);
    const QList<QWidget *> stops{row->kindSelector(), row->freqEdit(), row->qEdit(),
                                 row->gainEdit(), row->bypassButton()};
    stops.first()->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < stops.size(); ++i) {
        // Keys go to whichever widget has the focus, so a wrong stop shows at once at that step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stops[i]);
    }
    // Focus stands on the last stop, so the way back starts one before it, with gain.
    for (int i = stops.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), stops[i]);
    }
}

void TestEqRow::clickLeavesTheTypedField_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<bool>("selector");
    for (Form form : {Output, Input}) {
        const QString name = form == Output ? QStringLiteral("output") : QStringLiteral("input");
        QTest::newRow(qPrintable(name + " kind selector")) << form << true;
        QTest::newRow(qPrintable(name + " bypass box")) << form << false;
    }
}

// A click on the kind selector or the bypass box, Tab stops that a click
// gives no focus, finishes the entry of the field being typed, as any press
// outside the field does, and leaves the focus with what was pressed;
// the selector is reached by Shift+Tab from the frequency field and steps by
// the arrows, the box's click and its Space announce the same band.
void TestEqRow::clickLeavesTheTypedField()
{
    QFETCH(Form, form);
    QFETCH(bool, selector);
    RowFixture f(form);
    QVERIFY(f.ok);
    QLineEdit *gain = f.row->gainEdit();
    QTest::mouseClick(gain, Qt::LeftButton);
    // The click has selected the whole text, so this replaces 0.0 with 3 and leaves the entry
    // uncommitted.
    QTest::keyClicks(gain, QStringLiteral("3"));
    Announcements said(f.row);
    if (selector) {
        QTest::mouseClick(f.row->kindSelector(), Qt::LeftButton);
        QTRY_VERIFY(f.row->kindSelector()->view()->isVisible());
        // Escape closes the list without choosing, so the kind is still 0 when Down later moves it
        // to 1.
        QTest::keyClick(f.row->kindSelector()->view(), Qt::Key_Escape);
        QTRY_VERIFY(!f.row->kindSelector()->view()->isVisible());
        // The list took the activation; without an active host the focus check below would not
        // find the selector.
        QApplication::setActiveWindow(&f.host);
    } else {
        QRadioButton *radio = f.row->bypassButton()->radioButton();
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, radio->rect().center());
        // The press commits the typed gain first, eqChange and gainChange, and then switches the
        // bypass. In the reverse order the bypass announcement would still carry the old gain.
        QCOMPARE(said.order,
                 (QStringList{QStringLiteral("eqChange"), QStringLiteral("gainChange"),
                              QStringLiteral("eqChange")}));
        QVERIFY(said.last.bypass);
        QCOMPARE(said.last.gain, 3.0);
    }
    QCOMPARE(QApplication::focusWidget(),
             selector ? static_cast<QWidget *>(f.row->kindSelector()) : f.row->bypassButton());
    // The offscreen platform moves the activation to the list and leaves it
    // there, which finishes the edit; a desktop keeps the text as typed.
    if (selector) {
        QLineEdit *freq = f.row->freqEdit();
        freq->setFocus(Qt::TabFocusReason);
        QTest::keyClick(freq, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.row->kindSelector()));
        QTest::keyClick(f.row->kindSelector(), Qt::Key_Down);
        QCOMPARE(said.last.kind, 1);
        QCOMPARE(f.row->kindSelector()->toolTip(), QStringLiteral("Low shelving"));
        return;
    }
    QCOMPARE(gain->text(), QStringLiteral("3.0"));
    gain->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gain, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.row->bypassButton()));
    // The click had switched bypass on, so Space turns it off, and the band announced still has
    // the typed gain of 3.0.
    QTest::keyClick(f.row->bypassButton(), Qt::Key_Space);
    QCOMPARE(said.last.bypass, false);
    QCOMPARE(said.last.gain, 3.0);
    QVERIFY(!f.row->bypassButton()->isBypassed());
}

QTEST_MAIN(TestEqRow)
#include "tst_eqrow.moc"
