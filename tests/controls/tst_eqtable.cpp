/*
 * Drives a 31-band and a 10-band equaliser table, and the panels around them, through typed keys,
 * setters, slots and hand-emitted signals, then compares the rows' values, their widgets and the
 * ordered list of announcements. Most data-driven tests build a shown table first and attach the
 * log after their setup, so that only the step under test is recorded. The application-wide flags
 * and the installed translator outlive a single test, so a test that changes them puts them back.
 * Focus tests need a desktop on which a window can become active.
 */
#include "appvar.h"
#include "bandcompare.h"
#include "cccombox.h"
#include "cceqgainallch.h"
#include "cceqgainshootthrough.h"
#include "cceqgainsinglech.h"
#include "cceqgainsinglech_input.h"
#include "cceqpanel.h"
#include "cceqpanel_input10.h"
#include "cceqvolslider.h"

#include <cstring>
#include <vector>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// The output table (31 bands) and the input panel (10 bands) share one table
// engine; behaviours are checked on both, with the differences as data.
enum Form { Output, Input };
// Lets Form travel through QVariant, which addColumn and QFETCH need. The macro has to stand at
// global scope, and this is why the enum is outside the unnamed namespace below.
Q_DECLARE_METATYPE(Form)

namespace {

// Every announcement of a table; arrays are copied during the emission, as a
// receiver must.
struct TableLog
{
    // The band count is read once, here, and sets how many elements each later announcement
    // copies. Using context as the receiver ends the connections together with the log, so no
    // lambda runs with a dead this.
    explicit TableLog(EqBandTable *t)
        : count(t->bandCount())
    {
        // The signal carries Q before gain, the same order as EqParams, so the values go straight
        // into the braces. The frequency arrives as a double and is cut to an int.
        QObject::connect(t, &EqBandTable::eqChange, &context,
                         [this](int i, int kind, double freq, double q, double gain, bool bypass) {
                             lines << QStringLiteral("eqChange %1").arg(i);
                             band = {kind, int(freq), q, gain, bypass};
                         });
        QObject::connect(t, &EqBandTable::eqReset, &context,
                         [this](int chn) { lines << QStringLiteral("eqReset %1").arg(chn); });
        // The untyped pointer is read as an array of at least count EqParams. A change of element
        // type on the sending side would compile and still break this copy.
        QObject::connect(t, &EqBandTable::eqAllParam, &context, [this](int chn, void *p) {
            lines << QStringLiteral("eqAllParam %1").arg(chn);
            bands.assign(static_cast<EqParams *>(p), static_cast<EqParams *>(p) + count);
        });
        QObject::connect(
                t, &EqBandTable::eqAllParamForUsbAndBuf, &context, [this](int chn, void *p) {
                    lines << QStringLiteral("forUsb %1").arg(chn);
                    bands.assign(static_cast<EqParams *>(p), static_cast<EqParams *>(p) + count);
                });
        // This array holds plain bools, one bypass state per band, not EqParams.
        QObject::connect(t, &EqBandTable::allEqGain, &context, [this](int chn, void *g) {
            lines << QStringLiteral("allEqGain %1").arg(chn);
            flags.assign(static_cast<bool *>(g), static_cast<bool *>(g) + count);
        });
    }
    QObject context;
    int count;
    // Signal names with their index or channel, in the order of emission, so one comparison checks
    // order, number and arguments.
    QStringList lines;
    EqParams band;
    // Filled by eqAllParam and by eqAllParamForUsbAndBuf alike, each replacing the last copy;
    // lines tells which of them came.
    std::vector<EqParams> bands;
    std::vector<bool> flags;
};

// A shown, active table of either form for channel 2.
struct TableFixture
{
    // The host owns the table as its parent, so the table pointer must not be deleted. A failed
    // activation is only noted in ok: tests that need keyboard focus check it, the others run
    // without it.
    explicit TableFixture(Form form)
    {
        if (form == Output) {
            table = new CCEQGainAllCh(2, &host);
            table->setGeometry(0, 0, 1245, 400);
        } else {
            table = new CCEqPanel_input10(2, 10, &host);
            table->setGeometry(0, 0, 440, 400);
        }
        host.resize(1300, 420);
        host.show();
        QApplication::setActiveWindow(&host);
        ok = QTest::qWaitForWindowActive(&host);
        // Rendering once makes Qt carry out pending resizes and layouts before a test looks at the
        // rows.
        table->grab();
    }
    QWidget host;
    EqBandTable *table = nullptr;
    bool ok = false;
};

// The default frequency of each row by zero-based index. The length also serves as the expected
// band count, 31 or 10, so an entry added or dropped here changes what construction() demands.
QList<int> centres(Form form)
{
    if (form == Input)
        return {20, 80, 160, 315, 630, 1250, 2500, 5000, 10000, 20000};
    return {20,   25,   32,   40,   50,   63,    80,    100,   125,  160,  200,
            250,  315,  400,  500,  630,  800,   1000,  1250,  1600, 2000, 2500,
            3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};
}

} // namespace

