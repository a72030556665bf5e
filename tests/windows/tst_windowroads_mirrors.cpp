#include "captioncheck.h"
#include "cccombox.h"
#include "ccdelayunitbtn.h"
#include "cceqgainshootthrough.h"
#include "cceqpanel_input10.h"
#include "ccequilibriumbtns.h"
#include "ccmixinputvolslider.h"
#include "ccreseteq.h"
#include "ccsplinechart_input10.h"
#include "ccsplineeqpanel_input10.h"
#include "cctitlebar.h"
#include "delaycalcdialog.h"
#include "inputvoldialog.h"
#include "scenefile.h"
#include "windowroads.h"

#include <cmath>
#include <cstddef>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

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
    void viewsShowWhatTheDeviceHolds_data();
    void viewsShowWhatTheDeviceHolds();
    void partnerTakesItsGroupAlong_data();
    void partnerTakesItsGroupAlong();
    void calculatorTakesABridgedPairAsOneSpeaker_data();
    void calculatorTakesABridgedPairAsOneSpeaker();
    void eqThroughLastsOverRoadsAndReloads_data();
    void eqThroughLastsOverRoadsAndReloads();
    void eqResetOfAllKeepsTheThroughMode_data();
    void eqResetOfAllKeepsTheThroughMode();
    void allGainsAtZeroAreNoEqThrough_data();
    void allGainsAtZeroAreNoEqThrough();
    void inputEqThroughLastsOverRoadsAndReloads_data();
    void inputEqThroughLastsOverRoadsAndReloads();
    void eqThroughKeepsTheChartsSelectedBand_data();
    void eqThroughKeepsTheChartsSelectedBand();
    void chartHandlesStandAtTheReloadedCrossovers_data();
    void chartHandlesStandAtTheReloadedCrossovers();
    void subwoofersTakeTheLowestOnesLevelPartnerIncluded_data();
    void subwoofersTakeTheLowestOnesLevelPartnerIncluded();
    void delayGroupsFollowTheirOwnMember_data();
    void delayGroupsFollowTheirOwnMember();
    void linkJoinRewritesMembersWithOtherCrossovers_data();
    void linkJoinRewritesMembersWithOtherCrossovers();

private:
    QTemporaryDir dir;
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

// Where the chart's handles stand otherwise than its axes put the values of
// `d`, the current channel's: frequency from 20 Hz at the chart's left edge to
// 20 kHz at its right, three decades of equal width; level from +15 dB at its
// top to -15 dB at its bottom.  Each handle's centre within a pixel.
QString handlesOtherwise(const ResponseChartPanel *panel, const OutChannelRecord &d)
{
    // The panel places its handles as it paints.
    QCoreApplication::processEvents();
    const QWidget *chart = panel->chart;
    auto axisX = [chart](double hz) {
        return chart->x() + chart->width() * std::log10(qBound(20.0, hz, 20000.0) / 20) / 3;
    };
    auto axisY = [chart](double dB) { return chart->y() + chart->height() * (0.5 - dB / 30); };
    auto off = [](const QWidget *h, double x, double y) {
        const QPointF centre(h->x() + h->width() / 2.0, h->y() + h->height() / 2.0);
        return std::abs(centre.x() - x) > 1 || (y >= 0 && std::abs(centre.y() - y) > 1);
    };
    if (panel->hpHandle && off(panel->hpHandle, axisX(d.hpFreq), -1))
        return QStringLiteral("high-pass handle");
    if (panel->lpHandle && off(panel->lpHandle, axisX(d.lpFreq), -1))
        return QStringLiteral("low-pass handle");
    for (int b = 0; b < panel->bandHandles.size(); ++b) {
        const EqBandRecord &e = d.bands[b];
        if (off(panel->bandHandles[b], axisX(e.freq), axisY(codeToGain(e.gain))))
            return QStringLiteral("band handle %1").arg(b);
    }
    return QString();
}

