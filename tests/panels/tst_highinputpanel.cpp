/*
 * Opens the input settings dialog on an emulated amplifier and compares what the widgets show,
 * what liveAppVar stores and what the amplifier received and now holds. Rig seeds the amplifier's
 * image, brings the link up and loads the dialog; a test then acts on the widgets, and writes()
 * lets the worker send the queue before reports are compared. The global linkType is shared with
 * the dialog: some tests set it to 0 around an action and must put the framed type back before the
 * queue is written out.
 */
#include "../frame/modaldriver.h"
#include "appvar.h"
#include "ccchnbtn.h"
#include "ccchnvolslider.h"
#include "cceqgainshootthrough.h"
#include "cceqpanel_input10.h"
#include "ccreseteq.h"
#include "ccsplinechart_input10.h"
#include "ccsplineeqpanel_input10.h"
#include "g9inputchn.h"
#include "highinputpanel.h"
#include "linkharness.h"
#include "messagecatcher.h"
#include "protocol.h"
#include "report.h"
#include "reportbytes.h"

#include <cstring>
#include <functional>
#include <memory>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

using ReportBytes::framed;

namespace {

// Picks a model for each input count the tests use; 12 takes the default branch, as would any
// count not listed.
Select modelWithInputs(int n)
{
    switch (n) {
    case 4:
        return Model::R3;
    case 6:
        return Model::G9;
    case 8:
        return Model::F5;
    case 10:
        return Model::J35;
    default:
        return Model::W47;
    }
}

// Every input distinct: band b of input i has frequency centre + i, gain
// i - b dB and Q 1.0 + 0.1 b; band 4 is a bypassed low shelf.  Input 1
// (0-based) is muted, input 2 inverted, input 0 has a name of all ten bytes;
// the curves of inputs 0 and 2 are shown.
void seed(AppVar &image, int n)
{
    for (int i = 0; i < n; ++i) {
        InChannelRecord &rec = image.in[i];
        // Gain is stored in tenths of a dB counted down from +15: 150 is 0 dB and larger numbers
        // are quieter. Input 2, band 3 gets 150 - 10 * (2 - 3) = 160, which is -1.0 dB. Q is in
        // hundredths, so the same band holds 130 for 1.3. Bit 7 of the kind is the bypass, the
        // rest is the filter type.
        for (int b = 0; b < AppVarLimits::InputBands; ++b)
            rec.bands[b] = {quint8(b == 3 ? 0x81 : 0), quint16(InputBandCentres[b] + i),
                            qint16(150 - 10 * (i - b)), quint16(100 + 10 * b)};
        // The low bits hold the attenuation in tenths of a dB and bit 15 the mute, so input 1
        // becomes 0x8000 | 10: muted at -1.0 dB.
        rec.levelWord = quint16(10 * i | (i == 1 ? 0x8000 : 0));
        // Bit 15 is the inversion. 0x4000 is set on all inputs so that a phase edit can be seen to
        // leave the rest of the word alone.
        rec.phaseDelayWord = quint16(0x4000 | (i == 2 ? 0x8000 : 0));
        const QByteArray name = i == 0 ? QByteArray("ABCDEFGHIJ") : "In " + QByteArray::number(i);
        // Cleared first because shorter names do not fill the field, and the tests compare these
        // records byte by byte.
        std::memset(rec.name, 0, sizeof rec.name);
        std::memcpy(rec.name, name.constData(), size_t(name.size()));
    }
    // One bit per input, lowest first: 0x5 is inputs 0 and 2.
    image.inChDisplaySet = 0x5;
    image.flags &= quint8(~AppVarFlags::InputEqThrough);
}

// A model's device link brought up on the seeded amplifier, and the dialog
// opened on it and loaded.
struct Rig
{
    // QVERIFY cannot end a test from inside a constructor, so the outcome is kept in up and
    // loaded, and a test has to check both before it touches the dialog.
    explicit Rig(int inputs)
        : n(inputs)
        , link(modelWithInputs(inputs))
    {
        AppVar image = link.amp().image(0);
        seed(image, n);
        // The image must be in the amplifier before the link comes up, so that the connection
        // starts from the seeded values.
        link.amp().setImage(0, image);
        up = link.linkUp();
        // Drops the traffic of connecting, so that writes() starts with what the dialog sends.
        link.amp().clearLog();
        open();
    }

    void open()
    {
        // Also used to reopen: reset() takes a finished new dialog and then deletes the old one,
        // so for a moment both exist.
        dialog.reset(new HighInputPanel(&link.comm(), n));
        dialog->show();
        // The dialog fills its pages some time after it is shown; the wait gives up after two
        // seconds and leaves loaded false.
        loaded = QTest::qWaitForWindowExposed(dialog.get())
                && QTest::qWaitFor([this] { return dialog->pages().size() == n; }, 2000);
        // The chart lays out and places its handles from the loaded bands.
        // Its first two paints put the handles at their defaults and select
        // band 5; on a busy machine the dialog's load timer can fire before
        // them, so the load runs once more after them, as it does on screen.
        chart()->repaint();
        chart()->repaint();
        if (loaded)
            dialog->loadEq();
    }

