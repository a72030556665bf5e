#include "appvar.h"
#include "bandcompare.h"
#include "ccsplinechart.h"
#include "ccsplinechart_f5.h"
#include "chartchannelcolours.h"
#include "chartcurve.h"
#include "chartgeometry.h"

#include <cmath>
#include <memory>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QtTest>

namespace {

// A curve is right when it equals the direct evaluation of its own records.
bool curveMatchesRecords(const ResponseChart &c, int ch, QString *why = nullptr)
{
    QPainterPath expected;
    ChartCurve::buildFromBands(expected, c.lp[ch], c.hp[ch], c.bands[size_t(ch)].data(), 31,
                               c.width(), c.height());
    const QPainterPath &got = c.paths[ch];
    if (got.elementCount() != expected.elementCount()) {
        if (why)
            *why = QString("ch %1: %2 elements, expected %3")
                           .arg(ch)
                           .arg(got.elementCount())
                           .arg(expected.elementCount());
        return false;
    }
    for (int i = 0; i < got.elementCount(); ++i) {
        if (std::abs(got.elementAt(i).x - expected.elementAt(i).x) > 1e-9
            || std::abs(got.elementAt(i).y - expected.elementAt(i).y) > 1e-6) {
            if (why)
                *why = QString("ch %1 element %2: %3 vs %4")
                               .arg(ch)
                               .arg(i)
                               .arg(got.elementAt(i).y)
                               .arg(expected.elementAt(i).y);
            return false;
        }
    }
    return true;
}

#define VERIFY_CURVE(chart, ch)                                                                    \
    do {                                                                                           \
        QString why;                                                                               \
        QVERIFY2(curveMatchesRecords(chart, ch, &why), qPrintable(why));                           \
    } while (0)

bool sameBand(const EqParams &a, const EqParams &b)
{
    return a.kind == b.kind && a.freq == b.freq && a.q == b.q && a.gain == b.gain
            && a.bypass == b.bypass;
}

bool sameBands(const ResponseChart &c, int a, int b)
{
    for (int i = 0; i < 31; ++i)
        if (!sameBand(c.bands[size_t(a)][size_t(i)], c.bands[size_t(b)][size_t(i)]))
            return false;
    return true;
}

bool isDefault(const ResponseChart &c, int ch)
{
    for (int i = 0; i < 31; ++i)
        if (!sameBand(c.bands[size_t(ch)][size_t(i)],
                      EqParams{0, int(IsoThirdOctaveCentres[i]), 4.32, 0.0, false}))
            return false;
    return true;
}

std::unique_ptr<ResponseChart> makeChart(bool f5)
{
    std::unique_ptr<ResponseChart> c;
    if (f5)
        c.reset(new CCSPlineChart_f5);
    else
        c.reset(new CCSPlineChart);
    c->resize(601, 181);
    c->show(); // a hidden widget receives its resize only when shown
    return c;
}

void setLinks(ResponseChart &c, int chn, std::initializer_list<quint16> masks)
{
    quint16 m[16] = {};
    std::copy(masks.begin(), masks.end(), m);
    if (auto *f5 = qobject_cast<CCSPlineChart_f5 *>(&c))
        f5->onLinkGroupChange(chn, m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9]);
    else
        static_cast<CCSPlineChart &>(c).onLinkGroupChange(chn, m[0], m[1], m[2], m[3], m[4], m[5],
                                                          m[6], m[7]);
}

} // namespace

class TestResponseChart : public QObject
{
    Q_OBJECT
private slots:
    // Rows expect the debug lines of korvex.chart.
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("korvex.chart.debug=true"));
    }
    void init();
    void construction();
    void editsRebuildFromOwnRecords();
    void singleBandEditEvaluatesOneRow();
    void heldEditsRebuildOnceAtTheEnd();
    void bridgeMirroring_data();
    void bridgeMirroring();
    void eqChangeOnCurrentChannel();
    void eqChangeOnOtherChannelKeepsCurve();
    void filterChangeOfOtherChannelLeavesPartner();
    void bridgeSwitching();
    void linkGroupCopy_data();
    void linkGroupCopy();
    void linkGroupChangeStoresAndCopies();
    void loadOfAnotherChannelKeepsItsGroup();
    void resetAndActive();
    void saveRestoreRebuildsActiveOthers();
    void badIndexesAreRefused();
    void painting();
    void slotOrder();
};