// Where the window's controls of channel c show something else than `d`.
// Under the device's EQ through every band shows bypassed, whatever its own
// bypass bit.
QString shownOtherwise(RoadRun &run, int c, const OutChannelRecord &d)
{
    ModelWindow *w = run.window;
    const ResponseChart *chart = w->splinePanel()->chart;
    const QString at = QStringLiteral("channel %1: ").arg(c);
    const bool through = run.amp().image(0).flags & AppVarFlags::OutputEqThrough;
    for (int b = 0; b < AppVarLimits::OutputBands; ++b) {
        EqBandRecord meant = d.bands[b];
        if (through)
            meant.kind |= 0x80;
        if (!sameBand(shownBand(w, c, b), meant))
            return at + QStringLiteral("table band %1").arg(b);
        if (!sameShown(chart->bands[size_t(c)][size_t(b)], meant))
            return at + QStringLiteral("chart band %1").arg(b);
    }
    if (c == w->currentChannel()) {
        const QString handles = handlesOtherwise(w->splinePanel(), d);
        if (!handles.isEmpty())
            return at + handles;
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

// Models of several bridgeable pairs and of other channel counts and charts.
const std::pair<const char *, quint32> BridgingModels[]
        = {{"W47", quint32(Model::W47)}, {"R3", quint32(Model::R3)}, {"J35", quint32(Model::J35)}};

// The writes among `writes` that set a channel's parameters.
QStringList parameterWrites(const QStringList &writes)
{
    QStringList out;
    for (const QString &w : writes) {
        const int command = w.left(2).toInt(nullptr, 16);
        if (command == Cmd::Eq || command == Cmd::HighPass || command == Cmd::LowPass
            || command == Cmd::Volume || command == Cmd::Mute || command == Cmd::Delay
            || command == Cmd::Phase || command == Cmd::Bridge || command == Cmd::LinkGroups)
            out << w;
    }
    return out;
}

// Scene k of the amplifier set to `scene` and recalled from the title bar;
// true once the read that follows has ended.
bool recall(RoadRun &run, int k, const AppVar &scene)
{
    run.amp().setImage(k, scene);
    emit run.window->findChild<CCTitleBar *>()->loadSingleSceneOnDsp(k);
    const QPointer<CCUsbLoading> box = run.window->loadingBox();
    return box && waitFor([&] { return !box; });
}

// `image` written to the single-scene file `path` and loaded; true once its
// upload has ended.
bool loadSceneFile(RoadRun &run, const QString &path, const AppVar &image)
{
    QJsonObject root;
    root["ProductModel"] = QLatin1String(run.profile().modelText);
    root["prefs"] = appVarToJson(image);
    writeFile(path, QJsonDocument(root).toJson());
    QSignalSpy single(run.window, &CCFrameless::saveMultiSceneToPcFrames);
    run.window->onLoadSingleSceneInPc(path);
    return waitFor([&] { return !single.isEmpty() && single.last().at(0).toInt() == 100; });
}

// Runs `act` in the input settings opened from the window's button row, once
// they have loaded, and closes them; false if they never loaded.
bool inInputSettings(ModelWindow *w, const std::function<void(HighInputPanel *)> &act)
{
    bool ran = false;
    whenModal<HighInputPanel>([&](HighInputPanel *panel) {
        if (waitFor([panel] { return panel->pages().size() == panel->inputCount(); })) {
            act(panel);
            ran = true;
        }
        panel->reject();
    });
    emit w->sceneMiscPanel()->showInputDetail();
    return ran;
}

// Inputs whose bands differ from input to input and from the defaults, some
// bypassed by their own bits; the inputs' EQ runs.
void seedInputs(AppVar &img, int inputs)
{
    for (int i = 0; i < inputs; ++i) {
        for (int b = 0; b < AppVarLimits::InputBands; ++b) {
            const bool bypassed = (b + i) % 4 == 0;
            img.in[i].bands[b] = {quint8(b % 3 | (bypassed ? 0x80 : 0)),
                                  quint16(InputBandCentres[b] + (b < 5 ? i : -i)),
                                  qint16(150 - 10 * ((b + i) % 9 - 4)), quint16(60 + 8 * b)};
        }
    }
    img.flags &= quint8(~AppVarFlags::InputEqThrough);
}

QByteArray inputBands(const AppVar &img, int inputs)
{
    QByteArray out;
    for (int i = 0; i < inputs; ++i)
        out += QByteArray(reinterpret_cast<const char *>(img.in[i].bands),
                          int(sizeof img.in[i].bands));
    return out;
}

// Where curve `ch` of `chart` lies otherwise than the curve a chart of the
// same size draws of `bands` (bands at 0 dB, a flat curve, when null).
QString curveOtherwise(const ResponseChart *chart, int ch, const EqParams *bands)
{
    EqParams flat[AppVarLimits::InputBands];
    for (int b = 0; b < AppVarLimits::InputBands; ++b)
        flat[b].freq = int(InputBandCentres[b]);
    CCSPlineChart_input10 reference(chart->channelCount());
    reference.resize(chart->size());
    reference.onEqChAllFromUsb(ch, const_cast<EqParams *>(bands ? bands : flat));
    const QPainterPath &drawn = chart->paths[ch];
    const QPainterPath &meant = reference.paths[ch];
    if (drawn.elementCount() < 2 || drawn.elementCount() != meant.elementCount())
        return QStringLiteral("curve of %1 points, %2 meant")
                .arg(drawn.elementCount())
                .arg(meant.elementCount());
    for (int k = 0; k < drawn.elementCount(); ++k) {
        const QPointF at = drawn.elementAt(k);
        if (QLineF(at, meant.elementAt(k)).length() > 0.01)
            return QStringLiteral("curve at x %1").arg(at.x());
    }
    return QString();
}

// Where the input settings show otherwise than the device's inputs: the
// through button, each row's fields and bypass box, each input's curve.
// Under the device's inputs' EQ through every box shows bypassed and every
// curve lies flat at 0 dB.
QString inputsShownOtherwise(RoadRun &run, HighInputPanel *panel)
{
    const AppVar device = run.amp().image(0);
    const bool through = device.flags & AppVarFlags::InputEqThrough;
    if (panel->throughButton()->text() != (through ? QString("恢复均衡") : QString("直通均衡")))
        return QStringLiteral("through button");
    for (int i = 0; i < panel->inputCount(); ++i) {
        EqParams own[AppVarLimits::InputBands];
        for (int b = 0; b < AppVarLimits::InputBands; ++b) {
            const QString at = QStringLiteral("input %1 band %2: ").arg(i).arg(b);
            const EqBandRecord &d = device.in[i].bands[b];
            if (std::memcmp(&liveAppVar.in[i].bands[b], &d, sizeof d) != 0)
                return at + QStringLiteral("liveAppVar");
            EqBandRow *row = panel->pages().at(i)->row(b);
            const EqParams &e = row->eqParams();
            if (e.kind != (d.kind & 0x7F) || freqToCode(e.freq) != d.freq
                || gainToCode(e.gain) != d.gain || qToCode(e.q) != d.q)
                return at + QStringLiteral("row");
            if (row->bypassButton()->isBypassed() != (through || (d.kind & 0x80)))
                return at + QStringLiteral("bypass box");
            own[b] = EqParams{d.kind & 0x7F, d.freq, codeToQ(d.q), codeToGain(d.gain),
                              bool(d.kind & 0x80)};
        }
        const QString curve = curveOtherwise(panel->chart()->chart, i, through ? nullptr : own);
        if (!curve.isEmpty())
            return QStringLiteral("input %1: ").arg(i) + curve;
    }
    return QString();
}

// Where any channel's views show otherwise than the device's image, or the
// window's image holds otherwise.
QString viewsOtherwise(RoadRun &run)
{
    const AppVar device = run.amp().image(0);
    for (int c = 0; c < run.n(); ++c) {
        if (settingsOf(device.out[c]) != settingsOf(liveAppVar.out[c]))
            return QStringLiteral("channel %1: liveAppVar").arg(c);
        const QString shown = shownOtherwise(run, c, device.out[c]);
        if (!shown.isEmpty())
            return shown;
    }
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
    // The caption names channel 0 alone now, as its head is the only one lit.
    QCOMPARE(litHeads(w), QStringList{QStringLiteral("CH1")});
    QCOMPARE(captionChannels(w), litHeads(w));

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

// A seeded script over every road of the window (the strips, the EQ table
// and chart, the crossover editor and chart handles, channel selection,
// bridges made and released, link groups joined and left, the subwoofer and
// delay groups, the calculator, mixer and master levels, names, EQ resets and
// EQ through),
// with device scenes recalled, single-scene files loaded and the device read
// again at a new link-up among them; after every step every view shows what
// the emulator holds.
void TestWindowMirrorRoads::randomEditsKeepDeviceImageAndControlsInStep()
{
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    const WindowProfile &p = w->profile();
    const int n = p.outputs;
    QRandomGenerator rng(0x5eed0000u + quint32(p.model));
    auto pick = [&rng](int lo, int hi) { return int(rng.bounded(lo, hi + 1)); };
    // Scenes 1..6 hold the seeded channels with other bridges, pair 1's
    // halves left as they differ.
    for (int k = 1; k < AppVarLimits::SceneCount; ++k) {
        AppVar scene = run.amp().image(k);
        for (int c = 0; c < n; ++c)
            scene.out[c] = liveAppVar.out[c];
        scene.bridgeWord = quint16(k % 2 ? 0x000C : 0x0003);
        std::memcpy(scene.linkGroups, liveAppVar.linkGroups, sizeof scene.linkGroups);
        scene.subwooferWord = liveAppVar.subwooferWord;
        run.amp().setImage(k, scene);
    }
    const QString file = dir.filePath(QStringLiteral("%1-random.txt").arg(run.profile().label));
    // Waits until the worker has written all there is and forgets it.
    auto settle = [&run] {
        waitFor([&run] {
            return !run.window->usbThread()->isAwaitingAnswer()
                    && run.window->usbThread()->pendingCount() == 0;
        });
        run.mark();
    };
    int written = 0;

    for (int step = 0; step < 300; ++step) {
        const int c = pick(0, n - 1);
        const int cur = w->currentChannel();
        EqBandRow *row = w->eqPanel(cur)->table()->row(pick(0, AppVarLimits::OutputBands - 1));
        const bool shelf
                = row->eqParams().kind == EqLowShelf || row->eqParams().kind == EqHighShelf;
        int road = pick(0, 27);
        // The reads of the whole state are rare: each takes a while.
        if (road >= 25 && pick(0, 3) != 0)
            road = 0;
        int extra = 0; // writes the worker makes of its own
        bool settled = false;
        switch (road) {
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
            if (pick(0, 1))
                emit w->totalVolPanel()->dBChangeForUsbTVol(-pick(0, 60));
            else
                emit w->totalVolPanel()->TotalMuteForUsbTVol(pick(0, 1));
            break;
        case 16:
            // Rare: each reset holds the worker for the device to settle.
            if (pick(0, 5) == 0)
                emit w->equilibrium()->resetChnEq(pick(1, 2));
            else
                emit w->sceneMiscPanel()->inputVolForUsb(c, pick(0, 7), -pick(0, 60));
            break;
        case 17: {
            CCCombox *type = w->filter(cur)->typeSelector(pick(0, 1));
            type->setCurrentIndex(pick(0, FilterTypeCount - 1));
            break;
        }
        case 18: {
            const bool low = pick(0, 1);
            const bool linkwitz
                    = w->filter(cur)->typeSelector(low)->currentIndex() == FilterLinkwitz;
            w->filter(cur)->slopeSelector(low)->setCurrentIndex(linkwitz ? 2 * pick(0, 4)
                                                                         : pick(0, 8));
            break;
        }
        case 19: {
            // Joins the current channel's group (once confirmed), leads or leaves one.
            OutputStrip *strip = run.strip(c);
            QPushButton *link = strip->linkButton();
            if (!link->isEnabled())
                break;
            if (!link->isChecked() && !strip->isSelected() && c < strip->profile().linkChannels)
                acceptNextConfirmation();
            link->click();
            break;
        }
        case 20: {
            GroupsRecord groups;
            groups.setBassMask(bit(pick(0, n - 1)) | bit(pick(0, n - 1)));
            groups.setDelayGroup(1, bit(pick(0, n - 1)) | bit(pick(0, n - 1)));
            groups.setDelayGroup(2, bit(pick(0, n - 1)) | bit(pick(0, n - 1)));
            emit w->sceneMiscPanel()->groupsChange(groups);
            extra = 2;
            break;
        }
        case 21: {
            whenModal<DelayCalcDialog>([&](DelayCalcDialog *dlg) {
                for (int k = 0; k < 3; ++k)
                    typeInto(dlg->distanceFields()[pick(0, n - 1)], QString::number(pick(0, 500)));
                dlg->calculateButton()->click();
                dlg->close();
            });
            w->sceneMiscPanel()->delayCalButton()->click();
            break;
        }
        case 22:
            emit w->chnPanel()->chNameEdit(QStringLiteral("R%1低").arg(step).toUtf8(), c + 1);
            extra = 1;
            break;
        case 23:
            emit w->splinePanel()->SplineActivedChnForUsb(pick(0, (1 << n) - 1));
            break;
        case 24:
            // EQ through on or off: the mode lasts over the roads and reloads
            // that follow.
            w->equilibrium()->buttons->throughButton->click();
            break;
        case 25: {
            emit w->findChild<CCTitleBar *>()->loadSingleSceneOnDsp(pick(1, 6));
            const QPointer<CCUsbLoading> box = w->loadingBox();
            QVERIFY(waitFor([&] { return !box; }));
            settle();
            settled = true;
            break;
        }
        case 26: {
            // The state as it is, its pair 0 bridged otherwise, from a file.
            AppVar changed = liveAppVar;
            changed.bridgeWord = quint16(changed.bridgeWord ^ 0x0003);
            QJsonObject root;
            root["ProductModel"] = QLatin1String(run.profile().modelText);
            root["prefs"] = appVarToJson(changed);
            writeFile(file, QJsonDocument(root).toJson());
            QSignalSpy single(w, &CCFrameless::saveMultiSceneToPcFrames);
            w->onLoadSingleSceneInPc(file);
            QVERIFY(waitFor(
                    [&] { return !single.isEmpty() && single.last().at(0).toInt() == 100; }));
            settle();
            settled = true;
            break;
        }
        case 27:
            // A new link-up reads the device as it is.
            delete run.window.data();
            w = run.open();
            QVERIFY(run.linkUp());
            w->usbThread()->setMergeSuperseded(false);
            emit w->chnPanel()->channelChange(1);
            run.mark();
            settled = true;
            break;
        }
        if (!settled)
            written += run.sent(extra).size();
        QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
        const QString shown = viewsOtherwise(run);
        QVERIFY2(shown.isEmpty(),
                 qPrintable(QStringLiteral("step %1, road %2: %3").arg(step).arg(road).arg(shown)));
    }
    // The script reached the device (not a run of edits that all changed nothing).
    QVERIFY(written > 200);

    // The device holds what the window holds...
    const AppVar device = run.amp().image(0);
    auto bytes = [](const void *at, int size) {
        return QByteArray(static_cast<const char *>(at), size);
    };
    QCOMPARE(val(device.masterLevelWord), val(liveAppVar.masterLevelWord));
    QCOMPARE(val(device.bridgeWord), val(liveAppVar.bridgeWord));
    QCOMPARE(bytes(device.linkGroups, 2 * n), bytes(liveAppVar.linkGroups, 2 * n));
    QCOMPARE(val(device.subwooferWord), val(liveAppVar.subwooferWord));
    QCOMPARE(bytes(device.delayLinkGroups, 2 * n), bytes(liveAppVar.delayLinkGroups, 2 * n));
    for (int ch = 0; ch < n; ++ch)
        QVERIFY2(settingsOf(device.out[ch]) == settingsOf(liveAppVar.out[ch]),
                 qPrintable(QStringLiteral("channel %1").arg(ch)));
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

// Pair 1 bridged where the device's halves differ (bands and crossovers as
// seeded; channel 3 also at another level, muted otherwise, inverted and
// delayed otherwise), reached four ways: a bridge made in the window, and the
// device's own state read at link-up, recalled from a scene and loaded from a
// single-scene file.  Every channel's chart, table, crossover editor and
// strip then show what the device holds, and only the bridge made in the
// window writes anything.
void TestWindowMirrorRoads::viewsShowWhatTheDeviceHolds_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("how");
    for (const auto &[name, model] : BridgingModels) {
        for (const char *how : {"bridge on", "link-up read", "recall", "single-scene load"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name, how))) << model << how;
    }
}

void TestWindowMirrorRoads::viewsShowWhatTheDeviceHolds()
{
    QFETCH(QString, how);
    RoadRun run(rowModel());
    // The halves of pair 1 as the seed makes them: their own bands and
    // crossovers (high-pass 60 and 70 Hz), and more besides.
    auto differing = [](AppVar &img) {
        img.out[3].levelWord = quint16(0x8000 | 222);
        img.out[3].phaseDelayWord = quint16(0x8000 | 444);
        img.out[3].mixerSwitches = 0x5;
    };
    auto bridged = [&differing](AppVar &img) {
        differing(img);
        img.bridgeWord = quint16(img.bridgeWord | 0x000C);
    };
    const bool atLinkUp = how == QLatin1String("link-up read");
    if (atLinkUp) {
        const AppVar img = run.seed();
        AppVar tuned = img;
        bridged(tuned);
        run.amp().setImage(0, tuned);
        run.open();
        QVERIFY(run.linkUp());
        QCOMPARE(run.window->bridgeFlags(), 0x3);
        QCOMPARE(parameterWrites(run.writes()), QStringList());
        run.window->usbThread()->setMergeSuperseded(false);
        run.mark();
    } else {
        QVERIFY(run.start(differing));
    }
    ModelWindow *w = run.window;
    QCOMPARE(val(run.amp().image(0).out[2].hpFreq), quint16(60));
    QCOMPARE(val(run.amp().image(0).out[3].hpFreq), quint16(70));

    if (how == QLatin1String("bridge on")) {
        acceptNextConfirmation();
        w->chnPanel()->pair(1)->bridgeButton()->click();
        QVERIFY(!run.sent().isEmpty());
        // The bridge copies the even half onto the odd one.
        QCOMPARE(settingsOf(run.amp().image(0).out[3]), settingsOf(run.amp().image(0).out[2]));
    } else if (how == QLatin1String("recall")) {
        // A scene of the seeded channels, with pair 1 bridged as they are.
        AppVar scene = run.amp().image(2);
        for (int c = 0; c < run.n(); ++c)
            scene.out[c] = liveAppVar.out[c];
        scene.bridgeWord = liveAppVar.bridgeWord;
        bridged(scene);
        run.amp().setImage(2, scene);
        emit w->findChild<CCTitleBar *>()->loadSingleSceneOnDsp(2);
        const QPointer<CCUsbLoading> box = w->loadingBox();
        QVERIFY(box);
        QVERIFY(waitFor([&] { return !box; }));
        QCOMPARE(w->bridgeFlags(), 0x3);
        QCOMPARE(parameterWrites(run.sent()), QStringList());
    } else if (how == QLatin1String("single-scene load")) {
        AppVar changed = liveAppVar;
        bridged(changed);
        QJsonObject root;
        root["ProductModel"] = QLatin1String(run.profile().modelText);
        root["prefs"] = appVarToJson(changed);
        const QString file
                = writeFile(dir.filePath(QStringLiteral("%1.txt").arg(run.profile().label)),
                            QJsonDocument(root).toJson());
        QSignalSpy single(w, &CCFrameless::saveMultiSceneToPcFrames);
        w->onLoadSingleSceneInPc(file);
        QVERIFY(waitFor([&] { return !single.isEmpty() && single.last().at(0).toInt() == 100; }));
        QCOMPARE(w->bridgeFlags(), 0x3);
        QCOMPARE(parameterWrites(run.sent()), QStringList());
    }
    QCOMPARE(val(run.amp().image(0).bridgeWord) & 0x000C, 0x000C);
    // What the device holds for the odd half differs from the even half's
    // only where the bridge did not copy it.
    QCOMPARE(settingsOf(run.amp().image(0).out[3]) == settingsOf(run.amp().image(0).out[2]),
             how == QLatin1String("bridge on"));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
    const QString shown = viewsOtherwise(run);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    // Nothing goes out afterwards either.
    driveTicks(30);
    QCOMPARE(parameterWrites(run.sent()), QStringList());
}

// Pair 0 bridged; the half not edited is a subwoofer beside the last channel
// and in a delay group with channel 5: level, mute and delay typed on the
// other half reach its partner and the partner's group, phase the partner
// alone.  The emulator's image afterwards, and what every channel shows.
void TestWindowMirrorRoads::partnerTakesItsGroupAlong_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<int>("road");
    QTest::addColumn<int>("edited");
    const std::pair<const char *, Road> roads[] = {{"level", Road::Level},
                                                   {"mute", Road::Mute},
                                                   {"phase", Road::Phase},
                                                   {"delay", Road::Delay}};
    for (const auto &[modelName, model] : BridgingModels) {
        for (const auto &[roadName, road] : roads) {
            for (int edited : {0, 1})
                QTest::newRow(qPrintable(
                        QStringLiteral("%1 %2 on CH%3").arg(modelName, roadName).arg(edited + 1)))
                        << model << int(road) << edited;
        }
    }
}

void TestWindowMirrorRoads::partnerTakesItsGroupAlong()
{
    QFETCH(int, road);
    QFETCH(int, edited);
    const Road r = Road(road);
    const int grouped = edited ^ 1;
    RoadRun run(rowModel());
    const int n = WindowProfiles::forModel(rowModel())->outputs;
    const int sub = n - 1;
    const int delayMate = 5 < sub ? 5 : 4;
    QVERIFY(run.start([&](AppVar &img) {
        img.subwooferWord = quint16(bit(grouped) | bit(sub));
        // The last channel muted as the pair is, so that a mute reaching it shows.
        img.out[sub].levelWord = quint16(img.out[sub].levelWord & 0x7FFF);
        std::memset(img.delayLinkGroups, 0, sizeof img.delayLinkGroups);
        img.delayLinkGroups[0] = quint16(bit(grouped) | bit(delayMate));
    }));
    ModelWindow *w = run.window;
    QCOMPARE(w->bridgeFlags() & 0x1, 0x1);
    const AppVar before = run.amp().image(0);
    OutputStrip *strip = run.strip(edited);
    switch (r) {
    case Road::Level:
        typeInto(strip->levelEdit(), QStringLiteral("-20"));
        break;
    case Road::Mute:
        strip->muteButton()->click();
        break;
    case Road::Phase:
        strip->phaseButton()->click();
        break;
    case Road::Delay:
        typeInto(strip->delayEdit(), QStringLiteral("1.500"));
        break;
    default:
        QFAIL("not a channel road");
    }
    run.sent();
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
    const AppVar device = run.amp().image(0);

    QVERIFY(fieldOf(r, device.out[edited]) != fieldOf(r, before.out[edited]));
    QCOMPARE(fieldOf(r, device.out[grouped]), fieldOf(r, device.out[edited]));
    const int member = r == Road::Delay ? delayMate : sub;
    switch (r) {
    case Road::Level:
    case Road::Mute:
        QCOMPARE(fieldOf(r, device.out[member]), fieldOf(r, device.out[edited]));
        break;
    case Road::Delay: {
        // A delay-group member follows by the same difference.
        const int delt = (device.out[edited].phaseDelayWord & 0x7FFF)
                - (before.out[edited].phaseDelayWord & 0x7FFF);
        QCOMPARE(device.out[member].phaseDelayWord & 0x7FFF,
                 qBound(0, (before.out[member].phaseDelayWord & 0x7FFF) + delt,
                        w->profile().delayLimit));
        break;
    }
    default:
        QCOMPARE(fieldOf(r, device.out[member]), fieldOf(r, before.out[member]));
        break;
    }
    // Nothing else moved.
    for (int c = 0; c < n; ++c) {
        if (c != edited && c != grouped && (c != member || r == Road::Phase))
            QVERIFY2(settingsOf(device.out[c]) == settingsOf(before.out[c]),
                     qPrintable(QStringLiteral("channel %1").arg(c)));
    }
    const QString shown = viewsOtherwise(run);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestWindowMirrorRoads::calculatorTakesABridgedPairAsOneSpeaker_data()
{
    QTest::addColumn<quint32>("model");
    for (const auto &[name, model] : BridgingModels)
        QTest::newRow(name) << model;
}

// The seed's pair 0 bridged; in centimetres CH1 at 100, CH3 at 150 and the
// rest at 0: CH2's field is CH1's, so CH3 (212 samples) is the farthest and
// both halves of the pair get 70 samples, the others 212.
void TestWindowMirrorRoads::calculatorTakesABridgedPairAsOneSpeaker()
{
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    QCOMPARE(w->bridgeFlags() & 0x1, 0x1);
    bool followed = false;
    int unit = -1;
    whenModal<DelayCalcDialog>([&](DelayCalcDialog *dlg) {
        QTest::mouseClick(dlg->unitButton(), Qt::LeftButton);
        unit = dlg->unit();
        typeInto(dlg->distanceFields()[0], QStringLiteral("100"));
        typeInto(dlg->distanceFields()[2], QStringLiteral("150"));
        followed = !dlg->distanceFields()[1]->isEnabled()
                && dlg->distanceFields()[1]->text() == dlg->distanceFields()[0]->text();
        dlg->calculateButton()->click();
        dlg->close();
    });
    w->sceneMiscPanel()->delayCalButton()->click();
    QCOMPARE(unit, 1);
    QVERIFY(followed);
    run.sent();
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
    const AppVar device = run.amp().image(0);
    for (int c = 0; c < run.n(); ++c)
        QCOMPARE(device.out[c].phaseDelayWord & 0x7FFF, c < 2 ? 70 : c == 2 ? 0 : 212);
    const QString shown = viewsOtherwise(run);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

// EQ through switched on, then one road or reload: every channel's table and
// chart still show every band bypassed while the device's bands keep their
// own bypass bits; through switched off again, each band shows its own state.
// A device recalled to a scene saved without through is shown so.
void TestWindowMirrorRoads::eqThroughLastsOverRoadsAndReloads_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("step");
    for (const char *step :
         {"level", "mute", "phase", "delay", "EQ band", "crossover", "bridge", "link", "groups",
          "calculator", "recall", "recall without through", "single-scene load", "link-up read"})
        QTest::newRow(qPrintable(QStringLiteral("W47 %1").arg(QLatin1String(step))))
                << quint32(Model::W47) << QString::fromLatin1(step);
}

void TestWindowMirrorRoads::eqThroughLastsOverRoadsAndReloads()
{
    QFETCH(QString, step);
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    auto throughButton = [&w] { return w->equilibrium()->buttons->throughButton; };
    auto bands = [](const AppVar &img, int c) {
        return QByteArray(reinterpret_cast<const char *>(img.out[c].bands),
                          int(sizeof img.out[c].bands));
    };
    throughButton()->click();
    QCOMPARE(run.sent(), QStringList{write(Cmd::EqBypass, 0, 0, 255, le16(0))});
    AppVar expected = run.amp().image(0);
    QVERIFY(expected.flags & AppVarFlags::OutputEqThrough);
    QString shown = viewsOtherwise(run);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    // Bands of a scene or file that differ from the seed's in their bypass bits.
    auto otherBypass = [](AppVar &img) {
        for (int b = 0; b < 8; ++b)
            img.out[4].bands[b].kind ^= 0x80;
    };

    int extra = 0;
    bool reload = false;
    if (step == QLatin1String("level")) {
        typeInto(run.strip(0)->levelEdit(), QStringLiteral("-6"));
    } else if (step == QLatin1String("mute")) {
        run.strip(0)->muteButton()->click();
    } else if (step == QLatin1String("phase")) {
        run.strip(0)->phaseButton()->click();
    } else if (step == QLatin1String("delay")) {
        typeInto(run.strip(0)->delayEdit(), QStringLiteral("1.500"));
    } else if (step == QLatin1String("EQ band")) {
        // CH1 and its bridge partner take the gain; the bands keep their bits.
        typeInto(w->eqPanel(0)->table()->row(5)->gainEdit(), QStringLiteral("4.5"));
        for (int c : {0, 1})
            expected.out[c].bands[5].gain = gainToCode(4.5);
    } else if (step == QLatin1String("crossover")) {
        typeInto(filterFields(w->filter(0)).at(0), QStringLiteral("123"));
    } else if (step == QLatin1String("bridge")) {
        acceptNextConfirmation();
        w->chnPanel()->pair(1)->bridgeButton()->click();
        std::memcpy(expected.out[3].bands, expected.out[2].bands, sizeof expected.out[3].bands);
    } else if (step == QLatin1String("link")) {
        // Channel 3 joins channel 2's group: it and the members take 2's
        // bands, bits included.
        emit w->chnPanel()->channelChange(3);
        acceptNextConfirmation();
        run.strip(3)->linkButton()->click();
        for (int c : {3, 4, 5})
            std::memcpy(expected.out[c].bands, expected.out[2].bands, sizeof expected.out[c].bands);
    } else if (step == QLatin1String("groups")) {
        GroupsRecord groups;
        groups.setBassMask(bit(1) | bit(6));
        emit w->sceneMiscPanel()->groupsChange(groups);
        extra = 2;
    } else if (step == QLatin1String("calculator")) {
        emit w->sceneMiscPanel()->delayCalResults(1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110,
                                                  120, 130, 140, 150, 160);
    } else if (step.startsWith(QLatin1String("recall"))) {
        // A scene the device keeps with its flags: saved under through or not.
        AppVar scene = expected;
        otherBypass(scene);
        if (step == QLatin1String("recall without through"))
            scene.flags &= quint8(~AppVarFlags::OutputEqThrough);
        QVERIFY(recall(run, 2, scene));
        expected = scene;
        reload = true;
    } else if (step == QLatin1String("single-scene load")) {
        // A file carries no through flag: the device keeps its own.
        AppVar changed = liveAppVar;
        otherBypass(changed);
        QVERIFY(loadSceneFile(run, dir.filePath(QStringLiteral("through.txt")), changed));
        otherBypass(expected);
        reload = true;
    } else if (step == QLatin1String("link-up read")) {
        delete run.window.data();
        w = run.open();
        QVERIFY(run.linkUp());
        w->usbThread()->setMergeSuperseded(false);
        run.mark();
        reload = true;
    }
    const QStringList sent = run.sent(extra);
    QVERIFY(reload || !sent.isEmpty());
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
    const AppVar device = run.amp().image(0);
    const bool through = step != QLatin1String("recall without through");
    QCOMPARE(bool(device.flags & AppVarFlags::OutputEqThrough), through);
    // The mode strip tells the mode the device runs.
    QCOMPARE(w->equilibrium()->buttons->isThroughOn(), through);
    for (int c = 0; c < run.n(); ++c)
        QVERIFY2(bands(device, c) == bands(expected, c),
                 qPrintable(QStringLiteral("channel %1's bands").arg(c)));
    shown = viewsOtherwise(run);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    if (!through)
        return;

    throughButton()->click();
    QCOMPARE(run.sent(), QStringList{write(Cmd::EqBypass, 0, 0, 255, le16(1))});
    QVERIFY(!(run.amp().image(0).flags & AppVarFlags::OutputEqThrough));
    for (int c = 0; c < run.n(); ++c)
        QCOMPARE(bands(run.amp().image(0), c), bands(expected, c));
    shown = viewsOtherwise(run);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

// "Reset EQ" of every channel while the device runs its EQ (through never
// on, or switched on and off again): the reset leaves the device's through
// flag alone, so the mode strip still tells EQ active, the views show each
// band's own state, and the next click of the toggle switches through on.
void TestWindowMirrorRoads::eqResetOfAllKeepsTheThroughMode_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("throughBefore");
    QTest::newRow("W47 through never on") << quint32(Model::W47) << false;
    QTest::newRow("F5 through on and off again") << quint32(Model::F5) << true;
}

void TestWindowMirrorRoads::eqResetOfAllKeepsTheThroughMode()
{
    QFETCH(bool, throughBefore);
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    QPushButton *throughButton = w->equilibrium()->buttons->throughButton;
    if (throughBefore) {
        throughButton->click();
        throughButton->click();
        QCOMPARE(run.sent(),
                 (QStringList{write(Cmd::EqBypass, 0, 0, 255, le16(0)),
                              write(Cmd::EqBypass, 0, 0, 255, le16(1))}));
    }
    emit w->equilibrium()->resetChnEq(2);
    QCOMPARE(run.sent(), QStringList{eqReset(255)});
    QVERIFY(!(run.amp().image(0).flags & AppVarFlags::OutputEqThrough));
    QCOMPARE(w->equilibrium()->buttons->isThroughOn(), false);
    QString shown = viewsOtherwise(run);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));

    throughButton->click();
    QCOMPARE(run.sent(), QStringList{write(Cmd::EqBypass, 0, 0, 255, le16(0))});
    QVERIFY(run.amp().image(0).flags & AppVarFlags::OutputEqThrough);
    QCOMPARE(w->equilibrium()->buttons->isThroughOn(), true);
    shown = viewsOtherwise(run);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

// Every EQ table, or every page of the input settings, reporting all its
// gains at zero while the EQ runs: the through toggle still shows the EQ
// running, and its next click switches the device's EQ through on.
void TestWindowMirrorRoads::allGainsAtZeroAreNoEqThrough_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("inputs");
    QTest::newRow("F5 outputs") << quint32(Model::F5) << false;
    QTest::newRow("F5 inputs") << quint32(Model::F5) << true;
}

