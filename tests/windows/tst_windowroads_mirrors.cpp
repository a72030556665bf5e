#include "ccmixinputvolslider.h"
#include "cctitlebar.h"
#include "inputvoldialog.h"
#include "windowroads.h"

#include <cstddef>
#include <QRandomGenerator>

// The bridge, link, group, calculator, master and name roads end to end, and
// a random script over every control, table-driven over the model windows: the
// seeded amplifier, a user's edit on the real widgets (or the widget's own
// signal where a drag would be flaky), the exact writes the amplifier
// receives in order, and liveAppVar afterwards.
//
// The seeded image (windowfixture.h) has pair 0 bridged, channels 1 and N-1
// as subwoofers, channel 2 leading 4 and 5, delay groups {0, 3} and {N-2}.
using namespace RoadBytes;

class TestWindowMirrorRoads : public QObject
{
    Q_OBJECT
private slots:
    void bridgeCopiesEvenToOdd_data() { addWindowRows(); }
    void bridgeCopiesEvenToOdd();
    void bridgeCopiesEvenToOddWithOddCurrent_data() { addWindowRows(); }
    void bridgeCopiesEvenToOddWithOddCurrent();
    void releasedBridgeStopsFollowing_data() { addWindowRows(); }
    void releasedBridgeStopsFollowing();
    void newLinkMemberTakesTheLeader_data() { addWindowRows(); }
    void newLinkMemberTakesTheLeader();
    void subwoofersTakeTheLowestOnesLevel_data() { addWindowRows(); }
    void subwoofersTakeTheLowestOnesLevel();
    void delayCalculatorSetsEveryChannel_data() { addWindowRows(); }
    void delayCalculatorSetsEveryChannel();
    void masterMixerThresholdsAndNames_data() { addWindowRows(); }
    void masterMixerThresholdsAndNames();
    void argumentsOutOfRangeWriteNothing_data() { addWindowRows(); }
    void argumentsOutOfRangeWriteNothing();
    void randomEditsKeepDeviceImageAndControlsInStep_data() { addWindowRows(); }
    void randomEditsKeepDeviceImageAndControlsInStep();
    void bridgedPairHoldsOneSetting_data();
    void bridgedPairHoldsOneSetting();
};

namespace {
enum class Road {
    EqBand,
    EqDrag,
    QDrag,
    EqReset,
    Crossover,
    CrossoverDrag,
    Level,
    Mute,
    Phase,
    Delay,
    Calculator,
    MixerVolume,
    InputVolume,
    Sources,
};

// What a road changes in a channel record, as bytes.
QByteArray fieldOf(Road road, const OutChannelRecord &r)
{
    auto bytes = [](const void *at, int size) {
        return QByteArray(static_cast<const char *>(at), size);
    };
    switch (road) {
    case Road::EqBand:
        return bytes(&r.bands[5], sizeof(EqBandRecord));
    case Road::EqDrag:
        return QByteArray::number(r.bands[5].freq) + ' ' + QByteArray::number(r.bands[5].gain);
    case Road::QDrag:
        return QByteArray::number(r.bands[5].q);
    case Road::EqReset:
        return bytes(r.bands, sizeof r.bands);
    case Road::Crossover:
        return QByteArray::number(r.hpFreq);
    case Road::CrossoverDrag:
        return QByteArray::number(r.lpFreq);
    case Road::Level:
        return QByteArray::number(r.levelWord & 0x7FFF);
    case Road::Mute:
        return QByteArray::number(r.levelWord & 0x8000);
    case Road::Phase:
        return QByteArray::number(r.phaseDelayWord & 0x8000);
    case Road::Delay:
    case Road::Calculator:
        return QByteArray::number(r.phaseDelayWord & 0x7FFF);
    case Road::MixerVolume:
    case Road::InputVolume:
        return bytes(r.mixerVolumes, sizeof r.mixerVolumes);
    case Road::Sources:
        return QByteArray::number(r.mixerSwitches);
    }
    return QByteArray();
}

// Everything of a channel's settings but its name.
QByteArray settingsOf(const OutChannelRecord &r)
{
    return QByteArray(reinterpret_cast<const char *>(&r), int(offsetof(OutChannelRecord, name)));
}

bool sameShown(const EqParams &e, const EqBandRecord &r)
{
    return sameBand(EqBandRecord{kindToCode(e.kind, e.bypass), freqToCode(e.freq),
                                 gainToCode(e.gain), qToCode(e.q)},
                    r);
}

// Where the window's controls of channel c show something else than `d`.
QString shownOtherwise(RoadRun &run, int c, const OutChannelRecord &d)
{
    ModelWindow *w = run.window;
    const ResponseChart *chart = w->splinePanel()->chart;
    const QString at = QStringLiteral("channel %1: ").arg(c);
    for (int b = 0; b < AppVarLimits::OutputBands; ++b) {
        if (!sameBand(shownBand(w, c, b), d.bands[b]))
            return at + QStringLiteral("table band %1").arg(b);
        if (!sameShown(chart->bands[size_t(c)][size_t(b)], d.bands[b]))
            return at + QStringLiteral("chart band %1").arg(b);
    }
    const FilterParams hp = chart->hp[c];
    const FilterParams lp = chart->lp[c];
    if (hp.type != d.hpType || hp.freq != d.hpFreq || hp.oct != d.hpSlope)
        return at + QStringLiteral("chart high-pass");
    if (lp.type != d.lpType || lp.freq != d.lpFreq || lp.oct != d.lpSlope)
        return at + QStringLiteral("chart low-pass");
    const QList<QLineEdit *> fields = filterFields(w->filter(c));
    if (fields.at(0)->text().toInt() != d.hpFreq || fields.at(1)->text().toInt() != d.lpFreq)
        return at + QStringLiteral("crossover editor");
    OutputStrip *s = run.strip(c);
    if (levelToCode(s->level()) != (d.levelWord & 0x7FFF))
        return at + QStringLiteral("strip level");
    if (s->muteButton()->isChecked() != bool(d.levelWord & 0x8000))
        return at + QStringLiteral("strip mute");
    if (s->phaseButton()->isChecked() != bool(d.phaseDelayWord & 0x8000))
        return at + QStringLiteral("strip phase");
    if (s->delaySamples() != (d.phaseDelayWord & 0x7FFF))
        return at + QStringLiteral("strip delay");
    if (s->sourceMask() != int(d.mixerSwitches))
        return at + QStringLiteral("strip sources");
    return QString();
}
} // namespace

