/*
 * Builds each output section's all-channel panel by name and drives it as the window, the device
 * and the user would: through its slots, by clicks and keys, and by resizing. Data tests take a
 * model name from their row, makePanel turns it into a fresh panel, and the checks read the result
 * back from the strips, pairs and signals. The panels work on the global liveAppVar, which init()
 * resets before each row, so rows do not depend on one another. Signal recorders and box answerers
 * have to be in place before the action they watch.
 */
#include "appvar.h"
#include "ccchnbtn.h"
#include "ccdelayunitbtn.h"
#include "j35lablepanel.h"
#include "messagecatcher.h"
#include "outputmodels.h"
#include "sourcelabelcolumn.h"
#include "w47lablepanel.h"

#include <memory>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// The all-channel panels of R3, G9 (R3+, QLX71), F5, ORBI59, W47, G9Ace, J35,
// H2, V7 and R3Lite: selection across the row, bridges, the window's data
// slots, names, the focus rings, keys, layout, and the W47 and J35
// source-label columns.
class TestAllChnPanel : public QObject
{
    Q_OBJECT
private slots:
    // QtTest finds this slot by its name and calls it before each test function, and before each
    // row of one that has data. A slot ending in _data fills the rows for the slot of the same
    // name without the ending.
    void init();
    void selection_data();
    void selection();
    void bridge_data();
    void bridge();
    void bridgeFromEnv_data();
    void bridgeFromEnv();
    void dataSlots();
    void namedArgumentSlots();
    void v7Placeholder();
    void linkThroughThePanel_data();
    void linkThroughThePanel();
    void groupsFromDevice_data();
    void groupsFromDevice();
    void shortGroupsRecord();
    void channelNames_data();
    void channelNames();
    void focusRing_data();
    void focusRing();
    void keysPassOn_data();
    void keysPassOn();
    void geometry_data();
    void geometry();
    void rendersWithoutWarnings_data();
    void rendersWithoutWarnings();
    void labelColumn_data();
    void labelColumn();
    void labelColumnLayout_data();
    void labelColumnLayout();
    void labelColumnNamesByOneRule_data();
    void labelColumnNamesByOneRule();
    void languageAndMouse();
};

namespace {

// The panels by name; the G9 window's variants under their own names.
AllChannelPanel *makePanel(const QString &name)
{
    // The G9 class serves several variants chosen by number, and outputModels() holds variant 0
    // alone, so the others are caught here before the lookup. Any name not caught here has to be
    // in outputModels(); otherwise outputModel() ends the run with qFatal.
    if (name == "R3+")
        return new G9AllChnsPanel(1);
    if (name == "QLX71")
        return new G9AllChnsPanel(2);
    if (name == "G9 variant 7")
        return new G9AllChnsPanel(7);
    return outputModel(name).panel();
}

// The names for tests that must hold on all shipped layouts: the ten models plus the two further
// G9 variants. "G9 variant 7" is left out, as it stands for a number the class does not know and
// is built by its own bridge row.
QStringList panelNames()
{
    QStringList names;
    for (const OutputModel &m : outputModels())
        names << m.name;
    return names << "R3+"
                 << "QLX71";
}

// Fetches a strip by its 0-based index. A missing strip stops the whole run with its number, so
// callers can use the result without a null check.
OutputStrip *stripOf(AllChannelPanel *p, int ch)
{
    OutputStrip *s = p->strip(ch);
    if (!s)
        qFatal("no strip %d", ch);
    return s;
}

// The name a strip shows from the start.
QString defaultName(const OutputSectionProfile &p, int ch)
{
    // A model with its own name table is read from it; without one the names count from 1, so
    // index 4 gives CH5. V7 needs a table, because its strip at index 9 reads CH9- and counting
    // would give CH10.
    return p.defaultNames ? QString(p.defaultNames[ch]) : QStringLiteral("CH%1").arg(ch + 1);
}

int channelsOf(AllChannelPanel *p)
{
    // Counts strips, not device channels. V7 has five pairs and so gives 10 here, with the hidden
    // placeholder included, while its profile().linkChannels is 9; choose between the two with
    // care.
    return 2 * p->pairCount();
}

// The panel's linkGroupChangeByUI with a mask per channel, for QSignalSpy.
QByteArray maskSignal(const QObject *panel)
{
    // The signal takes one mask per device channel, so its signature differs from panel to panel
    // and no single member pointer on the base class can name it. It is looked up by name in the
    // panel's meta-object instead, and the QSIGNAL_CODE digit in front makes the text what the
    // SIGNAL() macro would give. Without such a signal the result is empty, and the spy made from
    // it is not valid.
    const QMetaObject *mo = panel->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == "linkGroupChangeByUI")
            return QByteArray::number(QSIGNAL_CODE) + m.methodSignature();
    }
    return QByteArray();
}

// The panel's selection, deselection and bridge reports, in order.
struct Events
{
    // Codes: "cN" is a channel selected, N counted from 1; "dK" is pair K losing its selection, K
    // counted from 0; "bS:1" or "bS:0" is a bridge reported on or off, S being the pair's bit.
    // Pair index 5 is thus b32. The lambdas hold this object's address, so it must not be copied
    // or moved and has to live until the panel's last signal of interest.
    explicit Events(AllChannelPanel *p)
    {
        QObject::connect(p, &AllChannelPanel::channelChange, [this](int c) { add("c", c); });
        QObject::connect(p, &AllChannelPanel::bridgeSignal, [this](int sn, bool on) {
            list << QStringLiteral("b%1:%2").arg(sn).arg(on);
        });
        // The pair's signal carries no index that is used here, so k is captured by value to tell
        // the pairs apart.
        for (int k = 0; k < p->pairCount(); ++k)
            QObject::connect(p->pair(k), &PairPanel::doubleChnDisActive,
                             [this, k] { add("d", k); });
    }
    void add(const char *what, int v) { list << QStringLiteral("%1%2").arg(what).arg(v); }
    QString text() const { return list.join(' '); }
    QStringList list;
};

// Needed before any check of hasFocus(), which is true only in the active window. QVERIFY returns
// from the function it stands in, so a failure here marks the test as failed but lets the caller
// go on.
void showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

void TestAllChnPanel::init()
{
    // The variables are global and outlive a panel. A fresh AppVar followed by the channel
    // defaults gives each row the same start, whatever the row before changed.
    liveAppVar = AppVar();
    applyChannelDefaults(liveAppVar, 16, 22);
}

