#include "appvar.h"
#include "ccchnbtn.h"
#include "ccdelayunitbtn.h"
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

// The all-channel panels of R3, G9 (R3+, QLX71), F5, ORBI59, W47 and G9Ace:
// selection across the row, bridges, the window's data slots, names, the
// focus rings, layout, and the W47 source-label column.
class TestAllChnPanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void selection_data();
    void selection();
    void bridge_data();
    void bridge();
    void bridgeFromEnv_data();
    void bridgeFromEnv();
    void dataSlots();
    void namedArgumentSlots();
    void linkThroughThePanel();
    void groupsFromDevice();
    void channelNames_data();
    void channelNames();
    void focusRing_data();
    void focusRing();
    void geometry_data();
    void geometry();
    void rendersWithoutWarnings_data();
    void rendersWithoutWarnings();
    void labelColumn_data();
    void labelColumn();
    void labelColumnLayout();
    void languageAndMouse();
};

namespace {

// The panels by name; the G9 window's variants under their own names.
AllChannelPanel *makePanel(const QString &name)
{
    if (name == "R3+")
        return new G9AllChnsPanel(1);
    if (name == "QLX71")
        return new G9AllChnsPanel(2);
    if (name == "G9 variant 7")
        return new G9AllChnsPanel(7);
    return outputModel(name).panel();
}

QStringList panelNames()
{
    QStringList names;
    for (const OutputModel &m : outputModels())
        names << m.name;
    return names << "R3+"
                 << "QLX71";
}

OutputStrip *stripOf(AllChannelPanel *p, int ch)
{
    DoubleChannel *d = p->pair(ch / 2)->doubleChannel();
    return ch % 2 ? d->rightStrip() : d->leftStrip();
}

int channelsOf(AllChannelPanel *p)
{
    return 2 * p->pairCount();
}

// The panel's selection, deselection and bridge reports, in order.
struct Events
{
    explicit Events(AllChannelPanel *p)
    {
        QObject::connect(p, &AllChannelPanel::channelChange, [this](int c) { add("c", c); });
        QObject::connect(p, &AllChannelPanel::bridgeSignal, [this](int sn, bool on) {
            list << QStringLiteral("b%1:%2").arg(sn).arg(on);
        });
        for (int k = 0; k < p->pairCount(); ++k)
            QObject::connect(p->pair(k), &PairPanel::doubleChnDisActive,
                             [this, k] { add("d", k); });
    }
    void add(const char *what, int v) { list << QStringLiteral("%1%2").arg(what).arg(v); }
    QString text() const { return list.join(' '); }
    QStringList list;
};

void showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

void TestAllChnPanel::init()
{
    liveAppVar = AppVar();
    applyChannelDefaults(liveAppVar, 16, 22);
}

void TestAllChnPanel::selection_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("channel"); // 0-based strip clicked
    QTest::addColumn<QString>("events");

    QTest::newRow("R3 right of pair 3") << "R3" << 5 << "c6 d0 d1";
    QTest::newRow("F5 left of pair 2") << "F5" << 2 << "c3 d0 d2 d3 d4";
    QTest::newRow("W47 right of pair 8") << "W47" << 15 << "c16 d0 d1 d2 d3 d4 d5 d6";
    QTest::newRow("ORBI59 right of pair 1") << "ORBI59" << 1 << "c2 d1 d2 d3 d4 d5";
    QTest::newRow("G9 left of pair 4") << "G9" << 6 << "c7 d0 d1 d2";
    QTest::newRow("G9Ace right of pair 5") << "G9Ace" << 9 << "c10 d0 d1 d2 d3";
}