void TestWindowMirrorRoads::allGainsAtZeroAreNoEqThrough()
{
    QFETCH(bool, inputs);
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    if (!inputs) {
        for (int c = 0; c < run.n(); ++c)
            emit w->eqPanel(c)->eqAllGainIsZero(true);
        QPushButton *button = w->equilibrium()->buttons->throughButton;
        QCOMPARE(button->text(), QString("直通均衡"));
        button->click();
        QCOMPARE(run.sent(), QStringList{write(Cmd::EqBypass, 0, 0, 255, le16(0))});
        QVERIFY(run.amp().image(0).flags & AppVarFlags::OutputEqThrough);
        QCOMPARE(button->text(), QString("恢复均衡"));
        return;
    }
    QString text;
    QStringList sent;
    QVERIFY(inInputSettings(w, [&](HighInputPanel *panel) {
        for (CCEqPanel_input10 *page : panel->pages())
            emit page->eqAllGainIsZero(true);
        text = panel->throughButton()->text();
        QTest::mouseClick(panel->throughButton(), Qt::LeftButton);
        sent = run.sent();
    }));
    QCOMPARE(text, QString("直通均衡"));
    QCOMPARE(sent, QStringList{write(Cmd::EqBypass, 0, 255, 0, le16(0))});
    QVERIFY(run.amp().image(0).flags & AppVarFlags::InputEqThrough);
}