    CCSPlineEqPanel_input10 *chart() const { return dialog->chart(); }
    G9InputChn *strip(int i) const { return dialog->strips().at(i); }
    // Input and band are both counted from 0 here, while the row names in the tables below count
    // from 1.
    EqBandRow *row(int input, int band) const { return dialog->pages().at(input)->row(band); }

    // What the amplifier received of the dialog's writes, once the worker
    // has written everything out.
    QList<QByteArray> writes()
    {
        // The condition never holds, so it cannot end the pumping early.
        link.pump([] { return false; });
        QList<QByteArray> out;
        // Keeps framed writes and skips reads and the rest of the log. The log is not cleared, so
        // a second call returns the earlier writes again unless clearLog() came between.
        for (const AmpRequest &r : link.amp().received())
            if (r.framed && r.direction == Report::DirWrite)
                out << r.report;
        return out;
    }

    int n;
    LinkHarness link;
    bool up = false;
    bool loaded = false;
    // Declared last so that it is destroyed first: the dialog was given a pointer to the
    // communicator that link provides.
    std::unique_ptr<HighInputPanel> dialog;
};

QByteArray inputsOf(const AppVar &image, int n)
{
    // A deep copy of the first n records, so the result stays a snapshot when the image changes
    // later.
    return QByteArray(reinterpret_cast<const char *>(image.in), n * int(sizeof(InChannelRecord)));
}

// Typed as a user types it, and confirmed.
void commit(QLineEdit *edit, const QString &text)
{
    // Selecting everything makes the typed text replace the old value instead of being added to
    // it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Turns request bodies written as hex text into complete framed reports, in the same order, ready
// to compare with writes().
QList<QByteArray> reports(const QStringList &bodies)
{
    QList<QByteArray> out;
    for (const QString &b : bodies)
        out << framed(qPrintable(b));
    return out;
}

// One user action with its expected effect. The edits test applies stored to a copy of the live
// image, runs act on the dialog and compares the two, so stored must describe the whole change and
// nothing else.
struct EditRow
{
    const char *name;
    std::function<void(Rig &)> act;
    // Changes just the fields concerned. Showing the curve of input 2, for example, adds bit 1 to
    // the seeded mask 0x5 and gives 0x7.
    std::function<void(AppVar &)> stored; // what the action stores
    // Empty when nothing may be sent, as for an edit that repeats the stored value.
    QStringList sent; // request bodies
    bool anyLink; // stored and sent whatever the link type
};

const QVector<EditRow> &editRows()
{
    // Reports number the inputs from 1 and the bands from 0, and send words low byte first: -51.2
    // dB is 512 = 0x0200, sent as 00 02. The mute bit stays in the stored word but is not part of
    // the level report. Two rows depend on rounding: the slider value just under 512 / 600 must
    // give 512, not 511, and 0.29 times 100 falls slightly below 29 in floating point, yet 29 must
    // be stored.
    static const QVector<EditRow> rows = {
            {"level typed on the muted input 2",
             [](Rig &r) { commit(r.strip(1)->levelEdit(), "-51.2"); },
             [](AppVar &a) { a.in[1].levelWord = 0x8000 | 512; },
             {"02 20 01 02 00 00 02"},
             false},
            {"level slider of input 2 to the bottom",
             [](Rig &r) { emit r.strip(1)->levelSlider()->scaleAdjusted(1.0); },
             [](AppVar &a) { a.in[1].levelWord = 0x8000 | 600; },
             {"02 20 01 02 00 58 02"},
             false},
            {"level slider of input 2 just above -51.2 dB, shown as -51.2dB",
             [](Rig &r) { emit r.strip(1)->levelSlider()->scaleAdjusted(512 / 600.0 - 1e-9); },
             [](AppVar &a) { a.in[1].levelWord = 0x8000 | 512; },
             {"02 20 01 02 00 00 02"},
             false},
            {"mute input 3",
             [](Rig &r) { QTest::mouseClick(r.strip(2)->muteButton(), Qt::LeftButton); },
             [](AppVar &a) { a.in[2].levelWord = 0x8000 | 20; },
             {"02 21 01 03 00 01 00"},
             false},
            {"unmute input 2",
             [](Rig &r) { QTest::mouseClick(r.strip(1)->muteButton(), Qt::LeftButton); },
             [](AppVar &a) { a.in[1].levelWord = 10; },
             {"02 21 01 02 00 00 00"},
             false},
            {"invert input 1",
             [](Rig &r) { QTest::mouseClick(r.strip(0)->phaseButton(), Qt::LeftButton); },
             [](AppVar &a) { a.in[0].phaseDelayWord = 0xC000; },
             {"02 23 01 01 00 01 00"},
             false},
            {"Q 0.29 typed in band 1 of input 1",
             [](Rig &r) { commit(r.row(0, 0)->qEdit(), "0.29"); },
             [](AppVar &a) { a.in[0].bands[0].q = 29; },
             {"02 10 00 01 00 00 00 14 00 1D 00 96 00"},
             false},
            {"gain -3.3 typed in band 5 of input 2",
             [](Rig &r) { commit(r.row(1, 4)->gainEdit(), "-3.3"); },
             [](AppVar &a) { a.in[1].bands[4].gain = 183; },
             {"02 10 00 02 00 04 00 77 02 8C 00 B7 00"},
             false},
            {"a table edit repeating the stored value",
             [](Rig &r) { commit(r.row(0, 5)->gainEdit(), "-5.0"); },
             [](AppVar &) {},
             {},
             false},
            {"bypass tick of band 2 of input 1",
             [](Rig &r) {
                 // The click goes to the radio button inside the bypass widget. A band report
                 // carries the whole band, so setting bit 7 also sends frequency 80 (50 00), Q 110
                 // (6E 00) and gain 160 (A0 00).
                 QTest::mouseClick(r.row(0, 1)->bypassButton()->radioButton(), Qt::LeftButton);
             },
             [](AppVar &a) { a.in[0].bands[1].kind = 0x80; },
             {"02 10 00 01 00 01 80 50 00 6E 00 A0 00"},
             false},
            {"band 5 dragged to the top of the chart",
             [](Rig &r) { emit r.chart()->bandHandles[4]->mouseMoveDistance(QPointF(0, -800)); },
             [](AppVar &a) { a.in[0].bands[4].gain = 0; },
             {"02 10 00 01 00 04 00 76 02 8C 00 00 00"},
             false},
            {"Q handle dragged outwards (band 10 selected by the load)",
             [](Rig &r) { emit r.chart()->qRight->moveSignal(500); },
             [](AppVar &a) { a.in[0].bands[9].q = 20; },
             {"02 10 00 01 00 09 00 20 4E 14 00 F0 00"},
             false},
            {"whole channel from the table: only the changed band",
             [](Rig &r) {
                 // Starts from what the rows show, so nine of the ten bands repeat their stored
                 // values and must not cause a report.
                 EqParams bands[10];
                 for (int b = 0; b < 10; ++b)
                     bands[b] = r.row(0, b)->eqParams();
                 bands[2].gain = 6.0;
                 bands[2].bypass = true;
                 r.dialog->pages().at(0)->onEqAllParam(0, bands);
             },
             [](AppVar &a) {
                 // The record is ordered kind, frequency, gain, Q, while the report sends Q before
                 // gain. 6.0 dB is stored as 150 - 60 = 90, hence 78 00 for the Q of 120 and then
                 // 5A 00 for the gain.
                 a.in[0].bands[2] = {0x80, 160, 90, 120};
             },
             {"02 10 00 01 00 02 80 A0 00 78 00 5A 00"},
             false},
            {"curve of input 2 shown",
             [](Rig &r) { QTest::mouseClick(r.chart()->channelButtons[1], Qt::LeftButton); },
             [](AppVar &a) { a.inChDisplaySet = 0x7; },
             {"02 AD 02 00 00 07 00"},
             false},
            {"input 3 renamed to nine characters",
             [](Rig &r) { emit r.strip(2)->chNameEdit(channelNameField("Guitar123")); },
             [](AppVar &a) { std::memcpy(a.in[2].name, "Guitar123\0", 10); },
             {"02 50 00 03 00 47 75 69 74 61 72 31 32 33 00 00 00 00 00 00 00 00 00 00 00"},
             true},
            {"EQ through",
             [](Rig &r) { QTest::mouseClick(r.dialog->throughButton(), Qt::LeftButton); },
             [](AppVar &a) { a.flags |= AppVarFlags::InputEqThrough; },
             {"02 A0 00 FF 00 00 00"},
             true},
    };
    return rows;
}

} // namespace

// The input settings dialog on the emulated amplifier of each input count:
// what it shows after opening, what every edit stores and the amplifier
// receives, the reset and through flows, the keyboard and its refusals.
class TestHighInputPanel : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void opens_data();
    void opens();
    void edits_data();
    void edits();
    void reset_data();
    void reset();
    void through();
    void throughKeepsTheBandsOwnBypass_data();
    void throughKeepsTheBandsOwnBypass();
    void focusWraps_data();
    void focusWraps();
    void refusals();
    void closedBeforeLoading();
};