// Qt Test runs the private slots in the order of declaration, with initTestCase first. A slot
// whose name ends in _data is not a test itself but supplies the rows for the test of that name.
class TestEqTable : public QObject
{
    Q_OBJECT
private slots:
    // Rows expect the debug lines of korvex.control.
    void initTestCase()
    {
        // QTest::ignoreMessage fails a test when the announced message does not come, so with
        // these debug lines filtered out the error cases below would fail.
        QLoggingCategory::setFilterRules(QStringLiteral("korvex.control.debug=true"));
    }
    void forms_data();
    void construction_data() { forms_data(); }
    void construction();
    void userChangeAnnouncedTwice_data() { forms_data(); }
    void userChangeAnnouncedTwice();
    void reset_data() { forms_data(); }
    void reset();
    void throughRoundTrip_data() { forms_data(); }
    void throughRoundTrip();
    void keyNavigation_data();
    void keyNavigation();
    void loadBands_data() { forms_data(); }
    void loadBands();
    void programBandUpdates_data() { forms_data(); }
    void programBandUpdates();
    void graphicModeReachesRows();
    void syncSlots();
    void outputPanelForwards();
    void inputPanelDriveSignals();
    void bandCountChecked();
    void layout();
    void panelCornerRounded();
    void panelsRetranslate();
    void headerMadeOnFirstShow_data() { forms_data(); }
    void headerMadeOnFirstShow();
    void rowsStyledOnFirstShow_data() { forms_data(); }
    void rowsStyledOnFirstShow();
    void closingWithFocusInField();
};

// Called by the _data slots of the tests that run once per form. The form is the only column; what
// differs between the forms is worked out inside each test.
void TestEqTable::forms_data()
{
    QTest::addColumn<Form>("form");
    QTest::newRow("output table") << Output;
    QTest::newRow("input panel") << Input;
}

void TestEqTable::construction()
{
    QFETCH(Form, form);
    TableFixture f(form);
    const QList<int> freqs = centres(form);
    QCOMPARE(f.table->bandCount(), freqs.size());
    for (int i = 0; i < freqs.size(); ++i) {
        EqBandRow *row = f.table->row(i);
        QCOMPARE(row->indexLabel()->text(), QString::number(i + 1));
        // A fresh band has kind 0, its centre frequency, Q 4.32, no gain and no bypass; reset()
        // expects the same state again.
        compareBand(row->eqParams(), EqParams{0, freqs.at(i), 4.32, 0.0, false});
        QCOMPARE(row->freqEdit()->text(), QString::number(freqs.at(i)));
        // Both forms hand out rows as EqBandRow, so the cast is what shows that each table builds
        // its own row class.
        QVERIFY(form == Output ? qobject_cast<CCEQGainSingleCh *>(row) != nullptr
                               : qobject_cast<CCEQGainSingleCh_input *>(row) != nullptr);
    }
}

// One edit by the user must give two announcements: the changed band first, then the whole table.
// The 4 in the first is a zero-based band index, the 2 in the second is the channel.
void TestEqTable::userChangeAnnouncedTwice()
{
    QFETCH(Form, form);
    TableFixture f(form);
    QVERIFY(f.ok);
    QLineEdit *gain = f.table->row(4)->gainEdit();
    gain->setFocus();
    TableLog log(f.table);
    // The typed text has to replace the shown gain; without the selection it would be inserted
    // into the old text.
    gain->selectAll();
    QTest::keyClicks(gain, "-6.5");
    QTest::keyClick(gain, Qt::Key_Return);
    QCOMPARE(log.lines, (QStringList{"eqChange 4", "eqAllParam 2"}));
    QCOMPARE(log.band.gain, -6.5);
    QCOMPARE(int(log.bands.size()), f.table->bandCount());
    for (int i = 0; i < f.table->bandCount(); ++i)
        compareBand(log.bands.at(i), f.table->row(i)->eqParams());
    QCOMPARE(log.bands.at(4).gain, -6.5);
    // Guards against a shifted copy: element 4 must still carry its own frequency, 50 in the
    // output table and 630 in the input panel.
    QCOMPARE(log.bands.at(4).freq, centres(form).at(4));
}

