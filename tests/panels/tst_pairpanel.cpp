/*
 * Builds channel pair panels for the various output models and drives them by mouse, direct calls,
 * incoming data and confirmation boxes, then compares emitted signals, widget state and pixels
 * with expected values. Tests that span models take a model name from their data rows and build
 * the pair through the model table, so expectations can be stated per row. Signals of a pair and
 * its double channel go into one ordered text, which lets a single comparison check both what was
 * emitted and in which order. The live application state is shared by the tests, so it is reset
 * before each one.
 */
#include "appvar.h"
#include "ccchnbtn.h"
#include "outputmodels.h"

#include <memory>
#include <QCheckBox>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// Double channels and pair panels: selection inside a pair, names, bridging
// by the user and from data, and the layout of strips, button and brace.
class TestPairPanel : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each data row, so it is not a
    // test itself. A slot ending in _data fills the table for the slot with the same base name.
    void init();
    void selection();
    void bridge_data();
    void bridge();
    void bridgeFromData();
    void bridgeQuestionNames();
    void pairGoneWhileAsked();
    void geometry_data();
    void geometry();
    void v7Pairs_data();
    void v7Pairs();
    void retranslation();
};

namespace {

// Records what a pair and its double channel emit, in order.
struct Events
{
    // The lambdas capture this and have no context object, so a recorder must not be copied or
    // moved and must outlive any signal the pair still emits. Events caused by set-up are left out
    // by creating the recorder only after the set-up calls.
    explicit Events(PairPanel *p)
    {
        DoubleChannel *d = p->doubleChannel();
        QObject::connect(d, &DoubleChannel::channelChange, [this](int c) { add("d.c", c); });
        QObject::connect(d, &DoubleChannel::leftChannelDis, [this] { add("d.left"); });
        QObject::connect(d, &DoubleChannel::rightChanelDis, [this] { add("d.right"); });
        QObject::connect(d, &DoubleChannel::bridgeShow, [this] { add("d.show"); });
        QObject::connect(p, &PairPanel::channelChange, [this](int c) { add("c", c); });
        QObject::connect(p, &PairPanel::bridgeSignal, [this](bool on) { add("bridge", on); });
    }
    // A negative value means the signal has no argument and only the name is stored. A bool
    // arrives as 0 or 1, so bridge(true) is recorded as "bridge1" and channel 2 from the double
    // channel as "d.c2".
    void add(const char *what, int v = -1)
    {
        list << (v < 0 ? QString(what) : QStringLiteral("%1%2").arg(what).arg(v));
    }
    QString text() const { return list.join(' '); }
    QStringList list;
};

} // namespace

void TestPairPanel::init()
{
    // Replaces the whole shared state with a default one, so names, channels or bridges left by an
    // earlier test or row cannot change the next result.
    liveAppVar = AppVar();
}

void TestPairPanel::selection()
{
    std::unique_ptr<PairPanel> pair(new R3ChnPanel(nullptr, true));
    // The first channel is given counting from 1 while strips report channels counting from 0, so
    // 3 yields strips 2 and 3.
    pair->setFirstChannel(3);
    DoubleChannel *d = pair->doubleChannel();
    QCOMPARE(d->leftStrip()->channel(), 2);
    QCOMPARE(d->rightStrip()->channel(), 3);
    Events events(pair.get());

    QTest::mousePress(d->rightStrip()->channelButton(), Qt::LeftButton);
    // The pair relays the side at once, before the double channel deselects.
    QCOMPARE(events.text(), QStringLiteral("c2 d.c2 d.left d.show"));
    QVERIFY(d->rightStrip()->isSelected());
    QVERIFY(!d->leftStrip()->isSelected());

    events.list.clear();
    // Selecting from code deselects the other side but reports no channel change, unlike a mouse
    // press; only "d.right" is expected.
    pair->activateLeftChannel();
    QCOMPARE(events.text(), QStringLiteral("d.right"));
    QVERIFY(d->leftStrip()->isSelected());
    QVERIFY(d->leftStrip()->channelButton()->isChecked());
    QVERIFY(!d->rightStrip()->isSelected());

    events.list.clear();
    // Deactivating the panel reports both sides, left first, although only the left strip was
    // selected at this point.
    pair->onChnPanelDisActive();
    QCOMPARE(events.text(), QStringLiteral("d.left d.right"));
    QVERIFY(!d->leftStrip()->isSelected());
}