void TestAllChnPanel::selection_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("channel"); // 0-based strip clicked
    QTest::addColumn<QString>("events");

    // Strip 5 is the right one of pair index 2, so channel 6 is reported first and then pairs 0
    // and 1 drop their selection in ascending order. The pair that was clicked sends no "d", even
    // where its other strip held the selection, as in the ORBI59 row.
    QTest::newRow("R3 right of pair 3") << "R3" << 5 << "c6 d0 d1";
    QTest::newRow("F5 left of pair 2") << "F5" << 2 << "c3 d0 d2 d3 d4";
    QTest::newRow("W47 right of pair 8") << "W47" << 15 << "c16 d0 d1 d2 d3 d4 d5 d6";
    QTest::newRow("ORBI59 right of pair 1") << "ORBI59" << 1 << "c2 d1 d2 d3 d4 d5";
    QTest::newRow("G9 left of pair 4") << "G9" << 6 << "c7 d0 d1 d2";
    QTest::newRow("G9Ace right of pair 5") << "G9Ace" << 9 << "c10 d0 d1 d2 d3";
    QTest::newRow("J35 right of pair 4") << "J35" << 7 << "c8 d0 d1 d2 d4 d5 d6";
    QTest::newRow("H2 left of pair 6") << "H2" << 10 << "c11 d0 d1 d2 d3 d4";
    // Strip 8 shares its pair, index 4, with the hidden placeholder, and selects like any other
    // left strip.
    QTest::newRow("V7 CH9") << "V7" << 8 << "c9 d0 d1 d2 d3";
    QTest::newRow("R3Lite right of pair 2") << "R3Lite" << 3 << "c4 d0 d2 d3";
}

void TestAllChnPanel::selection()
{
    QFETCH(QString, panel);
    QFETCH(int, channel);
    QFETCH(QString, events);

    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    // The start state matters for the rows: none of them clicks strip 0, so the loop at the end
    // shows that the first selection has really moved.
    QVERIFY(stripOf(p.get(), 0)->isSelected()); // channel 1 at the start
    // Connected after the panel is built, so nothing sent during construction gets into the list.
    Events seen(p.get());
    QTest::mousePress(stripOf(p.get(), channel)->channelButton(), Qt::LeftButton);
    QCOMPARE(seen.text(), events);
    for (int c = 0; c < channelsOf(p.get()); ++c)
        QCOMPARE(stripOf(p.get(), c)->isSelected(), c == channel);
}

void TestAllChnPanel::bridge_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("pair");
    QTest::addColumn<bool>("bridged"); // before the click
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("events");

    // The confirmed pair selects its left channel (and the row follows), then
    // the pairs that can be bridged lose their selection, the bridge is
    // reported and the others follow.
    QTest::newRow("R3 pair 2") << "R3" << 1 << false << true << "c3 d0 d2 d0 b2:1 d2";
    // Refusing the box still reports the pair, with the bridge off, but selects nothing: there is
    // no "c" or "d" in the list.
    QTest::newRow("R3 refused") << "R3" << 0 << false << false << "b1:0";
    QTest::newRow("G9 pair 3") << "G9" << 2 << false << true << "c5 d0 d1 d3 d0 d1 b4:1 d3";
    QTest::newRow("R3+ pair 2") << "R3+" << 1 << false << true << "c3 d0 d2 d3 d0 d2 b2:1 d3";
    QTest::newRow("F5 pair 2") << "F5" << 1 << false << true << "c3 d0 d2 d3 d4 d0 d2 d3 b2:1 d4";
    QTest::newRow("F5 switched off") << "F5" << 1 << true << true << "b2:0";
    // Pair index 5: its left channel is 2 * 5 + 1 = 11, and the seven other pairs follow that
    // selection. Then pairs 0 to 4 are cleared again, the bridge goes out as 1 << 5 = 32, and
    // pairs 6 and 7 come after it.
    QTest::newRow("W47 pair 6") << "W47" << 5 << false << true
                                << "c11 d0 d1 d2 d3 d4 d6 d7 d0 d1 d2 d3 d4 b32:1 d6 d7";
    QTest::newRow("W47 switched off") << "W47" << 5 << true << true << "b32:0";
    QTest::newRow("G9Ace pair 3") << "G9Ace" << 2 << false << true
                                  << "c5 d0 d1 d3 d4 d0 d1 b4:1 d3 d4";
    // The pairs cleared ahead of the report are not always just those that can be bridged. Here d5
    // comes before b16:1, although the pair at index 5 ignores its bridge button in a row below;
    // R3+, V7 and R3Lite also clear one such pair early. Keep the expected order per model and do
    // not derive it from the bridge mask.
    QTest::newRow("J35 pair 5") << "J35" << 4 << false << true
                                << "c9 d0 d1 d2 d3 d5 d6 d0 d1 d2 d3 d5 b16:1 d6";
    // Switching a bridge off asks nothing and selects nothing, so the accept column has no effect
    // in these rows.
    QTest::newRow("J35 switched off") << "J35" << 4 << true << true << "b16:0";
    QTest::newRow("J35 refused") << "J35" << 0 << false << false << "b1:0";
    QTest::newRow("H2 pair 3") << "H2" << 2 << false << true
                               << "c5 d0 d1 d3 d4 d5 d0 d1 d3 b4:1 d4 d5";
    QTest::newRow("V7 pair 2") << "V7" << 1 << false << true << "c3 d0 d2 d3 d4 d0 d2 d3 b2:1 d4";
    QTest::newRow("V7 switched off") << "V7" << 1 << true << true << "b2:0";
    QTest::newRow("R3Lite pair 1") << "R3Lite" << 0 << false << true << "c1 d1 d2 d3 d1 d2 b1:1 d3";
    // Pairs that cannot be bridged: the click does nothing.
    QTest::newRow("J35 pair 6") << "J35" << 5 << false << true << "";
    QTest::newRow("H2 pair 5") << "H2" << 4 << false << true << "";
    QTest::newRow("V7 pair 3") << "V7" << 2 << false << true << "";
    QTest::newRow("R3Lite pair 3") << "R3Lite" << 2 << false << true << "";
    QTest::newRow("W47 pair 7") << "W47" << 6 << false << true << "";
    QTest::newRow("G9Ace pair 4") << "G9Ace" << 3 << false << true << "";
    QTest::newRow("R3+ pair 3") << "R3+" << 2 << false << true << "";
    QTest::newRow("QLX71 pair 1") << "QLX71" << 0 << false << true << "";
    QTest::newRow("ORBI59 pair 1") << "ORBI59" << 0 << false << true << "";
}

void TestAllChnPanel::bridge()
{
    QFETCH(QString, panel);
    QFETCH(int, pair);
    QFETCH(bool, bridged);
    QFETCH(bool, accept);
    QFETCH(QString, events);

    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    // The starting bridge comes in the way the device would set it, one bit per pair: pair 1
    // bridged is 0x2. It is set before the recorder is connected, so the list holds only what the
    // click causes.
    p->onBridgeFromEnvSlots(bridged ? 1 << pair : 0);
    Events seen(p.get());
    // Has to be running before the click: a modal box keeps control until it is answered, and the
    // timer in here is what answers it. If no box opens, shown stays 0.
    BoxAnswer box(accept);
    p->pair(pair)->bridgeButton()->click();
    QCOMPARE(seen.text(), events);
    // A box is due only when a bridge is being switched on for a pair that can have one. An empty
    // event list means the pair cannot, and a pair already bridged is released without asking.
    QCOMPARE(box.shown, !events.isEmpty() && !bridged ? 1 : 0);
}