void TestEqTable::reset()
{
    QFETCH(Form, form);
    TableFixture f(form);
    for (int i = 0; i < f.table->bandCount(); ++i) {
        EqBandRow *row = f.table->row(i);
        // The rows get kinds 0 to 5 in turn and every odd row is bypassed, so the reset has to
        // undo many different states and not just one.
        row->setKind(i % 6);
        row->setFreq(1000 + i);
        row->setGain(3.5);
        row->setQ(1.1);
        row->emitBypassChange(i % 2);
    }
    // Attached after the rows were changed, so the list starts empty and the reset alone can fill
    // it.
    TableLog log(f.table);
    f.table->onEqReset(1); // another channel
    QCOMPARE(f.table->row(0)->eqParams().freq, 1000);
    QVERIFY(log.lines.isEmpty());

    f.table->onEqReset(2);
    QCOMPARE(log.lines, QStringList{"eqReset 2"});
    const QList<int> freqs = centres(form);
    for (int i = 0; i < f.table->bandCount(); ++i) {
        EqBandRow *row = f.table->row(i);
        compareBand(row->eqParams(), EqParams{0, freqs.at(i), 4.32, 0.0, false});
        // The widgets are checked apart from the stored values, since a reset that restored only
        // the values would leave the button and the gain field showing the old state.
        QVERIFY(!row->bypassButton()->isBypassed());
        QVERIFY(row->bypassButton()->isZeroGain());
        QVERIFY(!row->gainEdit()->isReadOnly());
    }
}

// Emitting saveRestoreAllGain with false saves each band's bypass state and then bypasses all of
// them; with true it brings the saved states back. Both directions announce the resulting states
// through allEqGain.
void TestEqTable::throughRoundTrip()
{
    QFETCH(Form, form);
    TableFixture f(form);
    const int count = f.table->bandCount();
    std::vector<bool> before(count);
    for (int i = 0; i < count; ++i) {
        // Bands 0, 3, 6 and so on start bypassed. The mix matters: with all bands alike, restoring
        // could not be told from simply clearing every bypass.
        before[i] = i % 3 == 0;
        f.table->row(i)->emitBypassChange(before[i]);
    }
    // Each form has its own through bit in the shared flags. The other form's bit and an unrelated
    // one are set beforehand, to show that setting and clearing leave them alone.
    const quint8 mine = form == Output ? AppVarFlags::OutputEqThrough : AppVarFlags::InputEqThrough;
    const quint8 other
            = form == Output ? AppVarFlags::InputEqThrough : AppVarFlags::OutputEqThrough;
    liveAppVar.flags = other | AppVarFlags::HiLevelMixed;
    TableLog log(f.table);

    emit f.table->saveRestoreAllGain(false);
    // The or of the flags is promoted to int, and QCOMPARE wants the same type on both sides,
    // hence the cast.
    QCOMPARE(liveAppVar.flags, quint8(mine | other | AppVarFlags::HiLevelMixed));
    QCOMPARE(log.lines, QStringList{"allEqGain 2"});
    QCOMPARE(log.flags, std::vector<bool>(count, true));
    for (int i = 0; i < count; ++i)
        QVERIFY(f.table->row(i)->bypassButton()->isBypassed());

    emit f.table->saveRestoreAllGain(true);
    QCOMPARE(liveAppVar.flags, quint8(other | AppVarFlags::HiLevelMixed));
    QCOMPARE(log.lines, (QStringList{"allEqGain 2", "allEqGain 2"}));
    QCOMPARE(log.flags, before);
    for (int i = 0; i < count; ++i) {
        // Indexing a vector of bool gives a proxy object, which has to be turned into a bool
        // before QCOMPARE can take it.
        QCOMPARE(f.table->row(i)->eqParams().bypass, bool(before[i]));
        QCOMPARE(f.table->row(i)->bypassButton()->isBypassed(), bool(before[i]));
    }
    liveAppVar.flags = 0;
}