// Bridges pair 1 from its button (which selects the even channel first) or,
// with the odd channel current, from the section's own signal.
static void checkBridgeCopy(bool oddCurrent)
{
    RoadRun run(rowModel());
    // The pair mixes two inputs differently before the bridge.
    QVERIFY(run.start([](AppVar &img) {
        img.out[2].mixerVolumes[1] = 7;
        img.out[3].mixerVolumes[4] = 9;
    }));
    ModelWindow *w = run.window;
    const AppVar before = liveAppVar;
    QStringList expected{write(Cmd::Bridge, 0, 0, 0, le16(0x000F))};
    for (int b = 0; b < AppVarLimits::OutputBands; ++b) {
        const EqBandRecord e = shownBand(w, 2, b);
        if (!sameBand(e, before.out[3].bands[b]))
            expected << band(3, b, e);
    }
    if (oddCurrent) {
        // Pair 1 is reported while its odd channel is current.
        emit w->chnPanel()->channelChange(4);
        QCOMPARE(run.sent(), QStringList());
        emit w->chnPanel()->bridgeSignal(2, true);
    } else {
        acceptNextConfirmation();
        w->chnPanel()->pair(1)->bridgeButton()->click();
        QCOMPARE(w->currentChannel(), 2);
    }
    OutChannelRecord r = before.out[2];
    expected << level(3, r.levelWord & 0x7FFF) << mute(3, r.levelWord & 0x8000)
             << delay(3, r.phaseDelayWord & 0x7FFF) << phase(3, r.phaseDelayWord & 0x8000)
             << highPass(3, r) << lowPass(3, r);
    for (int i = 0; i < 24; ++i) {
        if ((before.out[3].mixerSwitches ^ r.mixerSwitches) & (1u << i))
            expected << mute(3, (r.mixerSwitches >> i) & 1, i + 1);
    }
    for (int i = 0; i < 24; ++i) {
        if (before.out[3].mixerVolumes[i] != r.mixerVolumes[i])
            expected << write(Cmd::Volume, 1, i + 1, 4, le16(r.mixerVolumes[i]));
    }
    QCOMPARE(run.sent(), expected);
    QCOMPARE(w->bridgeFlags(), 0x3);
    const OutChannelRecord &odd = liveAppVar.out[3];
    QCOMPARE(val(odd.levelWord), val(r.levelWord));
    QCOMPARE(val(odd.phaseDelayWord), val(r.phaseDelayWord));
    QCOMPARE(val(odd.mixerSwitches), val(r.mixerSwitches));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(odd.mixerVolumes), 24),
             QByteArray(reinterpret_cast<const char *>(r.mixerVolumes), 24));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&odd.hpType), 8),
             QByteArray(reinterpret_cast<const char *>(&r.hpType), 8));
    for (int b = 0; b < AppVarLimits::OutputBands; ++b)
        QVERIFY(sameBand(shownBand(w, 3, b), shownBand(w, 2, b)));
    // The even channel was not touched.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&liveAppVar.out[2]), 272),
             QByteArray(reinterpret_cast<const char *>(&before.out[2]), 272));
    QCOMPARE(run.strip(3)->level(), codeToLevel(r.levelWord));
    QCOMPARE(run.strip(3)->sourceMask(), int(r.mixerSwitches));
    // Whichever channel of the pair is current mirrors to the other one.
    QCOMPARE(w->mirrorTargets(w->currentChannel()).value(0), oddCurrent ? 2 : 3);
}