// QtTest runs this after every test row, including failed ones, so a changed link type cannot
// reach the next row.
void TestHighInputPanel::cleanup()
{
    linkType = Report::LinkFramed;
}

void TestHighInputPanel::opens_data()
{
    // Strips are 80 wide with a margin of 10 at both ends of 830 pixels, and the gaps share the
    // rest: four inputs leave 810 - 320 = 490 for three gaps, 163 each after rounding down. From
    // ten inputs on the share would fall below 10, so the gap stays at 10 and the row outgrows the
    // dialog: 12 * 80 + 11 * 10 + 20 = 1090.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("rowWidth");
    QTest::newRow("4 inputs") << 4 << 634 << 163 << 830;
    QTest::newRow("6 inputs") << 6 << 634 << 66 << 830;
    QTest::newRow("8 inputs") << 8 << 634 << 24 << 830;
    QTest::newRow("10 inputs") << 10 << 659 << 10 << 910;
    QTest::newRow("12 inputs") << 12 << 709 << 10 << 1090;
}

void TestHighInputPanel::opens()
{
    QFETCH(int, n);
    QFETCH(int, height);
    QFETCH(int, spacing);
    QFETCH(int, rowWidth);
    Rig r(n);
    QVERIFY(r.up && r.loaded);
    HighInputPanel &d = *r.dialog;
    QCOMPARE(d.size(), QSize(830, height));
    QCOMPARE(d.stripContainer()->width(), rowWidth);
    // The scroll bar belongs to the counts whose row is wider than 830, which starts at ten inputs
    // with 910.
    QCOMPARE(d.stripArea()->horizontalScrollBarPolicy(),
             n < 10 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    for (int i = 0; i < n; ++i)
        QCOMPARE(r.strip(i)->geometry(), QRect(10 + i * (80 + spacing), 10, 80, 150));
    // isHidden() tells that the button itself was hidden, whatever the state of its parents.
    QVERIFY(d.okButton()->isHidden());

    // shown from the image: names, levels, mute and phase, bands, curves
    QCOMPARE(r.strip(0)->channelButton()->name(), QString("ABCDEFGHIJ"));
    QCOMPARE(r.strip(n - 1)->channelButton()->name(), QString("In %1").arg(n - 1));
    // The stored word is 0x8000 | 10; the mute bit must not get into the displayed level.
    QCOMPARE(r.strip(1)->levelEdit()->text(), QString("-1.0dB"));
    QVERIFY(r.strip(1)->muteButton()->isChecked() && !r.strip(2)->muteButton()->isChecked());
    QVERIFY(r.strip(2)->phaseButton()->isChecked() && !r.strip(1)->phaseButton()->isChecked());
    // Input 2, band 3 from the seed: frequency 315 + 2, gain 2 - 3 dB, Q 1.0 + 0.3, and the one
    // band that is a bypassed low shelf.
    const EqParams &row = r.row(2, 3)->eqParams();
    QCOMPARE(row.kind, int(EqLowShelf));
    QVERIFY(row.bypass);
    QCOMPARE(row.freq, 317);
    QCOMPARE(row.gain, -1.0);
    QCOMPARE(row.q, 1.3);
    // The chart keeps its own copy of the bands, so correct rows do not prove a correct curve.
    const EqParams &curve = r.chart()->chart->bands[2][3];
    QCOMPARE(curve.freq, 317);
    QCOMPARE(curve.gain, -1.0);
    QVERIFY(curve.bypass);
    QCOMPARE(r.chart()->chart->activeMask, 0x5);
    QVERIFY(r.chart()->channelButtons[2]->isChecked()
            && !r.chart()->channelButtons[1]->isChecked());

    // input 1 selected, EQ not through, and nothing sent by opening
    QCOMPARE(d.currentInput(), 0);
    QCOMPARE(d.pageStack()->currentIndex(), 0);
    QVERIFY(r.strip(0)->isSelected() && !r.strip(1)->isSelected());
    QCOMPARE(d.throughButton()->text(), QString("直通均衡"));
    QVERIFY(r.writes().isEmpty());
    QVERIFY2(r.link.amp().violations().isEmpty(), r.link.emulator().violationText());

    // selecting an input shows its page and makes it the chart's current curve
    QTest::mousePress(r.strip(n - 1)->channelButton(), Qt::LeftButton);
    QCOMPARE(d.currentInput(), n - 1);
    QCOMPARE(d.pageStack()->currentIndex(), n - 1);
    QCOMPARE(r.chart()->chart->currentChannel, n - 1);
    QVERIFY(!r.strip(0)->isSelected() && !r.strip(0)->channelButton()->isChecked());
    QVERIFY(r.writes().isEmpty());
}

void TestHighInputPanel::edits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("framedLink");
    // Runs each action on both link types; the table index travels as data because the row's
    // functions are not a test data type.
    for (int i = 0; i < editRows().size(); ++i) {
        QTest::newRow(qPrintable(QString("framed: ") + editRows()[i].name)) << i << true;
        QTest::newRow(qPrintable(QString("legacy: ") + editRows()[i].name)) << i << false;
    }
}