// Band and target are zero-based while the row names count from 1: right from band 30 leads to 0,
// shown as 31 and 1. The field stays the same, only the band changes.
void TestEqTable::keyNavigation_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("field");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("target");
    QTest::newRow("out right wraps 31 to 1")
            << Output << 30 << int(EqBandRow::FreqField) << Qt::Key_Right << 0;
    QTest::newRow("out left wraps 1 to 31")
            << Output << 0 << int(EqBandRow::GainField) << Qt::Key_Left << 30;
    QTest::newRow("out right in Q") << Output << 4 << int(EqBandRow::QField) << Qt::Key_Right << 5;
    QTest::newRow("out left in freq")
            << Output << 4 << int(EqBandRow::FreqField) << Qt::Key_Left << 3;
    QTest::newRow("in right wraps 10 to 1")
            << Input << 9 << int(EqBandRow::QField) << Qt::Key_Right << 0;
    QTest::newRow("in left wraps 1 to 10")
            << Input << 0 << int(EqBandRow::FreqField) << Qt::Key_Left << 9;
}

void TestEqTable::keyNavigation()
{
    QFETCH(Form, form);
    QFETCH(int, band);
    QFETCH(int, field);
    QFETCH(Qt::Key, key);
    QFETCH(int, target);
    TableFixture f(form);
    QVERIFY(f.ok);
    // Any value other than FreqField and QField selects the gain field.
    auto edit = [](EqBandRow *row, int which) {
        return which == EqBandRow::FreqField ? row->freqEdit()
                : which == EqBandRow::QField ? row->qEdit()
                                             : row->gainEdit();
    };
    QLineEdit *from = edit(f.table->row(band), field);
    from->setFocus();
    QTest::keyClick(from, key);
    QLineEdit *to = edit(f.table->row(target), field);
    QVERIFY(to->hasFocus());
    // The whole text must be selected on arrival, so that typing replaces the value at once.
    QCOMPARE(to->selectedText(), to->text());
}

// Loading a whole set writes the rows and then hands the set on through eqAllParamForUsbAndBuf
// alone. It must not raise eqChange or eqAllParam, which stand for other kinds of change.
void TestEqTable::loadBands()
{
    QFETCH(Form, form);
    TableFixture f(form);
    const int count = f.table->bandCount();
    // Always 31 elements, even for the input panel, which uses the first 10 and leaves the rest
    // unread by this test.
    std::vector<EqParams> given(31);
    for (int i = 0; i < count; ++i)
        given[i] = f.table->row(i)->eqParams();
    TableLog log(f.table);
    // Watches one row directly, because a needless write to a row would not have to show up in the
    // table's own signals.
    QSignalSpy gains(f.table->row(0), &EqBandRow::gainChange);

    // Bands equal to the shown ones touch nothing and are only handed on.
    f.table->setEqAllParam(given.data());
    QCOMPARE(log.lines, QStringList{"forUsb 2"});
    QVERIFY(gains.isEmpty());

    given[0] = {1, 150, 0.9, -4.5, true};
    given[1] = {4, 300, 2.0, 3.0, false};
    // The fallbacks differ by field: frequency 50000 is held at the limit of 20000, while kind 9,
    // Q 40 and gain 20 go back to the defaults 0, 4.32 and 0.
    given[2] = {9, 50000, 40.0, 20.0, false}; // kind, frequency, Q and gain out of range
    given[3] = {2, 400, 3.0, 1.0, false}; // shelf Q above its limit is kept as a program value
    // Q is rounded to two decimals and gain to one, so 2.345 is stored as 2.35 and 1.26 as 1.3.
    // The stored value changes, not just the text.
    given[4] = {0, 500, 2.345, 1.26, false}; // more decimals than shown
    log.lines.clear();
    f.table->setEqAllParam(given.data());
    QCOMPARE(log.lines, QStringList{"forUsb 2"});
    compareBand(f.table->row(0)->eqParams(), EqParams{1, 150, 0.9, -4.5, true});
    QCOMPARE(f.table->row(0)->qEdit()->text(), QStringLiteral("0.90"));
    QVERIFY(f.table->row(0)->bypassButton()->isBypassed());
    compareBand(f.table->row(1)->eqParams(), EqParams{4, 300, 2.0, 3.0, false});
    QVERIFY(f.table->row(1)->qEdit()->isReadOnly());
    // What a row cannot take falls back, and the copy for the device says so.
    compareBand(f.table->row(2)->eqParams(), EqParams{0, 20000, 4.32, 0.0, false});
    QCOMPARE(f.table->row(2)->kindSelector()->currentIndex(), 0);
    QCOMPARE(f.table->row(3)->eqParams().q, 3.0);
    compareBand(f.table->row(4)->eqParams(), EqParams{0, 500, 2.35, 1.3, false});
    QCOMPARE(f.table->row(4)->gainEdit()->text(), QStringLiteral("1.3"));
    QCOMPARE(int(log.bands.size()), count);
    // The comparison is with the rows and not with the given array: the copy sent on has to hold
    // the corrected and rounded values.
    for (int i = 0; i < count; ++i)
        compareBand(log.bands.at(i), f.table->row(i)->eqParams());

    // The expected message must be registered before the call that prints it.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("setEqAllParam error!!!!"));
    f.table->setEqAllParam(nullptr);
}