void TestAllChnPanel::bridgeFromEnv_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("bridged"); // bit k: pair k shows a bridge

    // Asking for all eight bits shows which pairs accept a bridge: the rest are ignored, whether
    // the pair cannot be bridged or does not exist. F5 has five pairs and keeps 0xF, so its last
    // one stays unbridged.
    QTest::newRow("R3") << "R3" << 0xFF << 0x3;
    QTest::newRow("G9") << "G9" << 0xFF << 0x7;
    QTest::newRow("R3+") << "R3+" << 0xFF << 0x3;
    QTest::newRow("QLX71") << "QLX71" << 0xFF << 0x0;
    QTest::newRow("F5") << "F5" << 0xFF << 0xF;
    QTest::newRow("ORBI59") << "ORBI59" << 0xFF << 0x0;
    QTest::newRow("W47") << "W47" << 0xFF << 0x3F;
    QTest::newRow("G9Ace") << "G9Ace" << 0x1F << 0x7;
    // Bits 1 and 5 only: the flags are taken bit by bit, and a gap between them stays a gap.
    QTest::newRow("W47 some") << "W47" << 0x22 << 0x22;
    // A variant number the class does not know bridges the same pairs as the plain G9.
    QTest::newRow("G9 unknown variant") << "G9 variant 7" << 0xFF << 0x7;
    QTest::newRow("J35") << "J35" << 0x3F << 0x1F;
    QTest::newRow("H2") << "H2" << 0xFF << 0xF;
    QTest::newRow("V7") << "V7" << 0xFF << 0x3;
    QTest::newRow("R3Lite") << "R3Lite" << 0xFF << 0x3;
}

void TestAllChnPanel::bridgeFromEnv()
{
    QFETCH(QString, panel);
    QFETCH(int, flags);
    QFETCH(int, bridged);

    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    QSignalSpy bridge(p.get(), &AllChannelPanel::bridgeSignal);
    p->onBridgeFromEnvSlots(flags);
    // The button's checked state and the pair's own flag are compared separately, since one could
    // change without the other.
    int shown = 0;
    for (int k = 0; k < p->pairCount(); ++k) {
        if (p->pair(k)->bridgeButton()->isChecked())
            shown |= 1 << k;
        QCOMPARE(p->pair(k)->isBridged(), bool(bridged & (1 << k)));
    }
    QCOMPARE(shown, bridged);
    // A state that came from the device must not be reported back as if the user had set it.
    QCOMPARE(bridge.count(), 0);
    // The flags replace the whole state rather than add to it, so 0 clears the bridges set above.
    p->onBridgeFromEnvSlots(0);
    for (int k = 0; k < p->pairCount(); ++k)
        QVERIFY(!p->pair(k)->isBridged());
}

void TestAllChnPanel::dataSlots()
{
    for (const QString &name : panelNames()) {
        std::unique_ptr<AllChannelPanel> p(makePanel(name));
        const int n = channelsOf(p.get());
        QSignalSpy level(p.get(), &AllChannelPanel::ChdBchangeForUsb);
        QSignalSpy delay(p.get(), &AllChannelPanel::delayChangeForUsb);
        QSignalSpy src(p.get(), &AllChannelPanel::srcChange);
        QSignalSpy unit(p.get(), &AllChannelPanel::unitChange);
        QVector<double> levels;
        QVector<int> delays, masks;
        // Each channel gets its own value, so a shifted or swapped channel shows up: channel 3 has
        // level -3, delay 30 and mask 0x8.
        for (int c = 0; c < n; ++c) {
            levels << -c;
            delays << 10 * c;
            masks << (1 << c);
        }
        p->setVolumes(levels);
        p->setDelays(delays);
        p->setSourceMasks(masks);
        // Mute and phase arrive as one bit per channel. 0x5 is channels 0 and 2, 0x6 is channels 1
        // and 2; the two overlap in channel 2 alone, so a panel that mixed up mute and phase would
        // fail.
        p->onChnMute(0x5);
        p->onChnPhase(0x6);
        p->setActiveChannel(3);
        for (int c = 0; c < n; ++c) {
            OutputStrip *s = stripOf(p.get(), c);
            QCOMPARE(s->level(), double(-c));
            QCOMPARE(s->delaySamples(), 10 * c);
            QCOMPARE(s->sourceMask(), 1 << c);
            QCOMPARE(s->muteButton()->isChecked(), c == 0 || c == 2);
            QCOMPARE(s->phaseButton()->isChecked(), c == 1 || c == 2);
            QCOMPARE(s->activeChannel(), 3);
        }
        // A mirror reaches its channel only.
        p->onChnDbSync(1, -33);
        // Each mirrored value differs from what channel 1 held: delay 10 becomes 77, mute goes on
        // and phase goes off. Strips 0 and 2, its neighbours, show whether the change spilled
        // over.
        p->onChnDelaySync(1, 77);
        p->onMuteSync(1, true);
        p->onPhaseSync(1, false);
        p->onChnSrcSwSync(1, 0x30);
        for (int c = 0; c < 3; ++c) {
            OutputStrip *s = stripOf(p.get(), c);
            QCOMPARE(s->level(), c == 1 ? -33.0 : double(-c));
            QCOMPARE(s->delaySamples(), c == 1 ? 77 : 10 * c);
            // With channel 1 now muted too, all three strips are expected to be on; the first
            // branch repeats the 0x5 from above.
            QCOMPARE(s->muteButton()->isChecked(), c != 1 ? c == 0 || c == 2 : true);
            QCOMPARE(s->phaseButton()->isChecked(), c == 2);
            QCOMPARE(s->sourceMask(), c == 1 ? 0x30 : 1 << c);
        }
        // Unlike the slots above, a unit change is also announced by the panel, once, as well as
        // handed to the strips.
        p->onUnitChange(2);
        QCOMPARE(unit.count(), 1);
        QCOMPARE(unit[0][0].toInt(), 2);
        for (int c = 0; c < n; ++c)
            QCOMPARE(stripOf(p.get(), c)->unit(), 2);
        // Data travels down; nothing goes back towards the device.
        QCOMPARE(level.count() + delay.count() + src.count(), 0);
    }
}