// The charts leave the global masks alone; every case starts without groups.
void TestResponseChart::init()
{
    for (int g = 0; g < 16; ++g) // packed: no references into it
        liveAppVar.linkGroups[g] = 0;
}

void TestResponseChart::construction()
{
    // masks from a link-up before the chart exists stay as the device gave them
    for (int g = 0; g < 16; ++g)
        liveAppVar.linkGroups[g] = quint16(0x1234 + g);
    for (bool f5 : {false, true}) {
        auto c = makeChart(f5);
        QCOMPARE(c->channelCount(), f5 ? 10 : 8);
        QCOMPARE(c->paths.size(), c->channelCount());
        for (int g = 0; g < 16; ++g)
            QCOMPARE(int(liveAppVar.linkGroups[g]), 0x1234 + g);
        for (int ch = 0; ch < c->channelCount(); ++ch) {
            QVERIFY(isDefault(*c, ch));
            QCOMPARE(c->hp[ch].freq, 20);
            QCOMPARE(c->lp[ch].freq, 20000);
            QCOMPARE(c->paths[ch].elementCount(), 481);
            for (int i = 0; i < 481; ++i)
                QCOMPARE(c->paths[ch].elementAt(i).y, 90.0); // flat on 181 div 2
        }
        QCOMPARE(c->currentChannel, 0);
        QCOMPARE(c->activeMask, 0);
        QCOMPARE(c->bridgeMask, 0);
    }
}

// A fixed sequence of every kind of edit; after each, every curve must equal
// the direct evaluation of its channel's own records (the per-band cache and
// the mirroring may never leave a stale or foreign curve behind).
void TestResponseChart::editsRebuildFromOwnRecords()
{
    auto c = makeChart(true);
    c->onBridgeSlot(0x2, true); // pair (2,3)
    setLinks(*c, -1, {0, 0, 0x0024}); // channels 2 and 5
    auto checkAll = [&]() {
        for (int ch = 0; ch < c->channelCount(); ++ch)
            VERIFY_CURVE(*c, ch);
    };
    c->onChannelChange(3);
    checkAll();
    c->onEqChange(2, 17, EqPeaking, 1000.0, 2.0, 9.0, false);
    checkAll();
    c->onEqChange(7, 4, EqLowShelf, 55.7, 0.7, -6.0, false);
    checkAll();
    c->onEqDragFreqAndGain(17, 1250.9, -4.5);
    checkAll();
    c->onQValDrag(17, 0.6);
    checkAll();
    c->onFilterDragFreq(0, 80);
    checkAll();
    c->onHighpassChange(2, FilterBessel, 120, 3);
    c->onLowpassChange(2, FilterLinkwitz, 8000, 4);
    checkAll();
    const char bypass[31] = {0, 1, 0, 0, 1};
    c->onAllEqGain(2, const_cast<char *>(bypass));
    checkAll();
    std::vector<EqParams> usb(31);
    for (int i = 0; i < 31; ++i)
        usb[size_t(i)] = EqParams{i % 6, int(IsoThirdOctaveCentres[i]), 1.0 + i * 0.1,
                                  (i % 7) - 3.0, i == 9};
    c->onEqChAllFromUsb(8, usb.data());
    checkAll();
    c->resize(450, 133);
    checkAll();
    c->onEqReset(1);
    checkAll();
    c->onEqReset(2);
    checkAll();
    QVERIFY(sameBands(*c, 2, 3));
    QVERIFY(sameBands(*c, 2, 5));
}