// Covers changes that come from the program: a dragged curve and data from the device. They update
// the row and its widgets without any of the logged announcements, so an incoming value is not
// sent out again as a user's change.
void TestEqTable::programBandUpdates()
{
    QFETCH(Form, form);
    TableFixture f(form);
    const int last = f.table->bandCount() - 1;
    TableLog log(f.table);
    f.table->onEqDragFreqAndGain(2, 3, 1234.9, 5.5);
    // The frequency is cut and not rounded, 1234.9 to 1234, whereas the Q below is rounded, 7.777
    // to 7.78.
    compareBand(f.table->row(3)->eqParams(), EqParams{0, 1234, 4.32, 5.5, false});
    QCOMPARE(f.table->row(3)->gainSlider()->isEnabled(), true);
    f.table->onEqDragQVal(2, last, 7.777);
    QCOMPARE(f.table->row(last)->eqParams().q, 7.78);
    // The arguments run channel, band, kind, frequency, gain, Q, bypass. Gain comes before Q here,
    // the reverse of EqParams, so -3.0 and 0.7 change places in the next line.
    f.table->onEqFromUsb(2, 1, 1, 90, -3.0, 0.7, true);
    compareBand(f.table->row(1)->eqParams(), EqParams{1, 90, 0.7, -3.0, true});
    QCOMPARE(f.table->row(1)->kindSelector()->currentIndex(), 1);
    QVERIFY(f.table->row(1)->bypassButton()->isBypassed());
    // Device data a row cannot take leaves the setters' fallbacks.
    f.table->onEqFromUsb(2, 0, 8, 10, 30.0, 99.0, false);
    // Frequency 10 is raised to the lower limit of 20, while kind 8, gain 30 and Q 99 fall back to
    // 0, 0 and 4.32.
    compareBand(f.table->row(0)->eqParams(), EqParams{0, 20, 4.32, 0.0, false});

    // Other channels and indices outside the table are ignored.
    f.table->onEqDragFreqAndGain(1, 3, 500, 1);
    f.table->onEqDragQVal(0, 3, 1.0);
    f.table->onEqFromUsb(3, 3, 0, 500, 1, 1, true);
    QCOMPARE(f.table->row(3)->eqParams().freq, 1234);
    // The nearest index on either side of the valid range. Each bad call must print its own line,
    // so every expectation is registered just before its call.
    for (int bad : {-1, last + 1}) {
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression("::onEqDragFreqAndGain band index error!!!!"));
        f.table->onEqDragFreqAndGain(2, bad, 500, 1);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("::onEqDragQVal band index error!!!!"));
        f.table->onEqDragQVal(2, bad, 1.0);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("::onEqFromUsb band index error!!!!"));
        f.table->onEqFromUsb(2, bad, 0, 500, 1, 1, true);
    }
    QVERIFY(log.lines.isEmpty());
}

void TestEqTable::graphicModeReachesRows()
{
    for (Form form : {Output, Input}) {
        TableFixture f(form);
        emit f.table->graphOrParamEq(true);
        for (int i = 0; i < f.table->bandCount(); ++i)
            QVERIFY(!f.table->row(i)->freqEdit()->isEnabled());
        emit f.table->graphOrParamEq(false);
        QVERIFY(f.table->row(f.table->bandCount() - 1)->qEdit()->isEnabled());
    }
}

// The table is never shown here, so the sync slots must work on hidden tables too. Only a call
// naming the table's own channel makes it announce its whole set.
void TestEqTable::syncSlots()
{
    CCEQGainAllCh table(5);
    table.row(7)->setGain(2.0);
    TableLog log(&table);
    table.onBridgeSync(4);
    table.onLinkSync(6);
    QVERIFY(log.lines.isEmpty());
    table.onBridgeSync(5);
    table.onLinkSync(5);
    QCOMPARE(log.lines, (QStringList{"eqAllParam 5", "eqAllParam 5"}));
    QCOMPARE(log.bands.at(7).gain, 2.0);
}

