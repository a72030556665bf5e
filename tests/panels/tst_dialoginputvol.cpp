/*
 * Checks the grids of level sliders, one column per output channel and one row per source, that
 * the input-volume dialogs show. A cell takes an entry only if the music source opens its row and
 * the output's mixer switch for the row's input is on. The switches and stored levels come from
 * the global liveAppVar, which is reset before every test row and which the tests change before
 * painting the dialog. Changes come back through the inputVol signal as channel, mixer input and
 * level. The last tests cover layout, keyboard focus, and labels that must stay in view while the
 * grid scrolls.
 */
#include "appvar.h"
#include "ccmixinputvolslider.h"
#include "smallscreens.h"
#include "tst_dialogcases.h"

#include <cstring>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using IntList = QList<int>;

namespace {

// Channel 0 has the even inputs switched on, every other channel all of them.
void switchInputs()
{
    // Clears the stored volumes too, so a level set by one test row cannot reach the next.
    std::memset(&liveAppVar, 0, sizeof liveAppVar);
    // One bit per input, 24 in all: 0x555555 has bits 0, 2, 4 and so on set, which gives each
    // dialog cells that are off by switch alone.
    for (int ch = 0; ch < AppVarLimits::MaxOutputs; ++ch)
        liveAppVar.out[ch].mixerSwitches = ch == 0 ? 0x555555u : 0xFFFFFFu;
}

// Looks only for the colour of a closed row in the style text. It is not the opposite of bright():
// a label can have neither colour, so the tests ask for both.
bool dimmed(const QLabel *label)
{
    return label->styleSheet().contains("#4d4949", Qt::CaseInsensitive);
}

bool bright(const QLabel *label)
{
    return label->styleSheet().contains("#cccccc", Qt::CaseInsensitive);
}

// Acts as a finished entry: setText() alone does not emit editingFinished, so the signal is sent
// by hand. This also works on a disabled field, which lets a test try to force a report out of
// one.
void setLevel(CCMixInputVolSlider *slider, const QString &text)
{
    slider->levelField()->setText(text);
    emit slider->levelField()->editingFinished();
}

} // namespace

// The input-volume dialogs of every model: which rows the music source
// opens, which sliders the mixer switches enable, and what a change reports.
class TestDialogInputVol : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before every data row, not just once per test slot, so tests may change
    // liveAppVar without putting it back.
    void init() { switchInputs(); }
    void rows_data();
    void rows();
    void levels_data();
    void levels();
    void switchesFollowedAtPaint();
    void focusStaysOnALiveField_data();
    void focusStaysOnALiveField();
    void unknownSenderReportsNothing();
    void layout_data();
    void layout();
    void labelsStayWhileScrolled_data();
    void labelsStayWhileScrolled();
};