void TestWindowMirrorRoads::bridgeCopiesEvenToOdd()
{
    REQUIRE_BRIDGEABLE_PAIRS(2);
    checkBridgeCopy(false);
}

void TestWindowMirrorRoads::bridgeCopiesEvenToOddWithOddCurrent()
{
    REQUIRE_BRIDGEABLE_PAIRS(2);
    checkBridgeCopy(true);
}

void TestWindowMirrorRoads::releasedBridgeStopsFollowing()
{
    REQUIRE_BRIDGEABLE_PAIRS(1);
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    const AppVar before = liveAppVar;
    w->chnPanel()->pair(0)->bridgeButton()->click();
    QCOMPARE(run.sent(), QStringList{write(Cmd::Bridge, 0, 0, 0, le16(0))});
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&liveAppVar.out[1]), 272),
             QByteArray(reinterpret_cast<const char *>(&before.out[1]), 272));

    // Neither the current channel's EQ nor its level reach channel 1 now.
    typeInto(w->eqPanel(0)->table()->row(3)->gainEdit(), QStringLiteral("4"));
    typeInto(run.strip(0)->levelEdit(), QStringLiteral("-20"));
    QCOMPARE(run.sent(), val((QStringList{band(0, 3, liveAppVar.out[0].bands[3]), level(0, 200)})));
    QCOMPARE(w->eqPanel(1)->table()->row(3)->eqParams().gain,
             val(codeToGain(before.out[1].bands[3].gain)));
    QVERIFY(w->mirrorTargets(0).isEmpty());
}

void TestWindowMirrorRoads::newLinkMemberTakesTheLeader()
{
    REQUIRE_BRIDGEABLE_PAIRS(1);
    RoadRun run(rowModel());
    // Pair 0 stays bridged: channel 1 is a mirror target of no link group.
    QVERIFY(run.start([](AppVar &img) { std::memset(img.linkGroups, 0, sizeof img.linkGroups); }));
    ModelWindow *w = run.window;
    const AppVar before = liveAppVar;
    auto linkWords = [] {
        QString words;
        for (int k = 0; k < LinkMasks::Count; ++k)
            words += le16(liveAppVar.linkGroups[k]);
        return words;
    };

    // The current channel leads a group of its own: only the words go out.
    run.strip(0)->linkButton()->click();
    QCOMPARE(val(liveAppVar.linkGroups[0]), bit(0));
    QCOMPARE(run.sent(), QStringList{write(Cmd::LinkGroups, 0, 0, 0, linkWords())});

    // Channel 3 joins: it takes channel 0's bands and filters.
    QStringList expected;
    for (int b = 0; b < AppVarLimits::OutputBands; ++b) {
        const EqBandRecord e = shownBand(w, 0, b);
        if (!sameBand(e, before.out[3].bands[b]))
            expected << band(3, b, e);
    }
    acceptNextConfirmation();
    run.strip(3)->linkButton()->click();
    QCOMPARE(val(liveAppVar.linkGroups[0]), quint16(bit(0) | bit(3)));
    OutChannelRecord leader = liveAppVar.out[0];
    expected.prepend(write(Cmd::LinkGroups, 0, 0, 0, linkWords()));
    expected << highPass(3, leader) << lowPass(3, leader);
    QCOMPARE(run.sent(), expected);
    QCOMPARE(filterFields(w->filter(3)).at(0)->text(), QString::number(leader.hpFreq));

    // Leaving the group sends the words only, and the member keeps its settings.
    const AppVar joined = liveAppVar;
    run.strip(3)->linkButton()->click();
    QCOMPARE(run.sent(), QStringList{write(Cmd::LinkGroups, 0, 0, 0, linkWords())});
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&liveAppVar.out[3]), 272),
             QByteArray(reinterpret_cast<const char *>(&joined.out[3]), 272));
    // Channel 3 no longer follows; the bridge partner still does.
    EqBandRow *row = w->eqPanel(0)->table()->row(3);
    typeInto(row->gainEdit(), QStringLiteral("4.5"));
    const EqBandRecord e = liveAppVar.out[0].bands[3];
    QCOMPARE(run.sent(), (QStringList{band(0, 3, e), band(1, 3, e)}));
    QVERIFY(sameBand(shownBand(w, 1, 3), e));
    QVERIFY(sameBand(shownBand(w, 3, 3), joined.out[3].bands[3]));
}