void TestPairPanel::bridge_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("bridgeable");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("answer"); // ok, cancel, none (no question)
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("after");

    // The rows stream five values for six columns, because modelRow already supplies the model
    // name. A model without bridgeable pairs gets just the "cannot be bridged" row.
    for (const OutputModel &m : outputModels()) {
        auto row = [&](const char *name) -> QTestData & { return modelRow(m, name); };
        if (m.profile->bridgeablePairs > 0) {
            // Accepting selects the left strip first, which deselects the right and reports
            // channel 1, and only then announces the bridge. Refusing and switching off both
            // announce bridge0 and leave the selection alone.
            row("accepted") << true << false << "ok"
                            << "d.right c1 bridge1" << true;
            row("refused") << true << false << "cancel"
                           << "bridge0" << false;
            row("switched off") << true << true << "none"
                                << "bridge0" << false;
        }
        row("cannot be bridged") << false << false << "none"
                                 << "" << false;
    }
}

void TestPairPanel::bridge()
{
    QFETCH(QString, model);
    QFETCH(bool, bridgeable);
    QFETCH(bool, before);
    QFETCH(QString, answer);
    QFETCH(QString, events);
    QFETCH(bool, after);

    std::unique_ptr<PairPanel> pair(outputModel(model).pair(bridgeable));
    pair->setFirstChannel(1);
    // Done before the recorder exists, so the starting state adds nothing to the expected events.
    pair->setBridge(before);
    Events seen(pair.get());
    QPushButton *button = pair->bridgeButton();
    QCOMPARE(button->isCheckable(), bridgeable);
    {
        // The answer has to be in place before the click, since the question is asked and answered
        // inside click().
        BoxAnswer box(answer == "ok");
        button->click();
        QCOMPARE(box.shown, answer == "none" ? 0 : 1);
    }
    QCOMPARE(seen.text(), events);
    QCOMPARE(pair->isBridged(), after);
    // A click toggles a checkable button by itself, so after a refusal the panel has to uncheck it
    // again for this to hold.
    QCOMPARE(button->isChecked(), after);
    const QString sheet = button->styleSheet();
    if (!bridgeable)
        QVERIFY(sheet.contains("bridge.png"));
    else
        QVERIFY(sheet.contains(after ? "#4D4949;color:#CCCCCC" : "#1A1818;color:#999999"));
    DoubleChannel *d = pair->doubleChannel();
    QCOMPARE(d->leftStrip()->channelButton()->isBridgeEnabled(), after);
    QCOMPARE(d->rightStrip()->channelButton()->isBridgeEnabled(), after);
    if (answer == "ok")
        QVERIFY(d->leftStrip()->isSelected());
}

void TestPairPanel::bridgeFromData()
{
    F5ChnPanel pair(nullptr, true);
    pair.setFirstChannel(7);
    pair.setActiveChannel(6);
    QSignalSpy bridge(&pair, &PairPanel::bridgeSignal);
    QSignalSpy channel(&pair, &PairPanel::channelChange);
    // Bridging that comes from data updates the buttons silently. The two spies stay at zero to
    // the end of these steps, so loading a state is not reported back as if the user had changed
    // it.
    pair.setBridge(true);
    QVERIFY(pair.bridgeButton()->isChecked());
    CCChnBtn *left = pair.doubleChannel()->leftStrip()->channelButton();
    CCChnBtn *right = pair.doubleChannel()->rightStrip()->channelButton();
    // The active channel and its partner show the bridge.
    QVERIFY(left->isBridgeEnabled() && left->isBridgeHighlighted());
    QVERIFY(right->isBridgeEnabled() && right->isBridgeHighlighted());
    // With channel 2 active the window is on another pair: strips 6 and 7 still show the bridge
    // but lose the highlight.
    pair.setActiveChannel(2);
    pair.setBridge(true);
    QVERIFY(right->isBridgeEnabled() && !right->isBridgeHighlighted());
    pair.setBridge(false);
    QVERIFY(!right->isBridgeEnabled());
    QCOMPARE(bridge.count(), 0);
    QCOMPARE(channel.count(), 0);

    // V7 bridges pairs 0 and 1 only: with the window on channel 2, channel 3
    // is the partner, channel 5 (a pair that cannot be bridged) has none.
    for (int ch : {3, 5}) {
        V7chn strip;
        strip.setChannel(ch);
        strip.setActiveChannel(ch == 3 ? 2 : 4);
        strip.setBridged(true);
        QVERIFY(strip.channelButton()->isBridgeEnabled());
        QCOMPARE(strip.channelButton()->isBridgeHighlighted(), ch == 3);
    }

    // A pair that cannot be bridged ignores data too (G9 in the R3+ variant).
    G9ChnPanel fixed(nullptr, false);
    fixed.setBridge(true);
    QVERIFY(!fixed.bridgeButton()->isChecked());
    QVERIFY(fixed.bridgeButton()->styleSheet().contains("bridge.png"));
    QVERIFY(fixed.bridgeButton()->text().isEmpty());
}