void TestAllChnPanel::namedArgumentSlots()
{
    R3AllchnPanel r3;
    // These slots take one argument per channel in channel order. Values that rise or fall by one
    // catch an argument passed on to the wrong strip.
    r3.onChnVol(-1, -2, -3, -4, -5, -6);
    r3.onChnDelay(1, 2, 3, 4, 5, 6);
    r3.onChnSrcSwFromEnv(1, 2, 4, 8, 16, 32);
    // The first argument is not a mask; the masks start with the second. 0x5 in one mask joins
    // channels 0 and 2, so exactly those two link buttons are checked.
    r3.onLinkFromEnvSlots(-1, 0x5, 0, 0, 0, 0, 0);
    for (int c = 0; c < 6; ++c) {
        OutputStrip *s = stripOf(&r3, c);
        QCOMPARE(s->level(), -1.0 - c);
        QCOMPARE(s->delaySamples(), c + 1);
        QCOMPARE(s->sourceMask(), 1 << c);
        QCOMPARE(s->linkButton()->isChecked(), c == 0 || c == 2);
    }
    W47AllChnPanel w47;
    // The last value is above the limit: 1500 shows as 1000, while the 14 next to it passes
    // unchanged.
    w47.onChnDelay(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1500);
    QCOMPARE(stripOf(&w47, 14)->delaySamples(), 14);
    QCOMPARE(stripOf(&w47, 15)->delaySamples(), 1000);
    // The group sits in the last mask, 0xC000, which is bits 14 and 15. This shows that the
    // sixteenth mask arrives and that strip 14 takes its colour from a mask other than its own.
    w47.onLinkGroupChangeByUI(3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC000);
    QCOMPARE(linkColour(stripOf(&w47, 14)), QStringLiteral("#FF608E"));
    J35AllChnPanel j35;
    j35.onChnVol(0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13);
    // The same check at J35's end: 0x3000 in the fourteenth mask is bits 12 and 13, and strip 12
    // shows that group's colour.
    j35.onLinkGroupChangeByUI(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x3000);
    QCOMPARE(stripOf(&j35, 13)->level(), -13.0);
    QCOMPARE(linkColour(stripOf(&j35, 12)), QStringLiteral("#92DB5B"));
}

void TestAllChnPanel::v7Placeholder()
{
    V7AllChnPanel p;
    // Nine channels in five pairs leave one strip over. It exists and has an index, but stays
    // hidden.
    QCOMPARE(p.pairCount(), 5);
    OutputStrip *placeholder = stripOf(&p, 9);
    QVERIFY(placeholder->isHidden());
    QCOMPARE(placeholder->channel(), 9);
    QCOMPARE(placeholder->channelButton()->name(), QStringLiteral("CH9-"));
    // These setters take ten values and reach the placeholder, giving it level -10, delay 10 and
    // mask 3. Without that, the zeros expected after the nine-value calls would prove nothing.
    p.setVolumes({-1, -2, -3, -4, -5, -6, -7, -8, -9, -10});
    p.setDelays({0, 0, 0, 0, 0, 0, 0, 0, 0, 10});
    p.setSourceMasks({0, 0, 0, 0, 0, 0, 0, 0, 0, 3});
    // Nine values: CH9 the ninth, the placeholder 0.
    p.onChnVol(-1, -2, -3, -4, -5, -6, -7, -8, -9.5);
    p.onChnDelay(1, 2, 3, 4, 5, 6, 7, 8, 9);
    p.onChnSrcSwFromEnv(1, 2, 4, 8, 16, 32, 64, 128, 256);
    // The ninth mask, 0x101, is bits 0 and 8, so CH1 and CH9 form a group and both show its
    // colour.
    p.onLinkFromEnvSlots(0, 0, 0, 0, 0, 0, 0, 0, 0, 0x101);
    QCOMPARE(stripOf(&p, 8)->level(), -9.5);
    QCOMPARE(stripOf(&p, 8)->delaySamples(), 9);
    QCOMPARE(stripOf(&p, 8)->sourceMask(), 256);
    QCOMPARE(linkColour(stripOf(&p, 8)), QStringLiteral("#00E318"));
    QCOMPARE(placeholder->level(), 0.0);
    QCOMPARE(placeholder->delaySamples(), 0);
    QCOMPARE(placeholder->sourceMask(), 0);
    // The placeholder is given the same masks as the others, but its own bit 9 is in none of them,
    // so its link button stays unchecked.
    QCOMPARE(placeholder->linkMasks(), LinkMasks::of({0, 0, 0, 0, 0, 0, 0, 0, 0x101}));
    QVERIFY(!placeholder->linkButton()->isChecked());
    QCOMPARE(linkColour(stripOf(&p, 0)), QStringLiteral("#00E318"));
    // The slots that reach every pair reach the placeholder too.
    p.setActiveChannel(8);
    QCOMPARE(placeholder->activeChannel(), 8);
    p.setChnName("SUB", 9);
    QCOMPARE(placeholder->channelButton()->name(), QStringLiteral("SUB"));
}

void TestAllChnPanel::linkThroughThePanel_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("logged");
    // Whether the change is written to the log is a setting of the profile, so the expected value
    // is taken from there and not listed by hand.
    for (const OutputModel &m : outputModels())
        QTest::newRow(m.name) << QString(m.name) << m.profile->logLinkGroupChange;
}

void TestAllChnPanel::linkThroughThePanel()
{
    QFETCH(QString, panel);
    QFETCH(bool, logged);

    QStringList lines;
    MessageCatcher catcher(&lines);
    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    const int n = p->profile().linkChannels;
    // A link click joins the clicked strip to the active channel. With channel 0 active and strip
    // 5 clicked, the mask is 1 << 0 | 1 << 5 = 0x21.
    p->setActiveChannel(0);
    QSignalSpy relayed(p.get(), maskSignal(p.get()).constData());
    // Guards the lookup by name: if the panel had no such signal, the spy would record nothing and
    // the count below would mislead.
    QVERIFY(relayed.isValid());
    // The window hears the masks before the strips show them.
    bool shownBefore = true;
    // Reads strip 0's button while the signal is being sent. The flag starts as true, so the later
    // check also fails if the signal does not come at all.
    connect(p.get(), &AllChannelPanel::linkMasksChanged, this,
            [&] { shownBefore = stripOf(p.get(), 0)->linkButton()->isChecked(); });
    BoxAnswer box(true);
    stripOf(p.get(), 5)->linkButton()->click();
    QCOMPARE(relayed.count(), 1);
    // One mask per device channel.
    QCOMPARE(relayed[0].size(), 1 + n);
    QCOMPARE(relayed[0][0].toInt(), 5);
    QCOMPARE(relayed[0][1].value<ushort>(), ushort(0x21));
    QVERIFY(!shownBefore);
    // Both members of the group show red; linkColour() gives an empty string for the rest.
    for (int c = 0; c < 2 * p->pairCount(); ++c)
        QCOMPARE(linkColour(stripOf(p.get(), c)), c == 0 || c == 5 ? "#FF0000" : "");
    const QString line = QString(p->profile().panelClass) + "::onLinkGroupChangeByUI";
    QCOMPARE(lines.contains(line), logged);
}