void TestEqTable::outputPanelForwards()
{
    CCEqPanel panel(3);
    CCEqPanel partner(6);
    QCOMPARE(panel.size(), QSize(600, 480));
    QStringList seen;
    std::vector<EqParams> copied;
    // Qt lets a receiver take fewer arguments than the signal has, so these lambdas name only the
    // leading index or channel.
    connect(&panel, &CCEqPanel::eqChange, this,
            [&](int i) { seen << QStringLiteral("eqChange %1").arg(i); });
    connect(&panel, &CCEqPanel::eqAllParam, this,
            [&](int c) { seen << QStringLiteral("eqAllParam %1").arg(c); });
    connect(&panel, &CCEqPanel::allEqGain, this,
            [&](int c) { seen << QStringLiteral("allEqGain %1").arg(c); });
    connect(&panel, &CCEqPanel::eqAllParamForUsbAndBuf, this, [&](int c, void *p) {
        seen << QStringLiteral("forUsb %1").arg(c);
        copied.assign(static_cast<EqParams *>(p), static_cast<EqParams *>(p) + 31);
    });
    connect(&panel, &CCEqPanel::eqReset, this,
            [&](int c) { seen << QStringLiteral("eqReset %1").arg(c); });

    // The window drives the panel through its input signals.
    emit panel.eqDragFreqAndGain(3, 0, 99, 4.0);
    // These drives are silent: the list compared below begins with allEqGain, so none of the first
    // four emissions may add an entry.
    emit panel.eqDragQVal(3, 0, 2.5);
    emit panel.eqFromUsb(3, 1, 3, 700, 0, 1.0, false);
    emit panel.graphOrParamEq(true);
    QCOMPARE(panel.table()->row(0)->eqParams().freq, 99);
    QCOMPARE(panel.table()->row(0)->eqParams().q, 2.5);
    QCOMPARE(panel.table()->row(1)->eqParams().kind, 3);
    QVERIFY(!panel.table()->row(30)->freqEdit()->isEnabled());
    emit panel.saveRestoreAllGain(false);
    emit panel.saveRestoreAllGain(true);
    emit panel.bridgeSync(3);
    emit panel.linkSync(3);
    // Emitting the slider's signal by hand stands in for a user moving it, and gives the usual
    // pair of band change and whole set.
    emit panel.table()->row(2)->gainSlider()->scaleChangedSend(0.5);
    QCOMPARE(seen,
             (QStringList{"allEqGain 3", "allEqGain 3", "eqAllParam 3", "eqAllParam 3",
                          "eqChange 2", "eqAllParam 3"}));

    // A partner's bands load whatever channel they name and go out as this panel's.
    seen.clear();
    // Joined directly, the partner sends channel 6 to a panel of channel 3. The panel passes the
    // set on as forUsb and not as eqAllParam, so a load does not start another round of partner
    // updates.
    connect(&partner, &CCEqPanel::eqAllParam, &panel, &CCEqPanel::onEqAllParam);
    partner.table()->row(9)->setGain(-9.0);
    emit partner.bridgeSync(6);
    QCOMPARE(seen, QStringList{"forUsb 3"});
    QCOMPARE(panel.table()->row(9)->eqParams().gain, -9.0);
    QCOMPARE(copied.at(9).gain, -9.0);

    seen.clear();
    emit panel.eqReset(3);
    // The single entry is the emission made by the test itself. A second one would mean that the
    // table's own reset announcement is fed back into the panel's signal.
    QCOMPARE(seen, QStringList{"eqReset 3"});
    liveAppVar.flags = 0;
}

// Unlike the output panel, which wraps a table, the input panel is itself the table: the log
// attaches to it directly and its rows are asked for without table().
void TestEqTable::inputPanelDriveSignals()
{
    CCEqPanel_input10 panel(1, 10);
    TableLog log(&panel);
    emit panel.eqDragFreqAndGain(1, 9, 15000.0, -2.0);
    emit panel.eqDragQVal(1, 9, 0.5);
    emit panel.eqFromUsb(1, 0, 2, 40, 6.0, 1.0, true);
    compareBand(panel.row(9)->eqParams(), EqParams{0, 15000, 0.5, -2.0, false});
    compareBand(panel.row(0)->eqParams(), EqParams{2, 40, 1.0, 6.0, true});
    QVERIFY(log.lines.isEmpty());
    std::vector<EqParams> bands(31);
    bands[5].gain = 4.0;
    bands[5].freq = 1300;
    // The channel argument, 7, is disregarded just as in the output panel: the set goes out under
    // the panel's own channel 1, cut to its 10 bands.
    panel.onEqAllParam(7, bands.data());
    QCOMPARE(log.lines, QStringList{"forUsb 1"});
    QCOMPARE(panel.row(5)->eqParams().gain, 4.0);
    QCOMPARE(int(log.bands.size()), 10);
}