// The inputs' EQ through switched on in the input settings, then one road or
// reload: every input's rows and curve show every band bypassed while the
// device's input bands keep their own bypass bits; through switched off
// again, each band shows its own state.  The edits are made with the
// settings open; a reload comes between closing and opening them again, or
// (the link-up read of another state) with them open, followed by an edit.
void TestWindowMirrorRoads::inputEqThroughLastsOverRoadsAndReloads_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("step");
    for (const auto &[name, model] : {std::pair<const char *, quint32>{"F5", quint32(Model::F5)},
                                      std::pair<const char *, quint32>{"J35", quint32(Model::J35)}})
        for (const char *step :
             {"band edit", "bypass tick", "reset of the input", "reset of all inputs", "recall",
              "single-scene load", "link-up read", "link-up read, settings open"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name, step)))
                    << model << QString::fromLatin1(step);
}

void TestWindowMirrorRoads::inputEqThroughLastsOverRoadsAndReloads()
{
    QFETCH(QString, step);
    const int m = WindowProfiles::forModel(rowModel())->inputs;
    RoadRun run(rowModel());
    QVERIFY(run.start([m](AppVar &img) { seedInputs(img, m); }));
    ModelWindow *w = run.window;
    const QString throughOn = write(Cmd::EqBypass, 0, 255, 0, le16(0));
    const QString throughOff = write(Cmd::EqBypass, 0, 255, 0, le16(1));
    // Input 1's bands of a scene or file, with other bypass bits than the seed's.
    auto otherBypass = [](AppVar &img) {
        for (int b = 0; b < 5; ++b)
            img.in[1].bands[b].kind ^= 0x80;
    };
    QStringList sent;
    QString shown;
    AppVar expected;
    // Through switched off again, the device's bands as `expected` has them.
    auto throughOffShowsOwnBands = [&](HighInputPanel *panel) {
        QTest::mouseClick(panel->throughButton(), Qt::LeftButton);
        sent = run.sent();
        shown = inputsShownOtherwise(run, panel);
    };

    const bool openLinkUp = step == QLatin1String("link-up read, settings open");
    const bool reload = openLinkUp || step == QLatin1String("recall")
            || step == QLatin1String("single-scene load") || step == QLatin1String("link-up read");
    QString shownThrough;
    QVERIFY(inInputSettings(w, [&](HighInputPanel *panel) {
        QTest::mouseClick(panel->throughButton(), Qt::LeftButton);
        sent = run.sent();
        expected = run.amp().image(0);
        if (reload)
            return;
        if (step == QLatin1String("band edit")) {
            typeInto(panel->pages().at(0)->row(2)->gainEdit(), QStringLiteral("4.5"));
            expected.in[0].bands[2].gain = gainToCode(4.5);
        } else if (step == QLatin1String("bypass tick")) {
            // Band 2 of input 0 runs by its own bit, band 0 is bypassed by it.
            for (int b : {2, 0})
                QTest::mouseClick(panel->pages().at(0)->row(b)->bypassButton()->radioButton(),
                                  Qt::LeftButton);
        } else {
            const bool all = step == QLatin1String("reset of all inputs");
            whenModal<CCResetEq>([all](CCResetEq *box) {
                if (all)
                    box->allChannelsBox()->setChecked(true);
                box->okButton()->click();
            });
            QTest::mouseClick(panel->resetButton(), Qt::LeftButton);
            for (int i = 0; i < (all ? m : 1); ++i)
                for (int b = 0; b < AppVarLimits::InputBands; ++b)
                    expected.in[i].bands[b] = {0, quint16(InputBandCentres[b]), 150, 432};
        }
        run.sent();
        shownThrough = inputsShownOtherwise(run, panel);
        throughOffShowsOwnBands(panel);
    }));
    if (!reload) {
        QVERIFY2(shownThrough.isEmpty(), qPrintable(shownThrough));
    } else {
        QCOMPARE(sent, QStringList{throughOn});
        if (step == QLatin1String("recall")) {
            // A scene the device keeps with its flags, saved under through.
            AppVar scene = expected;
            otherBypass(scene);
            QVERIFY(recall(run, 2, scene));
            expected = scene;
        } else if (step == QLatin1String("single-scene load")) {
            // A file carries no through flag: the device keeps its own.
            AppVar changed = liveAppVar;
            otherBypass(changed);
            QVERIFY(loadSceneFile(run, dir.filePath(QStringLiteral("inputs.txt")), changed));
            otherBypass(expected);
        } else {
            // Meanwhile input 0's first bands changed on the device.
            delete run.window.data();
            for (int b = 0; b < 5; ++b) {
                EqBandRecord &band = expected.in[0].bands[b];
                band = {quint8(band.kind ^ 0x80), quint16(band.freq + 2), qint16(band.gain + 30),
                        band.q};
            }
            run.amp().setImage(0, expected);
            w = run.open();
            if (!openLinkUp) {
                QVERIFY(run.linkUp());
                w->usbThread()->setMergeSuperseded(false);
            }
        }
        if (!openLinkUp)
            run.sent();
        QVERIFY(run.amp().image(0).flags & AppVarFlags::InputEqThrough);
        bool linked = !openLinkUp;
        QVERIFY(inInputSettings(w, [&](HighInputPanel *panel) {
            if (openLinkUp) {
                linked = run.linkUp();
                w->usbThread()->setMergeSuperseded(false);
                run.mark();
            }
            shownThrough = inputsShownOtherwise(run, panel);
            if (openLinkUp) {
                typeInto(panel->pages().at(0)->row(3)->gainEdit(), QStringLiteral("4.5"));
                expected.in[0].bands[3].gain = gainToCode(4.5);
                run.sent();
            }
            throughOffShowsOwnBands(panel);
        }));
        QVERIFY(linked);
        QVERIFY2(shownThrough.isEmpty(), qPrintable(shownThrough));
    }
    QCOMPARE(sent, QStringList{throughOff});
    QVERIFY(!(run.amp().image(0).flags & AppVarFlags::InputEqThrough));
    QCOMPARE(inputBands(run.amp().image(0), m).toHex(' '), inputBands(expected, m).toHex(' '));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

// Under EQ through, outputs' or inputs', a road leaves the chart's selected
// band where the same road leaves it with through off: a reset selects the
// default band (band 19 of the outputs, band 5 of the inputs), a row's tick
// that row's band.  Band 3 is dragged first, so its Q handles show; after
// the road they flank the selected band's handle and the right one's drag
// changes that band alone (of the current channel and its bridge partner),
// as the device's image shows.
void TestWindowMirrorRoads::eqThroughKeepsTheChartsSelectedBand_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("inputs");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("band");
    QTest::newRow("F5 inputs reset of the input") << quint32(Model::F5) << true << "reset" << 4;
    QTest::newRow("J35 inputs reset of all") << quint32(Model::J35) << true << "reset all" << 4;
    QTest::newRow("F5 outputs reset of the channel")
            << quint32(Model::F5) << false << "reset" << 18;
    QTest::newRow("W47 outputs reset of all") << quint32(Model::W47) << false << "reset all" << 18;
    QTest::newRow("F5 outputs bypass tick") << quint32(Model::F5) << false << "tick" << 6;
    QTest::newRow("W47 outputs bypass tick") << quint32(Model::W47) << false << "tick" << 5;
}