void TestWindowMirrorRoads::subwoofersTakeTheLowestOnesLevel()
{
    RoadRun run(rowModel());
    QVERIFY(run.start([](AppVar &img) {
        img.out[1].levelWord = 100;
        img.out[3].levelWord = 0x8000 | 30;
        img.out[5].levelWord = 0;
    }));
    ModelWindow *w = run.window;
    const int n = run.n();
    GroupsRecord groups;
    groups.setBassMask(bit(1) | bit(3) | bit(5));
    groups.setDelayGroup(1, bit(2) | bit(4));
    emit w->sceneMiscPanel()->groupsChange(groups);
    // The worker sends the groups, then the window levels channels 3 and 5.
    const QStringList sent = run.sent(2);
    QCOMPARE(sent.mid(2), (QStringList{level(3, 100), level(5, 100)}));
    QCOMPARE(sent.at(0).left(2), QStringLiteral("A5"));
    QCOMPARE(sent.at(1).left(2), QStringLiteral("A6"));
    QCOMPARE(val(liveAppVar.out[3].levelWord), quint16(0x8000 | 100));
    QCOMPARE(val(liveAppVar.out[5].levelWord), quint16(100));
    QCOMPARE(run.strip(5)->level(), -10.0);
    QCOMPARE(val(liveAppVar.subwooferWord), quint16(groups.bassMask()));
    QCOMPARE(val(liveAppVar.delayLinkGroups[0]), quint16(bit(2) | bit(4)));
    QCOMPARE(groupsCopy, groups);

    // From now on a level edit on one subwoofer reaches the others, and the
    // bridge partner of each (the seed's pair 0, where the model bridges it).
    typeInto(run.strip(5)->levelEdit(), QStringLiteral("-6"));
    QStringList expected{level(5, 60), level(1, 60)};
    if (w->bridgePartner(1) == 0)
        expected << level(0, 60);
    expected << level(3, 60);
    QCOMPARE(run.sent(), expected);
    QCOMPARE(run.strip(0)->level(), w->bridgePartner(1) == 0 ? -6.0 : -1.0);
    Q_UNUSED(n)
}

void TestWindowMirrorRoads::delayCalculatorSetsEveryChannel()
{
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    const int n = run.n();
    const int limit = w->profile().delayLimit;
    const AppVar before = liveAppVar;
    int d[16];
    for (int c = 0; c < 16; ++c)
        d[c] = 10 * c + 7;
    d[n - 1] = limit + 50; // beyond the model's delays
    emit w->sceneMiscPanel()->delayCalResults(1, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7],
                                              d[8], d[9], d[10], d[11], d[12], d[13], d[14], d[15]);
    QStringList expected;
    for (int c = 0; c < n; ++c) {
        // The seed's bridged pair takes its even channel's result on both halves.
        const int want = qMin(d[w->bridgePartner(c) >= 0 ? c & ~1 : c], limit);
        expected << delay(c, want);
        QCOMPARE(val(liveAppVar.out[c].phaseDelayWord),
                 quint16((before.out[c].phaseDelayWord & 0x8000) | want));
        QCOMPARE(run.strip(c)->delaySamples(), want);
        QCOMPARE(run.strip(c)->unit(), 1);
    }
    QCOMPARE(run.sent(), expected);
}