// A count of 12 is reported and replaced by 10, while 4 is accepted. With fewer bands the first
// centres are used, so row 3 has 315, and asking for a row past the end gives null.
void TestEqTable::bandCountChecked()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("band count error!!!! 12"));
    CCEqPanel_input10 tooMany(0, 12);
    QCOMPARE(tooMany.bandCount(), 10);
    CCEqPanel_input10 fewer(0, 4);
    QCOMPARE(fewer.bandCount(), 4);
    QCOMPARE(fewer.row(3)->eqParams().freq, 315);
    QVERIFY(!fewer.row(4));
    TableLog log(&fewer);
    emit fewer.saveRestoreAllGain(false);
    QCOMPARE(log.flags, std::vector<bool>(4, true));
    liveAppVar.flags = 0;
}

void TestEqTable::layout()
{
    TableFixture f(Output);
    int x = 0;
    for (int i = 0; i < 31; ++i) {
        const QRect g = f.table->row(i)->geometry();
        QCOMPARE(g.x(), x);
        // 1245 pixels do not divide evenly by 31: rows of 40 make 1240, so five rows have to be 41
        // wide. The running x proves that they join without gap or overlap.
        QVERIFY2(g.width() == 40 || g.width() == 41, qPrintable(QString::number(g.width())));
        QCOMPARE(g.height(), 400);
        x += g.width();
    }
    QCOMPARE(x, 1245);

    CCEqPanel panel(0);
    panel.grab();
    // The header column takes the first 45 pixels and the table the next 540, which leaves 15 of
    // the panel's 600 free on the right.
    QCOMPARE(panel.table()->geometry(), QRect(45, 0, 540, 480));
    const int ys[9] = {0, 18, 41, 62, 83, 110, 275, 437, 455};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(panel.headerLabel(i)->geometry(), QRect(0, ys[i], 45, i == 0 || i == 8 ? 20 : 25));

    CCEqPanel_input10 input(0, 10);
    input.resize(440, 400); // H 200, b 198, e 39, g 40
    input.grab();
    // A header column of 40 and ten rows of 40 fill the width of 440, so row 3 starts at 40 + 3 *
    // 40 = 160.
    QCOMPARE(input.row(3)->geometry(), QRect(160, 0, 40, 400));
    const int inYs[9] = {0, 39, 78, 117, 156, 200, 282, 361, 382};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(input.headerLabel(i)->y(), inYs[i]);
}

// The output panel's bottom-right corner is cut round into the window's
// frame: a disc of radius 7 centred 8 pixels in from both edges.
void TestEqTable::panelCornerRounded()
{
    CCEqPanel panel(0);
    const QImage img = panel.grab().toImage();
    QCOMPARE(img.size(), QSize(600, 480));
    const QColor body(0x33, 0x33, 0x33);
    QCOMPARE(img.pixelColor(599, 479), QColor(0x22, 0x22, 0x22));
    // With the disc's centre near (592, 472), this point is 4 across and 1 down from it, well
    // within the radius, and the next one mirrors it. The corner pixel is about 7 off both ways,
    // which puts it outside.
    QCOMPARE(img.pixelColor(596, 473), body);
    QCOMPARE(img.pixelColor(593, 476), body);
    QCOMPARE(img.pixelColor(599, 400), body);
}

