/*
 * Checks the link button of the output strips with Qt Test, mainly through one table of cases run
 * for each model in outputModels(). A row loads masks into a full set of strips, clicks one link
 * button, answers the question through BoxAnswer and compares the masks sent with
 * linkGroupChangeByUI. Those masks then go back into the strips by setLinkFlag(), and the outlines
 * and button states are checked. Entry i of the masks is the group led by channel i, and bit c in
 * it is member c. The strips share the global liveAppVar, which init() rebuilds.
 */
#include "appvar.h"
#include "messagecatcher.h"
#include "outputmodels.h"

#include <memory>
#include <vector>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// The link button: how the strips build the link masks, ask before a channel
// joins a group, and show the groups the masks describe; and the shared mask
// and bridge types.
class TestStripLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void link_data();
    void link();
    void questionNamesBothChannels();
    void stripGoneWhileAsked();
    void masksChangedWhileAsked();
    void logLines();
    void types();
};

namespace {

using Strips = std::vector<std::unique_ptr<OutputStrip>>;

Strips makeStrips(const OutputModel &m)
{
    Strips strips;
    for (int c = 0; c < m.profile->channels; ++c) {
        strips.emplace_back(m.strip());
        strips.back()->setChannel(c);
    }
    return strips;
}

// Value i becomes the mask led by channel i, cut to 16 bits. Entries past the end of the list stay
// zero, so {0x5} means that channel 0 leads channels 0 and 2 and there is no other group.
LinkMasks masksOf(const QVector<int> &values)
{
    LinkMasks m;
    for (int i = 0; i < values.size(); ++i)
        m[i] = quint16(values[i]);
    return m;
}

} // namespace

// Qt Test runs init() before each test function and each data row, so a name written to the image
// by one case does not reach the next.
void TestStripLink::init()
{
    liveAppVar = AppVar();
    applyChannelDefaults(liveAppVar, 16, 22);
}

// In "join the leader" channel 3 is clicked while 0 is active, so bit 3 is added to 0x5 and entry
// 0 becomes 0xD. An empty colour stands for no outline and an unchecked button.
void TestStripLink::link_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QVector<int>>("before");
    QTest::addColumn<int>("selected"); // -1: none
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("answer"); // ok, cancel, or none (no question)
    QTest::addColumn<QVector<int>>("after");
    QTest::addColumn<QStringList>("colours"); // link outline of channels 0..5

    const QString red = "#FF0000";
    const QString pink = "#FF2294"; // channel 3
    for (const OutputModel &m : outputModels()) {
        auto row = [&](const char *name) -> QTestData & { return modelRow(m, name); };
        row("new group") << QVector<int>{} << -1 << 0 << 2 << "ok" << QVector<int>{0x5}
                         << QStringList{red, "", red, "", "", ""};
        row("join the leader") << QVector<int>{0x5} << -1 << 0 << 3 << "ok" << QVector<int>{0xD}
                               << QStringList{red, "", red, red, "", ""};
        row("join through a follower")
                << QVector<int>{0x5} << -1 << 2 << 3 << "ok" << QVector<int>{0xD}
                << QStringList{red, "", red, red, "", ""};
        // Active channel 4 sits in the group of 3 (0x18 is bits 3 and 4), so clicked channel 1
        // adds 0x2 there, giving 0x1A, and takes the pink of leader 3.
        row("join the follower's own group")
                << QVector<int>{0x5, 0, 0, 0x18} << -1 << 4 << 1 << "ok"
                << QVector<int>{0x5, 0, 0, 0x1A} << QStringList{red, pink, red, pink, pink, ""};
        row("selected channel leads")
                << QVector<int>{} << 1 << 1 << 1 << "none" << QVector<int>{0, 0x2}
                << QStringList{"", "#FFBF27", "", "", "", ""};
        // Clicking the leader dissolves the whole group, while a follower just leaves it: 0xD less
        // bit 2 is 0x9.
        row("unlink the leader") << QVector<int>{0xD} << -1 << 0 << 0 << "none" << QVector<int>{0}
                                 << QStringList{"", "", "", "", "", ""};
        row("unlink a follower") << QVector<int>{0xD} << -1 << 0 << 2 << "none" << QVector<int>{0x9}
                                 << QStringList{red, "", "", red, "", ""};
        row("refused") << QVector<int>{0x5} << -1 << 0 << 4 << "cancel" << QVector<int>{0x5}
                       << QStringList{red, "", red, "", "", ""};
        row("copy from itself") << QVector<int>{} << -1 << 2 << 2 << "ok" << QVector<int>{}
                                << QStringList{"", "", "", "", "", ""};
        // The count is also the number of the first channel past the ones that can be linked. With
        // that channel active, even a yes to the question must leave the masks empty.
        const int devices = m.profile->linkChannels;
        if (devices < LinkMasks::Count)
            row("active channel beyond the model")
                    << QVector<int>{} << -1 << devices << 2 << "ok" << QVector<int>{}
                    << QStringList{"", "", "", "", "", ""};
        // V7's placeholder strip: selected or not, it never joins a group.
        if (devices < m.profile->channels) {
            row("placeholder selected")
                    << QVector<int>{0x5} << devices << devices << devices << "none"
                    << QVector<int>{0x5} << QStringList{red, "", red, "", "", ""};
            row("placeholder asked") << QVector<int>{0x5} << -1 << 0 << devices << "none"
                                     << QVector<int>{0x5} << QStringList{red, "", red, "", "", ""};
        }
    }
    // A leader above the window's channel: channel 7 leads 2, 2 is the window's.
    const QString violet = "#FE7FFF";
    QTest::newRow("R3Lite leader above the member")
            << "R3Lite" << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0x84} << -1 << 2 << 5 << "ok"
            << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0xA4}
            << QStringList{"", "", violet, "", "", violet};
}