void TestAllChnPanel::selection()
{
    QFETCH(QString, panel);
    QFETCH(int, channel);
    QFETCH(QString, events);

    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    QVERIFY(stripOf(p.get(), 0)->isSelected()); // channel 1 at the start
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
    QTest::newRow("R3 refused") << "R3" << 0 << false << false << "b1:0";
    QTest::newRow("G9 pair 3") << "G9" << 2 << false << true << "c5 d0 d1 d3 d0 d1 b4:1 d3";
    QTest::newRow("R3+ pair 2") << "R3+" << 1 << false << true << "c3 d0 d2 d3 d0 d2 b2:1 d3";
    QTest::newRow("F5 pair 2") << "F5" << 1 << false << true << "c3 d0 d2 d3 d4 d0 d2 d3 b2:1 d4";
    QTest::newRow("F5 switched off") << "F5" << 1 << true << true << "b2:0";
    QTest::newRow("W47 pair 6") << "W47" << 5 << false << true
                                << "c11 d0 d1 d2 d3 d4 d6 d7 d0 d1 d2 d3 d4 b32:1 d6 d7";
    QTest::newRow("W47 switched off") << "W47" << 5 << true << true << "b32:0";
    QTest::newRow("G9Ace pair 3") << "G9Ace" << 2 << false << true
                                  << "c5 d0 d1 d3 d4 d0 d1 b4:1 d3 d4";
    // Pairs that cannot be bridged: the click does nothing.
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
    p->onBridgeFromEnvSlots(bridged ? 1 << pair : 0);
    Events seen(p.get());
    BoxAnswer box(accept);
    p->pair(pair)->bridgeButton()->click();
    QCOMPARE(seen.text(), events);
    QCOMPARE(box.shown, !events.isEmpty() && !bridged ? 1 : 0);
}

void TestAllChnPanel::bridgeFromEnv_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("bridged"); // bit k: pair k shows a bridge

    QTest::newRow("R3") << "R3" << 0xFF << 0x3;
    QTest::newRow("G9") << "G9" << 0xFF << 0x7;
    QTest::newRow("R3+") << "R3+" << 0xFF << 0x3;
    QTest::newRow("QLX71") << "QLX71" << 0xFF << 0x0;
    QTest::newRow("F5") << "F5" << 0xFF << 0xF;
    QTest::newRow("ORBI59") << "ORBI59" << 0xFF << 0x0;
    QTest::newRow("W47") << "W47" << 0xFF << 0x3F;
    QTest::newRow("G9Ace") << "G9Ace" << 0x1F << 0x7;
    QTest::newRow("W47 some") << "W47" << 0x22 << 0x22;
    QTest::newRow("G9 unknown variant") << "G9 variant 7" << 0xFF << 0x7;
}

void TestAllChnPanel::bridgeFromEnv()
{
    QFETCH(QString, panel);
    QFETCH(int, flags);
    QFETCH(int, bridged);

    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    QSignalSpy bridge(p.get(), &AllChannelPanel::bridgeSignal);
    p->onBridgeFromEnvSlots(flags);
    int shown = 0;
    for (int k = 0; k < p->pairCount(); ++k) {
        if (p->pair(k)->bridgeButton()->isChecked())
            shown |= 1 << k;
        QCOMPARE(p->pair(k)->isBridged(), bool(bridged & (1 << k)));
    }
    QCOMPARE(shown, bridged);
    QCOMPARE(bridge.count(), 0);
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
        for (int c = 0; c < n; ++c) {
            levels << -c;
            delays << 10 * c;
            masks << (1 << c);
        }
        p->setVolumes(levels);
        p->setDelays(delays);
        p->setSourceMasks(masks);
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
        p->onChnDelaySync(1, 77);
        p->onMuteSync(1, true);
        p->onPhaseSync(1, false);
        p->onChnSrcSwSync(1, 0x30);
        for (int c = 0; c < 3; ++c) {
            OutputStrip *s = stripOf(p.get(), c);
            QCOMPARE(s->level(), c == 1 ? -33.0 : double(-c));
            QCOMPARE(s->delaySamples(), c == 1 ? 77 : 10 * c);
            QCOMPARE(s->muteButton()->isChecked(), c != 1 ? c == 0 || c == 2 : true);
            QCOMPARE(s->phaseButton()->isChecked(), c == 2);
            QCOMPARE(s->sourceMask(), c == 1 ? 0x30 : 1 << c);
        }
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
    r3.onChnVol(-1, -2, -3, -4, -5, -6);
    r3.onChnDelay(1, 2, 3, 4, 5, 6);
    r3.onChnSrcSwFromEnv(1, 2, 4, 8, 16, 32);
    r3.onLinkFromEnvSlots(-1, 0x5, 0, 0, 0, 0, 0);
    for (int c = 0; c < 6; ++c) {
        OutputStrip *s = stripOf(&r3, c);
        QCOMPARE(s->level(), -1.0 - c);
        QCOMPARE(s->delaySamples(), c + 1);
        QCOMPARE(s->sourceMask(), 1 << c);
        QCOMPARE(s->linkButton()->isChecked(), c == 0 || c == 2);
    }
    W47AllChnPanel w47;
    w47.onChnDelay(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1500);
    QCOMPARE(stripOf(&w47, 14)->delaySamples(), 14);
    QCOMPARE(stripOf(&w47, 15)->delaySamples(), 1000);
    w47.onLinkGroupChangeByUI(3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC000);
    QCOMPARE(linkColour(stripOf(&w47, 14)), QStringLiteral("#FF608E"));
}

