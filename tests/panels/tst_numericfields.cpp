#include "cceqgainsinglech.h"
#include "cceqgainsinglech_input.h"
#include "ccfilter.h"
#include "ccg9config.h"
#include "ccmixinputvolslider.h"
#include "cctotalvolpanel.h"
#include "delaycalcdialog.h"
#include "fieldguard.h"
#include "g9inputchn.h"
#include "outputmodels.h"
#include "r3delaycalculator.h"
#include "testevents.h"

#include <cmath>
#include <map>
#include <memory>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>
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
    void readsNumbersAsTyped_data();
    void readsNumbersAsTyped();
    void readsTheCaptionsUnits_data();
    void readsTheCaptionsUnits();
    void reloadLeavesAnEditOfWhatItBrings_data();
    void reloadLeavesAnEditOfWhatItBrings();
    void cleanupTestCase();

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
    EqFreq,
    InputEqFreq,
    InputEqQ,
    InputEqGain,
    Crossover,
    OutputDelayCm,
    OutputDelayInch,
    MixLevel,
    PowerSave,
    DistanceCm,
    DistanceInch,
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
    // The owner's setter of the value it holds, as a reload calls it.
    std::function<void(double)> set;
};

Owner::Owner(Kind kind)
{
    Owner &o = *this;
    switch (kind) {
    case EqGain:
    case EqQ:
    case EqFreq:
    case InputEqGain:
    case InputEqQ:
    case InputEqFreq: {
        o.window = std::make_unique<QWidget>();
        o.window->resize(60, 420);
        const bool input = kind == InputEqGain || kind == InputEqQ || kind == InputEqFreq;
        EqBandRow *row = input
                ? static_cast<EqBandRow *>(new CCEQGainSingleCh_input(o.window.get()))
                : new CCEQGainSingleCh(o.window.get());
        row->setGeometry(0, 0, 40, 400);
        row->setQ(4.32);
        o.set = [row](double gain) { row->setGain(gain); };
        o.field = kind == EqGain || kind == InputEqGain ? row->gainEdit()
                : kind == EqQ || kind == InputEqQ       ? row->qEdit()
                                                        : row->freqEdit();
        break;
    }
    case Crossover: {
        auto *filter = new CCFilter(0);
        o.window.reset(filter);
        filter->resize(240, 300);
        o.field = filter->freqField(false);
        o.set = [filter](double hz) { filter->onFilterParamsFromEnv(0, 0, 0, int(hz), 0); };
        break;
    }
    case OutputLevel:
    case OutputDelay:
    case OutputDelayCm:
    case OutputDelayInch: {
        OutputStrip *strip = outputModel("W47").strip();
        o.window.reset(strip);
        strip->resize(90, 320);
        strip->setUnit(kind == OutputDelayCm ? 1 : kind == OutputDelayInch ? 2 : 0);
        o.field = kind == OutputLevel ? strip->levelEdit() : strip->delayEdit();
        if (kind == OutputLevel)
            o.set = [strip](double dB) { strip->setVolume(dB); };
        else
            o.set = [strip](double samples) { strip->setDelay(int(samples)); };
        break;
    }
    case InputLevel: {
        auto *strip = new G9InputChn;
        o.window.reset(strip);
        strip->resize(80, 400);
        o.field = strip->levelEdit();
        o.set = [strip](double dB) { strip->setVolume(dB); };
        break;
    }
    case MasterLevel: {
        auto *panel = new CCTotalVolPanel;
        o.window.reset(panel);
        panel->resize(72, 300);
        panel->setTotalVolDb(-12);
        o.field = panel->levelField();
        o.set = [panel](double dB) { panel->setTotalVolDb(int(dB)); };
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
    case Threshold:
    case MixLevel:
    case PowerSave: {
        auto *settings = new CCG9Config(nullptr, true);
        o.window.reset(settings);
        settings->setHLThresDb(45);
        o.field = settings->findChild<QLineEdit *>(QLatin1String(kind == Threshold ? "hlEdit"
                                                                         : kind == MixLevel
                                                                         ? "mixEdit"
                                                                         : "powerEdit"));
        break;
    }
    case Distance:
    case DistanceCm:
    case DistanceInch: {
        auto *calculator = new R3DelayCalculator(QString());
        o.window.reset(calculator);
        calculator->setUnit(kind == DistanceCm ? 1 : kind == DistanceInch ? 2 : 0);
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

// One owner of each kind, made when a row first needs it.
std::map<Kind, std::unique_ptr<Owner>> &owners()
{
    static std::map<Kind, std::unique_ptr<Owner>> made;
    return made;
}

QLineEdit *fieldOf(Kind kind)
{
    std::unique_ptr<Owner> &owner = owners()[kind];
    if (!owner)
        owner = std::make_unique<Owner>(kind);
    return owner->field;
}

constexpr double NoEntry = std::numeric_limits<double>::quiet_NaN();

const char *kindName(Kind kind)
{
    static const char *const names[] = {
            "EQ gain",
            "EQ Q",
            "level",
            "delay in ms",
            "input level",
            "master",
            "mixer level",
            "threshold",
            "distance in ms",
            "EQ frequency",
            "input EQ frequency",
            "input EQ Q",
            "input EQ gain",
            "crossover",
            "delay in cm",
            "delay in inches",
            "mix level",
            "power-save time",
            "distance in cm",
            "distance in inches",
    };
    return names[kind];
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

void TestNumericFields::cleanupTestCase()
{
    owners().clear();
}

void TestNumericFields::readsNumbersAsTyped_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // NaN: no entry
    struct Row
    {
        Kind kind;
        const char *text;
        double value;
    };
    const Row rows[] = {
            // The Hz fields: thousands by a comma or a point before exactly
            // three digits, or by a space; the chart's k; both marks at once
            // are no number.
            {EqFreq, "1,000", 1000},
            {EqFreq, "1.000", 1000},
            {EqFreq, "1,250 Hz", 1250},
            {EqFreq, "12 000", 12000},
            {EqFreq, "12\u202F000", 12000},
            {EqFreq, "12\u00A0000 Hz", 12000},
            {EqFreq, "20,000", 20000},
            {EqFreq, "80,5", 81},
            {EqFreq, "1.000,5", NoEntry},
            {EqFreq, "1,000.5", NoEntry},
            {EqFreq, "1,00,000", NoEntry},
            {EqFreq, "2k", 2000},
            {EqFreq, "1.5k", 1500},
            {EqFreq, "2,5 kHz", 2500},
            {EqFreq, "10K", 10000},
            {EqFreq, "1KHZ", 1000},
            {EqFreq, "k", NoEntry},
            {EqFreq, "\uFF11\uFF10\uFF10\uFF10", 1000},
            {EqFreq, "\uFF11\uFF0C\uFF10\uFF10\uFF10\uFF28\uFF5A", 1000},
            {EqFreq, "\u0661\u0662\u0665\u0660", 1250},
            {InputEqFreq, "1.000", 1000},
            {InputEqFreq, "3,500 Hz", 3500},
            {InputEqFreq, "1.5k", 1500},
            {InputEqFreq, "\uFF12\uFF4B", 2000},
            {InputEqFreq, "\u0967\u0966\u0966\u0966", 1000},
            {InputEqFreq, "1\u3002000", 1000},
            {Crossover, "12,000", 12000},
            {Crossover, "3.500", 3500},
            {Crossover, "1\u2009000Hz", 1000},
            {Crossover, "80,5", 81},
            {Crossover, "2,5k", 2500},
            {Crossover, "1,000.5", NoEntry},
            {Crossover, "2\u30025k", 2500},
            {Crossover, "\uFF18\uFF10\uFF10\uFF10", 8000},
            // Elsewhere a comma is a decimal one, and no k or group is read.
            {EqGain, "-1,000", -1},
            {EqGain, "\uFF0D\uFF16", -6},
            {EqGain, "\uFF12\uFF0C\uFF15\uFF44\uFF22", 2.5},
            {EqGain, "1 000", NoEntry},
            {EqGain, "1k", NoEntry},
            {EqGain, "-0.05", -0.1},
            {EqGain, "-0,04", 0},
            {EqGain, "\u22126", -6},
            {EqGain, "\u22122\u30025", -2.5},
            {InputEqGain, "-1,000 dB", -1},
            {InputEqGain, "\uFF0B\uFF13", 3},
            {EqQ, "1.005", 1.01},
            {EqQ, "2.345", 2.35},
            {EqQ, "\uFF12\uFF0E\uFF15", 2.5},
            {EqQ, "1,000", 1},
            {EqQ, "\uFF11\u3002\uFF15", 1.5},
            {EqQ, "2\u300225", 2.25},
            {InputEqQ, "1.015", 1.02},
            {InputEqQ, "0.205", 0.21},
            {InputEqQ, "\uFF12\uFF0C\uFF15", 2.5},
            {OutputLevel, "-1,000", -1},
            {OutputLevel, "-6.05dB", -6.1},
            {OutputLevel, "\uFF0D\uFF11\uFF12\uFF0E\uFF15", -12.5},
            {OutputLevel, "\uFF2F\uFF26\uFF26", -60},
            {OutputLevel, "\u22122,5dB", -2.5},
            {InputLevel, "+3", 0},
            {InputLevel, "1,000", 0},
            {InputLevel, "6.", 0},
            {InputLevel, "-1,000", -1},
            {InputLevel, "\uFF0D\uFF16\uFF44\uFF42", -6},
            {InputLevel, "\u2212\u22126", NoEntry},
            {MasterLevel, "-1,000", -1},
            {MasterLevel, "-12,5", -13},
            {MasterLevel, "\uFF0D\uFF12\uFF10 dB", -20},
            {MasterLevel, "\u221212 dB", -12},
            {MixInputLevel, "\uFF0D\uFF15", -5},
            {MixInputLevel, "-1,000", -1},
            {MixLevel, "-6,4 dB", -6},
            {MixLevel, "\uFF0D\uFF16", -6},
            {Threshold, "-1,000", -1},
            {Threshold, "-30,5dB", -31},
            {Threshold, "\u221230dB", -30},
            // The power-save time: 30 to 600 s, a time outside refused; no
            // thousands below a thousand.
            {PowerSave, "120s", 120},
            {PowerSave, "\uFF11\uFF12\uFF10\uFF53", 120},
            {PowerSave, "120,5", 121},
            {PowerSave, "120,000", 120},
            {PowerSave, "120.000 s", 120},
            {PowerSave, "1,000", NoEntry},
            {PowerSave, "90\uCD08", 90},
            {PowerSave, "120 \uCD08", 120},
            {PowerSave, "\uFF19\uFF10\uCD08", 90},
            {PowerSave, "90 S", 90},
            {PowerSave, "30", 30},
            {PowerSave, "600s", 600},
            {PowerSave, "29", NoEntry},
            {PowerSave, "601", NoEntry},
            {PowerSave, "1e3", NoEntry},
            {PowerSave, "\u2212120", NoEntry},
            // The delays: in each unit, every spelling the tool shows of it;
            // a comma is a decimal one.
            {OutputDelay, "2ms", 2},
            {OutputDelay, "2 \u6BEB\u79D2", 2},
            {OutputDelay, "1,000", 1},
            {OutputDelay, "\uFF12\uFF0E\uFF15\uFF4D\uFF53", 2.5},
            {OutputDelay, "2in", NoEntry},
            {OutputDelay, "2\u30025ms", 2.5},
            {OutputDelayCm, "10cm", 10},
            {OutputDelayCm, "10,5 \u5398\u7C73", 10.5},
            {OutputDelayInch, "8in", 8},
            {OutputDelayInch, "8 in", 8},
            {OutputDelayInch, "3,5in", 3.5},
            {OutputDelayInch, "8 IN", 8},
            {OutputDelayInch, "8inch", 8},
            {OutputDelayInch, "8 \u82F1\u5BF8", 8},
            {OutputDelayInch, "8 Zoll", 8},
            {OutputDelayInch, "8 pouce", 8},
            {OutputDelayInch, "8 pollici", 8},
            {OutputDelayInch, "8 pulgadas", 8},
            {OutputDelayInch, "8\uC778\uCE58", 8},
            {OutputDelayInch, "8cm", NoEntry},
            {Distance, "2 \u6BEB\u79D2", 2},
            {DistanceCm, "7,5cm", 7.5},
            {DistanceInch, "3,5 in", 3.5},
            {DistanceInch, "8 Zoll", 8},
            {DistanceInch, "\uFF18\uFF49\uFF4E", 8},
    };
    for (const Row &r : rows)
        QTest::addRow("%s \"%s\"", kindName(r.kind), r.text)
                << r.kind << QString::fromUtf8(r.text) << r.value;
}

// Each field kind reads the forms of a number installers type, as its own
// field does; the values are written out by hand.
void TestNumericFields::readsNumbersAsTyped()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    QFETCH(double, value);
    QLineEdit *field = fieldOf(kind);
    QVERIFY(field);
    field->setText(text);
    const std::optional<double> read = NumericField::value(field);
    if (std::isnan(value)) {
        QVERIFY2(!read, qPrintable(QString::number(read.value_or(0))));
        return;
    }
    QVERIFY(read);
    QCOMPARE(*read, value);
}

void TestNumericFields::readsTheCaptionsUnits_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"cn", "en", "de", "fr", "it", "sp", "kr"})
        QTest::newRow(language) << QString(language);
}