void TestWindowMirrorRoads::eqThroughKeepsTheChartsSelectedBand()
{
    QFETCH(bool, inputs);
    QFETCH(QString, step);
    QFETCH(int, band);
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    // The bands of the device's image that differ between two of its images.
    auto changed = [inputs](const AppVar &a, const AppVar &b) {
        QStringList out;
        for (int c = 0; c < (inputs ? AppVarLimits::MaxInputs : AppVarLimits::MaxOutputs); ++c)
            for (int k = 0; k < (inputs ? AppVarLimits::InputBands : AppVarLimits::OutputBands);
                 ++k) {
                const EqBandRecord &x = inputs ? a.in[c].bands[k] : a.out[c].bands[k];
                const EqBandRecord &y = inputs ? b.in[c].bands[k] : b.out[c].bands[k];
                if (!sameBand(x, y))
                    out << QStringLiteral("%1/%2").arg(c).arg(k);
            }
        return out;
    };
    QStringList expected;
    QString flanked;
    QStringList qDragged;
    auto judge = [&](ResponseChartPanel *chart, int ch, const std::function<void()> &road) {
        // The first two paints place the handles at their defaults.
        chart->repaint();
        chart->repaint();
        emit chart->bandHandles[2]->mouseMoveDistance(QPointF(6, -9));
        emit chart->bandHandles[2]->mouseMoveDone();
        QCoreApplication::processEvents();
        road();
        run.sent();
        chart->repaint();
        const QWidget *h = chart->bandHandles[band];
        const int left = h->x() - chart->qLeft->x();
        const int right = chart->qRight->x() - h->x();
        if (left <= 0 || std::abs(left - right) > 1)
            flanked = QStringLiteral("Q handles %1 left, %2 right of band %3's handle")
                              .arg(left)
                              .arg(right)
                              .arg(band);
        const AppVar before = run.amp().image(0);
        emit chart->qRight->moveSignal(25);
        emit chart->qRight->moveSignalDone();
        QCoreApplication::processEvents();
        run.sent();
        qDragged = changed(before, run.amp().image(0));
        expected << QStringLiteral("%1/%2").arg(ch).arg(band);
    };
    auto reset = [](QAbstractButton *button, bool all) {
        whenModal<CCResetEq>([all](CCResetEq *box) {
            if (all)
                box->allChannelsBox()->setChecked(true);
            box->okButton()->click();
        });
        QTest::mouseClick(button, Qt::LeftButton);
    };
    const bool all = step == QLatin1String("reset all");
    if (inputs) {
        QVERIFY(inInputSettings(w, [&](HighInputPanel *panel) {
            QTest::mouseClick(panel->throughButton(), Qt::LeftButton);
            run.sent();
            judge(panel->chart(), panel->currentInput(), [&] { reset(panel->resetButton(), all); });
        }));
    } else {
        w->equilibrium()->buttons->throughButton->click();
        run.sent();
        const int c = w->currentChannel();
        EqBandTable *table = w->eqPanel(c)->table();
        judge(w->splinePanel(), c, [&] {
            if (step == QLatin1String("tick"))
                QTest::mouseClick(table->row(band)->bypassButton()->radioButton(), Qt::LeftButton);
            else
                reset(w->equilibrium()->buttons->resetButton, all);
        });
        // The seed bridges pair 0: the partner takes the drag too.
        expected << QStringLiteral("%1/%2").arg(c ^ 1).arg(band);
    }
    QVERIFY2(flanked.isEmpty(), qPrintable(flanked));
    QCOMPARE(qDragged, expected);
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

// A recall or a single-scene file that changes only the current channel's
// crossovers (both halves of a bridged pair, where it is one): the chart's
// high-pass and low-pass handles stand at the device's frequencies on the
// chart's axis, with the curve, the editor and the device.
void TestWindowMirrorRoads::chartHandlesStandAtTheReloadedCrossovers_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("fromDevice"); // recalled, else loaded from a file
    QTest::addColumn<int>("current");
    for (const auto &[name, model] :
         {std::pair<const char *, quint32>{"F5", quint32(Model::F5)},
          std::pair<const char *, quint32>{"W47", quint32(Model::W47)}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 recall").arg(name))) << model << true << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1 single-scene load").arg(name)))
                << model << false << 0;
    }
    QTest::newRow("W47 recall, CH3 current") << quint32(Model::W47) << true << 2;
}