void TestEqTable::panelsRetranslate()
{
    CCEqPanel panel(0);
    CCEqPanel_input10 input(0, 10);
    QCOMPARE(panel.headerLabel(3)->text(), QStringLiteral("Q值"));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/korvex_en.qm")));
    QApplication::installTranslator(&english);
    // Installing a translator only posts the change to the widgets, so the events are delivered
    // here by hand before the texts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(panel.headerLabel(3)->text(), QStringLiteral("Q"));
    QCOMPARE(panel.headerLabel(8)->text(), QStringLiteral("Bypass"));
    QCOMPARE(input.headerLabel(3)->text(), QStringLiteral("Q"));
    QCOMPARE(input.headerLabel(8)->text(), QStringLiteral("Bypass"));
    // The kind names are also kept as item data, which has to be translated along with the visible
    // labels.
    QCOMPARE(input.row(0)->kindSelector()->itemData(0).toString(), QStringLiteral("Peaking"));
    QApplication::removeTranslator(&english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(panel.headerLabel(8)->text(), QStringLiteral("直通"));
}

// A panel makes its header as it is first shown: one shown only after a
// language change paints the header of one made at once and retranslated.
void TestEqTable::headerMadeOnFirstShow()
{
    QFETCH(Form, form);
    auto make = [form](QWidget *host) -> QWidget * {
        if (form == Output)
            return new CCEqPanel(0, host);
        auto *input = new CCEqPanel_input10(0, 10, host);
        input->resize(440, 400);
        return input;
    };
    auto label = [form](QWidget *panel) {
        return form == Output ? static_cast<CCEqPanel *>(panel)->headerLabel(0)
                              : static_cast<CCEqPanel_input10 *>(panel)->headerLabel(0);
    };
    QWidget eagerHost, lazyHost;
    QWidget *eager = make(&eagerHost);
    // Asking for a label makes the header right away, still in the source language. The lazy panel
    // is not asked for one before it is shown, or both would take the same path.
    QVERIFY(label(eager));
    QWidget *lazy = make(&lazyHost);

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/korvex_en.qm")));
    QApplication::installTranslator(&english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    for (QWidget *host : {&eagerHost, &lazyHost}) {
        host->resize(eager->size());
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
    }
    // Both pictures are taken while English is active and compared only after the translator is
    // gone, so a mismatch cannot leave it installed for later tests.
    const QImage want = eager->grab().toImage();
    const QImage got = lazy->grab().toImage();
    QApplication::removeTranslator(&english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(got, want);
    // After the switch back both labels must agree again, which shows that a header made late
    // still follows language changes.
    QCOMPARE(label(lazy)->text(), label(eager)->text());
}

// A table hidden as its window opens polishes its rows under no style sheet:
// a window holds every channel's table and shows one.  Shown later, it looks
// as one shown at once, a row made while it was hidden included.
void TestEqTable::rowsStyledOnFirstShow()
{
    QFETCH(Form, form);
    auto make = [form](QWidget *host) {
        EqBandTable *table = form == Output ? static_cast<EqBandTable *>(new CCEQGainAllCh(2, host))
                                            : new CCEqPanel_input10(2, 10, host);
        table->setGeometry(0, 0, form == Output ? 1245 : 440, 400);
        return table;
    };
    QWidget eagerHost, lazyHost;
    EqBandTable *eager = make(&eagerHost);
    EqBandTable *lazy = make(&lazyHost);
    // An explicit hide keeps the table hidden when its host is shown; otherwise it would appear
    // together with its parent.
    lazy->hide();
    for (QWidget *host : {&eagerHost, &lazyHost}) {
        host->resize(1300, 420);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
    }
    EqBandRow *row = lazy->row(0);
    QVERIFY(row->testAttribute(Qt::WA_WState_Polished));
    // A widget under a style sheet gets a wrapping style of its own, so finding the plain
    // application style here shows that no sheet was applied.
    QCOMPARE(row->style(), QApplication::style());
    // Asking for the field while the table is hidden has this row made early, so the picture below
    // covers such a row among the others.
    QVERIFY(lazy->row(3)->freqEdit());
    lazy->show();
    QCOMPARE(lazy->grab().toImage(), eager->grab().toImage());
}

// A window closed with the focus in a band field finishes that edit while it
// is being destroyed; nothing may reach the half-destroyed table or panel.
void TestEqTable::closingWithFocusInField()
{
    // Three kinds of top-level widget: the output panel around its table, the output table alone,
    // and the input panel.
    for (int which = 0; which < 3; ++which) {
        QWidget *top = which == 0 ? static_cast<QWidget *>(new CCEqPanel(0))
                : which == 1      ? static_cast<QWidget *>(new CCEQGainAllCh(0))
                                  : static_cast<QWidget *>(new CCEqPanel_input10(0, 10));
        top->resize(700, 480);
        top->show();
        QApplication::setActiveWindow(top);
        QVERIFY(QTest::qWaitForWindowActive(top));
        top->grab();
        QLineEdit *field = top->findChildren<QLineEdit *>().at(3);
        field->setFocus();
        QVERIFY(field->hasFocus());
        // Surviving this delete is the actual check, as a call into a part already destroyed could
        // crash the run. The focus is verified just before, since without it no edit would be left
        // to finish.
        delete top;
    }
}

// Creates the application object and runs the tests. The class with Q_OBJECT lives in a source
// file, so moc's output has to be included after its definition.
QTEST_MAIN(TestEqTable)
#include "tst_eqtable.moc"