// The unit the delay calculator's caption names, in every language, is one
// a delay field of that unit reads, and the seconds the power-save label
// names in its range ("(30-600 s)") one the power-save field reads.
void TestNumericFields::readsTheCaptionsUnits()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/language/korvex_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const QString prefix = DelayCalcDialog::tr("单位:");
    const Kind kinds[] = {Distance, DistanceCm, DistanceInch};
    for (int unit = 0; unit < 3; ++unit) {
        const QString caption = DelayCalcDialog::unitCaption(unit);
        QVERIFY2(caption.startsWith(prefix), qPrintable(caption));
        QLineEdit *field = fieldOf(kinds[unit]);
        field->setText(QStringLiteral("8") + caption.mid(prefix.size()));
        QCOMPARE(NumericField::value(field).value_or(-1), 8.0);
    }
    const QString label = CCG9Config::tr("节能模式(30-600S):");
    const QRegularExpressionMatch seconds
            = QRegularExpression(QStringLiteral("600\\s*([^\\s)]+)\\)")).match(label);
    QVERIFY2(seconds.hasMatch(), qPrintable(label));
    QLineEdit *power = fieldOf(PowerSave);
    for (const QString &typed : {QStringLiteral("90"), QStringLiteral("90 ")}) {
        power->setText(typed + seconds.captured(1));
        QVERIFY2(NumericField::value(power) == 90.0, qPrintable(power->text()));
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestNumericFields::reloadLeavesAnEditOfWhatItBrings_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("reloaded"); // as the owner holds it
    QTest::addColumn<QString>("shown"); // after the reload and a Tab
    QTest::addColumn<bool>("taken"); // the entry finished by the Tab
    struct Row
    {
        const char *name;
        Kind kind;
        const char *typed;
        double same;
        const char *taken;
        double other;
        const char *reloaded;
    };
    const Row rows[] = {
            {"EQ gain", EqGain, "3", 0, "3.0", 5, "5.0"},
            {"crossover", Crossover, "300", 20, "300", 500, "500"},
            {"level", OutputLevel, "-3", 0, "-3.0dB", -6, "-6.0dB"},
            {"delay", OutputDelay, "3", 0, "3.000", 96, "2.000"},
            {"input level", InputLevel, "-3", 0, "-3.0dB", -6, "-6.0dB"},
            {"master level", MasterLevel, "-3", -12, "-3dB", -20, "-20dB"},
    };
    for (const Row &r : rows) {
        QTest::addRow("%s, the value it stood for", r.name)
                << r.kind << QString(r.typed) << r.same << QString(r.taken) << true;
        QTest::addRow("%s, a new value", r.name)
                << r.kind << QString(r.typed) << r.other << QString(r.reloaded) << false;
    }
}

// A reload that brings a field the value it stood for leaves what the user
// is typing in it, which Tab then takes; one that brings a new value shows it,
// and Tab then takes nothing.
void TestNumericFields::reloadLeavesAnEditOfWhatItBrings()
{
    QFETCH(Kind, kind);
    QFETCH(QString, typed);
    QFETCH(double, reloaded);
    QFETCH(QString, shown);
    QFETCH(bool, taken);
    Owner o(kind);
    QVERIFY(o.field && o.set);
    o.field->setFocus(Qt::TabFocusReason);
    o.field->selectAll();
    QTest::keyClicks(o.field, typed);
    QSignalSpy finished(o.field, &QLineEdit::editingFinished);
    o.set(reloaded);
    QTest::keyClick(o.field, Qt::Key_Tab);
    QCOMPARE(o.field->text(), shown);
    QCOMPARE(finished.size(), taken ? 1 : 0);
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