void TestWindowMirrorRoads::chartHandlesStandAtTheReloadedCrossovers()
{
    QFETCH(bool, fromDevice);
    QFETCH(int, current);
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    emit w->chnPanel()->channelChange(current + 1);
    // The user's own high-pass first, so that the handle stood elsewhere.
    typeInto(filterFields(w->filter(current)).at(0), QStringLiteral("60"));
    run.sent();
    QString shown = viewsOtherwise(run);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));

    AppVar changed = run.amp().image(0);
    for (int c : {current, w->bridgePartner(current)}) {
        if (c < 0)
            continue;
        changed.out[c].hpFreq = 250;
        changed.out[c].lpFreq = 4000;
    }
    if (fromDevice)
        QVERIFY(recall(run, 3, changed));
    else
        QVERIFY(loadSceneFile(
                run, dir.filePath(QStringLiteral("%1-crossovers.txt").arg(run.profile().label)),
                changed));
    run.sent();
    QCOMPARE(w->currentChannel(), current);
    QCOMPARE(val(run.amp().image(0).out[current].hpFreq), quint16(250));
    QCOMPARE(val(run.amp().image(0).out[current].lpFreq), quint16(4000));
    shown = handlesOtherwise(w->splinePanel(), run.amp().image(0).out[current]);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    shown = viewsOtherwise(run);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