void TestPairPanel::bridgeQuestionNames()
{
    W47ChnPanel pair(nullptr, true);
    {
        BoxAnswer box(false);
        pair.bridgeButton()->click();
        // Without names the question is still asked, with both places simply left blank.
        QCOMPARE(box.text, QStringLiteral("确定要将和设置为桥接模式?"));
    }
    pair.setLeftName(QStringLiteral("CH1"));
    // A rename on the right strip travels up as UTF-8 and names it.
    QSignalSpy names(&pair, &PairPanel::chNameEdit);
    OutputStrip *right = pair.doubleChannel()->rightStrip();
    // Setting the name and emitting the signal by hand stands in for the user finishing an edit.
    // The spy then expects 2 as the channel argument for the right strip of a pair whose first
    // channel was never set.
    right->channelButton()->setName(QStringLiteral("低音右"));
    emit right->channelButton()->changeChnNameSig(QStringLiteral("低音右"));
    QCOMPARE(names.count(), 1);
    QCOMPARE(names[0][1].toInt(), 2);
    QCOMPARE(pair.rightName(), QStringLiteral("低音右"));
    BoxAnswer box(false);
    pair.bridgeButton()->click();
    QCOMPARE(box.text, QStringLiteral("确定要将CH1和低音右设置为桥接模式?"));
}

void TestPairPanel::pairGoneWhileAsked()
{
    QPointer<PairPanel> pair = new G9Achnpanel(nullptr, true);
    QSignalSpy bridge(pair.data(), &PairPanel::bridgeSignal);
    // The callback deletes the pair while its question is open. The handler therefore resumes on a
    // destroyed object and, even with a positive answer, may touch no member and emit nothing; the
    // QPointer is what lets the test see that the pair is gone.
    BoxAnswer box(true, [&](CCConfirmBox *) { delete pair.data(); });
    pair->onBtnBtlClicked(true);
    QCOMPARE(box.shown, 1);
    QVERIFY(pair.isNull());
    QCOMPARE(bridge.count(), 0);
}

void TestPairPanel::geometry_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("stripWidth");
    QTest::addColumn<int>("leftX");
    QTest::addColumn<int>("rightX");
    QTest::addColumn<int>("buttonX");

    // A pair 300 pixels wide: q = 300 / divisor, strips (300 - q) / 2 wide at
    // q / 4 and 150 + q / 4; the button centred over the gap.
    QTest::newRow("R3") << "R3" << 112 << 18 << 168 << 99;
    QTest::newRow("G9") << "G9" << 131 << 9 << 159 << 109;
    QTest::newRow("F5") << "F5" << 137 << 6 << 156 << 114;
    QTest::newRow("ORBI59") << "ORBI59" << 145 << 2 << 152 << 109;
    QTest::newRow("W47") << "W47" << 141 << 4 << 154 << 124;
    QTest::newRow("G9Ace") << "G9Ace" << 137 << 6 << 156 << 114;
    QTest::newRow("J35") << "J35" << 141 << 4 << 154 << 124;
    QTest::newRow("H2") << "H2" << 145 << 2 << 152 << 109;
    QTest::newRow("V7") << "V7" << 137 << 6 << 156 << 114;
    QTest::newRow("R3Lite") << "R3Lite" << 131 << 9 << 159 << 99;
}