// The goal of the per-band cache: a drag step re-evaluates one band, a resize
// nothing; and an unchanged value re-evaluates nothing.
void TestResponseChart::singleBandEditEvaluatesOneRow()
{
    auto c = makeChart(true);
    c->onEqDragFreqAndGain(12, 315, 6.0);
    QCOMPARE(c->lastEvaluatedRows(0), 1);
    c->onQValDrag(12, 2.0);
    QCOMPARE(c->lastEvaluatedRows(0), 1);
    c->onFilterDragFreq(1, 9000);
    QCOMPARE(c->lastEvaluatedRows(0), 1);
    c->onEqChange(4, 3, EqNotch, 40, 3.0, 0.0, false);
    QCOMPARE(c->lastEvaluatedRows(4), 1);
    c->resize(800, 300);
    for (int ch = 0; ch < c->channelCount(); ++ch)
        QCOMPARE(c->lastEvaluatedRows(ch), 0);
    VERIFY_CURVE(*c, 0);
}

// A refresh holds the rebuilds: each changed curve is built once when the
// hold ends, and equals the direct evaluation, also for deep notches and
// steep crossovers whose product of powers runs out of a double's range.
void TestResponseChart::heldEditsRebuildOnceAtTheEnd()
{
    auto c = makeChart(true);
    const QPainterPath before = c->paths[3];
    {
        const ResponseChart::RebuildHold hold(c.get());
        {
            const ResponseChart::RebuildHold inner(c.get());
            for (int band = 0; band < 8; ++band)
                c->onEqChange(3, band, EqNotch, 1000.0, 0.5, 0.0, false);
        }
        QCOMPARE(c->paths[3], before); // the outer hold still lasts
        c->onHighpassChange(3, FilterLinkwitz, 15000, 8);
        c->onLowpassChange(3, FilterButterworth, 40, 8);
        c->onEqChange(6, 2, EqPeaking, 500.0, 2.0, 6.0, false);
        QCOMPARE(c->paths[3], before);
    }
    QCOMPARE(c->lastEvaluatedRows(3), 10); // eight notches and two filters, once
    QCOMPARE(c->lastEvaluatedRows(6), 1);
    for (int ch = 0; ch < c->channelCount(); ++ch)
        VERIFY_CURVE(*c, ch);
    // Notches taken out again one by one: each quotient leaves the curve exact.
    for (int band = 0; band < 8; ++band) {
        c->onEqChange(3, band, EqPeaking, 1000.0, 0.5, 0.0, false);
        VERIFY_CURVE(*c, 3);
    }
}

void TestResponseChart::bridgeMirroring_data()
{
    QTest::addColumn<bool>("f5");
    QTest::addColumn<int>("bridges");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("partner"); // -1: none may change
    QTest::newRow("base pair 0") << false << 0x1 << 0 << 1;
    QTest::newRow("base odd channel mirrors to even") << false << 0x4 << 5 << 4;
    QTest::newRow("base has no pair 3") << false << 0x8 << 6 << -1;
    QTest::newRow("f5 pair 3") << true << 0x8 << 6 << 7;
    QTest::newRow("f5 unbridged pair") << true << 0x1 << 2 << -1;
    QTest::newRow("f5 channel 9 never") << true << 0xFFFF << 9 << -1;
}

// Every edit of the current channel reaches its bridge partner, and only it.
void TestResponseChart::bridgeMirroring()
{
    QFETCH(bool, f5);
    QFETCH(int, bridges);
    QFETCH(int, current);
    QFETCH(int, partner);
    auto c = makeChart(f5);
    c->onBridgeFromEnvSlot(bridges);
    c->onChannelChange(current + 1);
    const int n = c->channelCount();
    auto untouchedOthers = [&]() {
        for (int ch = 0; ch < n; ++ch)
            if (ch != current && ch != partner
                && !(isDefault(*c, ch) && c->hp[ch].freq == 20 && c->lp[ch].freq == 20000))
                return false;
        return true;
    };

    c->onEqChange(current, 10, EqHighShelf, 200.0, 0.9, 4.0, false);
    c->onEqDragFreqAndGain(20, 2100.4, -7.0);
    c->onQValDrag(20, 9.5);
    c->onFilterDragFreq(0, 150);
    c->onFilterDragFreq(1, 12000);
    c->onHighpassChange(current, FilterLinkwitz, 160, 2);
    c->onLowpassChange(current, FilterBessel, 11000, 5);
    QVERIFY(untouchedOthers());
    if (partner < 0) {
        QCOMPARE(c->bands[size_t(current)][20].freq, 2100);
        return;
    }
    QVERIFY(sameBands(*c, current, partner));
    QCOMPARE(c->bands[size_t(partner)][20].q, 9.5);
    QCOMPARE(c->hp[partner].freq, 160);
    QCOMPARE(c->hp[partner].type, int(FilterLinkwitz));
    QCOMPARE(c->lp[partner].oct, 5);
    VERIFY_CURVE(*c, partner);

    c->onEqReset(1);
    QVERIFY(isDefault(*c, current));
    QVERIFY(isDefault(*c, partner));
    QCOMPARE(c->hp[partner].freq, 160); // filters are never reset
    VERIFY_CURVE(*c, partner);
}