void TestAllChnPanel::groupsFromDevice_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("word"); // of the 17 in the record: 0 subwoofer, g delay group g
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("bass");
    QTest::addColumn<QString>("colour");

    // Word 0 marks subwoofers and leaves the unit button in its plain grey, #999999; the words
    // after it are delay groups and set its colour but not the bass mark.
    QTest::newRow("G9 subwoofer") << "G9" << 0 << 4 << true << "#999999";
    QTest::newRow("G9 group 1") << "G9" << 1 << 0 << false << "#CFC401";
    QTest::newRow("G9 group 8") << "G9" << 8 << 7 << false << "#4943BD";
    QTest::newRow("W47 group 15") << "W47" << 15 << 14 << false << "#76B6FF";
    QTest::newRow("W47 group 16") << "W47" << 16 << 15 << false << "#948EFF";
    // J35 reads 15 words: bytes 30 to 33 change nothing.
    QTest::newRow("J35 subwoofer") << "J35" << 0 << 13 << true << "#999999";
    QTest::newRow("J35 group 14") << "J35" << 14 << 13 << false << "#5CF9FF";
    QTest::newRow("J35 word 15 unread") << "J35" << 15 << 13 << false << "#999999";
    QTest::newRow("J35 word 16 unread") << "J35" << 16 << 0 << false << "#999999";
    QTest::newRow("H2 group 12") << "H2" << 12 << 11 << false << "#9CFF53";
    // H2 has 12 channels and so 12 groups. The word after them is ignored and the strip keeps its
    // grey; the R3Lite row for word 9 checks the same.
    QTest::newRow("H2 word 13") << "H2" << 13 << 11 << false << "#999999";
    QTest::newRow("V7 group 10") << "V7" << 10 << 8 << false << "#FFB762";
    QTest::newRow("V7 subwoofer") << "V7" << 0 << 8 << true << "#999999";
    QTest::newRow("R3Lite group 8") << "R3Lite" << 8 << 7 << false << "#4943BD";
    QTest::newRow("R3Lite word 9") << "R3Lite" << 9 << 7 << false << "#999999";
}

void TestAllChnPanel::groupsFromDevice()
{
    QFETCH(QString, panel);
    QFETCH(int, word);
    QFETCH(int, channel);
    QFETCH(bool, bass);
    QFETCH(QString, colour);

    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    // The record is all zero except for one bit, so any other strip that reacts has read the wrong
    // place. Word w lies in bytes 2w and 2w + 1.
    QByteArray bytes(GroupsRecord::DeviceBytes, '\0');
    // For J35 group 14 and channel 13, byte 28 becomes 1 << 5 = 0x20 and byte 29 stays 0. For G9
    // group 8 and channel 7 it is the low byte, 17, that becomes 0x80.
    bytes[2 * word] = char(channel >= 8 ? 1 << (channel - 8) : 0); // high byte first
    bytes[2 * word + 1] = char(channel < 8 ? 1 << channel : 0);
    p->onGroupsChangeEnv(bytes);
    for (int c = 0; c < 2 * p->pairCount(); ++c) {
        OutputStrip *s = stripOf(p.get(), c);
        QCOMPARE(s->channelButton()->isBassChannel(), bass && c == channel);
        QCOMPARE(s->unitButton()->color().name().toUpper(),
                 c == channel ? colour : QStringLiteral("#999999"));
    }
}

void TestAllChnPanel::shortGroupsRecord()
{
    // A short record: what it holds counts, and a line says it was short.
    G9AllChnsPanel p(0);
    QStringList lines;
    MessageCatcher catcher(&lines);
    // Two bytes hold just word 0, with bits 0 and 1 set: strip 0 becomes a subwoofer channel, and
    // as no delay group was sent its colour stays grey.
    p.onGroupsChangeEnv(QByteArray::fromHex("0003"));
    QVERIFY(stripOf(&p, 0)->channelButton()->isBassChannel());
    QCOMPARE(stripOf(&p, 0)->unitButton()->color(), QColor("#999999"));
    // Exactly one line, so the short record is reported once and not for each word it lacks.
    QVERIFY(lines.filter("G9AllChnsPanel::onGroupsChangeEnv").size() == 1);
}

void TestAllChnPanel::channelNames_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("ch");
    QTest::addColumn<QByteArray>("bytes"); // "null" for a null pointer
    QTest::addColumn<int>("named"); // strip that shows it, -1 none
    QTest::addColumn<QString>("shown");

    QTest::newRow("R3 last") << "R3" << 5 << QByteArray("SUB") << 5 << "SUB";
    QTest::newRow("R3 beyond") << "R3" << 6 << QByteArray("SUB") << -1 << "";
    QTest::newRow("R3 negative") << "R3" << -1 << QByteArray("SUB") << -1 << "";
    QTest::newRow("W47 last") << "W47" << 15 << QByteArray("REAR") << 15 << "REAR";
    QTest::newRow("W47 beyond") << "W47" << 16 << QByteArray("REAR") << -1 << "";
    // A name takes at most ten bytes: of these fourteen letters the first ten show.
    QTest::newRow("full field") << "F5" << 2 << QByteArray("ABCDEFGHIJKLMN") << 2 << "ABCDEFGHIJ";
    // Three characters of three bytes each make nine bytes, so the name fits in the field whole.
    // The limit counts bytes, not characters.
    QTest::newRow("utf-8") << "G9Ace" << 9 << QString("低音右").toUtf8() << 9 << "低音右";
    // A null pointer blanks the name; it does not bring the default back.
    QTest::newRow("null") << "ORBI59" << 0 << QByteArray("null") << 0 << "";
    QTest::newRow("J35 last") << "J35" << 13 << QByteArray("SUB") << 13 << "SUB";
    QTest::newRow("J35 beyond") << "J35" << 14 << QByteArray("SUB") << -1 << "";
    QTest::newRow("J35 full field")
            << "J35" << 6 << QByteArray("FRONT_LEFT_TW") << 6 << "FRONT_LEFT";
    QTest::newRow("H2 last") << "H2" << 11 << QByteArray("SUB") << 11 << "SUB";
    QTest::newRow("H2 beyond") << "H2" << 12 << QByteArray("SUB") << -1 << "";
    QTest::newRow("V7 CH9") << "V7" << 8 << QByteArray("SUB") << 8 << "SUB";
    QTest::newRow("V7 placeholder") << "V7" << 9 << QByteArray("SUB") << 9 << "SUB";
    QTest::newRow("V7 beyond") << "V7" << 10 << QByteArray("SUB") << -1 << "";
    QTest::newRow("R3Lite last") << "R3Lite" << 7 << QString("中置").toUtf8() << 7 << "中置";
    QTest::newRow("R3Lite beyond") << "R3Lite" << 8 << QByteArray("SUB") << -1 << "";
    // The eleventh byte is no valid UTF-8. It lies beyond the ten that are read, so it must leave
    // no trace in the name.
    QTest::newRow("R3Lite full field")
            << "R3Lite" << 0 << QByteArray("ABCDEFGHIJ\xff") << 0 << "ABCDEFGHIJ";
}

void TestAllChnPanel::channelNames()
{
    QFETCH(QString, panel);
    QFETCH(int, ch);
    QFETCH(QByteArray, bytes);
    QFETCH(int, named);
    QFETCH(QString, shown);

    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    // The row's bytes "null" are turned into a real null pointer here, because a QByteArray column
    // cannot carry one as such.
    p->setChnName(bytes == "null" ? nullptr : bytes.constData(), ch);
    for (int c = 0; c < channelsOf(p.get()); ++c) {
        // All strips are compared, not just the named one, so a name that lands on a second strip
        // fails. For an index out of range, named is -1 and the whole row must keep its defaults.
        const QString expected = c == named ? shown : defaultName(p->profile(), c);
        QCOMPARE(stripOf(p.get(), c)->channelButton()->name(), expected);
    }
    if (named >= 0) {
        // Strips are numbered pair by pair, left before right: strip 5 is the right one of pair 2.
        // The pair has to give the same name as its strip.
        PairPanel *pair = p->pair(named / 2);
        QCOMPARE(named % 2 ? pair->rightName() : pair->leftName(), shown);
    }
}