void TestHighInputPanel::edits()
{
    QFETCH(int, row);
    QFETCH(bool, framedLink);
    const EditRow &e = editRows()[row];
    Rig r(6);
    QVERIFY(r.up && r.loaded);
    // Copied after loading and before the action, so any difference found later comes from the
    // action itself.
    AppVar expected = liveAppVar;
    const bool takes = framedLink || e.anyLink;
    if (takes)
        e.stored(expected);
    // Switched after the rig is up, since connecting and loading need the framed link. On link
    // type 0 an action must neither store nor send, apart from the rows marked anyLink.
    if (!framedLink)
        linkType = 0;
    e.act(r);
    linkType = Report::LinkFramed; // the worker writes out what the dialog queued
    // Compared as hex text so that a failure shows the differing bytes.
    QCOMPARE(inputsOf(liveAppVar, 6).toHex(' '), inputsOf(expected, 6).toHex(' '));
    QCOMPARE(int(liveAppVar.inChDisplaySet), int(expected.inChDisplaySet));
    QCOMPARE(int(liveAppVar.flags), int(expected.flags));
    QCOMPARE(r.writes(), takes ? reports(e.sent) : QList<QByteArray>());
    // the amplifier now holds what the dialog stored
    const AppVar device = r.link.amp().image(0);
    // Has to follow writes(), which empties the queue; before that the amplifier would still hold
    // the old values.
    QCOMPARE(inputsOf(device, 6).toHex(' '), inputsOf(liveAppVar, 6).toHex(' '));
    QVERIFY2(r.link.amp().violations().isEmpty(), r.link.emulator().violationText());
}