void TestPairPanel::geometry()
{
    QFETCH(QString, model);
    QFETCH(int, stripWidth);
    QFETCH(int, leftX);
    QFETCH(int, rightX);
    QFETCH(int, buttonX);

    const OutputSectionProfile &p = *outputModel(model).profile;
    std::unique_ptr<PairPanel> pair(outputModel(model).pair(true));
    pair->resize(300, 400);
    const QImage image = pair->grab().toImage(); // lays the pair out
    // Row 28 lies in the 30 pixel band above the strips, close to the left border, so this samples
    // the bare pair background.
    QCOMPARE(image.pixelColor(1, 28), QColor(p.pairBackground));
    DoubleChannel *d = pair->doubleChannel();
    QCOMPARE(d->geometry(), QRect(0, 30, 300, 370));
    QCOMPARE(d->leftStrip()->geometry(), QRect(leftX, 0, stripWidth, 370));
    QCOMPARE(d->rightStrip()->geometry(), QRect(rightX, 0, stripWidth, 370));
    // Edges are counted as x plus width, one past the last pixel: for R3 the left strip ends at 18
    // + 112 = 130 and its centre is 18 + 56 = 74.
    QCOMPARE(d->leftChnRightEdge(), leftX + stripWidth);
    QCOMPARE(d->leftChnCenter(), leftX + stripWidth / 2);
    QCOMPARE(d->rightChnLeftEdge(), rightX);
    QCOMPARE(d->rightChnCenter(), rightX + stripWidth / 2);
    QCOMPARE(pair->bridgeButton()->geometry(),
             QRect(buttonX, 5, outputModel(model).profile->bridgeButtonWidth, 20));

    OutputStrip *s = d->leftStrip();
    const QImage strip = s->grab().toImage();
    QCOMPARE(strip.pixelColor(stripWidth / 2, 369), QColor(p.stripFrame));
    QCOMPARE(s->channelButton()->geometry(), QRect(0, 0, stripWidth, 25));
    // The last source box ends on the bottom margin.
    QCheckBox *last = s->sourceBoxes().last();
    // QRect::bottom() is the last row inside the box, hence the + 1 before comparing with the
    // strip height of 370 less the margin.
    QCOMPARE(last->geometry().bottom() + 1, 370 - outputModel(model).profile->bottomMargin);
}

void TestPairPanel::v7Pairs_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("bridgeable");
    QTest::addColumn<bool>("button");
    QTest::addColumn<bool>("wide");

    QTest::newRow("CH1/CH2") << 1 << true << true << false;
    QTest::newRow("CH3/CH4") << 3 << true << true << false;
    QTest::newRow("CH5/CH6") << 5 << false << false << false;
    QTest::newRow("CH7/CH8") << 7 << false << false << false;
    QTest::newRow("CH9 and the placeholder") << 9 << false << false << true;
}

void TestPairPanel::v7Pairs()
{
    QFETCH(int, first);
    QFETCH(bool, bridgeable);
    QFETCH(bool, button);
    QFETCH(bool, wide);

    V7ChnPanel pair(nullptr, bridgeable);
    pair.setFirstChannel(first);
    pair.resize(300, 400);
    // isVisible() is true only when the parents are shown as well, so the pair must really be on
    // screen before button and strips are checked.
    pair.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pair));
    pair.grab();
    QCOMPARE(pair.bridgeButton()->isVisible(), button);
    DoubleChannel *d = pair.doubleChannel();
    QCOMPARE(d->isWide(), wide);
    QCOMPARE(d->rightStrip()->isVisible(), !wide);
    // q = 300 / 12: one strip of twice (300 - q) / 2 at q / 2, or two at q / 4 and 150 + q / 4.
    QCOMPARE(d->leftStrip()->geometry(), wide ? QRect(12, 0, 274, 370) : QRect(6, 0, 137, 370));
    if (!button) {
        // No brace either: the band above the strips is plain.
        const QImage image = pair.grab().toImage();
        for (int x = 0; x < 300; ++x) {
            QCOMPARE(image.pixelColor(x, 15), QColor("#222222"));
            QCOMPARE(image.pixelColor(x, 27), QColor("#222222"));
        }
    }
}

void TestPairPanel::retranslation()
{
    G9ChnPanel bridgeable(nullptr, true);
    Orbi59Panel fixed(nullptr, false);
    QCOMPARE(bridgeable.bridgeButton()->text(), QStringLiteral("桥接"));
    const Language english(QStringLiteral("en"));
    QVERIFY(english.loaded);
    // Each panel is told of the language change separately. The link button checked at the end
    // belongs to a strip, so the change must also reach the children, while the pair that cannot
    // be bridged must not gain a caption.
    Language::announce(&bridgeable);
    Language::announce(&fixed);
    QCOMPARE(bridgeable.bridgeButton()->text(), QStringLiteral("Bridge"));
    QVERIFY(fixed.bridgeButton()->text().isEmpty());
    QCOMPARE(bridgeable.doubleChannel()->leftStrip()->linkButton()->text(), QStringLiteral("Link"));
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(TestPairPanel)
#include "tst_pairpanel.moc"