// Pair 0 bridged, CH1 at -10 dB and CH2 at -5 dB as the device holds them, the
// subwoofers CH1, CH2 and CH6: CH2 and CH6 take CH1's level and are sent, CH1
// is neither changed nor sent.
void TestWindowMirrorRoads::subwoofersTakeTheLowestOnesLevelPartnerIncluded_data()
{
    QTest::addColumn<quint32>("model");
    for (const auto &[name, model] : BridgingModels)
        QTest::newRow(name) << model;
}

void TestWindowMirrorRoads::subwoofersTakeTheLowestOnesLevelPartnerIncluded()
{
    RoadRun run(rowModel());
    QVERIFY(run.start([](AppVar &img) {
        img.out[0].levelWord = quint16((img.out[0].levelWord & 0x8000) | 100);
        img.out[1].levelWord = quint16((img.out[1].levelWord & 0x8000) | 50);
    }));
    ModelWindow *w = run.window;
    QCOMPARE(w->bridgePartner(0), 1);
    const AppVar before = run.amp().image(0);
    GroupsRecord groups;
    groups.setBassMask(bit(0) | bit(1) | bit(5));
    for (int k = 0; k < GroupsRecord::DelayGroups; ++k)
        groups.setDelayGroup(k + 1, before.delayLinkGroups[k]);
    emit w->sceneMiscPanel()->groupsChange(groups);
    const QStringList sent = run.sent(2);
    QCOMPARE(sent.mid(2), (QStringList{level(1, 100), level(5, 100)}));
    const AppVar device = run.amp().image(0);
    QCOMPARE(val(device.subwooferWord), quint16(bit(0) | bit(1) | bit(5)));
    QCOMPARE(val(device.out[0].levelWord), val(before.out[0].levelWord));
    for (int c : {1, 5})
        QCOMPARE(val(device.out[c].levelWord), quint16((before.out[c].levelWord & 0x8000) | 100));
    const QString shown = viewsOtherwise(run);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

// Pair 0 bridged with its halves delayed otherwise as read from the device
// (CH1 100 samples, CH2 80), CH1 in a delay group with CH4 (300) and CH2 with
// CH6 (200): 1.5 ms (72 samples) typed on either half moves CH1's group by
// CH1's change and CH2's by CH2's, the partner last to the typed delay.
void TestWindowMirrorRoads::delayGroupsFollowTheirOwnMember_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<int>("edited");
    QTest::addColumn<QStringList>("writes");
    for (const auto &[name, model] : BridgingModels) {
        QTest::newRow(qPrintable(QStringLiteral("%1 CH1").arg(name)))
                << model << 0
                << QStringList{delay(0, 72), delay(3, 272), delay(5, 192), delay(1, 72)};
        QTest::newRow(qPrintable(QStringLiteral("%1 CH2").arg(name)))
                << model << 1
                << QStringList{delay(1, 72), delay(5, 192), delay(3, 272), delay(0, 72)};
    }
}