void TestWindowMirrorRoads::masterMixerThresholdsAndNames()
{
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    const int n = run.n();

    // The seeded master is muted at -12.5 dB: the level keeps the mute.
    emit w->totalVolPanel()->dBChangeForUsbTVol(-60);
    QCOMPARE(val(liveAppVar.masterLevelWord), quint16(0x8000 | 600));
    emit w->totalVolPanel()->dBChangeForUsbTVol(-60);
    emit w->totalVolPanel()->TotalMuteForUsbTVol(false);
    emit w->totalVolPanel()->TotalMuteForUsbTVol(false);
    QCOMPARE(run.sent(),
             (QStringList{write(Cmd::Volume, 0xFF, 0, 0xFF, le16(600)),
                          write(Cmd::Mute, 0xFF, 0, 0xFF, le16(0)),
                          write(Cmd::Mute, 0xFF, 0, 0xFF, le16(0))}));
    QCOMPARE(val(liveAppVar.masterLevelWord), quint16(600));

    emit w->sceneMiscPanel()->inputVolForUsb(n - 1, 2, -10);
    emit w->sceneMiscPanel()->inputVolForUsb(n - 1, 2, -10);
    QCOMPARE(run.sent(), QStringList{write(Cmd::Volume, 1, 3, n, le16(10))});
    QCOMPARE(val(liveAppVar.out[n - 1].mixerVolumes[2]), quint8(10));

    // Thresholds edited in the settings dialog reach the image and the device.
    // So does the high-level mix level (the seed mixes it in at 37).
    whenModal<QDialog>([](QDialog *dlg) {
        typeInto(dlg->findChild<QLineEdit *>(QStringLiteral("mixEdit")), QStringLiteral("-20"));
        typeInto(dlg->findChild<QLineEdit *>(QStringLiteral("hlEdit")), QStringLiteral("-40"));
        typeInto(dlg->findChild<QLineEdit *>(QStringLiteral("optEdit")), QStringLiteral("-55"));
        dlg->reject();
    });
    w->findChild<CCTitleBar *>()->onConfig();
    QCOMPARE(run.sent(),
             (QStringList{write(Cmd::MixVolume, 0, 0, 0, le16(20)),
                          write(Cmd::Threshold, 1, 0, 0, le16(40))}));
    QCOMPARE(val(liveAppVar.hiLevelVolume), quint8(20));
    QCOMPARE(val(liveAppVar.thresholds[0]), 40);
    QCOMPARE(val(liveAppVar.thresholds[2]), 55);

    // A name goes to the worker, which writes it.
    emit w->chnPanel()->chNameEdit(QByteArray("Sub", 3), n);
    const QStringList name = run.sent(1);
    QCOMPARE(name.size(), 1);
    QVERIFY(name.at(0).startsWith(QString::asprintf("50 s0 0/%d 537562", n)));
    TICK_COMPARE(QByteArray(liveAppVar.out[n - 1].name, 3), QByteArray("Sub"));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestWindowMirrorRoads::argumentsOutOfRangeWriteNothing()
{
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    const int n = run.n();
    const QByteArray before(reinterpret_cast<const char *>(&liveAppVar), sizeof liveAppVar);
    w->onChdBchangeForUsb(n, -3);
    w->onMuteChangeForUsb(n, 1);
    w->onPhaseChangeForUsb(-1, 1);
    w->ondelayChangeForUsb(n, 5, 5);
    w->onSrcChangeForUsb(n, 1);
    w->onSrcChangeForUsb(0, 1 << 24);
    w->onEqChange(n, 0, 0, 100, 1, 0, false);
    w->onEqChange(0, 31, 0, 100, 1, 0, false);
    w->onEqAllParamForUsbAndBuf(n, nullptr);
    w->onHighpassChange(n, 0, 100, 1);
    w->onLowpassChange(-1, 0, 100, 1);
    w->onInputVolForUsb(n, 0, -10);
    w->onInputVolForUsb(0, 24, -10);
    w->onBridgeSlot(1 << w->profile().bridgePairs, true);
    w->onLinkGroupChangeByUI(n, LinkMasks::of({1}));
    w->onChNameEdit(QByteArray("X"), n + 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&liveAppVar), sizeof liveAppVar), before);
    QCOMPARE(w->bridgeFlags(), seededBridges(w->profile()));
    driveTicks(50);
    QCOMPARE(run.sent(), QStringList());
}