void TestDialogInputVol::rows_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("source");
    QTest::addColumn<IntList>("active"); // rows the source opens
    QTest::addColumn<IntList>("inputs"); // the mixer inputs of those rows
    QTest::addColumn<QStringList>("names"); // their names

    QTest::newRow("R3 high-level")
            << "R3InputVol" << 0 << IntList{0, 1, 2, 3} << IntList{0, 1, 2, 3}
            << QStringList{"高1", "高2", "高3", "高4"};
    // The same source number can open different inputs on different models: 2 gives Bluetooth here
    // and the optical input on G9, F5 and ORBI59.
    QTest::newRow("R3 2 is Bluetooth")
            << "R3InputVol" << 2 << IntList{6, 7} << IntList{6, 7} << QStringList{"蓝左", "蓝右"};
    QTest::newRow("G9 optical") << "G9InputVol" << 2 << IntList{8, 9} << IntList{8, 9}
                                << QStringList{"光左", "光右"};
    QTest::newRow("F5 optical") << "F5InputVol" << 2 << IntList{10, 11} << IntList{10, 11}
                                << QStringList{"光左", "光右"};
    QTest::newRow("G9Ace Bluetooth") << "G9Ainputvol" << 3 << IntList{10, 11} << IntList{10, 11}
                                     << QStringList{"蓝左", "蓝右"};
    QTest::newRow("W47 AUX") << "W47InputVol" << 1 << IntList{12, 13} << IntList{12, 13}
                             << QStringList{"AUX1", "AUX2"};
    QTest::newRow("J35 AUX") << "J35InputVol" << 1 << IntList{10, 11} << IntList{10, 11}
                             << QStringList{"AUX1", "AUX2"};
    QTest::newRow("H2 Bluetooth") << "H2InputVol" << 3 << IntList{12, 13} << IntList{12, 13}
                                  << QStringList{"蓝左", "蓝右"};
    QTest::newRow("V7 high-level")
            << "V7InputVol" << 0 << IntList{0, 1, 2, 3} << IntList{0, 1, 2, 3}
            << QStringList{"高1", "高2", "高3", "高4"};
    QTest::newRow("ORBI59 optical") << "Orbi59InputVol" << 2 << IntList{10, 11} << IntList{10, 11}
                                    << QStringList{"光左", "光右"};
    // Rows and mixer inputs part here: the first six rows are reused for inputs 14 to 19, so row 2
    // stands for input 16.
    QTest::newRow("ORBI59 low-level")
            << "Orbi59InputVol" << 4 << IntList{0, 1, 2, 3, 4, 5} << IntList{14, 15, 16, 17, 18, 19}
            << QStringList{"低1", "低2", "低3", "低4", "低5", "低6"};
    // The rows that show the optical inputs 10 and 11 for source 2 stand for inputs 20 and 21
    // here.
    QTest::newRow("ORBI59 coaxial") << "Orbi59InputVol" << 5 << IntList{10, 11} << IntList{20, 21}
                                    << QStringList{"同左", "同右"};
    // A source the dialog has no rows for leaves nothing to edit.
    QTest::newRow("R3 3") << "R3InputVol" << 3 << IntList{} << IntList{} << QStringList{};
    QTest::newRow("G9 low-level") << "G9InputVol" << 4 << IntList{} << IntList{} << QStringList{};
    QTest::newRow("W47 coaxial") << "W47InputVol" << 5 << IntList{} << IntList{} << QStringList{};
    QTest::newRow("ORBI59 6") << "Orbi59InputVol" << 6 << IntList{} << IntList{} << QStringList{};
    // A negative source must be treated like an unknown one and open no row.
    QTest::newRow("F5 negative") << "F5InputVol" << -1 << IntList{} << IntList{} << QStringList{};
}

void TestDialogInputVol::rows()
{
    QFETCH(QString, dialog);
    QFETCH(int, source);
    QFETCH(IntList, active);
    QFETCH(IntList, inputs);
    QFETCH(QStringList, names);

    auto d = DialogCases::make(DialogCases::inputVolumes(), dialog, source);
    // The mixer switches are read while painting, so the enabled states hold only after this.
    d->grab();
    const int channels = d->profile().channels;
    const int rows = d->profile().rows;
    for (int j = 0; j < rows; ++j) {
        const int a = active.indexOf(j);
        // A closed row stands for the input of its own index. With ORBI59 on source 4, row 3 is
        // input 17, but row 10, which is closed, stays input 10.
        const int input = a >= 0 ? inputs[a] : j;
        QCOMPARE(d->inputOfRow(j), input);
        QCOMPARE(d->isRowActive(j), a >= 0);
        // Both colours are checked, so a label with neither or with both fails.
        QCOMPARE(dimmed(d->sourceLabels()[j]), a < 0);
        QCOMPARE(bright(d->sourceLabels()[j]), a >= 0);
        if (a >= 0)
            QCOMPARE(d->sourceLabels()[j]->text(), names[a]);
        for (int i = 0; i < channels; ++i) {
            // Parity is taken from the input, not the row, because switchInputs() turns off the
            // odd inputs of channel 0. The other channels have everything on, so for them the open
            // row decides.
            const bool on = a >= 0 && (i != 0 || input % 2 == 0);
            const QString cell = QString("channel %1 row %2").arg(i).arg(j);
            QVERIFY2(d->slider(i, j)->isSliderEnabled() == on, qPrintable(cell));
            // A cell that ignores the user shows it: its level is dimmed.
            const QColor level = d->slider(i, j)->levelField()->palette().color(QPalette::Text);
            // The dimmed colour must appear exactly when the cell is off, so a live cell that
            // looks dead fails as well.
            QVERIFY2((level == QColor(0x8C, 0x96, 0x96)) == !on, qPrintable(cell));
        }
    }
}