void TestResponseChart::eqChangeOnCurrentChannel()
{
    auto c = makeChart(false);
    c->onBridgeSlot(0x1, true);
    // values equal to the stored band still reach a partner that differs (kind only)
    c->bands[1][5].kind = EqNotch;
    QTest::ignoreMessage(QtDebugMsg, "CCSPlineChart::onEqChange 0");
    c->onEqChange(0, 5, EqPeaking, 50.0, 4.32, 0.0, false);
    QCOMPARE(c->bands[1][5].kind, int(EqPeaking));
    VERIFY_CURVE(*c, 1);

    // a fraction is stored truncated and is a change again next time
    QTest::ignoreMessage(QtDebugMsg, "CCSPlineChart::onEqChange 0");
    c->onEqChange(0, 7, EqPeaking, 99.7, 4.32, 3.0, false);
    QCOMPARE(c->bands[0][7].freq, 99);
    QCOMPARE(c->bands[1][7].freq, 99);
    VERIFY_CURVE(*c, 0);
}

// A single band of another channel (bands 0..29 included) leaves that
// channel's curve drawn and right, not blank.
void TestResponseChart::eqChangeOnOtherChannelKeepsCurve()
{
    auto c = makeChart(true);
    c->onBridgeSlot(0x2, true);
    c->onEqChange(2, 4, EqPeaking, 40.0, 1.0, 12.0, false);
    QCOMPARE(c->paths[2].elementCount(), 481);
    VERIFY_CURVE(*c, 2);
    QVERIFY(isDefault(*c, 3)); // not mirrored: not the current channel
    c->onEqChange(2, 30, EqPeaking, 20000.0, 1.0, 3.0, false);
    VERIFY_CURVE(*c, 2);
}

void TestResponseChart::filterChangeOfOtherChannelLeavesPartner()
{
    auto c = makeChart(false);
    c->onBridgeSlot(0x1, true);
    c->onHighpassChange(4, FilterBessel, 300, 4);
    QCOMPARE(c->hp[4].freq, 300);
    QCOMPARE(c->hp[1].freq, 20);
    QCOMPARE(c->hp[0].freq, 20);
    VERIFY_CURVE(*c, 4);
}

void TestResponseChart::bridgeSwitching()
{
    auto c = makeChart(true);
    c->onEqChange(0, 3, EqPeaking, 40.0, 2.0, 5.0, false);
    c->onEqChange(4, 3, EqPeaking, 40.0, 2.0, -5.0, false);
    c->hp[4].freq = 99;
    c->onBridgeSlot(0x1, true);
    QVERIFY(sameBands(*c, 0, 1));
    QVERIFY(isDefault(*c, 5));
    c->onBridgeSlot(0x100, true); // a pair this form lacks: stored, copies the bridged ones again
    QCOMPARE(c->bridgeMask, 0x101);
    c->onBridgeSlot(0x1, false);
    QCOMPARE(c->bridgeMask, 0x100);
    QVERIFY(sameBands(*c, 0, 1)); // the copy stays
    c->onBridgeFromEnvSlot(0x4);
    QCOMPARE(c->bridgeMask, 0x4);
    QVERIFY(sameBands(*c, 4, 5));
    QCOMPARE(c->hp[5].freq, 99);
    VERIFY_CURVE(*c, 5);
    c->onBridgeFromEnvSlot(0);
    QCOMPARE(c->bridgeMask, 0);
    // 0xFFFF copies the form's four pairs only
    c->onEqChange(8, 0, EqPeaking, 20.0, 1.0, 7.0, false);
    c->onBridgeFromEnvSlot(0xFFFF);
    QCOMPARE(c->bridgeMask, 0xFFFF);
    QVERIFY(sameBands(*c, 6, 7));
    QVERIFY(isDefault(*c, 9));
}