void TestWindowMirrorRoads::randomEditsKeepDeviceImageAndControlsInStep()
{
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    const WindowProfile &p = w->profile();
    const int n = p.outputs;
    QRandomGenerator rng(0x5eed0000u + quint32(p.model));
    auto pick = [&rng](int lo, int hi) { return int(rng.bounded(lo, hi + 1)); };
    int workerWrites = 0;

    for (int step = 0; step < 300; ++step) {
        const int c = pick(0, n - 1);
        const int cur = w->currentChannel();
        EqBandRow *row = w->eqPanel(cur)->table()->row(pick(0, AppVarLimits::OutputBands - 1));
        const bool shelf
                = row->eqParams().kind == EqLowShelf || row->eqParams().kind == EqHighShelf;
        switch (pick(0, 16)) {
        case 0:
        case 1:
            typeInto(run.strip(c)->levelEdit(), QString::number(-0.1 * pick(0, 600), 'f', 1));
            break;
        case 2:
            run.strip(c)->muteButton()->click();
            break;
        case 3:
            run.strip(c)->phaseButton()->click();
            break;
        case 4:
            typeInto(run.strip(c)->delayEdit(),
                     QString::number(pick(0, p.delayLimit) / 48.0, 'f', 3));
            break;
        case 5: {
            const QList<QCheckBox *> &boxes = run.strip(c)->sourceBoxes();
            if (!boxes.isEmpty())
                boxes[pick(0, boxes.size() - 1)]->click();
            break;
        }
        case 6:
            typeInto(row->gainEdit(), QString::number(0.1 * pick(-150, 150), 'f', 1));
            break;
        case 7:
            typeInto(row->freqEdit(), QString::number(pick(20, 20000)));
            break;
        case 8:
            typeInto(row->qEdit(), QString::number(0.01 * pick(20, shelf ? 142 : 1600), 'f', 2));
            break;
        case 9:
            emit w->splinePanel()->eqDragFreqAndGain(pick(0, 30), pick(20, 20000),
                                                     0.1 * pick(-150, 150));
            break;
        case 10:
            emit w->splinePanel()->QValDrag(pick(0, 30), 0.01 * pick(20, 140));
            break;
        case 11:
            typeInto(filterFields(w->filter(cur)).at(pick(0, 1)), QString::number(pick(20, 20000)));
            break;
        case 12:
            emit w->splinePanel()->filterDragFreq(pick(0, 1), pick(20, 20000));
            break;
        case 13:
            emit w->chnPanel()->channelChange(c + 1);
            break;
        case 14: {
            if (p.bridgePairs == 0)
                break;
            const int pair = pick(0, p.bridgePairs - 1);
            QPushButton *button = w->chnPanel()->pair(pair)->bridgeButton();
            if (!button->isChecked())
                acceptNextConfirmation();
            button->click();
            break;
        }
        case 15:
            emit w->totalVolPanel()->dBChangeForUsbTVol(-pick(0, 60));
            break;
        case 16:
            // Rare: each reset holds the worker for the device to settle.
            if (pick(0, 5) == 0)
                emit w->equilibrium()->resetChnEq(1);
            else
                emit w->sceneMiscPanel()->inputVolForUsb(c, pick(0, 7), -pick(0, 60));
            break;
        }
        if (step % 60 == 59) {
            GroupsRecord groups;
            groups.setBassMask(bit(pick(0, n - 1)) | bit(pick(0, n - 1)));
            groups.setDelayGroup(1, bit(pick(0, n - 1)) | bit(pick(0, n - 1)));
            emit w->sceneMiscPanel()->groupsChange(groups);
            workerWrites += 2;
        }
    }
    // The script reached the device (not a run of edits that all changed nothing).
    QVERIFY(run.sent(workerWrites).size() > 200);
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());

    // The device holds what the window holds...
    const AppVar device = run.amp().image(0);
    auto bytes = [](const void *at, int size) {
        return QByteArray(static_cast<const char *>(at), size);
    };
    for (int ch = 0; ch < n; ++ch) {
        const OutChannelRecord &d = device.out[ch];
        const OutChannelRecord &l = liveAppVar.out[ch];
        const QByteArray at = QByteArray("channel ") + QByteArray::number(ch);
        QVERIFY2(bytes(d.bands, sizeof d.bands) == bytes(l.bands, sizeof l.bands), at + " bands");
        QVERIFY2(bytes(&d.hpType, 8) == bytes(&l.hpType, 8), at + " filters");
        QVERIFY2(d.mixerSwitches == l.mixerSwitches, at + " sources");
        QVERIFY2(d.levelWord == l.levelWord, at + " level word");
        QVERIFY2(d.phaseDelayWord == l.phaseDelayWord, at + " phase and delay word");
        QVERIFY2(bytes(d.mixerVolumes, 24) == bytes(l.mixerVolumes, 24), at + " mixer volumes");
    }
    QCOMPARE(val(device.masterLevelWord), val(liveAppVar.masterLevelWord));
    QCOMPARE(val(device.bridgeWord), val(liveAppVar.bridgeWord));
    // ...both halves of a bridged pair alike...
    for (int pair = 0; pair < p.bridgePairs; ++pair) {
        if (w->bridgeFlags() & (1 << pair))
            QVERIFY2(settingsOf(device.out[2 * pair]) == settingsOf(device.out[2 * pair + 1]),
                     qPrintable(QStringLiteral("pair %1").arg(pair)));
    }
    QCOMPARE(bytes(device.linkGroups, 2 * n), bytes(liveAppVar.linkGroups, 2 * n));
    QCOMPARE(val(device.subwooferWord), val(liveAppVar.subwooferWord));
    QCOMPARE(bytes(device.delayLinkGroups, 2 * n), bytes(liveAppVar.delayLinkGroups, 2 * n));

    // ...and the controls show it.
    for (int ch = 0; ch < n; ++ch) {
        const OutChannelRecord &r = liveAppVar.out[ch];
        OutputStrip *s = run.strip(ch);
        QCOMPARE(levelToCode(s->level()), quint16(r.levelWord & 0x7FFF));
        QCOMPARE(s->muteButton()->isChecked(), bool(r.levelWord & 0x8000));
        QCOMPARE(s->phaseButton()->isChecked(), bool(r.phaseDelayWord & 0x8000));
        QCOMPARE(s->delaySamples(), r.phaseDelayWord & 0x7FFF);
        QCOMPARE(s->sourceMask(), int(r.mixerSwitches));
        for (int b = 0; b < AppVarLimits::OutputBands; ++b)
            QVERIFY2(sameBand(shownBand(w, ch, b), r.bands[b]),
                     qPrintable(QStringLiteral("channel %1 band %2").arg(ch).arg(b)));
        const QList<QLineEdit *> fields = filterFields(w->filter(ch));
        QCOMPARE(fields.at(0)->text().toInt(), int(r.hpFreq));
        QCOMPARE(fields.at(1)->text().toInt(), int(r.lpFreq));
        // The chart as well.
        const QString shown = shownOtherwise(run, ch, r);
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
    }
}