void TestDialogInputVol::levels_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");

    // A stored byte is the level without its sign: 12 shows as -12, and 0 shows as plain 0.
    QTest::newRow("J35 CH3 AUX2") << "J35InputVol" << 1 << 2 << 11 << 11 << 12 << "-12";
    QTest::newRow("R3 CH1 high 3") << "R3InputVol" << 0 << 0 << 2 << 2 << 0 << "0";
    QTest::newRow("W47 CH16 Bluetooth") << "W47InputVol" << 3 << 15 << 17 << 17 << 60 << "-60";
    QTest::newRow("V7 CH9 optical") << "V7InputVol" << 2 << 8 << 7 << 7 << 33 << "-33";
    // Device bytes past the scale are shown at its end.
    QTest::newRow("H2 byte above 60") << "H2InputVol" << 0 << 4 << 3 << 3 << 75 << "-60";
    // Row 2 is input 16 on this source, so the level is stored under 16. The input is even, which
    // channel 0 needs for its cell to be on and able to report.
    QTest::newRow("ORBI59 low 3") << "Orbi59InputVol" << 4 << 0 << 2 << 16 << 30 << "-30";
    QTest::newRow("ORBI59 coaxial right") << "Orbi59InputVol" << 5 << 11 << 11 << 21 << 7 << "-7";
}

// setVolMatrix shows the stored level (reporting nothing); a change reports
// the channel, the mixer input and the level.
void TestDialogInputVol::levels()
{
    QFETCH(QString, dialog);
    QFETCH(int, source);
    QFETCH(int, channel);
    QFETCH(int, row);
    QFETCH(int, input);
    QFETCH(int, stored);
    QFETCH(QString, shown);

    // Has to be set before setVolMatrix(), which takes the shown levels from here.
    liveAppVar.out[channel].mixerVolumes[input] = quint8(stored);
    auto d = DialogCases::make(DialogCases::inputVolumes(), dialog, source);
    // Watches from before setVolMatrix(), so that a report caused by merely showing levels would
    // be counted.
    QSignalSpy spy(d.get(), &InputVolDialog::inputVol);
    d->setVolMatrix();
    d->grab();
    CCMixInputVolSlider *s = d->slider(channel, row);
    QCOMPARE(s->levelField()->text(), shown);
    QCOMPARE(spy.count(), 0);

    // -20 differs from the level shown in each data row, so this is a real change every time.
    setLevel(s, "-20");
    QCOMPARE(spy.count(), 1);
    // The report carries the mixer input, not the row, and a signed level, unlike the stored byte.
    QCOMPARE(spy.at(0), (QVariantList{channel, input, -20}));
    // The dialog writes nothing itself.
    QCOMPARE(int(liveAppVar.out[channel].mixerVolumes[input]), stored);
}

// The switches are read again at every paint.
void TestDialogInputVol::switchesFollowedAtPaint()
{
    F5InputVol d(0);
    d.grab();
    // Channel 0 starts with 0x555555, where bit 1 is clear, so input 1 is off.
    QVERIFY(!d.slider(0, 1)->isSliderEnabled());
    // Bit 1 turns input 1 on for CH1, and the next line turns input 2 off for CH4. Nothing tells
    // the dialog, so it can only notice at the next paint.
    liveAppVar.out[0].mixerSwitches |= 0x2;
    liveAppVar.out[3].mixerSwitches &= ~0x4u;
    d.grab();
    QVERIFY(d.slider(0, 1)->isSliderEnabled());
    QVERIFY(!d.slider(3, 2)->isSliderEnabled());

    // A disabled slider cannot report.
    QSignalSpy spy(&d, &InputVolDialog::inputVol);
    setLevel(d.slider(3, 2), "-5");
    setLevel(d.slider(2, 9), "-5"); // AUX row while the high-level inputs play
    QCOMPARE(spy.count(), 0);
}

void TestDialogInputVol::focusStaysOnALiveField_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<quint32>("switches"); // output 1's mixer switches
    QTest::addColumn<bool>("offWhileFocused"); // then the focused cell's input switched off
    // 0xFFFFFE clears bit 0 alone, so the cell in the top left corner is off while its neighbours
    // are live.
    QTest::newRow("opened, the first input off") << 0 << 0xFFFFFEu << false;
    // Every switch is on here, so it is the closed rows that keep the first cells from taking an
    // entry.
    QTest::newRow("opened while Bluetooth plays") << 2 << 0xFFFFFFu << false;
    QTest::newRow("the focused cell's input switched off") << 0 << 0xFFFFFFu << true;
}