void TestAllChnPanel::linkThroughThePanel()
{
    QStringList lines;
    MessageCatcher catcher(&lines);
    F5AllChnPanel p;
    p.setActiveChannel(0);
    QSignalSpy relayed(&p, &F5AllChnPanel::linkGroupChangeByUI);
    // The window hears the masks before the strips show them.
    bool shownBefore = true;
    connect(&p, &AllChannelPanel::linkMasksChanged, this,
            [&] { shownBefore = stripOf(&p, 0)->linkButton()->isChecked(); });
    BoxAnswer box(true);
    stripOf(&p, 5)->linkButton()->click();
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed[0].size(), 11);
    QCOMPARE(relayed[0][0].toInt(), 5);
    QCOMPARE(relayed[0][1].value<ushort>(), ushort(0x21));
    QVERIFY(!shownBefore);
    for (int c = 0; c < 10; ++c)
        QCOMPARE(linkColour(stripOf(&p, c)), c == 0 || c == 5 ? "#FF0000" : "");
    QVERIFY(lines.contains("F5AllChnPanel::onLinkGroupChangeByUI"));
}

void TestAllChnPanel::groupsFromDevice()
{
    G9AllChnsPanel p(0);
    QByteArray bytes = GroupsRecord().toDeviceBytes();
    bytes[1] = 0x30; // subwoofer: channels 5 and 6
    bytes[3] = 0x01; // delay group 1: channel 1
    bytes[17] = 0x80; // delay group 8: channel 8
    p.onGroupsChangeEnv(bytes);
    for (int c = 0; c < 8; ++c)
        QCOMPARE(stripOf(&p, c)->channelButton()->isBassChannel(), c == 4 || c == 5);
    QCOMPARE(stripOf(&p, 0)->unitButton()->color(), QColor("#CFC401"));
    QCOMPARE(stripOf(&p, 7)->unitButton()->color(), QColor("#4943BD"));
    QCOMPARE(stripOf(&p, 1)->unitButton()->color(), QColor("#999999"));

    // A short record: what it holds counts, and a line says it was short.
    QStringList lines;
    MessageCatcher catcher(&lines);
    p.onGroupsChangeEnv(QByteArray::fromHex("0003"));
    QVERIFY(stripOf(&p, 0)->channelButton()->isBassChannel());
    QCOMPARE(stripOf(&p, 0)->unitButton()->color(), QColor("#999999"));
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
    QTest::newRow("full field") << "F5" << 2 << QByteArray("ABCDEFGHIJKLMN") << 2 << "ABCDEFGHIJ";
    QTest::newRow("utf-8") << "G9Ace" << 9 << QString("低音右").toUtf8() << 9 << "低音右";
    QTest::newRow("null") << "ORBI59" << 0 << QByteArray("null") << 0 << "";
}