void TestWindowMirrorRoads::delayGroupsFollowTheirOwnMember()
{
    QFETCH(int, edited);
    QFETCH(QStringList, writes);
    RoadRun run(rowModel());
    QVERIFY(run.start([](AppVar &img) {
        const int samples[][2] = {{0, 100}, {1, 80}, {3, 300}, {5, 200}};
        for (const auto &[c, d] : samples)
            img.out[c].phaseDelayWord = quint16((img.out[c].phaseDelayWord & 0x8000) | d);
        std::memset(img.delayLinkGroups, 0, sizeof img.delayLinkGroups);
        img.delayLinkGroups[0] = quint16(bit(0) | bit(3));
        img.delayLinkGroups[1] = quint16(bit(1) | bit(5));
    }));
    ModelWindow *w = run.window;
    QCOMPARE(w->bridgePartner(0), 1);
    const AppVar before = run.amp().image(0);
    typeInto(run.strip(edited)->delayEdit(), QStringLiteral("1.500"));
    QCOMPARE(run.sent(), writes);
    const AppVar device = run.amp().image(0);
    const int after[][2] = {{0, 72}, {1, 72}, {3, 272}, {5, 192}};
    for (const auto &[c, d] : after)
        QCOMPARE(val(device.out[c].phaseDelayWord),
                 quint16((before.out[c].phaseDelayWord & 0x8000) | d));
    const QString shown = viewsOtherwise(run);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

// The current channel CH1 (bridged with CH2) leads CH4, which holds CH1's
// bands but crossovers of its own; CH5, bridged with CH6, joins.  The mirrors
// go out partner first, then each member with its partner, each with the
// bands it lacks; then the crossovers of every reached channel that holds
// others than CH1: CH4's as well as the newcomers'.
void TestWindowMirrorRoads::linkJoinRewritesMembersWithOtherCrossovers_data()
{
    QTest::addColumn<quint32>("model");
    QTest::newRow("W47") << quint32(Model::W47);
}

void TestWindowMirrorRoads::linkJoinRewritesMembersWithOtherCrossovers()
{
    RoadRun run(rowModel());
    QVERIFY(run.start([](AppVar &img) {
        img.bridgeWord = quint16(img.bridgeWord | 0x0030);
        std::memset(img.linkGroups, 0, sizeof img.linkGroups);
        img.linkGroups[0] = quint16(bit(0) | bit(3));
        std::memcpy(img.out[3].bands, img.out[0].bands, sizeof img.out[0].bands);
    }));
    ModelWindow *w = run.window;
    QCOMPARE(w->bridgePartner(4), 5);
    QCOMPARE(w->mirrorTargets(0), (QVector<int>{1, 3}));
    const AppVar before = run.amp().image(0);
    acceptNextConfirmation();
    run.strip(4)->linkButton()->click();
    const QStringList sent = run.sent();
    const AppVar device = run.amp().image(0);
    QCOMPARE(val(device.linkGroups[0]), quint16(bit(0) | bit(3) | bit(4)));
    QString words;
    for (int k = 0; k < LinkMasks::Count; ++k)
        words += le16(device.linkGroups[k]);
    QStringList expected{write(Cmd::LinkGroups, 0, 0, 0, words)};
    for (int c : {4, 5}) {
        for (int b = 0; b < AppVarLimits::OutputBands; ++b) {
            if (!sameBand(before.out[c].bands[b], before.out[0].bands[b]))
                expected << band(c, b, before.out[0].bands[b]);
        }
    }
    for (int c : {3, 4, 5})
        expected << highPass(c, before.out[0]) << lowPass(c, before.out[0]);
    QCOMPARE(sent, expected);
    // Bands and crossovers: the group holds one setting.
    const int filtered = int(offsetof(OutChannelRecord, mixerSwitches));
    for (int c : {1, 3, 4, 5})
        QVERIFY2(settingsOf(device.out[c]).left(filtered)
                         == settingsOf(device.out[0]).left(filtered),
                 qPrintable(QStringLiteral("channel %1").arg(c)));
    const QString shown = viewsOtherwise(run);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

QTEST_MAIN(TestWindowMirrorRoads)
#include "tst_windowroads_mirrors.moc"