// W47's input volumes, opened with its first cells taking no entry, or with
// the input of its focused cell switched off while it is open: the focus is
// on a field that takes an entry, and a level typed in the dialog's window
// is reported for that field's cell.
void TestDialogInputVol::focusStaysOnALiveField()
{
    QFETCH(int, source);
    QFETCH(quint32, switches);
    QFETCH(bool, offWhileFocused);
    // Replaces the pattern from init(): only the first output differs between the data rows.
    for (int ch = 0; ch < AppVarLimits::MaxOutputs; ++ch)
        liveAppVar.out[ch].mixerSwitches = ch == 0 ? switches : 0xFFFFFFu;
    auto d = DialogCases::make(DialogCases::inputVolumes(), "W47InputVol", source);
    d->show();
    QApplication::setActiveWindow(d.get());
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    d->grab();
    if (offWhileFocused) {
        // Makes sure the focus really starts in the cell about to go off, as otherwise the case
        // would prove nothing.
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget *>(d->slider(0, 0)->levelField()));
        // Clears only the bit of the input behind row 0. The paint that follows disables the
        // slider and has to move the focus away.
        liveAppVar.out[0].mixerSwitches &= ~(1u << d->inputOfRow(0));
        d->grab();
        QVERIFY(!d->slider(0, 0)->isSliderEnabled());
    }
    QWidget *focus = QApplication::focusWidget();
    int channel = -1;
    int row = -1;
    for (int i = 0; i < d->profile().channels; ++i)
        for (int j = 0; j < d->profile().rows; ++j)
            if (focus == d->slider(i, j)->levelField() && d->slider(i, j)->isSliderEnabled()) {
                channel = i;
                row = j;
            }
    QVERIFY2(channel >= 0,
             qPrintable(QStringLiteral("the focus is on %1")
                                .arg(focus ? focus->metaObject()->className() : "nothing")));
    QSignalSpy spy(d.get(), &InputVolDialog::inputVol);
    // The keys go to the window, not to the field, so Qt hands them to whatever has the focus, as
    // with a real keyboard. Ctrl+A selects the old level, so the typed one replaces it.
    QTest::keyClick(d->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    for (const char c : QByteArray("-20"))
        QTest::keyClick(d->windowHandle(), c);
    // Return finishes the entry, and only one report may come of it.
    QTest::keyClick(d->windowHandle(), Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first(), (QList<QVariant>{channel, d->inputOfRow(row), -20}));
}

void TestDialogInputVol::unknownSenderReportsNothing()
{
    G9InputVol d(0);
    QSignalSpy spy(&d, &InputVolDialog::inputVol);
    // Called directly, the slot has no sending slider. It is given a level only, so it has no cell
    // to report.
    d.onVoldBforUsb(-10);
    CCMixInputVolSlider stranger;
    // Here there is a sender, but it is not one of the dialog's own sliders, so its level must be
    // dropped too.
    connect(&stranger, &CCMixInputVolSlider::voldBforUsb, &d, &InputVolDialog::onVoldBforUsb);
    setLevel(&stranger, "-3");
    QCOMPARE(spy.count(), 0);
}