void TestResponseChart::linkGroupCopy_data()
{
    QTest::addColumn<int>("edit"); // 1 high-pass, 2 low-pass, 3 a band
    QTest::newRow("high-pass") << 1;
    QTest::newRow("low-pass") << 2;
    QTest::newRow("band") << 3;
    QTest::newRow("reset 3 copies bands") << 4;
}

// After an edit of the current channel, the other members of its (first)
// group get the edited part; nothing else moves.
void TestResponseChart::linkGroupCopy()
{
    QFETCH(int, edit);
    auto c = makeChart(true);
    c->onChannelChange(2); // channel 1 current
    // group 0 holds 1, 3 and 9 (and bit 12, beyond the form); group 1 also holds 1
    setLinks(*c, -1, {0x120A | 0x1000, 0x0012});
    c->onEqChange(1, 6, EqPeaking, 80.0, 3.0, 6.0, false); // copies bands to 3 and 9
    c->bands[3][0].gain = 2.0; // make them differ again
    switch (edit) {
    case 1:
        c->onHighpassChange(1, FilterBessel, 250, 2);
        break;
    case 2:
        c->onFilterDragFreq(1, 9000);
        break;
    case 3:
        c->onQValDrag(6, 0.9);
        break;
    case 4:
        c->onEqReset(3);
        break;
    }
    for (int j : {3, 9}) {
        QCOMPARE(c->hp[j].freq, edit == 1 ? 250 : 20);
        QCOMPARE(c->lp[j].freq, edit == 2 ? 9000 : 20000);
        QCOMPARE(sameBands(*c, 1, j), edit >= 3 || j == 9);
        VERIFY_CURVE(*c, j);
    }
    QVERIFY(isDefault(*c, 4)); // member of group 1 only: not used
    QVERIFY(isDefault(*c, 0));
}

void TestResponseChart::linkGroupChangeStoresAndCopies()
{
    auto c = makeChart(true);
    c->onEqChange(0, 2, EqNotch, 32.0, 5.0, 0.0, false);
    c->hp[0] = FilterParams{FilterLinkwitz, 45, 4};
    QTest::ignoreMessage(QtDebugMsg, "CCSPlineChart_f5::onLinkGroupChange -1");
    setLinks(*c, -1, {0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0301});
    QCOMPARE(int(liveAppVar.linkGroups[9]), 0x0301);
    QVERIFY(isDefault(*c, 8));
    QTest::ignoreMessage(QtDebugMsg, "CCSPlineChart_f5::onLinkGroupChange 5");
    setLinks(*c, 5, {0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0301});
    QVERIFY(sameBands(*c, 0, 8));
    QVERIFY(sameBands(*c, 0, 9));
    QCOMPARE(c->hp[9].oct, 4);
    VERIFY_CURVE(*c, 9);

    // the base form stores eight masks and leaves the others
    auto b = makeChart(false);
    liveAppVar.linkGroups[9] = 0x7;
    setLinks(*b, -1, {1, 2, 3, 4, 5, 6, 7, 8});
    QCOMPARE(int(liveAppVar.linkGroups[7]), 8);
    QCOMPARE(int(liveAppVar.linkGroups[9]), 0x7);
}