void TestAllChnPanel::focusRing_data()
{
    QTest::addColumn<QString>("panel");
    for (const OutputModel &m : outputModels())
        QTest::newRow(m.name) << QString(m.name);
}

void TestAllChnPanel::focusRing()
{
    QFETCH(QString, panel);
    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    p->resize(1280, 700);
    showActive(p.get());
    // The ring holds the device channels: V7's CH9 is followed by CH1.
    const int last = p->profile().linkChannels - 1;
    // Setting the focus first matters, since the pair moves on from whichever of its edits has the
    // focus.
    auto press = [](QLineEdit *from, Qt::Key key) {
        from->setFocus();
        QTest::keyClick(from, key);
    };

    press(stripOf(p.get(), last)->levelEdit(), Qt::Key_Right);
    QLineEdit *first = stripOf(p.get(), 0)->levelEdit();
    QVERIFY(first->hasFocus());
    // Arriving by arrow key selects the text, so typing replaces the value.
    QCOMPARE(first->selectedText(), first->text());
    // Level and delay edits form two separate rings: the arrow stays in its own kind of edit, here
    // wrapping from the first strip to the last.
    press(stripOf(p.get(), 0)->delayEdit(), Qt::Key_Left);
    QVERIFY(stripOf(p.get(), last)->delayEdit()->hasFocus());
    // Strips 2 and 3 share a pair, while 3 and 4 lie in different ones, so these steps cover a
    // move inside a pair and one across its border in both directions.
    press(stripOf(p.get(), 2)->levelEdit(), Qt::Key_Right);
    QVERIFY(stripOf(p.get(), 3)->levelEdit()->hasFocus());
    press(stripOf(p.get(), 3)->delayEdit(), Qt::Key_Right);
    QVERIFY(stripOf(p.get(), 4)->delayEdit()->hasFocus());
    press(stripOf(p.get(), 4)->delayEdit(), Qt::Key_Left);
    QVERIFY(stripOf(p.get(), 3)->delayEdit()->hasFocus());
    // The cursor stays where it was: the arrows only move between strips.
    QLineEdit *level = stripOf(p.get(), 1)->levelEdit();
    level->setFocus();
    level->setCursorPosition(1);
    QTest::keyClick(p->pair(1), Qt::Key_Right); // none of pair 2's edits has the focus
    QVERIFY(level->hasFocus());
    QCOMPARE(level->cursorPosition(), 1);
}

void TestAllChnPanel::keysPassOn_data()
{
    QTest::addColumn<QString>("panel");
    for (const QString &name : panelNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestAllChnPanel::keysPassOn()
{
    QFETCH(QString, panel);
    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    // Counts the key presses that reach the panel from its pairs.
    struct Counter : QObject
    {
        bool eventFilter(QObject *, QEvent *e) override
        {
            // The counter looks at key presses and returns false, so the panel still receives each
            // event as usual.
            if (e->type() == QEvent::KeyPress)
                ++keys;
            return false;
        }
        int keys = 0;
    } counter;
    // A key press that a child widget ignores is passed by Qt to its parent, which is the panel
    // here. That is how the counter sees the keys the pairs do not use.
    p->installEventFilter(&counter);
    QStringList lines;
    MessageCatcher catcher(&lines);
    for (int k = 0; k < p->pairCount(); ++k) {
        // A is a key no pair handles and should arrive once per pair. Right is taken by the pair
        // even when none of its edits has the focus, so it adds nothing to the count.
        QTest::keyClick(p->pair(k), Qt::Key_A);
        QTest::keyClick(p->pair(k), Qt::Key_Right);
    }
    // Every pair passes the keys it does not handle on; Left and Right stop.
    QCOMPARE(counter.keys, p->pairCount());
    const QString line = QString(p->profile().panelClass) + "::eventFilter keypress";
    // The panel logs key presses for the first keyLogPairs pairs only, and two keys go to each
    // pair; hence twice that number. Right is logged as well, though it goes no further.
    QCOMPARE(lines.filter(line).size(), 2 * p->profile().keyLogPairs);
}

void TestAllChnPanel::geometry_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("width");
    QTest::addColumn<QVector<int>>("xs");
    QTest::addColumn<QVector<int>>("widths"); // one entry: every pair
    QTest::addColumn<QRect>("column");

    using V = QVector<int>;
    // Height 700: pairs 695 high at y 0; the label columns 665 high at (3, 30).
    QTest::newRow("R3 1000") << "R3" << 1000 << V{0, 333, 666} << V{333} << QRect();
    QTest::newRow("R3 1920") << "R3" << 1920 << V{0, 640, 1280} << V{640} << QRect();
    QTest::newRow("G9 1280") << "G9" << 1280 << V{0, 320, 640, 960} << V{320} << QRect();
    QTest::newRow("F5 900") << "F5" << 900 << V{0, 180, 360, 540, 720} << V{180} << QRect();
    QTest::newRow("ORBI59 1300") << "ORBI59" << 1300 << V{0, 216, 432, 648, 864, 1080} << V{216}
                                 << QRect();
    QTest::newRow("ORBI59 1280") << "ORBI59" << 1280 << V{0, 213, 426, 639, 852, 1065} << V{213}
                                 << QRect();
    QTest::newRow("G9Ace 1920") << "G9Ace" << 1920 << V{0, 384, 768, 1152, 1536} << V{384}
                                << QRect();
    // u = width / 8.29, the column 0.29 u wide, pair k at 0.29 u + k u.
    QTest::newRow("W47 1500") << "W47" << 1500 << V{52, 232, 412, 592, 772, 952, 1132, 1312}
                              << V{180} << QRect(3, 30, 52, 665);
    // 1280 / 8.29 is 154.4, cut to 154; 0.29 of that is 44.7, cut to 44. Pair 1 then starts at 44
    // + 154 = 198.
    QTest::newRow("W47 1280") << "W47" << 1280 << V{44, 198, 352, 506, 660, 814, 968, 1122}
                              << V{154} << QRect(3, 30, 44, 665);
    QTest::newRow("W47 1920") << "W47" << 1920 << V{66, 297, 528, 759, 990, 1221, 1452, 1683}
                              << V{231} << QRect(3, 30, 66, 665);
    // J35: d = width / 7.29, the column 0.29 d wide.
    QTest::newRow("J35 1280") << "J35" << 1280 << V{50, 225, 400, 575, 750, 925, 1100} << V{175}
                              << QRect(3, 30, 50, 665);
    // 1920 / 7.29 is 263.4, cut to 263, and the column is 76 wide, so pair 1 starts at 76 + 263 =
    // 339.
    QTest::newRow("J35 1920") << "J35" << 1920 << V{76, 339, 602, 865, 1128, 1391, 1654} << V{263}
                              << QRect(3, 30, 76, 665);
    QTest::newRow("H2 1280") << "H2" << 1280 << V{0, 213, 426, 639, 852, 1065} << V{213} << QRect();
    // V7: f = width / 9, four pairs 2f wide, CH9 f wide.
    QTest::newRow("V7 1280") << "V7" << 1280 << V{0, 284, 568, 852, 1136}
                             << V{284, 284, 284, 284, 142} << QRect();
    // 1920 / 9 is cut to 213. The full pairs are 426 wide, the last starts at 4 * 426 = 1704 and
    // gets 213, as only one of its strips shows.
    QTest::newRow("V7 1920") << "V7" << 1920 << V{0, 426, 852, 1278, 1704}
                             << V{426, 426, 426, 426, 213} << QRect();
    QTest::newRow("R3Lite 1280") << "R3Lite" << 1280 << V{0, 320, 640, 960} << V{320} << QRect();
}

void TestAllChnPanel::geometry()
{
    QFETCH(QString, panel);
    QFETCH(int, width);
    QFETCH(QVector<int>, xs);
    QFETCH(QVector<int>, widths);
    QFETCH(QRect, column);

    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    QCOMPARE(p->minimumWidth(), p->profile().minimumWidth);
    // The minimum is checked first and then lifted, because it would otherwise hold the panel
    // wider than a narrow row asks for.
    p->setMinimumWidth(0);
    p->resize(width, 700);
    // The panel is not shown in this test; grabbing it makes Qt carry out the pending resize and
    // layout, so the positions below are final. The image is used for the background check.
    const QImage image = p->grab().toImage();
    QCOMPARE(p->pairCount(), xs.size());
    // A single width stands for all pairs, as value() falls back to the first entry. V7 lists five
    // because its last pair is half as wide.
    for (int k = 0; k < xs.size(); ++k)
        QCOMPARE(p->pair(k)->geometry(), QRect(xs[k], 0, widths.value(k, widths[0]), 695));
    // Rows without a label column carry a null rectangle, which is not valid; such a panel must
    // have no column at all.
    if (column.isValid())
        QCOMPARE(p->labelColumn()->geometry(), column);
    else
        QVERIFY(!p->labelColumn());
    // Below the pairs the panel's own background shows.
    QCOMPARE(image.pixelColor(1, 698), QColor(p->profile().panelBackground));
}

void TestAllChnPanel::rendersWithoutWarnings_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The windows give the section 0.37 to 0.4 of their height.
    for (const QString &name : panelNames()) {
        QTest::newRow(qPrintable(name + " 1280")) << name << 1280 << 320;
        QTest::newRow(qPrintable(name + " 1920")) << name << 1920 << 432;
    }
}