void TestDialogInputVol::layout_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("size");
    // The second column and row are measured, since their position depends on both the starting
    // offset and the spacing.
    QTest::addColumn<QPoint>("channelLabel1"); // CH2's label
    QTest::addColumn<QPoint>("sourceLabel1");
    QTest::addColumn<QPoint>("slider11");

    QTest::newRow("R3") << "R3InputVol" << 6 << 8 << QSize(810, 400) << QPoint(220, 45)
                        << QPoint(10, 120) << QPoint(200, 110);
    QTest::newRow("G9") << "G9InputVol" << 8 << 12 << QSize(1050, 560) << QPoint(220, 45)
                        << QPoint(10, 120) << QPoint(200, 110);
    QTest::newRow("F5") << "F5InputVol" << 10 << 14 << QSize(1150, 640) << QPoint(205, 45)
                        << QPoint(10, 120) << QPoint(185, 110);
    QTest::newRow("ORBI59") << "Orbi59InputVol" << 12 << 14 << QSize(1350, 640) << QPoint(205, 45)
                            << QPoint(10, 120) << QPoint(185, 110);
    QTest::newRow("W47") << "W47InputVol" << 16 << 18 << QSize(1590, 790) << QPoint(196, 45)
                         << QPoint(10, 120) << QPoint(149, 110);
    QTest::newRow("G9Ace") << "G9Ainputvol" << 10 << 12 << QSize(1150, 560) << QPoint(205, 45)
                           << QPoint(10, 120) << QPoint(185, 110);
    QTest::newRow("J35") << "J35InputVol" << 14 << 16 << QSize(1460, 710) << QPoint(200, 45)
                         << QPoint(10, 120) << QPoint(153, 112);
    QTest::newRow("H2") << "H2InputVol" << 12 << 14 << QSize(1350, 640) << QPoint(205, 45)
                        << QPoint(10, 120) << QPoint(185, 110);
    QTest::newRow("V7") << "V7InputVol" << 9 << 10 << QSize(1030, 480) << QPoint(220, 45)
                        << QPoint(20, 118) << QPoint(185, 110);
}

void TestDialogInputVol::layout()
{
    QFETCH(QString, dialog);
    QFETCH(int, channels);
    QFETCH(int, rows);
    QFETCH(QSize, size);
    QFETCH(QPoint, channelLabel1);
    QFETCH(QPoint, sourceLabel1);
    QFETCH(QPoint, slider11);

    auto d = DialogCases::make(DialogCases::inputVolumes(), dialog, 0);
    d->grab();
    QCOMPARE(d->size(), size);
    QCOMPARE(d->channelLabels().size(), channels);
    QCOMPARE(d->sourceLabels().size(), rows);
    QCOMPARE(d->channelLabels()[1]->text(), QString("CH2"));
    QCOMPARE(d->channelLabels()[1]->pos(), channelLabel1);
    QCOMPARE(d->sourceLabels()[1]->pos(), sourceLabel1);
    QCOMPARE(d->slider(1, 1)->pos(), slider11);
    // An index one past the end in either direction must give null. For V7 that is channel 9 or
    // row 10, and neither may land on some other cell.
    QVERIFY(!d->slider(channels, 0));
    QVERIFY(!d->slider(0, rows));
}

namespace {

// Whether a click at the middle of `w` reaches it (or what it holds) in `d`.
bool onTop(QWidget *d, QWidget *w)
{
    // childAt() takes a point in the dialog's coordinates and returns the innermost visible child
    // there, or null, so a slider lying under a label is not found.
    QWidget *hit = d->childAt(w->mapTo(d, w->rect().center()));
    return hit && (hit == w || w->isAncestorOf(hit));
}

// The result follows scrolling but is not clipped to the view. Callers compare it with the visible
// area themselves.
QRect inDialog(QWidget *d, const QWidget *w)
{
    return QRect(w->mapTo(d, QPoint()), w->size());
}

} // namespace

void TestDialogInputVol::labelsStayWhileScrolled_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QRect>("room");
    // Each room is narrower than its dialog, so there is something to scroll: J35 is 1460 px wide
    // against 1280, V7 1030 against 960. 1280 x 720 and 960 x 540 are 1920 x 1080 divided by 1.5
    // and 2.
    QTest::newRow("J35 at 150 %") << "J35InputVol" << QRect(0, 0, 1280, 720);
    QTest::newRow("J35 at 200 %") << "J35InputVol" << QRect(0, 0, 960, 540);
    QTest::newRow("W47 at 200 %") << "W47InputVol" << QRect(0, 0, 960, 540);
    QTest::newRow("V7 at 200 %") << "V7InputVol" << QRect(0, 0, 960, 540);
    QTest::newRow("R3 on 640 x 360") << "R3InputVol" << QRect(0, 0, 640, 360);
}