void TestAllChnPanel::channelNames()
{
    QFETCH(QString, panel);
    QFETCH(int, ch);
    QFETCH(QByteArray, bytes);
    QFETCH(int, named);
    QFETCH(QString, shown);

    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    p->setChnName(bytes == "null" ? nullptr : bytes.constData(), ch);
    for (int c = 0; c < channelsOf(p.get()); ++c) {
        const QString expected = c == named ? shown : QStringLiteral("CH%1").arg(c + 1);
        QCOMPARE(stripOf(p.get(), c)->channelButton()->name(), expected);
    }
    if (named >= 0) {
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
    const int last = channelsOf(p.get()) - 1;
    auto press = [](QLineEdit *from, Qt::Key key) {
        from->setFocus();
        QTest::keyClick(from, key);
    };

    press(stripOf(p.get(), last)->levelEdit(), Qt::Key_Right);
    QLineEdit *first = stripOf(p.get(), 0)->levelEdit();
    QVERIFY(first->hasFocus());
    QCOMPARE(first->selectedText(), first->text());
    press(stripOf(p.get(), 0)->delayEdit(), Qt::Key_Left);
    QVERIFY(stripOf(p.get(), last)->delayEdit()->hasFocus());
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

void TestAllChnPanel::geometry_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("width");
    QTest::addColumn<QVector<int>>("xs");
    QTest::addColumn<int>("pairWidth");
    QTest::addColumn<QRect>("column");

    // Height 700: pairs 695 high at y 0; the W47 column 665 high at (3, 30).
    QTest::newRow("R3 1000") << "R3" << 1000 << QVector<int>{0, 333, 666} << 333 << QRect();
    QTest::newRow("R3 1920") << "R3" << 1920 << QVector<int>{0, 640, 1280} << 640 << QRect();
    QTest::newRow("G9 1280") << "G9" << 1280 << QVector<int>{0, 320, 640, 960} << 320 << QRect();
    QTest::newRow("F5 900") << "F5" << 900 << QVector<int>{0, 180, 360, 540, 720} << 180 << QRect();
    QTest::newRow("ORBI59 1300") << "ORBI59" << 1300 << QVector<int>{0, 216, 432, 648, 864, 1080}
                                 << 216 << QRect();
    QTest::newRow("ORBI59 1280") << "ORBI59" << 1280 << QVector<int>{0, 213, 426, 639, 852, 1065}
                                 << 213 << QRect();
    QTest::newRow("G9Ace 1920") << "G9Ace" << 1920 << QVector<int>{0, 384, 768, 1152, 1536} << 384
                                << QRect();
    // u = width / 8.29, the column 0.29 u wide, pair k at 0.29 u + k u.
    QTest::newRow("W47 1500") << "W47" << 1500
                              << QVector<int>{52, 232, 412, 592, 772, 952, 1132, 1312} << 180
                              << QRect(3, 30, 52, 665);
    QTest::newRow("W47 1280") << "W47" << 1280
                              << QVector<int>{44, 198, 352, 506, 660, 814, 968, 1122} << 154
                              << QRect(3, 30, 44, 665);
    QTest::newRow("W47 1920") << "W47" << 1920
                              << QVector<int>{66, 297, 528, 759, 990, 1221, 1452, 1683} << 231
                              << QRect(3, 30, 66, 665);
}

void TestAllChnPanel::geometry()
{
    QFETCH(QString, panel);
    QFETCH(int, width);
    QFETCH(QVector<int>, xs);
    QFETCH(int, pairWidth);
    QFETCH(QRect, column);

    std::unique_ptr<AllChannelPanel> p(makePanel(panel));
    QCOMPARE(p->minimumWidth(), p->profile().minimumWidth);
    p->setMinimumWidth(0);
    p->resize(width, 700);
    p->grab();
    QCOMPARE(p->pairCount(), xs.size());
    for (int k = 0; k < xs.size(); ++k)
        QCOMPARE(p->pair(k)->geometry(), QRect(xs[k], 0, pairWidth, 695));
    if (column.isValid())
        QCOMPARE(p->labelColumn()->geometry(), column);
    else
        QVERIFY(!p->labelColumn());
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
        MessageCatcher catcher(&warnings, MessageCatcher::WarningsOnly);
        std::unique_ptr<AllChannelPanel> p(makePanel(panel));
        p->resize(width, height);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        const QImage image = p->grab().toImage();
        QCOMPARE(image.width(), width * int(p->devicePixelRatioF()));
        // Every strip is laid out inside itself, its controls visible.
        for (int c = 0; c < channelsOf(p.get()); ++c) {
            OutputStrip *s = stripOf(p.get(), c);
            QVERIFY(s->width() > 0);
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
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("lit"); // bit r: row r + 1 white

    QTest::newRow("high") << 0 << 0xFFFu;
    QTest::newRow("AUX") << 1 << 0x3000u;
    QTest::newRow("optical") << 2 << 0xC000u;
    QTest::newRow("Bluetooth") << 3 << 0x30000u;
    QTest::newRow("low") << 4 << 0x30000u;
    QTest::newRow("coax") << 5 << 0x30000u;
    QTest::newRow("negative") << -1 << 0x30000u;
}

void TestAllChnPanel::labelColumn()
{
    QFETCH(int, index);
    QFETCH(quint32, lit);

    W47AllChnPanel p;
    SourceLabelColumn *column = p.labelColumn();
    QVERIFY(qobject_cast<W47LablePanel *>(column));
    auto litRows = [&] {
        quint32 rows = 0;
        for (int r = 0; r < column->rowLabels().size(); ++r) {
            if (column->rowLabels()[r]->styleSheet().contains("color:#ffffff", Qt::CaseInsensitive))
                rows |= 1u << r;
        }
        return rows;
    };
    QCOMPARE(litRows(), 0xFFFu);
    emit p.MusicSrcChange(1); // a row left white from before would show here
    emit p.MusicSrcChange(index);
    QCOMPARE(litRows(), lit);
    // The strips light the same inputs.
    quint32 boxes = 0;
    const OutputStrip *s = stripOf(&p, 15);
    for (int i = 0; i < s->sourceBoxes().size(); ++i) {
        if (s->sourceBoxes()[i]->styleSheet().startsWith("QCheckBox{color:#FFFFFF;"))
            boxes |= 1u << i;
    }
    QCOMPARE(boxes, index >= 0 && index <= 3 ? lit : 0u);
}

void TestAllChnPanel::labelColumnLayout()
{
    W47LablePanel column;
    QCOMPARE(column.rowLabels().size(), 18);
    QCOMPARE(column.rowLabels()[0]->text(), QStringLiteral("高/低1"));
    QCOMPARE(column.rowLabels()[17]->text(), QStringLiteral("蓝右"));
    column.resize(52, 400);
    column.grab();
    QLabel *header = column.headerLabel();
    QCOMPARE(header->text(), QStringLiteral("IN"));
    QCOMPARE(header->y(), (25 - header->height()) / 2);
    QCOMPARE(column.rowLabels()[0]->pos(), QPoint(5, 33));
    QCOMPARE(column.rowLabels()[17]->geometry().bottom() + 1, 395);
    for (int r = 1; r < 18; ++r)
        QVERIFY(column.rowLabels()[r]->y() > column.rowLabels()[r - 1]->y());
    column.resize(52, 160);
    column.grab();
    QCOMPARE(header->y(), (20 - header->height()) / 2);

    const Language english(QStringLiteral("en"));
    QVERIFY(english.loaded);
    column.onMusicSrcChange(2);
    Language::announce(&column);
    QCOMPARE(column.rowLabels()[0]->text(), QStringLiteral("Hi/Lo1"));
    QCOMPARE(column.rowLabels()[14]->text(), QStringLiteral("Opt L"));
    QCOMPARE(header->text(), QStringLiteral("IN"));
    QVERIFY(column.rowLabels()[14]->styleSheet().contains("#ffffff"));
}

void TestAllChnPanel::languageAndMouse()
{
    QStringList lines;
    MessageCatcher catcher(&lines);
    W47AllChnPanel w47;
    QSignalSpy entered(&w47, &AllChannelPanel::enterSignal);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&w47, &enter);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(w47.cursor().shape(), Qt::ArrowCursor);
    const Language german(QStringLiteral("de"));
    Language::announce(&w47);
    QVERIFY(lines.contains("W47AllChnPanel::changeEvent"));
    QCOMPARE(w47.labelColumn()->rowLabels()[0]->text(), QStringLiteral("HP/NP1"));
    QCOMPARE(stripOf(&w47, 0)->linkButton()->text(), QStringLiteral("Koppeln"));
    QCOMPARE(w47.pair(0)->bridgeButton()->text(), QStringLiteral("Brücke"));

    // The key presses on the first pairs are logged (ORBI59: the first only).
    lines.clear();
    Orbi59AllchnPanel orbi;
    QTest::keyClick(orbi.pair(0), Qt::Key_A);
    QTest::keyClick(orbi.pair(1), Qt::Key_A);
    QCOMPARE(lines.filter("Orbi59AllchnPanel::eventFilter keypress").size(), 1);
}

QTEST_MAIN(TestAllChnPanel)
#include "tst_allchnpanel.moc"