// The bridged-pair cases: pairs 0 and 1 bridged (each pair's halves alike),
// channel 0 leading channel 4's link group, the seed's subwoofers {1, N-1}
// and delay group {0, 3}, every input switched onto channels 0 and 1, and the
// high-level inputs playing.
void TestWindowMirrorRoads::bridgedPairHoldsOneSetting_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<int>("road");
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("reached"); // a channel beyond the edited one's pair that follows

    // Direct: the right half of pair 0 is edited.  Through a group: channel
    // 4's link group, subwoofer N-1, delay-group member 3 (itself bridged).
    struct Case
    {
        const char *name;
        Road road;
        bool grouped;
    };
    const Case cases[] = {
            {"EQ band", Road::EqBand, false},
            {"EQ band, linked", Road::EqBand, true},
            {"EQ drag", Road::EqDrag, false},
            {"EQ drag, linked", Road::EqDrag, true},
            {"Q drag", Road::QDrag, false},
            {"Q drag, linked", Road::QDrag, true},
            {"EQ reset", Road::EqReset, false},
            {"EQ reset, linked", Road::EqReset, true},
            {"crossover", Road::Crossover, false},
            {"crossover, linked", Road::Crossover, true},
            {"crossover drag", Road::CrossoverDrag, false},
            {"crossover drag, linked", Road::CrossoverDrag, true},
            {"level", Road::Level, false},
            {"level, subwoofer", Road::Level, true},
            {"mute", Road::Mute, false},
            {"mute, subwoofer", Road::Mute, true},
            {"phase", Road::Phase, false},
            {"delay", Road::Delay, false},
            {"delay, delay group", Road::Delay, true},
            {"calculator", Road::Calculator, false},
            {"mixer volume", Road::MixerVolume, false},
            {"input volume", Road::InputVolume, false},
            {"sources", Road::Sources, false},
    };
    const std::pair<const char *, quint32> models[] = {{"W47", quint32(Model::W47)},
                                                       {"R3", quint32(Model::R3)},
                                                       {"H2", quint32(Model::H2)},
                                                       {"J35", quint32(Model::J35)}};
    for (const auto &[modelName, model] : models) {
        const int n = WindowProfiles::forModel(model)->outputs;
        for (const Case &k : cases) {
            int edited = 1;
            int reached = -1;
            if (k.grouped) {
                const bool linked = k.road <= Road::CrossoverDrag;
                edited = linked ? 4 : k.road == Road::Delay ? 3 : n - 1;
                reached = linked || k.road == Road::Delay ? 0 : 1;
            }
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(modelName, k.name)))
                    << model << int(k.road) << edited << reached;
        }
    }
}