void TestStripLink::link()
{
    QFETCH(QString, model);
    QFETCH(QVector<int>, before);
    QFETCH(int, selected);
    QFETCH(int, active);
    QFETCH(int, clicked);
    QFETCH(QString, answer);
    QFETCH(QVector<int>, after);
    QFETCH(QStringList, colours);

    Strips strips = makeStrips(outputModel(model));
    for (auto &s : strips) {
        s->setActiveChannel(active);
        s->setLinkFlag(masksOf(before));
    }
    if (selected >= 0)
        strips[size_t(selected)]->setChannelActive();

    OutputStrip *s = strips[size_t(clicked)].get();
    QSignalSpy links(s, &OutputStrip::linkGroupChangeByUI);
    {
        // Set up before click(), because the question opens and is answered inside that call. Rows
        // marked "none" expect the box not to appear.
        BoxAnswer box(answer == "ok");
        s->linkButton()->click();
        QCOMPARE(box.shown, answer == "none" ? 0 : 1);
    }
    // One signal is expected whatever the answer; after a refusal it carries the old masks
    // unchanged.
    QCOMPARE(links.count(), 1);
    QCOMPARE(links[0][0].toInt(), clicked);
    const LinkMasks emitted = links[0][1].value<LinkMasks>();
    QCOMPARE(emitted, masksOf(after));
    if (answer == "cancel")
        QVERIFY(!s->linkButton()->isChecked());

    // The panel hands the masks to every strip.
    for (auto &strip : strips)
        strip->setLinkFlag(emitted);
    for (int c = 0; c < colours.size(); ++c) {
        QCOMPARE(linkColour(strips[size_t(c)].get()), colours[c]);
        QCOMPARE(strips[size_t(c)]->linkButton()->isChecked(), !colours[c].isEmpty());
    }
}

void TestStripLink::questionNamesBothChannels()
{
    const QByteArray sub = utf8Field(QStringLiteral("低音左"), AppVarLimits::ChannelNameSize);
    memcpy(liveAppVar.out[1].name, sub.constData(), size_t(sub.size()));
    // A full field has no terminator.
    memcpy(liveAppVar.out[4].name, "FRONT_LEFT", 10);
    F5chn strip;
    strip.setChannel(4);
    strip.setActiveChannel(1);
    BoxAnswer box(false);
    strip.linkButton()->click();
    QCOMPARE(box.text, QStringLiteral("确定将低音左的EQ和滤波器设置复制给FRONT_LEFT吗?"));
}

void TestStripLink::stripGoneWhileAsked()
{
    QPointer<OutputStrip> strip = new W47Chn;
    strip->setChannel(3);
    QSignalSpy links(strip.data(), &OutputStrip::linkGroupChangeByUI);
    // The strip is deleted while the question is open and the answer is yes, so onBtnLinkClick()
    // comes back to a destroyed object. It must then touch no member and send no signal. QPointer
    // turns null by itself on the delete.
    BoxAnswer box(true, [&](CCConfirmBox *) { delete strip.data(); });
    strip->onBtnLinkClick(true);
    QCOMPARE(box.shown, 1);
    QVERIFY(strip.isNull());
    QCOMPARE(links.count(), 0);
}