// The device's (or a scene's) records of a channel that is not the current
// one, band by band and crossover by crossover: each stays where it was put,
// although the channel shares a group with the current one.
void TestResponseChart::loadOfAnotherChannelKeepsItsGroup()
{
    auto c = makeChart(false);
    setLinks(*c, -1, {0x0009}); // group 0: channels 0 (current) and 3
    c->onEqChange(0, 2, EqPeaking, 32.0, 1.0, 5.0, false); // copied to 3 ...
    QCOMPARE(c->bands[3][2].gain, 5.0);
    std::vector<EqParams> loaded(31);
    for (int i = 0; i < 31; ++i) {
        loaded[size_t(i)] = EqParams{i % 3, int(IsoThirdOctaveCentres[i]), 1.5, i % 5 - 2.0, false};
        const EqParams &b = loaded[size_t(i)];
        c->onEqChange(3, i, b.kind, b.freq, b.q, b.gain, b.bypass); // ... but not at load
    }
    c->onHighpassChange(3, FilterLinkwitz, 90, 3);
    c->onLowpassChange(3, FilterBessel, 9000, 2);
    for (int i = 0; i < 31; ++i)
        compareBand(c->bands[3][size_t(i)], loaded[size_t(i)]);
    QCOMPARE(c->hp[3].freq, 90);
    QCOMPARE(c->lp[3].freq, 9000);
    QCOMPARE(c->bands[0][2].gain, 5.0);
    QCOMPARE(c->hp[0].freq, 20);
    VERIFY_CURVE(*c, 3);
    // the next edit of the current channel copies to the group again
    c->onHighpassChange(0, FilterBessel, 70, 1);
    QCOMPARE(c->hp[3].freq, 70);
}

void TestResponseChart::resetAndActive()
{
    auto c = makeChart(true);
    c->onEqChange(3, 1, EqPeaking, 25.0, 1.0, 6.0, false);
    c->onEqChange(0, 1, EqPeaking, 25.0, 1.0, 6.0, false);
    c->onEqReset(0);
    QVERIFY(!isDefault(*c, 0));
    c->onEqReset(2);
    for (int ch = 0; ch < 10; ++ch) {
        QVERIFY(isDefault(*c, ch));
        VERIFY_CURVE(*c, ch);
    }
    c->onChnActiveChange(0x205);
    QCOMPARE(c->activeMask, 0x205);
}

void TestResponseChart::saveRestoreRebuildsActiveOthers()
{
    auto c = makeChart(true);
    c->bands[4][3].gain = 9; // written behind the chart's back
    c->bands[0][3].gain = 9;
    QTest::ignoreMessage(QtDebugMsg, "CCSPlineChart_f5::onSaveRestoreAllGain flg: true");
    c->onSaveRestoreAllGain(true);
    QVERIFY(!curveMatchesRecords(*c, 4)); // no active channel: nothing rebuilt
    c->activeMask = 0x11;
    QTest::ignoreMessage(QtDebugMsg, "CCSPlineChart_f5::onSaveRestoreAllGain flg: false");
    c->onSaveRestoreAllGain(false);
    VERIFY_CURVE(*c, 4);
    QVERIFY(!curveMatchesRecords(*c, 0)); // the current one is not rebuilt
}

void TestResponseChart::badIndexesAreRefused()
{
    auto c = makeChart(true);
    QTest::ignoreMessage(QtDebugMsg, "CCSPlineChart_f5::onEqChange 10 error!!!!");
    c->onEqChange(10, 0, EqPeaking, 20.0, 1.0, 1.0, false);
    QTest::ignoreMessage(QtDebugMsg, "CCSPlineChart_f5::onEqChange 31 error!!!!");
    c->onEqChange(0, 31, EqPeaking, 20.0, 1.0, 1.0, false);
    QTest::ignoreMessage(QtDebugMsg, "CCSPlineChart_f5::onChannelChange 10 error!!!!");
    c->onChannelChange(11);
    QTest::ignoreMessage(QtDebugMsg, "CCSPlineChart_f5::onChannelChange -1 error!!!!");
    c->onChannelChange(0);
    QTest::ignoreMessage(QtDebugMsg, "CCSPlineChart_f5::onEqChAllFromUsb error!!!!");
    c->onEqChAllFromUsb(0, nullptr);
    QTest::ignoreMessage(QtDebugMsg, "CCSPlineChart_f5::onAllEqGain -2 error!!!!");
    c->onAllEqGain(-2, nullptr);
    QTest::ignoreMessage(QtDebugMsg, "CCSPlineChart_f5::onQValDrag -1 error!!!!");
    c->onQValDrag(-1, 2.0);
    QCOMPARE(c->currentChannel, 0);
    QVERIFY(isDefault(*c, 0));
    // a NaN frequency from outside is stored as 0 Hz and drawn from 20 Hz
    c->onEqChange(0, 3, EqPeaking, std::nan(""), 0.0, 6.0, false);
    QCOMPARE(c->bands[0][3].freq, 0);
    VERIFY_CURVE(*c, 0);
}