void TestHighInputPanel::reset_data()
{
    // 1 resets the selected input, 2 ticks the box for all inputs first. In the report the
    // selected input counts from 1, so strip 2 is sent as 03, and FF stands for all.
    QTest::addColumn<int>("choice"); // 0: cancelled
    QTest::addColumn<bool>("framedLink");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("selected input") << 1 << true << QStringList{"02 A1 00 03 00 00 00"};
    QTest::newRow("all inputs") << 2 << true << QStringList{"02 A1 00 FF 00 00 00"};
    QTest::newRow("all inputs, legacy link") << 2 << false << QStringList{};
    QTest::newRow("cancelled") << 0 << true << QStringList{};
}

void TestHighInputPanel::reset()
{
    QFETCH(int, choice);
    QFETCH(bool, framedLink);
    QFETCH(QStringList, sent);
    Rig r(8);
    QVERIFY(r.up && r.loaded);
    QTest::mousePress(r.strip(2)->channelButton(), Qt::LeftButton);
    // Taken after the selection and before the reset, as the reference for bands that must stay as
    // they were.
    const AppVar before = liveAppVar;
    if (!framedLink)
        linkType = 0;
    // Arranged before the click that opens the box, because that click may not return until the
    // box has been answered. The choice is captured by value.
    whenModal<CCResetEq>([choice](CCResetEq *box) {
        if (choice == 2)
            box->allChannelsBox()->setChecked(true);
        (choice ? box->okButton() : box->cancelButton())->click();
    });
    QTest::mouseClick(r.dialog->resetButton(), Qt::LeftButton);
    linkType = Report::LinkFramed;

    for (int i = 0; i < 8; ++i) {
        const bool reset = choice == 2 || (choice == 1 && i == 2);
        for (int b = 0; b < 10; ++b) {
            const EqBandRecord &now = liveAppVar.in[i].bands[b];
            const EqBandRecord &was = before.in[i].bands[b];
            // The reset state of a band: no bypass, its centre frequency, 150 for 0 dB and 432 for
            // a Q of 4.32.
            const bool defaults = now.kind == 0 && now.freq == quint16(InputBandCentres[b])
                    && now.gain == 150 && now.q == 432;
            // The condition groups as (reset && framedLink): records take the defaults only then,
            // and in all other cases must equal the old ones. The 7 bytes are the kind and three
            // 16-bit values.
            QVERIFY2(reset && framedLink ? defaults : std::memcmp(&now, &was, 7) == 0,
                     qPrintable(QString("input %1 band %2").arg(i).arg(b)));
            // pages and curves return to the defaults whatever the link
            QCOMPARE(r.row(i, b)->eqParams().gain, reset ? 0.0 : double(i - b));
            QCOMPARE(r.chart()->chart->bands[size_t(i)][size_t(b)].gain,
                     reset ? 0.0 : double(i - b));
        }
    }
    QCOMPARE(r.writes(), reports(sent));
    // One bit per input, so eight inputs with all gains at zero give 0xFF. This holds on the
    // legacy link too, as the pages are reset there as well.
    if (choice == 2)
        QCOMPARE(r.dialog->allGainsZeroMask(), 0xFF);
    QVERIFY2(r.link.amp().violations().isEmpty(), r.link.emulator().violationText());
}