void TestAllChnPanel::rendersWithoutWarnings()
{
    QFETCH(QString, panel);
    QFETCH(int, width);
    QFETCH(int, height);

    QStringList warnings;
    {
        // The catcher is made before the panel and so is destroyed after it: warnings given while
        // the panel is built, shown, painted or torn down all count. The list itself lives outside
        // the block and is read when both are gone.
        MessageCatcher catcher(&warnings, MessageCatcher::WarningsOnly);
        std::unique_ptr<AllChannelPanel> p(makePanel(panel));
        p->resize(width, height);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        const QImage image = p->grab().toImage();
        // A grabbed image is measured in device pixels, so the width is scaled by the screen's
        // ratio.
        QCOMPARE(image.width(), width * int(p->devicePixelRatioF()));
        // Every strip is laid out inside itself, its controls visible.
        for (int c = 0; c < channelsOf(p.get()); ++c) {
            OutputStrip *s = stripOf(p.get(), c);
            if (s->isHidden())
                continue; // V7's placeholder
            QVERIFY(s->width() > 0);
            // Direct children only: their geometry is in the strip's own coordinates and can be
            // compared with its rect, while a deeper child's is relative to its own parent.
            for (QWidget *w : s->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                QVERIFY2(w->width() > 0 && w->height() > 0 && s->rect().contains(w->geometry()),
                         qPrintable(QStringLiteral("channel %1: %2 at %3,%4 %5x%6")
                                            .arg(c)
                                            .arg(w->metaObject()->className())
                                            .arg(w->x())
                                            .arg(w->y())
                                            .arg(w->width())
                                            .arg(w->height())));
            }
        }
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TestAllChnPanel::labelColumn_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("lit"); // bit r: row r + 1 white

    // A source the model does not know leaves every row grey, as it leaves
    // every box.
    QTest::newRow("W47 high") << "W47" << 0 << 0xFFFu;
    // Bits follow rows: 0x3000 is bits 12 and 13, the rows 13 and 14. The rows of the four known
    // sources do not overlap and together cover all 18 of W47 and, in the rows below, all 16 of
    // J35.
    QTest::newRow("W47 AUX") << "W47" << 1 << 0x3000u;
    QTest::newRow("W47 optical") << "W47" << 2 << 0xC000u;
    QTest::newRow("W47 Bluetooth") << "W47" << 3 << 0x30000u;
    QTest::newRow("W47 low") << "W47" << 4 << 0u;
    QTest::newRow("W47 coax") << "W47" << 5 << 0u;
    // A negative index must also end with all rows grey, and so must not be used to look up a row
    // mask.
    QTest::newRow("W47 negative") << "W47" << -1 << 0u;
    QTest::newRow("J35 high/low") << "J35" << 0 << 0x3FFu;
    QTest::newRow("J35 AUX") << "J35" << 1 << 0xC00u;
    QTest::newRow("J35 optical") << "J35" << 2 << 0x3000u;
    QTest::newRow("J35 Bluetooth") << "J35" << 3 << 0xC000u;
    QTest::newRow("J35 unknown") << "J35" << 7 << 0u;
    QTest::newRow("J35 negative") << "J35" << -2 << 0u;
}

void TestAllChnPanel::labelColumn()
{
    QFETCH(QString, panel);
    QFETCH(int, index);
    QFETCH(quint32, lit);

    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    SourceLabelColumn *column = p->labelColumn();
    QVERIFY(panel == "W47" ? bool(qobject_cast<W47LablePanel *>(column))
                           : bool(qobject_cast<J35LablePanel *>(column)));
    // Packs the rows that show white into a mask built like the lit column, bit 0 for the first
    // row.
    auto litRows = [&] {
        quint32 rows = 0;
        for (int r = 0; r < column->rowLabels().size(); ++r) {
            if (showsWhite(column->rowLabels()[r]))
                rows |= 1u << r;
        }
        return rows;
    };
    // Before any change the column shows source 0 as playing.
    QCOMPARE(litRows(), p->profile().lit[0]);
    emit p->MusicSrcChange(1); // a row left white from before would show here
    emit p->MusicSrcChange(index);
    QCOMPARE(litRows(), lit);
    // The strips light the same inputs.
    quint32 boxes = 0;
    // The last strip is the furthest from the column, so agreement here shows that the panel's
    // signal reaches the end of the row too.
    const OutputStrip *s = stripOf(p.get(), channelsOf(p.get()) - 1);
    for (int i = 0; i < s->sourceBoxes().size(); ++i) {
        if (showsWhite(s->sourceBoxes()[i]))
            boxes |= 1u << i;
    }
    QCOMPARE(boxes, lit);
}

void TestAllChnPanel::labelColumnLayout_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("optical"); // row of the left optical input
    QTest::newRow("W47") << "W47" << 18 << "蓝右" << 14;
    QTest::newRow("J35") << "J35" << 16 << "蓝右" << 12;
}