// The current channel is drawn last, over the others, with its tint down to
// the 0 dB row; active channels are drawn in their own colours.
void TestResponseChart::painting()
{
    auto c = makeChart(true);
    c->resize(600, 180);
    c->onChannelChange(2);
    c->onEqChange(1, 17, EqPeaking, 1000.0, 2.0, 12.0, false);
    c->onEqChange(0, 17, EqPeaking, 1000.0, 2.0, 12.0, false); // same curve under channel 1's
    c->onEqChange(4, 17, EqPeaking, 1000.0, 2.0, -12.0, false);
    c->onChnActiveChange(0x13);
    QImage img(c->size(), QImage::Format_ARGB32);
    img.fill(Qt::black);
    c->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    const int x = int(freqToCurveXAt(1000, 0, 600));
    const int peakY = int(std::round(ChartCurve::levelToY(12.0, 180)));
    const int dipY = int(std::round(ChartCurve::levelToY(-12.0, 180)));
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40
                && std::abs(qBlue(a) - qBlue(b)) < 40;
    };
    QVERIFY2(near(img.pixel(x, peakY), ChannelColours[1]),
             qPrintable(QString::number(img.pixel(x, peakY), 16)));
    QVERIFY(near(img.pixel(x, dipY), ChannelColours[4]));
    // tint between the curve and the 0 dB row: reddish yellow over black
    const QRgb tint = img.pixel(x + 4, (peakY + 90) / 2); // beside the 1 kHz grid line
    QVERIFY2(qRed(tint) > 20 && qGreen(tint) > 10 && qBlue(tint) < 10,
             qPrintable(QString::number(tint, 16)));
    // below the 0 dB row, no tint where the current curve is above it
    QCOMPARE(img.pixel(x + 3, 128) & 0xFFFFFF, 0u);

    c->onChnActiveChange(0);
    img.fill(Qt::black);
    c->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    QVERIFY(!near(img.pixel(x, dipY), ChannelColours[4]));
}

// The engine's slots in their order, then the copy's link-group slot with
// its own count of masks.
void TestResponseChart::slotOrder()
{
    const QStringList expected
            = {"onChannelChange",     "onHighpassChange",     "onLowpassChange",
               "onEqChange",          "onEqChAllFromUsb",     "onAllEqGain",
               "onEqDragFreqAndGain", "onFilterDragFreq",     "onQValDrag",
               "onEqReset",           "onChnActiveChange",    "onBridgeSlot",
               "onBridgeFromEnvSlot", "onSaveRestoreAllGain", "onLinkGroupChange"};
    for (bool f5 : {false, true}) {
        auto c = makeChart(f5);
        const QMetaObject *mo = c->metaObject();
        QStringList names;
        for (int i = QWidget::staticMetaObject.methodCount(); i < mo->methodCount(); ++i)
            if (mo->method(i).methodType() == QMetaMethod::Slot)
                names << QString::fromLatin1(mo->method(i).name());
        QCOMPARE(names, expected);
        QCOMPARE(QString(mo->className()), QString(f5 ? "CCSPlineChart_f5" : "CCSPlineChart"));
        const QByteArray link = f5
                ? "onLinkGroupChange(int,ushort,ushort,ushort,ushort,ushort,ushort,ushort,ushort,"
                  "ushort,ushort)"
                : "onLinkGroupChange(int,ushort,ushort,ushort,ushort,ushort,ushort,ushort,ushort)";
        QVERIFY(mo->indexOfSlot(link) >= 0);
    }
}

QTEST_MAIN(TestResponseChart)
#include "tst_responsechart.moc"