// Through bypasses every band on the pages and the curves but leaves the band
// records alone; the state survives closing and reopening the dialog.
void TestHighInputPanel::through()
{
    Rig r(4);
    QVERIFY(r.up && r.loaded);
    const QByteArray bands = inputsOf(liveAppVar, 4);
    // Band 3 is bypassed by the seed, so it must show bypassed in both states; the other bands
    // follow the argument. Rows and curves are checked together.
    auto rowsBypassed = [&r](bool all) {
        for (int i = 0; i < 4; ++i)
            for (int b = 0; b < 10; ++b)
                if (r.row(i, b)->eqParams().bypass != (all || b == 3)
                    || r.chart()->chart->bands[size_t(i)][size_t(b)].bypass != (all || b == 3))
                    return false;
        return true;
    };
    QPushButton *button = r.dialog->throughButton();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), QString("恢复均衡"));
    QVERIFY(rowsBypassed(true));
    QVERIFY(liveAppVar.flags & AppVarFlags::InputEqThrough);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), QString("直通均衡"));
    QVERIFY(rowsBypassed(false));
    QVERIFY(!(liveAppVar.flags & AppVarFlags::InputEqThrough));
    // The value in the report is inverted: 00 switches through on, 01 switches it off.
    QCOMPARE(r.writes(), reports({"02 A0 00 FF 00 00 00", "02 A0 00 FF 00 01 00"}));
    QCOMPARE(inputsOf(liveAppVar, 4), bands);

    // closed while through, reopened: through again, and nothing sent
    QTest::mouseClick(button, Qt::LeftButton);
    // Sends the pending through report before the dialog is replaced; the log is then cleared, so
    // that anything sent by reopening would stand out.
    r.writes();
    r.link.amp().clearLog();
    r.open();
    QVERIFY(r.loaded);
    QVERIFY(r.dialog->isThroughOn());
    QCOMPARE(r.dialog->throughButton()->text(), QString("恢复均衡"));
    QVERIFY(rowsBypassed(true));
    QVERIFY(r.writes().isEmpty());
    QTest::mouseClick(r.dialog->throughButton(), Qt::LeftButton);
    QVERIFY(rowsBypassed(false));
    QCOMPARE(r.writes(), reports({"02 A0 00 FF 00 01 00"}));
    QCOMPARE(inputsOf(liveAppVar, 4), bands);
}

// The inputs' EQ through on, then a band of input 1 edited on its page, the
// page's bands taken at once or the EQ reset: each band keeps its own bypass
// bit on the amplifier (the reset clears it), which bypasses every band by
// its one flag, and every row and curve still shows bypassed; through off
// again, the pages and the chart show the amplifier's bands.
void TestHighInputPanel::throughKeepsTheBandsOwnBypass_data()
{
    // Names the branch the test takes to change the bands while through is on.
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("band");
    QTest::newRow("gain typed into an active band") << "gain" << 2;
    QTest::newRow("bypass tick of an active band") << "tick" << 2;
    QTest::newRow("bypass tick of a bypassed band") << "tick" << 3;
    QTest::newRow("the page's bands at once, one gain changed") << "whole" << 2;
    QTest::newRow("reset of the selected input") << "reset" << 1;
    QTest::newRow("reset of all inputs") << "reset" << 2;
}