void TestStripLink::masksChangedWhileAsked()
{
    R3chn strip;
    strip.setChannel(4);
    strip.setActiveChannel(1);
    QSignalSpy links(&strip, &OutputStrip::linkGroupChangeByUI);
    // While the question is open the device reports that 0 leads 0 and 1.
    BoxAnswer box(true, [&](CCConfirmBox *) { strip.setLinkFlag(masksOf({0x3})); });
    strip.linkButton()->click();
    // Masks taken before the question would have made channel 1 a new leader with 0x12. With 0x3
    // now in place channel 1 follows 0, so channel 4 has to join that group: 0x3 | 0x10 is 0x13.
    QCOMPARE(links.count(), 1);
    QCOMPARE(links[0][1].value<LinkMasks>(), masksOf({0x13}));
}

void TestStripLink::logLines()
{
    QStringList lines;
    {
        MessageCatcher catcher(&lines);
        R3chn r3;
        r3.setChannel(1);
        r3.setChannelActive();
        r3.linkButton()->click();
        F5chn f5;
        f5.setChannel(2);
        f5.setLinkFlag(masksOf({0x5}));
        R3Lchn r3l;
        r3l.setChannel(3);
        r3l.setChannelActive();
        r3l.linkButton()->click();
        H2chn h2;
        h2.setChannel(0);
        h2.setLinkFlag(masksOf({0x9}));
        V7chn v7;
        v7.setChannel(3);
        v7.setLinkFlag(masksOf({0x9}));
    }
    QVERIFY(lines.contains("link 1  : 2"));
    QVERIFY(lines.contains("link 5  : 0"));
    QVERIFY(lines.contains("F5chn::setLinkFlag ****** 5 0 0 0 0 0 0 0 0 0"));
    QVERIFY(lines.contains("2 sub link 0"));
    // R3Lite lists its eight masks; H2 and V7 name the role without masks or leader.
    QVERIFY(lines.contains("link 3  : 8"));
    QVERIFY(lines.contains("link 7  : 0"));
    QVERIFY(!lines.contains("link 8  : 0"));
    QVERIFY(lines.contains("H2chn::setLinkFlag ******"));
    QVERIFY(lines.contains("0 main link"));
    QVERIFY(lines.contains("V7chn::setLinkFlag ******"));
    QVERIFY(lines.contains("3 sub link"));
}

void TestStripLink::types()
{
    // 0x0D holds its own bit 0, so entry 0 leads; 0x60 lacks bit 4, so entry 4 does not, although
    // it has members. The last value is cut to 16 bits, and index 16 reads as zero.
    const LinkMasks m = LinkMasks::of({0x0D, 0, 0, 0, 0x60, 0x1FFFF});
    QVERIFY(m.leads(0));
    QVERIFY(!m.leads(4));
    QVERIFY(!m.leads(16));
    QCOMPARE(m[5], quint16(0xFFFF));
    QCOMPARE(m[16], quint16(0));
    // The entry asked about is left out: 0x0D | 0x60 is 0x6D, while entry 5 itself would have set
    // all 16 bits.
    QCOMPARE(m.linked(5), quint16(0x6D));
    QCOMPARE(m.firstHolder(3, 16), 0);
    // The search stops before the entry given as second argument, so a limit of 5 still reaches
    // entry 4. A third argument of 0 rules out entry 0, and the next holder of bit 3 is entry 5.
    QCOMPARE(m.firstHolder(5, 5), 4);
    QCOMPARE(m.firstHolder(3, 16, 0), 5);
    QCOMPARE(m.firstHolder(-1, 16), -1);

    // Pair 8 has no bit, and an empty mask has no pair. Pair p covers channel bits 2p and 2p + 1,
    // so 0x05, pairs 0 and 2, becomes 0x0033.
    QCOMPARE(Bridge::pairBit(5), 32);
    QCOMPARE(Bridge::pairBit(8), 0);
    QCOMPARE(Bridge::pairOf(32), 5);
    QCOMPARE(Bridge::pairOf(0), -1);
    QCOMPARE(Bridge::toChannelWord(0x05), quint16(0x0033));
    QCOMPARE(Bridge::toChannelWord(0x80), quint16(0xC000));
    // Either channel bit marks its pair bridged.
    QCOMPARE(Bridge::fromChannelWord(0x4002), 0x81);
}

QTEST_MAIN(TestStripLink)
#include "tst_striplink.moc"