// Scrolled anywhere, each row whose sliders show has its source label in view
// beside them, and each such column its channel label above them; a level
// field the focus reaches shows clear of the labels (an off one it never reaches).
void TestDialogInputVol::labelsStayWhileScrolled()
{
    QFETCH(QString, dialog);
    QFETCH(QRect, room);
    // Must exist before the dialog is made, and being declared first it is also destroyed after
    // it.
    const ScreenRoom screen(room);
    auto d = DialogCases::make(DialogCases::inputVolumes(), dialog, 0);
    d->show();
    QApplication::setActiveWindow(d.get());
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    ContentScroller *s = d->contentScroller();
    QVERIFY(s);
    const int channels = d->profile().channels;
    const int rows = d->profile().rows;
    // Faults are gathered rather than failed on at once, so one run names every label and field
    // that is wrong.
    QStringList faults;
    for (const QPoint &view : scrollViews(s)) {
        const QRect shown = showView(d.get(), s, view);
        const QString at = QStringLiteral(" scrolled to %1,%2").arg(view.x()).arg(view.y());
        // With across set, a channel label is compared with its slider from left to right,
        // otherwise a source label from top to bottom. Only the label's middle has to fall within
        // the slider's span.
        const auto check = [&](QLabel *label, const QRect &beside, bool across) {
            const QRect r = inDialog(d.get(), label);
            const int mid = across ? r.center().x() : r.center().y();
            const int from = across ? beside.left() : beside.top();
            const int to = across ? beside.right() : beside.bottom();
            // View comes first: a label that is cut off or covered is reported as such, whatever
            // its alignment.
            if (!shown.contains(r) || !onTop(d.get(), label))
                faults << label->text() + QStringLiteral(" out of view") + at;
            else if (mid < from || mid > to)
                faults << label->text() + QStringLiteral(" not beside its sliders") + at;
        };
        // A slider shows where it lies whole in the view and is on top there.
        const auto shows = [&](QWidget *slider) {
            // A slider cut by the edge or partly under the labels does not oblige its label to
            // show.
            return shown.contains(inDialog(d.get(), slider)) && onTop(d.get(), slider);
        };
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < channels; ++i) {
                if (shows(d->slider(i, j))) {
                    check(d->sourceLabels()[j], inDialog(d.get(), d->slider(i, j)), false);
                    // One visible slider is enough to require the row's label. Stopping here lists
                    // a fault once per view, not once per channel.
                    break;
                }
            }
        }
        for (int i = 0; i < channels; ++i) {
            for (int j = 0; j < rows; ++j) {
                if (shows(d->slider(i, j))) {
                    check(d->channelLabels()[i], inDialog(d.get(), d->slider(i, j)), true);
                    break;
                }
            }
        }
    }
    // The focus moved to a field of the first row or column from the far
    // corner, or of the last from the near one, brings it into view.
    const QPoint farCorner(s->horizontalScrollBar()->maximum(), s->verticalScrollBar()->maximum());
    for (int k = 0; k < channels * rows; ++k) {
        // k counts down the rows of one channel after another: with J35's 16 rows, k = 37 is
        // channel 2, row 5.
        const int i = k / rows;
        const int j = k % rows;
        const bool first = i == 0 || j == 0;
        // Inner cells are skipped; only the four edges of the grid are tried.
        if (!first && i != channels - 1 && j != rows - 1)
            continue;
        // Starts from the opposite corner so the field is likely out of view and has to be brought
        // in. A cell in both a first and a last line counts as first.
        showView(d.get(), s, first ? farCorner : QPoint());
        // Without this, a field that already had the focus would get no focus event, and nothing
        // would scroll.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        QLineEdit *field = d->slider(i, j)->levelField();
        field->setFocus(Qt::TabFocusReason);
        // Lets queued work caused by the focus change, such as scrolling, finish before positions
        // are read.
        QCoreApplication::processEvents();
        // A cell whose input is off takes no focus at all.
        if (!d->slider(i, j)->isSliderEnabled()) {
            // With source 0 this applies to CH1's odd inputs, which are switched off, and to the
            // rows the source leaves closed.
            if (field->hasFocus())
                faults << QStringLiteral("the field of CH%1 row %2 focused while off")
                                  .arg(i + 1)
                                  .arg(j + 1);
            continue;
        }
        // The field's place is read after the focus has moved, so the scrolling is included. It
        // must lie whole inside the viewport and must not be covered by a label there.
        const QRect view(s->viewport()->mapTo(d.get(), QPoint()), s->viewport()->size());
        if (!view.contains(inDialog(d.get(), field)) || !onTop(d.get(), field))
            faults << QStringLiteral("the field of CH%1 row %2 hidden").arg(i + 1).arg(j + 1);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestDialogInputVol)
#include "tst_dialoginputvol.moc"