void TestAllChnPanel::labelColumnLayout()
{
    QFETCH(QString, panel);
    QFETCH(int, rows);
    QFETCH(QString, last);
    QFETCH(int, optical);

    // The column is tested by itself here, without a panel around it.
    std::unique_ptr<SourceLabelColumn> column;
    if (panel == "W47")
        column.reset(new W47LablePanel);
    else
        column.reset(new J35LablePanel);
    QCOMPARE(column->rowLabels().size(), rows);
    QCOMPARE(column->rowLabels()[0]->text(), QStringLiteral("高/低1"));
    QCOMPARE(column->rowLabels()[rows - 1]->text(), last);
    column->resize(52, 400);
    column->grab();
    QLabel *header = column->headerLabel();
    QCOMPARE(header->text(), QStringLiteral("IN"));
    // The header is centred in a band at the top, 25 pixels high at this height and 20 when the
    // column is only 160 high, as checked further down.
    QCOMPARE(header->y(), (25 - header->height()) / 2);
    QCOMPARE(column->rowLabels()[0]->pos(), QPoint(5, 33));
    // QRect::bottom() is the last row of pixels inside the rectangle, so 1 is added to get the
    // edge. The last label ends 5 pixels above the column's bottom.
    QCOMPARE(column->rowLabels()[rows - 1]->geometry().bottom() + 1, 395);
    for (int r = 1; r < rows; ++r)
        QVERIFY(column->rowLabels()[r]->y() > column->rowLabels()[r - 1]->y());
    column->resize(52, 160);
    column->grab();
    QCOMPARE(header->y(), (20 - header->height()) / 2);

    // Installed after the column was made, so the column still has its first texts and must
    // replace them when told of the change.
    const Language english(QStringLiteral("en"));
    QVERIFY(english.loaded);
    // Source 2, the optical input, is chosen before the language change. Renaming the rows must
    // leave the highlight where it is, which the last check confirms.
    column->onMusicSrcChange(2);
    Language::announce(column.get());
    QCOMPARE(column->rowLabels()[0]->text(), QStringLiteral("Hi/Lo1"));
    QCOMPARE(column->rowLabels()[optical]->text(), QStringLiteral("Opt L"));
    QCOMPARE(header->text(), QStringLiteral("IN"));
    QVERIFY(showsWhite(column->rowLabels()[optical]));
}

void TestAllChnPanel::labelColumnNamesByOneRule_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("highRows"); // the high-level inputs, the first six also low-level
    for (const char *language : {"cn", "en", "de", "fr", "it", "sp", "kr"}) {
        QTest::addRow("W47 %s", language) << "W47" << language << 12;
        QTest::addRow("J35 %s", language) << "J35" << language << 10;
    }
}

// The column names the high-level rows by one rule in every language: the
// six also low-level read "<high>/<low>N", the others "<high>N" with the same
// word for high; the strips' tool tips name the inputs as the column does.
void TestAllChnPanel::labelColumnNamesByOneRule()
{
    QFETCH(QString, panel);
    QFETCH(QString, language);
    QFETCH(int, highRows);
    // Installed before the panel is built, so the texts are in this language from the start and no
    // announcement is needed. It must stay alive until the last comparison.
    const Language installed(language);
    QVERIFY(installed.loaded);
    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    const QList<QLabel *> &rows = p->labelColumn()->rowLabels();
    const QString first = rows[0]->text();
    const int slash = first.indexOf(QLatin1Char('/'));
    // Checked before the text is taken apart: the word in front of the slash must not be empty,
    // and the number must end the text, since one character is cut off below.
    QVERIFY2(slash > 0 && first.endsWith(QLatin1Char('1')), qPrintable(first));
    // The words are taken from the first row and not listed per language. "Hi/Lo1" gives "Hi" and
    // "Lo", so row 6 must read "Hi/Lo6" and row 7 "Hi7".
    const QString high = first.left(slash);
    const QString low = first.mid(slash + 1).chopped(1);
    for (int r = 0; r < highRows; ++r) {
        const QString n = QString::number(r + 1);
        QCOMPARE(rows[r]->text(), r < 6 ? high + '/' + low + n : high + n);
    }
    const OutputStrip *strip = p->pair(0)->doubleChannel()->leftStrip();
    // The equal count makes the loop below valid, as it uses one index for both lists.
    QCOMPARE(strip->sourceBoxes().size(), rows.size());
    for (int r = 0; r < rows.size(); ++r)
        QCOMPARE(strip->sourceBoxes()[r]->toolTip(), rows[r]->text());
}

void TestAllChnPanel::languageAndMouse()
{
    QStringList lines;
    MessageCatcher catcher(&lines);
    W47AllChnPanel w47;
    // The event is sent directly, so the test does not depend on where the real mouse pointer is.
    QSignalSpy entered(&w47, &AllChannelPanel::enterSignal);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&w47, &enter);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(w47.cursor().shape(), Qt::ArrowCursor);
    // W47 already exists at this point and has to be renamed by the announcement. J35 and H2 are
    // built later, with German installed; for them the announcement mainly serves the log checks.
    const Language german(QStringLiteral("de"));
    Language::announce(&w47);
    QVERIFY(lines.contains("W47AllChnPanel::changeEvent"));
    QCOMPARE(w47.labelColumn()->rowLabels()[0]->text(), QStringLiteral("Hi/Lo1"));
    QCOMPARE(w47.labelColumn()->headerLabel()->text(), QStringLiteral("EING."));
    QCOMPARE(stripOf(&w47, 0)->linkButton()->text(), QStringLiteral("Koppeln"));
    QCOMPARE(w47.pair(0)->bridgeButton()->text(), QStringLiteral("Brücke"));
    J35AllChnPanel j35;
    H2AllChnPanel h2;
    Language::announce(&j35);
    Language::announce(&h2);
    QVERIFY(lines.contains("J35AllChnPanel::changeEvent"));
    // H2 must not mention its class in the log at all, unlike W47 and J35, which each write a
    // changeEvent line.
    QVERIFY(!lines.filter("H2AllChnPanel").size());
    QCOMPARE(j35.labelColumn()->rowLabels()[9]->text(), QStringLiteral("Hi10"));
    QCOMPARE(stripOf(&h2, 11)->sourceBoxes()[6]->text(), QStringLiteral("Hi/Lo7"));
}

// Makes the QApplication these widgets need and runs the slots. The class with Q_OBJECT is defined
// in this .cpp, so its generated moc code has to be included after it.
QTEST_MAIN(TestAllChnPanel)
#include "tst_allchnpanel.moc"