void TestWindowMirrorRoads::bridgedPairHoldsOneSetting()
{
    QFETCH(int, road);
    QFETCH(int, edited);
    QFETCH(int, reached);
    const Road r = Road(road);
    RoadRun run(rowModel());
    QVERIFY(run.start([&](AppVar &img) {
        img.bridgeWord = 0x000F;
        char name[AppVarLimits::ChannelNameSize];
        std::memcpy(name, img.out[3].name, sizeof name);
        img.out[3] = img.out[2];
        std::memcpy(img.out[3].name, name, sizeof name);
        std::memset(img.linkGroups, 0, sizeof img.linkGroups);
        img.linkGroups[0] = bit(0) | bit(4);
        for (int c : {0, 1})
            img.out[c].mixerSwitches = 0xFFFFFF;
        img.inputSource = quint8(WindowProfiles::forModel(run.profile().flag)->codeOfEntry(0));
    }));
    ModelWindow *w = run.window;
    const int n = run.n();
    QCOMPARE(w->bridgeFlags(), 0x3);
    const bool onCurrent = r <= Road::CrossoverDrag;
    if (onCurrent) {
        emit w->chnPanel()->channelChange(edited + 1);
        QCOMPARE(run.sent(), QStringList());
    }
    const AppVar before = run.amp().image(0);
    EqBandRow *row = w->eqPanel(edited)->table()->row(5);
    QString partnerShows;

    switch (r) {
    case Road::EqBand:
        typeInto(row->gainEdit(), QStringLiteral("11"));
        break;
    case Road::EqDrag:
        emit w->splinePanel()->eqDragFreqAndGain(5, 1234, 7.5);
        break;
    case Road::QDrag:
        emit w->splinePanel()->QValDrag(5, 2.5);
        break;
    case Road::EqReset:
        emit w->equilibrium()->resetChnEq(1);
        break;
    case Road::Crossover:
        typeInto(filterFields(w->filter(edited)).at(0), QStringLiteral("123"));
        break;
    case Road::CrossoverDrag:
        emit w->splinePanel()->filterDragFreq(1, 3150);
        break;
    case Road::Level:
        typeInto(run.strip(edited)->levelEdit(), QStringLiteral("-20"));
        break;
    case Road::Mute:
        run.strip(edited)->muteButton()->click();
        break;
    case Road::Phase:
        run.strip(edited)->phaseButton()->click();
        break;
    case Road::Delay:
        typeInto(run.strip(edited)->delayEdit(), QStringLiteral("1.500"));
        break;
    case Road::Calculator: {
        // Different results for the two halves, as the distances of two seats give.
        int d[16];
        for (int c = 0; c < 16; ++c)
            d[c] = 37 * c + 11;
        emit w->sceneMiscPanel()->delayCalResults(1, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7],
                                                  d[8], d[9], d[10], d[11], d[12], d[13], d[14],
                                                  d[15]);
        break;
    }
    case Road::MixerVolume:
        emit w->sceneMiscPanel()->inputVolForUsb(edited, 0, -10);
        break;
    case Road::InputVolume: {
        QPushButton *open = nullptr;
        for (QPushButton *b : w->sceneMiscPanel()->findChildren<QPushButton *>()) {
            if (b->text() == CCSceneAndMiscPanel::tr("输入音量"))
                open = b;
        }
        QVERIFY(open);
        whenModal<InputVolDialog>([&](InputVolDialog *dlg) {
            dlg->applySourceRows();
            for (int j = 0; j < dlg->profile().rows; ++j) {
                if (!dlg->isRowActive(j))
                    continue;
                typeInto(dlg->slider(edited, j)->levelField(), QStringLiteral("-12"));
                partnerShows = dlg->slider(edited ^ 1, j)->levelField()->text();
                break;
            }
            dlg->close();
        });
        open->click();
        QCOMPARE(partnerShows, QStringLiteral("-12"));
        break;
    }
    case Road::Sources:
        run.strip(edited)->sourceBoxes()[3]->click();
        break;
    }
    run.sent();
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());

    const AppVar device = run.amp().image(0);
    // The edit took effect, and reached the group's channel beyond its pair.
    QVERIFY(fieldOf(r, device.out[edited]) != fieldOf(r, before.out[edited]));
    if (reached >= 0 && r == Road::Delay)
        QVERIFY(fieldOf(r, device.out[reached]) != fieldOf(r, before.out[reached]));
    else if (reached >= 0)
        QCOMPARE(fieldOf(r, device.out[reached]), fieldOf(r, device.out[edited]));
    // Both halves of every bridged pair hold the same; the window holds what
    // the device holds, and each channel's controls show it.
    for (int p = 0; p < w->profile().bridgePairs; ++p) {
        if (w->bridgeFlags() & (1 << p))
            QVERIFY2(settingsOf(device.out[2 * p]) == settingsOf(device.out[2 * p + 1]),
                     qPrintable(QStringLiteral("pair %1").arg(p)));
    }
    for (int c = 0; c < n; ++c) {
        QVERIFY2(settingsOf(device.out[c]) == settingsOf(liveAppVar.out[c]),
                 qPrintable(QStringLiteral("channel %1").arg(c)));
        const QString shown = shownOtherwise(run, c, device.out[c]);
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
    }
}

QTEST_MAIN(TestWindowMirrorRoads)
#include "tst_windowroads_mirrors.moc"