void TestHighInputPanel::throughKeepsTheBandsOwnBypass()
{
    QFETCH(QString, road);
    QFETCH(int, band); // for a reset, the reset box's choice
    // The worker's clock, driven past the pause it keeps after a reset.
    qint64 now = 0;
    Rig r(4);
    QVERIFY(r.up && r.loaded);
    // The worker reads now by reference, so the test moves time by assigning to it. The variable
    // is declared before the rig and therefore outlives the worker.
    r.link.worker().setClock([&now] { return now; });
    QTest::mousePress(r.strip(0)->channelButton(), Qt::LeftButton);
    // Returns the first row or curve that shows the wrong bypass, or an empty string. With through
    // off, the bit in the amplifier's own image decides, so the display is held against the device
    // and not against liveAppVar.
    auto shownOtherwise = [&r](bool through) {
        const AppVar device = r.link.amp().image(0);
        for (int i = 0; i < 4; ++i) {
            for (int b = 0; b < 10; ++b) {
                const bool meant = through || (device.in[i].bands[b].kind & 0x80);
                if (r.row(i, b)->eqParams().bypass != meant)
                    return QString("input %1: row %2").arg(i).arg(b);
                if (r.chart()->chart->bands[size_t(i)][size_t(b)].bypass != meant)
                    return QString("input %1: curve band %2").arg(i).arg(b);
            }
        }
        return QString();
    };
    // Empties the queue and then the log, so each call returns the reports since the previous one.
    auto sent = [&r] {
        const QList<QByteArray> writes = r.writes();
        r.link.amp().clearLog();
        return writes;
    };
    QTest::mouseClick(r.dialog->throughButton(), Qt::LeftButton);
    QCOMPARE(sent(), reports({"02 A0 00 FF 00 00 00"}));
    // Taken once through is on; the branches below then enter the change that the amplifier is
    // expected to hold.
    AppVar expected = r.link.amp().image(0);
    if (road == "tick") {
        // Expected stays untouched: a tick during through must not reach the band's own bit, which
        // remains clear for band 2 and set for band 3.
        QTest::mouseClick(r.row(0, band)->bypassButton()->radioButton(), Qt::LeftButton);
    } else if (road == "gain") {
        commit(r.row(0, band)->gainEdit(), "4.5");
        // 4.5 dB is 45 steps above the 0 dB value: 150 - 45 = 105.
        expected.in[0].bands[band].gain = 150 - 45;
    } else if (road == "whole") {
        // The bands as the rows show them, every one bypassed.
        EqParams bands[10];
        for (int b = 0; b < 10; ++b)
            bands[b] = r.row(0, b)->eqParams();
        bands[band].gain = 6.0;
        r.dialog->pages().at(0)->onEqAllParam(0, bands);
        // Only the gain differs, although the bands handed over were all marked bypassed: that
        // mark comes from through and must not end up in the records.
        expected.in[0].bands[band].gain = 150 - 60;
    } else {
        whenModal<CCResetEq>([band](CCResetEq *box) {
            if (band == 2)
                box->allChannelsBox()->setChecked(true);
            box->okButton()->click();
        });
        QTest::mouseClick(r.dialog->resetButton(), Qt::LeftButton);
        // Here band is the reset choice: 2 covers all four inputs, 1 the selected input 0. Kind 0
        // also clears the bypass that the seed gave band 3.
        for (int i = 0; i < (band == 2 ? 4 : 1); ++i)
            for (int b = 0; b < 10; ++b)
                expected.in[i].bands[b] = {0, quint16(InputBandCentres[b]), 150, 432};
    }
    sent();
    // Comes after the queue was emptied, so a reset has gone out at the old time; one millisecond
    // past the pause, the worker can send the next click's report.
    now += Cmd::EqResetSettleMs + 1;
    QCOMPARE(inputsOf(r.link.amp().image(0), 4).toHex(' '), inputsOf(expected, 4).toHex(' '));
    QString shown = shownOtherwise(true);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));

    QTest::mouseClick(r.dialog->throughButton(), Qt::LeftButton);
    QCOMPARE(sent(), reports({"02 A0 00 FF 00 01 00"}));
    QCOMPARE(inputsOf(r.link.amp().image(0), 4).toHex(' '), inputsOf(expected, 4).toHex(' '));
    QCOMPARE(inputsOf(liveAppVar, 4).toHex(' '), inputsOf(expected, 4).toHex(' '));
    // With through off, the display must fall back to the bypass bits held by the amplifier.
    shown = shownOtherwise(false);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    QVERIFY2(r.link.amp().violations().isEmpty(), r.link.emulator().violationText());
}

void TestHighInputPanel::focusWraps_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("4 inputs") << 4;
    QTest::newRow("12 inputs") << 12;
}

void TestHighInputPanel::focusWraps()
{
    QFETCH(int, n);
    Rig r(n);
    QVERIFY(r.up && r.loaded);
    r.dialog->activateWindow();
    // A widget reports focus only while its window is active, so the focus checks would fail
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(r.dialog.get()));
    QStringList log;
    MessageCatcher catcher(&log);
    auto edit = [&r](int i) { return r.strip(i)->levelEdit(); };
    // Starts at the last input, so the first Right has to wrap to input 0. The Left presses go
    // back from 1 to 0 and then wrap to the last.
    edit(n - 1)->setFocus();
    QTest::keyClick(edit(n - 1), Qt::Key_Right);
    QVERIFY(edit(0)->hasFocus());
    QCOMPARE(edit(0)->selectedText(), edit(0)->text());
    QTest::keyClick(edit(0), Qt::Key_Right);
    QVERIFY(edit(1)->hasFocus());
    QTest::keyClick(edit(1), Qt::Key_Left);
    QTest::keyClick(edit(0), Qt::Key_Left);
    QVERIFY(edit(n - 1)->hasFocus());
    QCOMPARE(edit(n - 1)->selectedText(), edit(n - 1)->text());
    // One message for each of the four arrow keys, so no key was handled twice or missed.
    QCOMPARE(log.filter("HighInputPanel::eventFilter keypress").size(), 4);
    // the strip scrolled into view
    const QRect shown(r.dialog->stripArea()->viewport()->mapToGlobal(QPoint()),
                      r.dialog->stripArea()->viewport()->size());
    // Both rectangles are in screen coordinates, because the strip and the viewport have different
    // parents. With 12 inputs the last strip is in view only after scrolling.
    const QRect strip(r.strip(n - 1)->mapToGlobal(QPoint()), r.strip(n - 1)->size());
    QVERIFY(shown.contains(strip));
    // an edit that loses the focus may send its level again, unchanged
    const QByteArray inputs = inputsOf(liveAppVar, n);
    for (const QByteArray &w : r.writes())
        QCOMPARE(quint8(w[5]), quint8(0x20));
    QCOMPARE(inputsOf(liveAppVar, n), inputs);
}

// Signals from nowhere, channels and bands out of range and input counts the
// dialog cannot show are refused: nothing stored, nothing sent.
void TestHighInputPanel::refusals()
{
    Rig r(4);
    QVERIFY(r.up && r.loaded);
    const AppVar before = liveAppVar;
    QStringList log;
    {
        MessageCatcher catcher(&log);
        // Slots are called directly, so there is no sending widget. For four inputs the valid
        // indices are 0 to 3 and for bands 0 to 9, so 4, -1 and band 10 lie just outside.
        HighInputPanel &d = *r.dialog;
        d.onEqChange(0, EqPeaking, 1000, 1.0, 3.0, false);
        d.onChNameEdit(channelNameField("Nobody"));
        d.onEqAllGainIsZero(false);
        d.onChdBchangeForUsb(4, -10.0);
        d.onChdBchangeForUsb(-1, -10.0);
        d.onChMutechangeForUsb(4, 1);
        d.onPhaseChangeForUsb(-1, 1);
        d.usbEqParams(0, 10, 3.0);
        d.usbEqParams(4, 0, 100.0, 3.0);
        d.usbEqParams(-1, 0, EqPeaking, 100.0, 1.0, 3.0, false);
        d.onEqAllParamForUsbAndBuf(0, nullptr);
        d.resetEqBuffer(4);
        // All four bits are still set, so onEqAllGainIsZero(false) without a sender cleared none.
        QCOMPARE(d.allGainsZeroMask(), 0xF);
    }
    // Twelve calls give nine messages, so three are refused silently. The three usbEqParams
    // overloads log once each.
    QCOMPARE(log.filter("error!!!!").size(), 9);
    QCOMPARE(log.filter("HighInputPanel::usbEqParams error!!!!").size(), 3);
    // Compares the complete image, not just the inputs, so a stray write past the input records
    // would show as well.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&liveAppVar), sizeof(AppVar)),
             QByteArray(reinterpret_cast<const char *>(&before), sizeof(AppVar)));
    QVERIFY(r.writes().isEmpty());

    // one input leaves no gap to share; counts beyond the chart are brought into range
    for (int count : {1, 0, 20}) {
        log.clear();
        MessageCatcher catcher(&log);
        HighInputPanel odd(&r.link.comm(), count);
        // 20 is cut to 16 and 0 raised to 1, with one message each; a count of 1 is valid and logs
        // nothing.
        const int shown = count == 20 ? 16 : 1;
        QCOMPARE(odd.inputCount(), shown);
        QCOMPARE(odd.strips().size(), shown);
        QCOMPARE(odd.strips().first()->pos(), QPoint(10, 10));
        QCOMPARE(odd.chart()->channelButtons.size(), shown);
        QCOMPARE(log.filter("HighInputPanel::HighInputPanel").size(), count == 1 ? 0 : 1);
    }
}

// Closing within the first 100 ms: the deferred load goes with the dialog.
void TestHighInputPanel::closedBeforeLoading()
{
    DSPCommunicator comm(16, 12);
    // Listens for band parameters that the dialog would send if its load still ran.
    QSignalSpy sent(&comm, &DSPCommunicator::eqParams_0x16);
    auto *d = new HighInputPanel(&comm, 12);
    d->show();
    QTest::qWait(10);
    delete d;
    // Waits well past the 100 ms, so a load that outlived the dialog would run within the test.
    QTest::qWait(200);
    QCOMPARE(sent.size(), 0);
}

QTEST_MAIN(TestHighInputPanel)
#include "tst_highinputpanel.moc"
