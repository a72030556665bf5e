#include "../frame/focusringcheck.h"
#include "../frame/modaldriver.h"
#include "captioncheck.h"
#include "ccchnbtn.h"
#include "ccchnvolslider.h"
#include "cccombox.h"
#include "cceqgainshootthrough.h"
#include "cceqvolslider.h"
#include "ccmsgboxchnname.h"
#include "cctitlebar.h"
#include "contentscroller.h"
#include "editedchannelcaption.h"
#include "smallscreens.h"
#include "testevents.h"
#include "windowroads.h"

#include <cstring>
#include <optional>
#include <tuple>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>

// The parameter roads end to end, table-driven over the model windows: the
// seeded amplifier, a user's edit on the real widgets (or the widget's own
// signal where a drag would be flaky), the exact writes the amplifier
// receives in order, and liveAppVar afterwards.
//
// The seeded image (windowfixture.h) has pair 0 bridged, channels 1 and N-1
// as subwoofers, channel 2 leading 4 and 5, delay groups {0, 3} and {N-2}.
using namespace RoadBytes;

class TestWindowRoads : public QObject
{
    Q_OBJECT
private slots:
    void levelAndMuteReachPartnerThenSubwoofers_data() { addWindowRows(); }
    void levelAndMuteReachPartnerThenSubwoofers();
    void phaseAndDelayMirrors_data() { addWindowRows(); }
    void phaseAndDelayMirrors();
    void sourcesSendChangedBitsOnly_data() { addWindowRows(); }
    void sourcesSendChangedBitsOnly();
    void eqEditsGoToCurrentPartnerAndLinkOnce_data() { addWindowRows(); }
    void eqEditsGoToCurrentPartnerAndLinkOnce();
    void chartDragsFollowTheMirrorTargets_data() { addWindowRows(); }
    void chartDragsFollowTheMirrorTargets();
    void eqResetSendsOneRequestPerChannel_data() { addWindowRows(); }
    void eqResetSendsOneRequestPerChannel();
    void crossoverEditsFollowTheEditedChannel_data() { addWindowRows(); }
    void crossoverEditsFollowTheEditedChannel();
    void crossoverSetFromTheKeyboard_data();
    void crossoverSetFromTheKeyboard();
    void editedChannelNamedInView_data();
    void editedChannelNamedInView();
    void editedPairNamedAsStored_data();
    void editedPairNamedAsStored();
    void editedChannelNamedInASmallWindow_data();
    void editedChannelNamedInASmallWindow();
    void captionPressWithAnEntryOpen_data();
    void captionPressWithAnEntryOpen();
    void captionKeepsOffTheWindowsFocus_data();
    void captionKeepsOffTheWindowsFocus();
    void smallScreenWheel_data();
    void smallScreenWheel();
    void smallScreenSpinBelongsToWhatItBeganOver_data();
    void smallScreenSpinBelongsToWhatItBeganOver();
    void smallScreenSpinGivesNoFocus_data();
    void smallScreenSpinGivesNoFocus();
    void wheelStepsOnlyTheFocusedControl_data();
    void wheelStepsOnlyTheFocusedControl();
    void smallScreenTabKeepsTheFocusInView_data();
    void smallScreenTabKeepsTheFocusInView();
    void smallScreenTabScrollsNoFurtherThanTheBand_data();
    void smallScreenTabScrollsNoFurtherThanTheBand();
    void smallScreenPressKeepsTheView_data();
    void smallScreenPressKeepsTheView();
    void smallScreenPressLeavesTheView_data();
    void smallScreenPressLeavesTheView();
    void pressAfterAnEntryKeepsTheFocus_data();
    void pressAfterAnEntryKeepsTheFocus();
    void smallScreenResizeEdges_data();
    void smallScreenResizeEdges();
    void smallScreenHandlesAtTheScreenEdge_data();
    void smallScreenHandlesAtTheScreenEdge();
    void resizeBorderAlongEveryEdge_data();
    void resizeBorderAlongEveryEdge();
    void borderDragsKeepToTheScreen_data();
    void borderDragsKeepToTheScreen();
    void withoutBridgesTheNeighbourStays_data();
    void withoutBridgesTheNeighbourStays();
};

void TestWindowRoads::levelAndMuteReachPartnerThenSubwoofers()
{
    REQUIRE_BRIDGEABLE_PAIRS(1);
    RoadRun run(rowModel());
    // Channel 0 is both channel 1's bridge partner and a subwoofer.
    QVERIFY(run.start([](AppVar &img) { img.subwooferWord |= bit(0); }));
    ModelWindow *w = run.window;
    const int n = run.n();
    const AppVar before = liveAppVar;

    typeInto(run.strip(1)->levelEdit(), QStringLiteral("-12.5"));
    QCOMPARE(run.sent(), (QStringList{level(1, 125), level(0, 125), level(n - 1, 125)}));
    for (int c : {0, 1, n - 1}) {
        QCOMPARE(val(liveAppVar.out[c].levelWord),
                 quint16((before.out[c].levelWord & 0x8000) | 125));
        QCOMPARE(run.strip(c)->level(), -12.5);
    }
    QCOMPARE(val(liveAppVar.out[2].levelWord), val(before.out[2].levelWord));

    // Channel 1 is not muted; the mute follows without touching any level.
    run.strip(1)->muteButton()->click();
    QCOMPARE(run.sent(), (QStringList{mute(1, true), mute(0, true), mute(n - 1, true)}));
    for (int c : {0, 1, n - 1}) {
        QCOMPARE(val(liveAppVar.out[c].levelWord), quint16(0x8000 | 125));
        QVERIFY(run.strip(c)->muteButton()->isChecked());
    }
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
    QCOMPARE(val(run.amp().image(0).out[n - 1].levelWord), val(liveAppVar.out[n - 1].levelWord));
    Q_UNUSED(w)
}

void TestWindowRoads::phaseAndDelayMirrors()
{
    REQUIRE_BRIDGEABLE_PAIRS(1);
    RoadRun run(rowModel());
    int limit = 0;
    QVERIFY(run.start([&](AppVar &img) {
        const Select model = run.profile().flag;
        limit = model == Model::R3 ? 600 : model == Model::R3Lite ? 500 : 1000;
        img.out[3].phaseDelayWord = quint16(0x8000 | (limit - 10));
        // The partner in the delay group too: it is moved once, as partner.
        img.delayLinkGroups[0] |= bit(1);
    }));
    QCOMPARE(run.window->profile().delayLimit, limit);

    // Channel 0's phase is inverted in the seed: its partner follows, and no
    // delay moves.
    run.strip(0)->phaseButton()->click();
    QCOMPARE(run.sent(), (QStringList{phase(0, false), phase(1, false)}));
    QCOMPARE(val(liveAppVar.out[0].phaseDelayWord), quint16(3));
    QCOMPARE(val(liveAppVar.out[1].phaseDelayWord), quint16(3));
    QVERIFY(!run.strip(1)->phaseButton()->isChecked());

    // 1 ms is 48 samples: channel 3 of its delay group moves by the same 45
    // and stops at the model's limit, the partner takes the absolute value.
    typeInto(run.strip(0)->delayEdit(), QStringLiteral("1.000"));
    QCOMPARE(run.sent(), (QStringList{delay(0, 48), delay(3, limit), delay(1, 48)}));
    QCOMPARE(val(liveAppVar.out[3].phaseDelayWord), quint16(0x8000 | limit));
    QCOMPARE(run.strip(3)->delaySamples(), limit);
    QCOMPARE(run.strip(1)->delaySamples(), 48);

    // Back to 0: the member keeps its offset of limit - 13 to channel 0.
    typeInto(run.strip(0)->delayEdit(), QStringLiteral("0.000"));
    QCOMPARE(run.sent(), (QStringList{delay(0, 0), delay(3, limit - 13), delay(1, 0)}));
    QCOMPARE(val(liveAppVar.out[3].phaseDelayWord), quint16(0x8000 | (limit - 13)));
    QCOMPARE(val(run.amp().image(0).out[3].phaseDelayWord), val(liveAppVar.out[3].phaseDelayWord));
}

void TestWindowRoads::sourcesSendChangedBitsOnly()
{
    REQUIRE_BRIDGEABLE_PAIRS(1);
    RoadRun run(rowModel());
    // Channel 0 has inputs 1 and 3; its partner has 3 and 4.
    QVERIFY(run.start([](AppVar &img) {
        img.out[0].mixerSwitches = 0x5;
        img.out[1].mixerSwitches = 0xC;
    }));
    OutputStrip *s = run.strip(0);
    QCOMPARE(s->bitOfBox(0), 0);
    s->sourceBoxes()[0]->click();
    // Channel 0 loses input 1; the partner's word differs from 0x4 in bit 3 only.
    QCOMPARE(run.sent(), (QStringList{mute(0, false, 1), mute(1, false, 4)}));
    QCOMPARE(val(liveAppVar.out[0].mixerSwitches), quint32(0x4));
    QCOMPARE(val(liveAppVar.out[1].mixerSwitches), quint32(0x4));
    QCOMPARE(run.strip(1)->sourceMask(), 0x4);
    QCOMPARE(val(run.amp().image(0).out[1].mixerSwitches), quint32(0x4));
}

void TestWindowRoads::eqEditsGoToCurrentPartnerAndLinkOnce()
{
    REQUIRE_BRIDGEABLE_PAIRS(1);
    RoadRun run(rowModel());
    // Channel 0 leads 1 (also its bridge partner) and 3, which holds its bands.
    QVERIFY(run.start([](AppVar &img) {
        std::memset(img.linkGroups, 0, sizeof img.linkGroups);
        img.linkGroups[0] = bit(0) | bit(1) | bit(3);
        std::memcpy(img.out[3].bands, img.out[0].bands, sizeof img.out[0].bands);
    }));
    ModelWindow *w = run.window;
    QCOMPARE(w->mirrorTargets(0), (QVector<int>{1, 3}));
    // A peaking band: its Q may go up to 16.
    EqBandRow *row = w->eqPanel(0)->table()->row(6);
    QCOMPARE(row->eqParams().kind, int(EqPeaking));
    QSignalSpy chart(w, &ModelWindow::eqChange);
    // Channel 1 is partner and member, and selecting the channel again
    // rewires: still one mirror to it.
    emit w->chnPanel()->channelChange(1);
    emit w->chnPanel()->channelChange(1);
    QSignalSpy pushed(w->eqPanel(1), &CCEqPanel::eqAllParamForUsbAndBuf);

    typeInto(row->gainEdit(), QStringLiteral("-2.7"));
    EqBandRecord e = liveAppVar.out[0].bands[6];
    QCOMPARE(val(e.gain), qint16(177));
    QCOMPARE(run.sent(), (QStringList{band(0, 6, e), band(1, 6, e), band(3, 6, e)}));
    QCOMPARE(chart.count(), 1);
    QCOMPARE(pushed.count(), 1);
    QCOMPARE(chart.at(0).at(0).toInt(), 0);
    for (int c : {1, 3}) {
        QVERIFY(sameBand(liveAppVar.out[c].bands[6], e));
        QVERIFY(sameBand(shownBand(w, c, 6), e));
    }
    // Named with the editors as the heads light them: the bridge partner,
    // not the other member of the link group.
    QCOMPARE(captionChannels(w), litHeads(w));
    for (int c : {1, 3, 0}) {
        CCChnBtn *head = run.strip(c)->channelButton();
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                          head->mapTo(w, head->rect().center()));
        QCOMPARE(w->currentChannel(), c);
        const QStringList lit = litHeads(w);
        QCOMPARE(lit.contains(QStringLiteral("CH2")), c < 2);
        QCOMPARE(captionChannels(w), lit);
    }
    run.sent();

    // Q 4.31 is stored as 431, and an edit that leaves every code as it is
    // sends nothing, also through the whole-channel pushes of the mirrors.
    typeInto(row->qEdit(), QStringLiteral("4.31"));
    e = liveAppVar.out[0].bands[6];
    QCOMPARE(val(e.q), quint16(431));
    QCOMPARE(run.sent(), (QStringList{band(0, 6, e), band(1, 6, e), band(3, 6, e)}));
    typeInto(row->qEdit(), QStringLiteral("4.31"));
    typeInto(row->gainEdit(), QStringLiteral("-2.7"));
    QCOMPARE(run.sent(), QStringList());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(run.amp().image(0).out[3].bands),
                        sizeof e * 31),
             QByteArray(reinterpret_cast<const char *>(liveAppVar.out[3].bands), sizeof e * 31));
}

void TestWindowRoads::chartDragsFollowTheMirrorTargets()
{
    REQUIRE_BRIDGEABLE_PAIRS(1);
    RoadRun run(rowModel());
    QVERIFY(run.start([](AppVar &img) {
        std::memset(img.linkGroups, 0, sizeof img.linkGroups);
        img.linkGroups[0] = bit(0) | bit(3);
    }));
    ModelWindow *w = run.window;
    ResponseChartPanel *chart = w->splinePanel();

    emit chart->eqDragFreqAndGain(4, 1000, 3.0);
    QStringList expected;
    for (int c : {0, 1, 3}) {
        const EqBandRecord &e = liveAppVar.out[c].bands[4];
        QCOMPARE(val(e.freq), quint16(1000));
        QCOMPARE(val(e.gain), qint16(120));
        expected << band(c, 4, e);
        QCOMPARE(w->eqPanel(c)->table()->row(4)->eqParams().freq, 1000);
        QCOMPARE(w->eqPanel(c)->table()->row(4)->eqParams().gain, 3.0);
    }
    QCOMPARE(run.sent(), expected);
    // The same point again changes nothing.
    emit chart->eqDragFreqAndGain(4, 1000, 3.0);
    QCOMPARE(run.sent(), QStringList());

    emit chart->QValDrag(4, 0.29);
    expected.clear();
    for (int c : {0, 1, 3}) {
        QCOMPARE(val(liveAppVar.out[c].bands[4].q), quint16(29));
        expected << band(c, 4, liveAppVar.out[c].bands[4]);
    }
    QCOMPARE(run.sent(), expected);

    // The chart's channel mask is stored and sent on every report.
    emit chart->SplineActivedChnForUsb(0x5);
    emit chart->SplineActivedChnForUsb(0x5);
    QCOMPARE(run.sent(),
             (QStringList{write(Cmd::ActiveChannels, 1, 0, 0, le16(0x5)),
                          write(Cmd::ActiveChannels, 1, 0, 0, le16(0x5))}));
    QCOMPARE(val(liveAppVar.outChDisplaySet), quint16(0x5));

    // A low-pass handle: only the frequency moves, each channel keeps its
    // own type and slope.
    const AppVar before = liveAppVar;
    emit chart->filterDragFreq(1, 3150);
    expected.clear();
    for (int c : {0, 1, 3}) {
        QCOMPARE(val(liveAppVar.out[c].lpFreq), quint16(3150));
        QCOMPARE(val(liveAppVar.out[c].lpType), val(before.out[c].lpType));
        QCOMPARE(val(liveAppVar.out[c].lpSlope), val(before.out[c].lpSlope));
        QCOMPARE(filterFields(w->filter(c)).at(1)->text(), QStringLiteral("3150"));
        expected << lowPass(c, liveAppVar.out[c]);
    }
    QCOMPARE(run.sent(), expected);
}

void TestWindowRoads::eqResetSendsOneRequestPerChannel()
{
    REQUIRE_BRIDGEABLE_PAIRS(1);
    RoadRun run(rowModel());
    // The partner is a link member too: it is reset and sent once.
    QVERIFY(run.start([](AppVar &img) {
        std::memset(img.linkGroups, 0, sizeof img.linkGroups);
        img.linkGroups[0] = bit(0) | bit(1) | bit(3);
    }));
    ModelWindow *w = run.window;
    const int n = run.n();
    auto isDefault = [](int c) {
        for (int b = 0; b < AppVarLimits::OutputBands; ++b) {
            const EqBandRecord &e = liveAppVar.out[c].bands[b];
            if (e.kind != 0 || e.freq != quint16(IsoThirdOctaveCentres[b]) || e.gain != 150
                || e.q != 432)
                return false;
        }
        return true;
    };
    emit w->equilibrium()->resetChnEq(1);
    QCOMPARE(run.sent(), (QStringList{eqReset(1), eqReset(2), eqReset(4)}));
    for (int c : {0, 1, 3}) {
        QVERIFY(isDefault(c));
        QCOMPARE(w->eqPanel(c)->table()->row(9)->eqParams().freq, int(IsoThirdOctaveCentres[9]));
    }
    QVERIFY(!isDefault(2));
    // A band set back to its old value after the reset is sent again.
    emit w->equilibrium()->resetChnEq(2);
    QCOMPARE(run.sent(), QStringList{eqReset(255)});
    for (int c = 0; c < n; ++c)
        QVERIFY(isDefault(c));
    QCOMPARE(w->allGainZeroMask(), w->profile().channelMask());

    emit w->equilibrium()->resetChnEq(3);
    emit w->equilibrium()->saveRestoreAllGain(false);
    emit w->equilibrium()->saveRestoreAllGain(true);
    QCOMPARE(run.sent(),
             (QStringList{write(Cmd::EqBypass, 0, 0, 255, le16(0)),
                          write(Cmd::EqBypass, 0, 0, 255, le16(1))}));
}

void TestWindowRoads::crossoverEditsFollowTheEditedChannel()
{
    REQUIRE_BRIDGEABLE_PAIRS(1);
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    // Channel 2 leads 4 and 5 and is not current: its own targets follow.
    QCOMPARE(w->currentChannel(), 0);
    emit w->filter(2)->highpassChange(2, 1, 120, 3);
    QStringList expected;
    for (int c : {2, 4, 5}) {
        QCOMPARE(val(liveAppVar.out[c].hpType), quint8(1));
        QCOMPARE(val(liveAppVar.out[c].hpFreq), quint16(120));
        QCOMPARE(val(liveAppVar.out[c].hpSlope), quint8(3));
        expected << highPass(c, liveAppVar.out[c]);
    }
    QCOMPARE(run.sent(), expected);
    emit w->filter(2)->highpassChange(2, 1, 120, 3);
    QCOMPARE(run.sent(), QStringList());

    // Typed into the current channel's editor: the partner's editor shows it.
    typeInto(filterFields(w->filter(0)).at(1), QStringLiteral("5000"));
    QCOMPARE(run.sent(),
             val((QStringList{lowPass(0, liveAppVar.out[0]), lowPass(1, liveAppVar.out[1])})));
    QCOMPARE(val(liveAppVar.out[1].lpFreq), quint16(5000));
    QCOMPARE(filterFields(w->filter(1)).at(1)->text(), QStringLiteral("5000"));
}

void TestWindowRoads::crossoverSetFromTheKeyboard_data()
{
    QTest::addColumn<quint32>("model");
    QTest::newRow("J35") << quint32(Model::J35);
    QTest::newRow("W47") << quint32(Model::W47);
}

// A crossover set with the keyboard alone, from the high-pass frequency
// field on: Tab and Shift+Tab move through the editor, the arrows, Home and
// End step the selectors, F4, Alt+Down and Space open their lists, Return
// chooses and Escape leaves the choice as it was.  Channel 3 has no partner
// or link group in the seed: each change is one write.
void TestWindowRoads::crossoverSetFromTheKeyboard()
{
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int c = 3;
    const OutChannelRecord seeded = run.amp().image(0).out[c];
    QCOMPARE(int(seeded.hpType), 0);
    QCOMPARE(int(seeded.hpSlope), 4);
    QCOMPARE(int(seeded.lpType), 1);
    QCOMPARE(int(seeded.lpSlope), 5);

    // The channel's name button is a Tab stop; Space selects the channel.
    CCChnBtn *name = run.strip(c)->channelButton();
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClick(name, Qt::Key_Space);
    QCOMPARE(w->currentChannel(), c);
    CCFilter *f = w->filter(c);
    QVERIFY(f->isVisible());
    QCOMPARE(run.sent(), QStringList());

    // The offscreen platform hands the activation to a list as it opens and
    // leaves it there once the list has closed, where a desktop gives it
    // back to the window: a key after a closing one goes to the window.
    auto key = [w](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QCoreApplication::processEvents();
        if (!QApplication::activePopupWidget() && QApplication::activeWindow() != w)
            QApplication::setActiveWindow(w);
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    auto focused = [] { return QApplication::focusWidget(); };
    auto listShown = [](CCCombox *combo) { return combo->view()->isVisible(); };
    const QString hpFreq = QString::number(seeded.hpFreq);
    const QString lpFreq = QString::number(seeded.lpFreq);
    auto hp = [&](int type, int slope) {
        return write(Cmd::HighPass, 0, 0, c + 1,
                     QString::asprintf("%02x", type) + le16(seeded.hpFreq)
                             + QString::asprintf("%02x", slope));
    };
    auto lp = [&](int type, int slope) {
        return write(Cmd::LowPass, 0, 0, c + 1,
                     QString::asprintf("%02x", type) + le16(seeded.lpFreq)
                             + QString::asprintf("%02x", slope));
    };

    QTest::mouseClick(f->freqField(false), Qt::LeftButton);
    QCOMPARE(focused(), f->freqField(false));
    key(Qt::Key_Backtab);
    QCOMPARE(focused(), f->typeSelector(false));
    key(Qt::Key_Down); // Bessel
    key(Qt::Key_Down, Qt::AltModifier);
    QVERIFY(listShown(f->typeSelector(false)));
    key(Qt::Key_Down);
    key(Qt::Key_Return); // Linkwitz, which keeps the even slope
    QVERIFY(!listShown(f->typeSelector(false)));
    QCOMPARE(focused(), f->typeSelector(false));
    QCOMPARE(run.sent(), (QStringList{hp(1, 4), hp(2, 4)}));

    key(Qt::Key_Tab);
    QCOMPARE(focused(), f->freqField(false));
    key(Qt::Key_Tab);
    QCOMPARE(focused(), f->slopeSelector(false));
    key(Qt::Key_End); // 48 dB
    key(Qt::Key_Up); // 36 dB: Linkwitz has no 42 dB
    key(Qt::Key_F4);
    QVERIFY(listShown(f->slopeSelector(false)));
    key(Qt::Key_Up);
    key(Qt::Key_Return); // 24 dB
    key(Qt::Key_Space);
    QVERIFY(listShown(f->slopeSelector(false)));
    key(Qt::Key_Down);
    key(Qt::Key_Escape);
    QVERIFY(!listShown(f->slopeSelector(false)));
    QCOMPARE(run.sent(), (QStringList{hp(2, 8), hp(2, 6), hp(2, 4)}));

    key(Qt::Key_Tab);
    QCOMPARE(focused(), f->typeSelector(true));
    key(Qt::Key_Up); // Butterworth
    key(Qt::Key_F4);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return); // Linkwitz: the odd slope turns off
    key(Qt::Key_Tab);
    QCOMPARE(focused(), f->freqField(true));
    key(Qt::Key_Tab);
    QCOMPARE(focused(), f->slopeSelector(true));
    key(Qt::Key_End);
    key(Qt::Key_Up);
    key(Qt::Key_Down, Qt::AltModifier);
    key(Qt::Key_Up);
    key(Qt::Key_Return);
    key(Qt::Key_Home); // off
    QCOMPARE(run.sent(), (QStringList{lp(0, 5), lp(2, 0), lp(2, 8), lp(2, 6), lp(2, 4), lp(2, 0)}));

    const OutChannelRecord &device = run.amp().image(0).out[c];
    QCOMPARE(int(device.hpType), 2);
    QCOMPARE(int(device.hpSlope), 4);
    QCOMPARE(int(device.hpFreq), int(seeded.hpFreq));
    QCOMPARE(int(device.lpType), 2);
    QCOMPARE(int(device.lpSlope), 0);
    QCOMPARE(f->typeSelector(false)->currentText(), QStringLiteral("宁克"));
    QCOMPARE(f->slopeSelector(false)->currentText(), QStringLiteral("24dB/Oct"));
    QCOMPARE(f->slopeSelector(true)->currentText(), QStringLiteral("OFF"));
    QCOMPARE(f->freqField(false)->text(), hpFreq);
    QCOMPARE(f->freqField(true)->text(), lpFreq);
    f->freqField(true)->clearFocus();
}

namespace {

// The first band whose gain the user may type (a notch or all-pass band locks it).
int firstEditableBand(const EqBandTable *table)
{
    int b = 0;
    while (b < table->bandCount() && table->row(b)->gainEdit()->isReadOnly())
        ++b;
    return b;
}

// Starts the run with its window active, for the pointer's and the keys' events.
bool startActive(RoadRun &run)
{
    if (!run.start())
        return false;
    QApplication::setActiveWindow(run.window);
    return QTest::qWaitForWindowActive(run.window);
}

// The kinds of control the wheel steps in a model window, each told by what
// the pointer is over; the focused field is the band gain field the spin's
// test gives the focus.
struct WheelKind
{
    const char *name;
    std::function<bool(const ModelWindow *, const QWidget *)> is;
};

template<typename T> const T *ancestorOf(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (auto *t = qobject_cast<const T *>(w))
            return t;
    }
    return nullptr;
}

const QList<WheelKind> &wheelKinds()
{
    static const QList<WheelKind> kinds{
            {"band fader", [](auto, auto w) { return w->inherits("CCEQVolSlider"); }},
            {"band kind selector",
             [](auto, auto w) { return w->inherits("QComboBox") && ancestorOf<EqBandRow>(w); }},
            {"crossover selector",
             [](auto, auto w) { return w->inherits("QComboBox") && ancestorOf<CCFilter>(w); }},
            {"strip level slider", [](auto, auto w) { return w->inherits("CCChnVolSlider"); }},
            {"strip level field",
             [](auto, auto w) {
                 const OutputStrip *s = ancestorOf<OutputStrip>(w);
                 return s && w == s->levelEdit();
             }},
            {"master slider", [](auto, auto w) { return w->inherits("CCTotalVolSlider"); }},
            {"master field",
             [](const ModelWindow *window, auto w) {
                 return w == window->totalVolPanel()->levelField();
             }},
            {"field with the focus", [](auto, auto w) { return w == QApplication::focusWidget(); }},
    };
    return kinds;
}

// The widget of `kind` the pointer reaches at `hit`, or null.
const QWidget *kindAt(const ModelWindow *w, const WheelKind &kind, const QWidget *hit)
{
    for (; hit && hit != w; hit = hit->parentWidget()) {
        if (kind.is(w, hit))
            return hit;
    }
    return nullptr;
}

bool takesTheWheel(const ModelWindow *w, const QWidget *hit)
{
    for (const WheelKind &kind : wheelKinds()) {
        if (kindAt(w, kind, hit))
            return true;
    }
    return false;
}

// A point the view shows where the pointer reaches what `over` accepts.
QPoint spotIn(ModelWindow *w, const std::function<bool(const QWidget *)> &over)
{
    const ContentScroller *s = w->contentScroller();
    const QRect view(s->viewport()->mapTo(w, QPoint()), s->viewport()->size());
    for (int y = view.top() + 3; y < view.bottom() - 2; y += 5) {
        for (int x = view.left() + 3; x < view.right() - 2; x += 5) {
            const QWidget *hit = w->childAt(QPoint(x, y));
            if (hit && over(hit))
                return QPoint(x, y);
        }
    }
    return QPoint();
}

// A point over a control of `kind`, brought into view where none shows.
QPoint spotOfKind(ModelWindow *w, const WheelKind &kind)
{
    const auto over = [&](const QWidget *hit) { return kindAt(w, kind, hit) != nullptr; };
    QPoint at = spotIn(w, over);
    if (!at.isNull())
        return at;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        if (!c->isVisible() || !kind.is(w, c))
            continue;
        // Panels place their children when painted.
        w->contentScroller()->bringIntoView(c);
        w->contentScroller()->viewport()->repaint();
        w->contentScroller()->bringIntoView(c);
        at = spotIn(w, over);
        if (!at.isNull())
            return at;
    }
    return QPoint();
}

// A hand's drag through the window's handle of its side at `side` (0 left,
// 1 right, 2 bottom, 3 bottom right corner) by `by` in `steps` moves: a
// hover beside the side, then on it a pixel inside, a press, the moves and
// a release.  A window outside `room` after a move is told in `faults`.
QRect dragSide(QWidget *w, int side, const QPoint &by, int steps, const QRect &room,
               QStringList &faults)
{
    QWindow *handle = w->windowHandle();
    const QPoint at = side == 0 ? QPoint(1, w->height() / 2)
            : side == 1         ? QPoint(w->width() - 2, w->height() / 2)
            : side == 2         ? QPoint(w->width() / 2, w->height() - 2)
                                : QPoint(w->width() - 2, w->height() - 2);
    const QPoint from = handle->mapToGlobal(at);
    const QPoint inside(side == 0 ? 8 : side == 2 ? 0 : -8, side >= 2 ? -8 : 0);
    QTest::mouseMove(handle, at + inside);
    QTest::mouseMove(handle, at);
    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    for (int step = 1; step <= steps; ++step) {
        QTest::mouseMove(handle, handle->mapFromGlobal(from + by * step / steps));
        QCoreApplication::processEvents();
        if (!room.contains(handle->geometry()))
            faults << QStringLiteral("side %1 by %2,%3: the window at %4,%5 %6x%7")
                              .arg(side)
                              .arg(by.x())
                              .arg(by.y())
                              .arg(handle->geometry().x())
                              .arg(handle->geometry().y())
                              .arg(handle->geometry().width())
                              .arg(handle->geometry().height());
    }
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(from + by));
    QCoreApplication::processEvents();
    return handle->geometry();
}

} // namespace

void TestWindowRoads::editedChannelNamedInView_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("way"); // how the user selects the channel
    for (const auto &[name, model] : {std::pair{"G9Ace", Model::G9Ace},
                                      std::pair{"W47", Model::W47}, std::pair{"H2", Model::H2}}) {
        for (const char *way : {"selector", "rename", "keyboard"})
            QTest::addRow("%s, %s", name, way) << quint32(model) << QString::fromLatin1(way);
    }
}

// On a 960 x 540 screen, the view scrolled by its bars so that the crossover
// editor is in view and the selected channel's strip head is not: in view
// with the editors, a caption names the channel they act on by its number
// on its colour and its name, before and after the user selects another
// channel (a click on its head, a rename's double click on it, or Tab to it
// and Space, the view scrolled back to its head first).  Judged by the
// caption's pixels and texts and by the amplifier: a low-pass frequency
// typed into the editor in view reaches the channel named.
void TestWindowRoads::editedChannelNamedInView()
{
    QFETCH(quint32, model);
    QFETCH(QString, way);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    RoadRun run{Select(model)};
    // No bridge or link group: the channel typed into is the only one written.
    QVERIFY(run.start([](AppVar &img) {
        img.bridgeWord = 0;
        std::memset(img.linkGroups, 0, sizeof img.linkGroups);
    }));
    QApplication::setActiveWindow(run.window);
    QVERIFY(QTest::qWaitForWindowActive(run.window));
    ModelWindow *w = run.window;
    ContentScroller *s = w->contentScroller();
    QWindow *handle = w->windowHandle();
    const auto rectIn = [w](const QWidget *c) { return QRect(c->mapTo(w, QPoint()), c->size()); };

    // The editors in view and the head not, by the bars; what the caption
    // shows there.
    const auto named = [&](int head) {
        const QRect view = showView(w, s, QPoint(s->horizontalScrollBar()->maximum(), 0));
        const QImage shot = w->grab().toImage();
        QStringList faults;
        if (!view.contains(rectIn(w->filter(w->currentChannel()))))
            faults << QStringLiteral("the crossover editor is not in view");
        if (view.intersects(rectIn(run.strip(head)->channelButton())))
            faults << QStringLiteral("the head of CH%1 is in view").arg(head + 1);
        EditedChannelCaption *caption = w->channelCaption();
        if (!caption->isVisible() || !view.contains(rectIn(caption)))
            faults << QStringLiteral("the caption is not in view");
        const QLabel *number = caption->numberLabel();
        const QColor chip = shot.pixelColor(rectIn(number).center()
                                            + QPoint(0, rectIn(number).height() / 2 - 2));
        return std::make_tuple(
                faults, number->text(),
                caption->nameLabel()->isVisible() ? caption->nameLabel()->text() : QString(), chip);
    };
    // The names the amplifier holds, which the caption shows unless they
    // are the number itself.
    const auto held = [&](int c) {
        const OutChannelRecord &r = run.amp().image(0).out[c];
        const QString name = QString::fromUtf8(r.name, int(qstrnlen(r.name, sizeof r.name)));
        return name == QStringLiteral("CH%1").arg(c + 1) ? QString() : name;
    };
    auto [before, number, name, chip] = named(0);
    QVERIFY2(before.isEmpty(), qPrintable(before.join(QStringLiteral("; "))));
    QCOMPARE(number, QStringLiteral("CH1"));
    QCOMPARE(name, held(0));
    QCOMPARE(chip, QColor(0xFF, 0x00, 0x00));

    // Channel 2's head brought into view by the bars, and selected.
    showView(w, s, QPoint());
    CCChnBtn *head = run.strip(1)->channelButton();
    const QPoint at = head->mapTo(w, head->rect().center());
    QString typed;
    if (way == QLatin1String("selector")) {
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    } else if (way == QLatin1String("rename")) {
        typed = QStringLiteral("Sub L");
        whenModal<CCMsgBoxChnName>([&typed](CCMsgBoxChnName *box) {
            QApplication::setActiveWindow(box);
            QTest::keyClicks(box->nameField(), typed);
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
    } else {
        head->setFocus(Qt::TabFocusReason);
        QTest::keyClick(handle, Qt::Key_Space);
    }
    QCOMPARE(w->currentChannel(), 1);
    auto [after, numberAfter, nameAfter, chipAfter] = named(1);
    QVERIFY2(after.isEmpty(), qPrintable(after.join(QStringLiteral("; "))));
    QCOMPARE(numberAfter, QStringLiteral("CH2"));
    QCOMPARE(nameAfter, typed.isEmpty() ? held(1) : typed);
    QCOMPARE(chipAfter, QColor(0xFF, 0xBF, 0x27));

    run.sent();
    const OutChannelRecord first = run.amp().image(0).out[0];
    typeInto(filterFields(w->filter(w->currentChannel())).at(1), QStringLiteral("80"));
    run.sent();
    QCOMPARE(int(run.amp().image(0).out[1].lpFreq), 80);
    QCOMPARE(int(run.amp().image(0).out[0].lpFreq), int(first.lpFreq));
}

void TestWindowRoads::editedPairNamedAsStored_data()
{
    QTest::addColumn<QByteArray>("ch1"); // CH1's stored name
    QTest::addColumn<QByteArray>("ch2"); // CH2's, its bridge partner
    QTest::addColumn<QString>("want"); // the caption's name part (empty: hidden)
    QTest::newRow("markup-like name")
            << QByteArray("<u>L</u>") << QByteArray("CH2") << QStringLiteral("<u>L</u> + CH2");
    QTest::newRow("both unnamed") << QByteArray() << QByteArray() << QString();
    QTest::newRow("CH1 unnamed") << QByteArray() << QByteArray("Sub")
                                 << QStringLiteral("CH1 + Sub");
}

// G9Ace, CH1 bridged with CH2 as the amplifier holds them: the caption's name
// part shows the names as stored, as plain text; a channel with no name
// stored goes by its number, and a pair with none shows no name part.
void TestWindowRoads::editedPairNamedAsStored()
{
    QFETCH(QByteArray, ch1);
    QFETCH(QByteArray, ch2);
    QFETCH(QString, want);
    RoadRun run{Select(Model::G9Ace)};
    QVERIFY(run.start([&](AppVar &img) {
        img.bridgeWord = 0x0001;
        std::memset(img.out[0].name, 0, sizeof img.out[0].name);
        std::memcpy(img.out[0].name, ch1.constData(), size_t(ch1.size()));
        std::memset(img.out[1].name, 0, sizeof img.out[1].name);
        std::memcpy(img.out[1].name, ch2.constData(), size_t(ch2.size()));
    }));
    ModelWindow *w = run.window;
    w->grab();
    QCOMPARE(w->channelCaption()->numberLabel()->text(), QStringLiteral("CH1+CH2"));
    QLabel *name = w->channelCaption()->nameLabel();
    const QString shown = name->isVisible() ? name->text() : QString();
    QCOMPARE(shown, want);
    if (shown.isEmpty())
        return;
    // The ink of the name: as wide as the text drawn plainly in its font.
    const QImage img = name->grab().toImage();
    int left = img.width(), right = -1;
    for (int x = 0; x < img.width(); ++x) {
        for (int y = 0; y < img.height(); ++y) {
            if (qGray(img.pixel(x, y)) > 160) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY2(right - left + 1 >= name->fontMetrics().horizontalAdvance(want) * 3 / 4,
             "the name is drawn as markup, not as typed");
}

void TestWindowRoads::editedChannelNamedInASmallWindow_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<int>("side"); // dragged inward, as dragSide() takes it
    // By so much, or (none) across the screen, as far as a hand goes.
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QString>("name"); // CH1's
    const QString door = QStringLiteral("T\u00FCr vorn");
    QTest::newRow("G9Ace on 960 x 540, the bottom up")
            << quint32(Model::G9Ace) << QRect(0, 0, 960, 540) << 2 << QPoint(0, -300) << door;
    QTest::newRow("W47 on 960 x 540, the corner in")
            << quint32(Model::W47) << QRect(0, 0, 960, 540) << 3 << QPoint(-460, -280) << door;
    QTest::newRow("H2 on 1280 x 720 at 150 %, the bottom up")
            << quint32(Model::H2) << QRect(0, 0, 853, 480) << 2 << QPoint(0, -230) << door;
    QTest::newRow("V7 on 1280 x 720 at 150 %, the corner in to 366 x 422")
            << quint32(Model::V7) << QRect(0, 0, 853, 480) << 3 << QPoint(-486, -57) << door;
    // Narrower than the crossover editor's column and a caption beside it.
    QTest::newRow("G9Ace on 960 x 540, the left side in")
            << quint32(Model::G9Ace) << QRect(0, 0, 960, 540) << 0 << QPoint(680, 0) << door;
    QTest::newRow("H2 on 1280 x 720 at 150 %, the corner in")
            << quint32(Model::H2) << QRect(0, 0, 853, 480) << 3 << QPoint(-600, -330) << door;
    QTest::newRow("W47 on 1366 x 768 at 100 %, the corner in")
            << quint32(Model::W47) << QRect(0, 0, 1366, 768) << 3 << QPoint(-1000, -289) << door;
    // The least window, with the widest name a channel holds.
    QTest::newRow("V7 on 1280 x 720 at 150 %, the corner in as far as it goes")
            << quint32(Model::V7) << QRect(0, 0, 853, 480) << 3 << QPoint()
            << QStringLiteral("WWWWWWWWWW");
}

// A window made smaller by a border drag than its screen, so that no view
// holds both the band table and the row below it, or than the crossover
// editor's column and a caption beside it: in every view of the content,
// scrolled by its bars, that shows a control of the chart, the band table or
// the crossover editor whole, the caption is whole in view and on top, CH1
// and its bridge partner CH2 on CH1's colour and their names whole, or where
// the view is too narrow for them, cut after whole characters.  Where it lies over a button, a
// click on it sends the amplifier nothing; Tab along the editors never leaves the focused control
// under it.
void TestWindowRoads::editedChannelNamedInASmallWindow()
{
    QFETCH(quint32, model);
    QFETCH(QRect, room);
    QFETCH(int, side);
    QFETCH(QPoint, by);
    QFETCH(QString, name);
    const ScreenRoom screen(room);
    RoadRun run{Select(model)};
    QVERIFY(run.start([&name](AppVar &img) {
        std::memset(img.out[0].name, 0, sizeof img.out[0].name);
        std::memcpy(img.out[0].name, name.toUtf8().constData(), size_t(name.toUtf8().size()));
    }));
    ModelWindow *w = run.window;
    QStringList faults;
    if (by.isNull()) {
        const QRect least
                = dragSide(w, side, room.topLeft() - room.bottomRight(), 40, room, faults);
        QVERIFY(least.width() < room.width() / 4 && least.height() < room.height() / 4);
    } else {
        // Each press is a pixel inside the side, which then follows the pointer.
        QRect want = w->windowHandle()->geometry();
        if (side == 0)
            want.setLeft(want.left() + by.x() + 1);
        else
            want.setBottomRight(want.bottomRight() + by - QPoint(by.x() ? 1 : 0, by.y() ? 1 : 0));
        QCOMPARE(dragSide(w, side, by, 4, room, faults), want);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    ContentScroller *s = w->contentScroller();
    const QList<QWidget *> controls = editorControls(w);
    EditedChannelCaption *caption = w->channelCaption();
    // CH1 is bridged with CH2, which every edit of it reaches too.
    const OutChannelRecord &partner = run.amp().image(0).out[1];
    const QString names = name + QStringLiteral(" + ")
            + QString::fromUtf8(partner.name, int(qstrnlen(partner.name, sizeof partner.name)));
    // The first view in which the caption lies over a button, and where.
    std::optional<std::pair<QPoint, QPoint>> over;
    for (const QPoint &at : scrollViews(s)) {
        const QRect view = showView(w, s, at);
        for (const QString &fault :
             captionFaults(w, view, controls, QStringLiteral("CH1+CH2"), names, QColor(0xFF, 0, 0)))
            faults << QStringLiteral("view at %1,%2: ").arg(at.x()).arg(at.y()) + fault;
        for (const QWidget *c : controls) {
            const QRect under
                    = rectInWindow(w, c).intersected(view).intersected(rectInWindow(w, caption));
            if (!over && caption->isVisible() && qobject_cast<const QAbstractButton *>(c)
                && under.height() >= 6)
                over = std::pair{at, under.center()};
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // A click on the caption there changes nothing of what lies below it.
    if (over) {
        showView(w, s, over->first);
        run.sent();
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, over->second);
        QCOMPARE(run.sent(), QStringList());
    }

    // Tab from the first band on through the band table and the crossover
    // editor: every control the focus reaches lies clear of the caption,
    // where the view holds both.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    showView(w, s, QPoint());
    CCEqPanel *eq = w->eqPanel(w->currentChannel());
    CCFilter *filter = w->filter(w->currentChannel());
    eq->table()->row(0)->freqEdit()->setFocus(Qt::TabFocusReason);
    for (int k = 0; k < 300; ++k) {
        const QWidget *f = QApplication::focusWidget();
        if (!f || !(eq->isAncestorOf(f) || filter->isAncestorOf(f)))
            break;
        const QRect view(s->viewport()->mapTo(w, QPoint()), s->viewport()->size());
        const QRect under
                = rectInWindow(w, f).intersected(view).intersected(rectInWindow(w, caption));
        const bool room = f->height() + caption->height() <= view.height();
        if (caption->isVisible() && room && !under.isEmpty())
            faults << QStringLiteral("the focused %1 lies %2 x %3 px under the caption")
                              .arg(QLatin1String(f->metaObject()->className()))
                              .arg(under.width())
                              .arg(under.height());
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestWindowRoads::captionPressWithAnEntryOpen_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QPoint>("by"); // the bottom right corner dragged in
    QTest::addColumn<bool>("typed"); // the field's entry changed and not left
    QTest::addColumn<bool>("twice"); // a click on the same spot before the press
    for (bool twice : {false, true}) {
        for (bool typed : {false, true}) {
            const char *entry = typed ? "an entry typed" : "the field focused";
            const char *press = twice ? "the second press" : "a press";
            QTest::addRow("W47 on 960 x 540, the corner in, %s, %s", entry, press)
                    << quint32(Model::W47) << QRect(0, 0, 960, 540) << QPoint(-460, -280) << typed
                    << twice;
            QTest::addRow("H2 on 1280 x 720 at 150 %%, the corner in, %s, %s", entry, press)
                    << quint32(Model::H2) << QRect(0, 0, 853, 480) << QPoint(-600, -330) << typed
                    << twice;
        }
    }
}

// A band's frequency field focused by Tab (its entry typed into and not
// left, or not), in a window so small that the caption, a band at the
// view's foot, keeps off the field by lying above it, over the band kind
// selector of the row above: a press on the caption finishes the entry and
// reaches nothing below it (no list opens, nothing but the entry is sent,
// the focus goes to no control below), nor does a second press on the same
// spot (a double click, a quick second click).
void TestWindowRoads::captionPressWithAnEntryOpen()
{
    QFETCH(quint32, model);
    QFETCH(QRect, room);
    QFETCH(QPoint, by);
    QFETCH(bool, typed);
    QFETCH(bool, twice);
    const ScreenRoom screen(room);
    RoadRun run{Select(model)};
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    QStringList faults;
    dragSide(w, 3, by, 4, room, faults);
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    ContentScroller *s = w->contentScroller();
    showView(w, s, QPoint());
    EditedChannelCaption *caption = w->channelCaption();
    QLineEdit *field = w->eqPanel(w->currentChannel())->table()->row(0)->freqEdit();
    field->setFocus(Qt::TabFocusReason);
    const QRect band = rectInWindow(w, caption);
    QVERIFY(band.bottom() < rectInWindow(w, field).top());
    QWidget *below = nullptr;
    for (QWidget *c : editorControls(w)) {
        if (!below && c->isEnabled() && rectInWindow(w, c).intersected(band).height() >= 10)
            below = c;
    }
    QVERIFY(below);
    const QPoint at = rectInWindow(w, below).intersected(band).center();
    if (typed) {
        QTest::keyClick(w->windowHandle(), Qt::Key_End);
        QTest::keyClick(w->windowHandle(), Qt::Key_Backspace);
    }
    run.sent();
    if (twice) {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
        w->grab(); // the paints that follow the first click
    }
    const int entries = run.sent().size();
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at);
    QWidget *list = QApplication::activePopupWidget();
    if (list)
        list->close();
    else
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY2(!list, "the press on the caption opened a list below it");
    const QWidget *focused = QApplication::focusWidget();
    QVERIFY(!focused || (!below->isAncestorOf(focused) && focused != below));
    // The band's frequency typed, to the bridged pair, or nothing.
    QCOMPARE(entries + run.sent().size(), typed ? 2 : 0);
}

void TestWindowRoads::captionKeepsOffTheWindowsFocus_data()
{
    QTest::addColumn<bool>("own"); // the other window is a dialog of the model window's
    QTest::newRow("another program's window active") << false;
    QTest::newRow("a dialog of the window active") << true;
}

// W47 on 960 x 540, the corner dragged in: a band's frequency reached by Tab
// and typed into, the caption above it; while another window has the focus,
// the field the model window gives the focus back to, and its entry, stay in
// view clear of the caption, as they are when the window is active again.
void TestWindowRoads::captionKeepsOffTheWindowsFocus()
{
    QFETCH(bool, own);
    const QRect room(0, 0, 960, 540);
    const ScreenRoom screen(room);
    RoadRun run{Select(Model::W47)};
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    QStringList faults;
    dragSide(w, 3, QPoint(-460, -280), 4, room, faults);
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    showView(w, w->contentScroller(), QPoint());
    EditedChannelCaption *caption = w->channelCaption();
    QLineEdit *field = w->eqPanel(w->currentChannel())->table()->row(0)->freqEdit();
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->windowHandle(), Qt::Key_End);
    QTest::keyClick(w->windowHandle(), Qt::Key_Backspace);
    QVERIFY(!rectInWindow(w, field).intersects(rectInWindow(w, caption)));
    QDialog other(own ? w : nullptr);
    other.setGeometry(600, 300, 200, 100);
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(w->focusWidget(), static_cast<QWidget *>(field));
    QVERIFY2(!rectInWindow(w, field).intersects(rectInWindow(w, caption)),
             "the caption lies over the field typed into");
}

void TestWindowRoads::smallScreenWheel_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("over");
    for (const char *over : {"level slider", "ground"})
        QTest::addRow("J35, %s", over) << quint32(Model::J35) << QString::fromLatin1(over);
    QTest::addRow("W47, level slider") << quint32(Model::W47) << QStringLiteral("level slider");
}

// On a screen of 960 x 540, scrolled to its far end: a wheel notch over a
// control that steps by the wheel, which a click gave the focus, steps it
// and leaves the view where it is; over the bare ground it scrolls.
void TestWindowRoads::smallScreenWheel()
{
    QFETCH(quint32, model);
    QFETCH(QString, over);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    RoadRun run{Select(model)};
    QVERIFY(startActive(run));
    ModelWindow *w = run.window;
    ContentScroller *s = w->contentScroller();
    QScrollBar *h = s->horizontalScrollBar();
    QScrollBar *v = s->verticalScrollBar();
    QVERIFY(h->maximum() > 0 && v->maximum() > 0);
    h->setValue(h->maximum());
    v->setValue(v->maximum());
    w->grab();
    const int c = run.n() - 1;
    QPoint at;
    if (over == QLatin1String("level slider")) {
        // Clear of the handle, which a click would drag.
        QWidget *slider = run.strip(c)->levelSlider();
        for (int y = slider->height() / 2; y > 2; y -= 4) {
            at = slider->mapTo(w, QPoint(3, y));
            if (!w->childAt(at)->inherits("CCVolSliderHandlerBase"))
                break;
        }
    } else {
        // Between the last strip and the one before it.
        const QWidget *last = run.strip(c);
        at = last->mapTo(w, QPoint(-2, last->height() / 2));
    }
    const QRect view(s->viewport()->mapTo(w, QPoint()), s->viewport()->size());
    QVERIFY2(view.contains(at), "the point is in view");
    if (over == QLatin1String("level slider")) {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(run.strip(c)->levelSlider()));
        run.sent();
        run.mark();
    }
    const int hBefore = h->value();
    const int vBefore = v->value();
    wheelAt(w, true, at);
    const QStringList sent = run.sent();
    if (over == QLatin1String("ground")) {
        QCOMPARE(sent, QStringList());
        QVERIFY(v->value() < vBefore);
    } else {
        QVERIFY(!sent.isEmpty());
        QCOMPARE(h->value(), hBefore);
        QCOMPARE(v->value(), vBefore);
    }
}

void TestWindowRoads::smallScreenSpinBelongsToWhatItBeganOver_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QPoint>("angle");
    for (const SmallScreen &screen : laptopScreens().mid(1)) {
        for (quint32 model : {quint32(Model::J35), quint32(Model::W47)}) {
            const char *name = model == quint32(Model::J35) ? "J35" : "W47";
            QTest::addRow("%s, %s, wheel", name, screen.name)
                    << model << screen.room << QPoint(0, -120);
            QTest::addRow("%s, %s, tilt wheel", name, screen.name)
                    << model << screen.room << QPoint(-120, 0);
        }
    }
}

// Spins of the wheel on a window that scrolls, 40 ms a notch, each after
// the wheel rested: one begun over the chart, the ground or a strip scrolls
// the view, and the pointer passes over every kind of control the wheel
// steps, both ways, without a change on the amplifier; one begun over a
// band's fader that has the focus steps that band by every notch
// over it (the tilt wheel by none) and scrolls nothing, until the pointer
// leaves it: the ground, a strip's slider and a kind selector then take
// nothing, and the view scrolls.
void TestWindowRoads::smallScreenSpinBelongsToWhatItBeganOver()
{
    QFETCH(quint32, model);
    QFETCH(QRect, room);
    QFETCH(QPoint, angle);
    const ScreenRoom screen(room);
    RoadRun run{Select(model)};
    QVERIFY(startActive(run));
    ModelWindow *w = run.window;
    ContentScroller *s = w->contentScroller();
    QScrollBar *bar = angle.x() ? s->horizontalScrollBar() : s->verticalScrollBar();
    QVERIFY(s->horizontalScrollBar()->maximum() > 0 || s->verticalScrollBar()->maximum() > 0);
    const auto scroll = [&] {
        return QPoint(s->horizontalScrollBar()->value(), s->verticalScrollBar()->value());
    };
    const int ch = w->currentChannel();
    EqBandTable *table = w->eqPanel(ch)->table();
    const AppVar seeded = run.amp().image(0);
    unsigned long time = 100000;
    const auto notch = [&](const QPoint &at, const QPoint &turn) {
        if (!at.isNull())
            wheelAt(w, turn, at, time += 40);
        return !at.isNull();
    };

    const auto bare = [&](const QWidget *hit) { return !takesTheWheel(w, hit); };
    struct Begin
    {
        const char *name;
        QWidget *area;
    };
    const QList<Begin> begins{
            {"chart", w->splinePanel()}, {"ground", nullptr}, {"strip", run.strip(run.n() - 1)}};
    for (const Begin &begin : begins) {
        // A band's gain field has the focus, which the wheel steps.
        for (int b = 0; b < table->bandCount(); ++b) {
            if (!table->row(b)->gainEdit()->isReadOnly()) {
                table->row(b)->gainEdit()->setFocus(Qt::MouseFocusReason);
                break;
            }
        }
        s->horizontalScrollBar()->setValue(0);
        s->verticalScrollBar()->setValue(0);
        if (begin.area)
            s->bringIntoView(begin.area);
        const QPoint start = spotIn(w, [&](const QWidget *hit) {
            if (!bare(hit))
                return false;
            if (begin.area)
                return hit == begin.area || begin.area->isAncestorOf(hit);
            return !ancestorOf<OutputStrip>(hit) && !w->splinePanel()->isAncestorOf(hit)
                    && !qobject_cast<const QAbstractButton *>(hit);
        });
        QVERIFY2(!start.isNull(), begin.name);
        time += 2000;
        const QPoint before = scroll();
        notch(start, angle);
        QVERIFY2(bar->maximum() == 0 || scroll() != before, begin.name);
        for (const QPoint &turn : {angle, -angle}) {
            for (const WheelKind &kind : wheelKinds())
                QVERIFY2(notch(spotOfKind(w, kind), turn), kind.name);
        }
        for (int i = 0; i < 3; ++i)
            notch(start, angle);
        QVERIFY2(run.sent().isEmpty(), begin.name);
        const AppVar now = run.amp().image(0);
        QVERIFY2(std::memcmp(&now, &seeded, sizeof(AppVar)) == 0, begin.name);
    }

    // Over a band's fader that has the focus, then over the ground and other
    // controls.
    int b = 0;
    QPoint fader;
    for (; b < table->bandCount() && fader.isNull(); ++b) {
        EqBandRow *row = table->row(b);
        if (row->gainEdit()->isReadOnly())
            continue;
        s->bringIntoView(row->gainSlider());
        // Rows place their controls when painted.
        w->grab();
        fader = spotIn(w, [&](const QWidget *hit) {
            return (row->gainSlider() == hit || row->gainSlider()->isAncestorOf(hit))
                    && !hit->inherits("CCVolSliderHandlerBase");
        });
    }
    --b;
    QVERIFY(!fader.isNull());
    QWidget *focusedFader = table->row(b)->gainSlider();
    focusedFader->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), focusedFader);
    // The focus brings the whole fader into view.
    w->grab();
    fader = spotIn(w, [&](const QWidget *hit) {
        return hit == focusedFader || focusedFader->isAncestorOf(hit);
    });
    QVERIFY(!fader.isNull());
    time += 2000;
    const QPoint before = scroll();
    for (int i = 0; i < 4; ++i)
        QVERIFY(notch(fader, angle));
    // The tilt wheel scrolls sideways instead.
    if (angle.y())
        QCOMPARE(scroll(), before);
    QVERIFY(notch(spotIn(w, bare), angle));
    QVERIFY(notch(spotOfKind(w, wheelKinds()[3]), angle));
    QVERIFY(notch(spotOfKind(w, wheelKinds()[1]), angle));
    QCOMPARE(run.sent().isEmpty(), angle.y() == 0);
    for (const AmpRequest &r : run.amp().received()) {
        if (r.framed && r.direction == Report::DirWrite && r.command != Cmd::KeepAlive)
            QVERIFY2(r.command == Cmd::Eq && r.data.size() > 0 && r.data.at(0) == b,
                     qPrintable(RoadBytes::brief(r)));
    }
    // Four steps down; none by the tilt wheel.
    const int steps = angle.y() ? 4 : 0;
    QCOMPARE(int(run.amp().image(0).out[ch].bands[b].gain), seeded.out[ch].bands[b].gain + steps);
    run.mark();

    // After a rest, a notch over the ground scrolls the view again.
    if (bar->maximum() > 0) {
        time += 2000;
        const QPoint at = spotIn(w, bare);
        const QPoint was = scroll();
        QVERIFY(notch(at, bar->value() == bar->maximum() ? -angle : angle));
        QVERIFY(scroll() != was);
        QVERIFY(run.sent().isEmpty());
    }
}

void TestWindowRoads::smallScreenSpinGivesNoFocus_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("typed");
    QTest::newRow("J35") << quint32(Model::J35) << false;
    QTest::newRow("J35, typed gain") << quint32(Model::J35) << true;
    QTest::newRow("W47") << quint32(Model::W47) << false;
}

// On a screen of 960 x 540 a band's gain field has the focus (with a typed
// gain not yet confirmed); a spin begun over the ground passes over the
// crossover selectors, which take the focus by the wheel: the field keeps
// the focus and its edit, and the amplifier receives nothing.
void TestWindowRoads::smallScreenSpinGivesNoFocus()
{
    QFETCH(quint32, model);
    QFETCH(bool, typed);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    RoadRun run{Select(model)};
    QVERIFY(startActive(run));
    ModelWindow *w = run.window;
    ContentScroller *s = w->contentScroller();
    EqBandTable *table = w->eqPanel(w->currentChannel())->table();
    QLineEdit *gain = nullptr;
    for (int b = 0; b < table->bandCount() && !gain; ++b) {
        if (!table->row(b)->gainEdit()->isReadOnly())
            gain = table->row(b)->gainEdit();
    }
    QVERIFY(gain);
    gain->setFocus(Qt::MouseFocusReason);
    if (typed) {
        QTest::keyClick(gain, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(gain, "3");
    }
    const QString shown = gain->text();
    const WheelKind &cross = wheelKinds()[2];
    QVERIFY(!spotOfKind(w, cross).isNull());
    const QPoint start = spotIn(w, [&](const QWidget *hit) { return !takesTheWheel(w, hit); });
    QVERIFY(!start.isNull());
    QScrollBar *v = s->verticalScrollBar();
    const QPoint angle(0, v->value() < v->maximum() ? -120 : 120);
    unsigned long time = 100000;
    wheelAt(w, angle, start, time);
    for (int i = 0; i < 4; ++i) {
        const QPoint at = spotOfKind(w, cross);
        QVERIFY(!at.isNull());
        wheelAt(w, angle, at, time += 40);
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(gain));
    QCOMPARE(gain->text(), shown);
    QCOMPARE(run.sent(), QStringList());
}

void TestWindowRoads::wheelStepsOnlyTheFocusedControl_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QString>("road");
    const QStringList roads{"down, rest, up",
                            "down and up notch by notch",
                            "drift from the chart",
                            "drift from the ground",
                            "unfocused fader",
                            "unfocused kind box",
                            "fader clicked",
                            "gain field tabbed to",
                            "tilt over a focused fader",
                            "Shift over a focused fader",
                            "touchpad swipes over a focused fader",
                            "high-resolution notches over a focused fader",
                            "parts of a notch turning back over a focused fader",
                            "high-resolution notches over a gain field tabbed to"};
    const QList<SmallScreen> screens{{"scrolls", QRect(0, 0, 960, 540)},
                                     {"does not scroll", QRect(0, 0, 1920, 1200)}};
    for (quint32 model : {quint32(Model::J35), quint32(Model::W47)}) {
        const char *name = model == quint32(Model::J35) ? "J35" : "W47";
        for (const SmallScreen &screen : screens) {
            for (const QString &road : roads)
                QTest::addRow("%s, %s, %s", name, screen.name, qPrintable(road))
                        << model << screen.room << road;
        }
    }
    // A sideways part of a spin, or an event of several notches, or the
    // arrows, on J35: on both screens where a faulty rule would show on
    // either, on the one that scrolls where only it would show the fault.
    const QList<std::pair<const char *, QList<SmallScreen>>> j35Roads{
            {"Shift, let go, then notches over a focused fader", screens},
            {"tilt, then notches over a focused fader", screens},
            {"one event of two notches over a focused fader", screens.mid(0, 1)},
            {"one event of two notches over a focused kind box", screens.mid(0, 1)},
            {"Up and Down on a clicked fader", screens},
            {"Up and Down on a focused channel selector", screens.mid(0, 1)}};
    for (const auto &[road, on] : j35Roads) {
        for (const SmallScreen &screen : on)
            QTest::addRow("J35, %s, %s", screen.name, road)
                    << quint32(Model::J35) << screen.room << QString::fromLatin1(road);
    }
}

// The wheel steps a control only while it has the focus, given by a click or
// Tab: a spin down, a rest and a spin back up at the same point, or one begun
// over the chart or the ground that drifts over every kind of control, a
// notch at a time as slowly as a hand turns it, changes nothing on the
// amplifier, nor do notches over an unfocused fader or kind box; a fader
// clicked (which then shows the focus) or a gain field reached by Tab steps
// by every notch, and nothing else does; a tilt or Shift with the wheel over
// a focused fader scrolls sideways, and the plain notches after it (Shift let
// go) step the fader again; Up and Down step a clicked fader as notches do,
// and no arrow key scrolls the view.  A touchpad's swipes (which begin and
// end with no movement) or a high-resolution wheel step a focused control
// once a whole notch one way, however many parts it comes in.  Judged by the
// amplifier's image and writes and the scroll bars.
void TestWindowRoads::wheelStepsOnlyTheFocusedControl()
{
    QFETCH(quint32, model);
    QFETCH(QRect, room);
    QFETCH(QString, road);
    const ScreenRoom screen(room);
    RoadRun run{Select(model)};
    QVERIFY(startActive(run));
    ModelWindow *w = run.window;
    QWindow *handle = w->windowHandle();
    ContentScroller *s = w->contentScroller();
    QScrollBar *h = s->horizontalScrollBar();
    QScrollBar *v = s->verticalScrollBar();
    const bool scrolls = room.width() < 1920;
    QCOMPARE(h->maximum() > 0 || v->maximum() > 0, scrolls);
    const auto scroll = [&] { return QPoint(h->value(), v->value()); };
    const int ch = w->currentChannel();
    EqBandTable *table = w->eqPanel(ch)->table();
    const AppVar seeded = run.amp().image(0);
    unsigned long time = 100000;
    const QPoint down(0, -120);
    const QPoint up(0, 120);
    // A notch `gap` ms after the last, the pointer moved there first.
    const auto notch = [&](const QPoint &at, const QPoint &turn, unsigned long gap = 40,
                           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (at.isNull())
            return false;
        QTest::mouseMove(handle, at);
        wheelAt(w, turn, at, time += gap, Qt::NoScrollPhase, modifiers);
        return true;
    };
    const auto unchanged = [&](const char *what) {
        const QStringList sent = run.sent();
        const AppVar now = run.amp().image(0);
        if (!sent.isEmpty())
            qWarning("%s: sent %s", what, qPrintable(sent.join(QStringLiteral(", "))));
        return sent.isEmpty() && std::memcmp(&now, &seeded, sizeof(AppVar)) == 0;
    };
    const auto bare = [&](const QWidget *hit) { return !takesTheWheel(w, hit); };

    // A band the wheel may step, its fader in view, at a point clear of its
    // handle, which a press would drag.
    int band = -1;
    QPoint fader;
    for (int b = 0; b < table->bandCount() && fader.isNull(); ++b) {
        EqBandRow *row = table->row(b);
        if (row->gainEdit()->isReadOnly())
            continue;
        s->bringIntoView(row->gainSlider());
        w->grab();
        fader = spotIn(w, [&](const QWidget *hit) {
            return (hit == row->gainSlider() || row->gainSlider()->isAncestorOf(hit))
                    && !hit->inherits("CCVolSliderHandlerBase");
        });
        band = b;
    }
    QVERIFY(!fader.isNull());
    EqBandRow *row = table->row(band);
    // The band's gain on the amplifier once every write reached it, in its
    // steps (a step up lowers it).
    const auto gain = [&] {
        run.sent();
        return int(run.amp().image(0).out[ch].bands[band].gain);
    };
    const int gainBefore = gain();
    // A click on the fader gives it the focus, which it shows.
    const auto clickFader = [&] {
        const QImage plain = FocusRingCheck::grabOf(row->gainSlider());
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, fader);
        if (QApplication::focusWidget() != row->gainSlider())
            return QStringLiteral("the fader has no focus");
        return FocusRingCheck::ringFault(plain, FocusRingCheck::grabOf(row->gainSlider()));
    };

    if (road == QLatin1String("down, rest, up")
        || road == QLatin1String("down and up notch by notch")) {
        // Over the chart (or the ground) above a fader, which the spin down
        // brings under the pointer; where nothing scrolls, over a fader.
        s->horizontalScrollBar()->setValue(0);
        s->verticalScrollBar()->setValue(0);
        w->grab();
        // A band's row places its fader in its lower part when painted; the
        // spin can bring that part under `p`.
        const auto faderBelow = [&](const QPoint &p) {
            for (int b = 0; b < table->bandCount(); ++b) {
                const QWidget *row = table->row(b);
                const QRect r(row->mapTo(w, QPoint(0, 120)), row->size() - QSize(0, 150));
                if (r.left() + 3 < p.x() && p.x() < r.right() - 3 && r.top() > p.y()
                    && r.top() + 20 < p.y() + v->maximum())
                    return true;
            }
            return false;
        };
        QPoint at = fader;
        if (scrolls) {
            const QRect shown(s->viewport()->mapTo(w, QPoint()), s->viewport()->size());
            at = QPoint();
            for (const bool chart : {true, false}) {
                for (int y = shown.top() + 3; y < shown.bottom() - 2 && at.isNull(); y += 5) {
                    for (int x = shown.left() + 3; x < shown.right() - 2 && at.isNull(); x += 5) {
                        const QWidget *hit = w->childAt(QPoint(x, y));
                        if (hit && bare(hit) && w->splinePanel()->isAncestorOf(hit) == chart
                            && faderBelow(QPoint(x, y)))
                            at = QPoint(x, y);
                    }
                }
            }
        }
        QVERIFY(!at.isNull());
        const unsigned long gap = road.startsWith(QLatin1String("down, rest")) ? 40 : 700;
        s->horizontalScrollBar()->setValue(0);
        s->verticalScrollBar()->setValue(0);
        const QPoint before = scroll();
        // Down until a fader stands under the pointer, as a user stops there.
        const auto overFader
                = [&] { return kindAt(w, wheelKinds()[0], w->childAt(at)) != nullptr; };
        int notches = 0;
        for (; notches < 40 && (!scrolls || !overFader()); ++notches)
            notch(at, down, gap);
        QVERIFY(!scrolls || overFader());
        time += 1500;
        for (int i = 0; i < notches; ++i)
            notch(at, up, gap);
        QVERIFY(unchanged("spun down and up"));
        QCOMPARE(scroll(), before);
    } else if (road.startsWith(QLatin1String("drift from"))) {
        // A focused fader too passes under the pointer.
        QCOMPARE(clickFader(), QString());
        const bool chart = road.endsWith(QLatin1String("chart"));
        s->horizontalScrollBar()->setValue(0);
        s->verticalScrollBar()->setValue(0);
        if (chart)
            s->bringIntoView(w->splinePanel());
        const QPoint start = spotIn(w, [&](const QWidget *hit) {
            if (!bare(hit))
                return false;
            if (chart)
                return w->splinePanel()->isAncestorOf(hit);
            return !ancestorOf<OutputStrip>(hit) && !w->splinePanel()->isAncestorOf(hit)
                    && !qobject_cast<const QAbstractButton *>(hit);
        });
        QVERIFY(!start.isNull());
        QVERIFY(notch(start, down, 600));
        for (const QPoint &turn : {down, up}) {
            for (const WheelKind &kind : wheelKinds())
                QVERIFY2(notch(spotOfKind(w, kind), turn, 600), kind.name);
        }
        QVERIFY(unchanged("drifted"));
    } else if (road == QLatin1String("unfocused fader")) {
        for (int i = 0; i < 5; ++i)
            notch(fader, up);
        QVERIFY(unchanged("over the fader"));
    } else if (road == QLatin1String("unfocused kind box")) {
        QWidget *kind = row->kindSelector();
        s->bringIntoView(kind);
        const QPoint at = spotIn(w, [&](const QWidget *hit) { return hit == kind; });
        QVERIFY(!at.isNull());
        for (int i = 0; i < 5; ++i)
            notch(at, i % 2 ? up : down);
        QVERIFY(unchanged("over the kind box"));
        QVERIFY(QApplication::focusWidget() != kind);
    } else if (road == QLatin1String("fader clicked")) {
        QCOMPARE(clickFader(), QString());
        const QPoint before = scroll();
        for (int i = 0; i < 5; ++i)
            notch(fader, up);
        QCOMPARE(gain(), gainBefore - 5);
        QCOMPARE(scroll(), before);
    } else if (road.startsWith(QLatin1String("touchpad swipes"))
               || road.startsWith(QLatin1String("high-resolution notches"))) {
        const bool field = road.endsWith(QLatin1String("tabbed to"));
        QPoint at = fader;
        if (field) {
            clickText(row->qEdit(), 1);
            QTest::keyClick(row->qEdit(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(row->gainEdit()));
            at = spotIn(w, [&](const QWidget *hit) { return hit == row->gainEdit(); });
            QVERIFY(!at.isNull());
        } else {
            QCOMPARE(clickFader(), QString());
        }
        const bool swipes = road.startsWith(QLatin1String("touchpad"));
        const QPoint before = scroll();
        QTest::mouseMove(handle, at);
        // Five notches' worth, each in eight parts.
        for (int i = 0; i < 5; ++i) {
            if (swipes)
                wheelAt(w, QPoint(), at, time += 10, Qt::ScrollBegin);
            for (int part = 0; part < 8; ++part)
                wheelAt(w, QPoint(0, 15), at, time += 10,
                        swipes ? Qt::ScrollUpdate : Qt::NoScrollPhase);
            if (swipes)
                wheelAt(w, QPoint(), at, time += 10, Qt::ScrollEnd);
        }
        QCOMPARE(gain(), gainBefore - 5);
        QCOMPARE(scroll(), before);
    } else if (road.startsWith(QLatin1String("parts of a notch"))) {
        QCOMPARE(clickFader(), QString());
        const QPoint before = scroll();
        // Three quarters of a notch up, a quarter down, a half up: never a
        // whole notch one way.
        for (const int eighths : {90, -30, 60})
            notch(fader, QPoint(0, eighths), 10);
        QVERIFY(unchanged("turned back and forth"));
        QCOMPARE(scroll(), before);
    } else if (road.endsWith(QLatin1String("then notches over a focused fader"))) {
        // A band in the middle of the content, in the middle of the view
        // across, so that the sideways part keeps it in view.
        const QWidget *canvas = s->canvas();
        const auto offMiddle = [&](int b) {
            const QWidget *f = table->row(b)->gainSlider();
            return qAbs(f->mapTo(canvas, f->rect().center()).x() - canvas->width() / 2);
        };
        int middle = -1;
        for (int b = 0; b < table->bandCount(); ++b) {
            if (!table->row(b)->gainEdit()->isReadOnly()
                && (middle < 0 || offMiddle(b) < offMiddle(middle)))
                middle = b;
        }
        QVERIFY(middle >= 0);
        band = middle;
        row = table->row(band);
        const int from = gain();
        s->bringIntoView(row->gainSlider());
        const QRect view(s->viewport()->mapTo(w, QPoint()), s->viewport()->size());
        const QWidget *f = row->gainSlider();
        h->setValue(h->value() + f->mapTo(w, f->rect().center()).x() - view.center().x());
        w->grab();
        // Clear of its handle, wherever the view has brought it.
        const auto faderSpot = [&] {
            return spotIn(w, [&](const QWidget *hit) {
                return (hit == row->gainSlider() || row->gainSlider()->isAncestorOf(hit))
                        && !hit->inherits("CCVolSliderHandlerBase");
            });
        };
        fader = faderSpot();
        QCOMPARE(clickFader(), QString());
        const QPoint before = scroll();
        for (int i = 0; i < 3; ++i)
            QVERIFY(notch(faderSpot(), up));
        // Right, by Shift with the wheel turned down or by the tilt; Shift
        // is pressed and let go as a hand does.
        const bool shift = road.startsWith(QLatin1String("Shift"));
        if (shift)
            QTest::keyPress(handle, Qt::Key_Shift);
        for (int i = 0; i < 2; ++i)
            QVERIFY(notch(faderSpot(), shift ? down : QPoint(-120, 0), 40,
                          shift ? Qt::ShiftModifier : Qt::NoModifier));
        if (shift)
            QTest::keyRelease(handle, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(gain(), from - 3);
        QVERIFY(h->maximum() == 0 || h->value() > before.x());
        const int across = h->value();
        for (int i = 0; i < 3; ++i)
            QVERIFY(notch(faderSpot(), up));
        QCOMPARE(gain(), from - 6);
        QCOMPARE(h->value(), across);
        QCOMPARE(v->value(), before.y());
    } else if (road.startsWith(QLatin1String("one event of two notches"))) {
        // Two notches in one event, as a smooth-scrolling wheel or events
        // merged under load bring them: each steps once.
        const bool kindBox = road.endsWith(QLatin1String("kind box"));
        QPoint at = fader;
        if (kindBox) {
            // A band of the seeded kind 0, not bypassed: two entries down is
            // kind 2.
            for (int b = 0; b < table->bandCount(); ++b) {
                const EqBandRecord &e = seeded.out[ch].bands[b];
                if (e.kind == 0 && !table->row(b)->gainEdit()->isReadOnly()) {
                    band = b;
                    break;
                }
            }
            QCOMPARE(int(seeded.out[ch].bands[band].kind), 0);
            row = table->row(band);
            s->bringIntoView(row->kindSelector());
            w->grab();
            // By Shift+Tab from the band's frequency, clicked.
            clickText(row->freqEdit(), 1);
            QTest::keyClick(handle, Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(row->kindSelector()));
            at = spotIn(w, [&](const QWidget *hit) { return hit == row->kindSelector(); });
            QVERIFY(!at.isNull());
            run.sent();
        } else {
            QCOMPARE(clickFader(), QString());
        }
        const QPoint before = scroll();
        QVERIFY(notch(at, kindBox ? QPoint(0, -240) : QPoint(0, 240)));
        run.sent();
        if (kindBox)
            QCOMPARE(int(run.amp().image(0).out[ch].bands[band].kind), 2);
        else
            QCOMPARE(gain(), gainBefore - 2);
        QCOMPARE(scroll(), before);
    } else if (road.startsWith(QLatin1String("Up and Down"))) {
        // Up and Down step a clicked fader as a notch does; on a channel
        // selector, which does not use them, they leave the view alone.
        QCOMPARE(clickFader(), QString());
        const bool selector = road.endsWith(QLatin1String("channel selector"));
        QWidget *button = run.strip(ch)->channelButton();
        if (selector) {
            s->bringIntoView(button);
            w->grab();
            const QPoint at = spotIn(w, [&](const QWidget *hit) { return hit == button; });
            QVERIFY(!at.isNull());
            QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at);
            QCOMPARE(QApplication::focusWidget(), button);
        }
        const int from = gain();
        const AppVar image = run.amp().image(0);
        // Both ways, so that a view that can scroll either way would.
        const QPoint before = scroll();
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) {
            QTest::keyClick(handle, key);
            QCOMPARE(scroll(), before);
        }
        if (selector) {
            QVERIFY(run.sent().isEmpty());
            const AppVar now = run.amp().image(0);
            QVERIFY(std::memcmp(&now, &image, sizeof(AppVar)) == 0);
        } else {
            QCOMPARE(gain(), from - 1);
        }
    } else if (road == QLatin1String("gain field tabbed to")) {
        clickText(row->qEdit(), 1);
        QTest::keyClick(row->qEdit(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(row->gainEdit()));
        const QPoint at = spotIn(w, [&](const QWidget *hit) { return hit == row->gainEdit(); });
        QVERIFY(!at.isNull());
        for (int i = 0; i < 5; ++i)
            notch(at, up);
        QCOMPARE(gain(), gainBefore - 5);
        // Another band's fader, unfocused, takes none of it.
        int otherBand = -1;
        QPoint elsewhere;
        for (int b = 0; b < table->bandCount() && elsewhere.isNull(); ++b) {
            const EqBandRow *other = table->row(b);
            if (b == band || other->gainEdit()->isReadOnly())
                continue;
            elsewhere = spotIn(w, [&](const QWidget *hit) {
                return hit == other->gainSlider() || other->gainSlider()->isAncestorOf(hit);
            });
            otherBand = b;
        }
        QVERIFY(!elsewhere.isNull());
        const int otherGain = int(run.amp().image(0).out[ch].bands[otherBand].gain);
        for (int i = 0; i < 5; ++i)
            notch(elsewhere, up);
        QCOMPARE(gain(), gainBefore - 5);
        QCOMPARE(int(run.amp().image(0).out[ch].bands[otherBand].gain), otherGain);
    } else {
        QCOMPARE(clickFader(), QString());
        const bool shift = road.startsWith(QLatin1String("Shift"));
        h->setValue(0);
        const QPoint before = scroll();
        // Right, by the tilt or by Shift with the wheel turned down.
        for (int i = 0; i < 5; ++i)
            notch(fader, shift ? down : QPoint(-120, 0), 40,
                  shift ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(unchanged("turned sideways"));
        QCOMPARE(v->value(), before.y());
        QVERIFY(h->maximum() == 0 || h->value() > before.x());
    }
}

void TestWindowRoads::smallScreenTabKeepsTheFocusInView_data()
{
    QTest::addColumn<quint32>("model");
    QTest::newRow("J35") << quint32(Model::J35);
    QTest::newRow("W47") << quint32(Model::W47);
}

// On a screen of 960 x 540, Tab from the first strip's level field to the
// last strip's delay field: every control the focus reaches shows whole in
// the view, those of strips never in view before included.
void TestWindowRoads::smallScreenTabKeepsTheFocusInView()
{
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    RoadRun run(rowModel());
    QVERIFY(startActive(run));
    ModelWindow *w = run.window;
    ContentScroller *s = w->contentScroller();
    QWidget *last = run.strip(run.n() - 1)->delayEdit();
    run.strip(0)->levelEdit()->setFocus(Qt::TabFocusReason);
    QStringList faults;
    for (int i = 0; i < 600 && QApplication::focusWidget() != last; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        const QWidget *f = QApplication::focusWidget();
        if (!f || !s->canvas()->isAncestorOf(f))
            continue;
        const QRect view(s->viewport()->mapTo(w, QPoint()), s->viewport()->size());
        const QRect r(f->mapTo(w, QPoint()), f->size());
        if (r.width() <= view.width() && r.height() <= view.height() && !view.contains(r))
            faults << QStringLiteral("%1 at %2,%3 out of the view")
                              .arg(QLatin1String(f->metaObject()->className()))
                              .arg(r.x())
                              .arg(r.y());
    }
    QCOMPARE(QApplication::focusWidget(), last);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestWindowRoads::smallScreenTabScrollsNoFurtherThanTheBand_data()
{
    QTest::addColumn<quint32>("model");
    QTest::newRow("J35") << quint32(Model::J35);
    QTest::newRow("W47") << quint32(Model::W47);
    QTest::newRow("F5") << quint32(Model::F5);
}

// On a screen of 960 x 540, Tab along the shown channel's EQ table from its
// first band to its last, the rows out of view never painted before: each
// time the view moves right to show the focused control, it moves no
// further than to bring that control's right side to the view's.
void TestWindowRoads::smallScreenTabScrollsNoFurtherThanTheBand()
{
    QFETCH(quint32, model);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    RoadRun run{Select(model)};
    QVERIFY(startActive(run));
    ModelWindow *w = run.window;
    ContentScroller *s = w->contentScroller();
    EqBandTable *table = w->eqPanel(w->currentChannel())->table();
    QWidget *last = table->row(table->bandCount() - 1)->kindSelector();
    table->row(0)->kindSelector()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QStringList faults;
    for (int i = 0; i < 400 && QApplication::focusWidget() != last; ++i) {
        const int before = s->horizontalScrollBar()->value();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QWidget *f = QApplication::focusWidget();
        if (!f || !table->isAncestorOf(f))
            continue;
        w->grab(); // what is in view painted, as on screen
        const QRect view(s->viewport()->mapTo(w, QPoint()), s->viewport()->size());
        const QRect r(f->mapTo(w, QPoint()), f->size());
        if (s->horizontalScrollBar()->value() > before && view.right() - r.right() > 1)
            faults << QStringLiteral("%1 %2 px left of the view's right side")
                              .arg(QLatin1String(f->metaObject()->className()))
                              .arg(view.right() - r.right());
    }
    QCOMPARE(QApplication::focusWidget(), last);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestWindowRoads::smallScreenPressKeepsTheView_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    for (quint32 model : {quint32(Model::J35), quint32(Model::W47)}) {
        const char *name = model == quint32(Model::J35) ? "J35" : "W47";
        QTest::addRow("%s, EQ gain", name) << model << QStringLiteral("gain") << QString();
        QTest::addRow("%s, EQ gain typed", name) << model << QStringLiteral("gain") << "3";
        // A fader takes the focus by a click; the channel shown hides it.
        QTest::addRow("%s, EQ fader", name) << model << QStringLiteral("fader") << QString();
        QTest::addRow("%s, EQ frequency typed", name)
                << model << QStringLiteral("frequency") << "1200";
    }
}

// On a screen of 960 x 540, a band field of the shown channel clicked (and
// a value typed into it), the view scrolled to another channel's selector:
// a click on the selector shows that channel, the view stays where it was,
// and the selector holds the focus, the field's entry finished; the typed
// value reaches the amplifier, and the next Up and Down write nothing.
void TestWindowRoads::smallScreenPressKeepsTheView()
{
    QFETCH(quint32, model);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    RoadRun run{Select(model)};
    QVERIFY(startActive(run));
    ModelWindow *w = run.window;
    ContentScroller *s = w->contentScroller();
    QVERIFY(s->horizontalScrollBar()->maximum() > 0);
    const auto scrolled = [s] {
        return QPoint(s->horizontalScrollBar()->value(), s->verticalScrollBar()->value());
    };
    const int ch = w->currentChannel();
    EqBandTable *table = w->eqPanel(ch)->table();
    const int b = firstEditableBand(table);
    QVERIFY(b < table->bandCount());
    QWidget *edit = field == QLatin1String("gain")
            ? static_cast<QWidget *>(table->row(b)->gainEdit())
            : field == QLatin1String("fader") ? static_cast<QWidget *>(table->row(b)->gainSlider())
                                              : static_cast<QWidget *>(table->row(b)->freqEdit());
    const EqBandRecord seeded = run.amp().image(0).out[ch].bands[b];
    // Panels place their children when painted.
    s->bringIntoView(edit);
    w->grab();
    s->bringIntoView(edit);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, edit->mapTo(w, edit->rect().center()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
    if (!typed.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
    }
    QVERIFY(run.sent().isEmpty());

    // A channel not bridged with the shown one, its strip scrolled into view.
    const int other = ch + 2;
    CCChnBtn *selector = run.strip(other)->channelButton();
    s->bringIntoView(selector);
    w->grab();
    const QPoint view = scrolled();
    const QPoint at = selector->mapTo(w, selector->rect().center());
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    QCOMPARE(w->currentChannel(), other);
    QCOMPARE(scrolled(), view);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(selector));
    run.sent();
    const EqBandRecord held = run.amp().image(0).out[ch].bands[b];
    if (field != QLatin1String("frequency")) {
        QCOMPARE(int(held.gain),
                 typed.isEmpty() ? int(seeded.gain) : int(gainToCode(typed.toDouble())));
    } else {
        QCOMPARE(int(held.freq), int(freqToCode(typed.toDouble())));
    }

    // The arrows, which the selector leaves to the view, may scroll it; the
    // focus goes to no control out of sight.
    const AppVar before = run.amp().image(0);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(w->windowHandle(), key);
    QCOMPARE(run.sent(), QStringList());
    const AppVar after = run.amp().image(0);
    QVERIFY(std::memcmp(&after, &before, sizeof(AppVar)) == 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(selector));
}

void TestWindowRoads::pressAfterAnEntryKeepsTheFocus_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("small");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("then");
    for (quint32 model : {quint32(Model::J35), quint32(Model::W47)}) {
        const char *name = model == quint32(Model::J35) ? "J35" : "W47";
        const auto row = [name, model](bool small, const char *pressed, const char *then) {
            QTest::addRow("%s %s, %s, %s", name, small ? "960x540" : "3840x2160", pressed, then)
                    << model << small << QString::fromLatin1(pressed) << QString::fromLatin1(then);
        };
        for (bool small : {true, false}) {
            row(small, "other selector", "re-activation");
            row(small, "band number", "re-activation");
        }
        row(true, "bypass box", "re-activation");
        row(true, "minimise", "restore");
        row(true, "bypass box", "Tab");
        row(true, "other selector", "Shift+Tab");
        row(true, "own selector", "rename");
    }
}

// A band's gain field of the shown channel clicked and 3 typed into it, then
// a press on a Tab stop that a click gives no focus (a band's bypass box, a
// channel's selector, the title bar's minimise button) or on what takes none
// at all (the band's number): the entry reaches the amplifier, and the focus
// stays with the stop pressed, or with the window, through what follows: a
// re-activation of the window (another program's window, then this one
// again), a restore from the minimise, a rename of the channel by a double
// click; the view stays where it was, and Up, Down, Up then write nothing
// and move the focus nowhere.  Tab and Shift+Tab go on from the stop pressed
// as from the stop reached by Tab.
void TestWindowRoads::pressAfterAnEntryKeepsTheFocus()
{
    QFETCH(quint32, model);
    QFETCH(bool, small);
    QFETCH(QString, pressed);
    QFETCH(QString, then);
    const ScreenRoom screen(small ? QRect(0, 0, 960, 540) : QRect(0, 0, 3840, 2160));
    RoadRun run{Select(model)};
    QVERIFY(startActive(run));
    ModelWindow *w = run.window;
    ContentScroller *s = w->contentScroller();
    QCOMPARE(s->horizontalScrollBar()->maximum() > 0, small);
    const auto scrolled = [s] {
        return QPoint(s->horizontalScrollBar()->value(), s->verticalScrollBar()->value());
    };
    const auto click = [w](QWidget *target, bool twice) {
        const QPoint at = target->mapTo(w, target->rect().center());
        if (twice)
            QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    };
    const int ch = w->currentChannel();
    EqBandTable *table = w->eqPanel(ch)->table();
    const int b = firstEditableBand(table);
    QVERIFY(b < table->bandCount());
    EqBandRow *row = table->row(b);
    QLineEdit *edit = row->gainEdit();
    // Panels place their children when painted.
    s->bringIntoView(edit);
    w->grab();
    s->bringIntoView(edit);
    click(edit, false);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "3");

    QMap<QString, QWidget *> stops;
    stops["bypass box"] = row->bypassButton();
    stops["band number"] = row->indexLabel();
    stops["own selector"] = run.strip(ch)->channelButton();
    stops["other selector"] = run.strip(ch + 2)->channelButton();
    stops["minimise"] = w->findChild<QWidget *>(QStringLiteral("minButton"));
    QWidget *target = stops.value(pressed);
    QVERIFY(target);
    QWidget *holder = pressed == QLatin1String("band number") ? static_cast<QWidget *>(w) : target;
    s->bringIntoView(target);
    w->grab();
    const QPoint view = scrolled();
    bool renamed = false;
    if (then == QLatin1String("rename")) {
        whenModal<CCMsgBoxChnName>([&renamed](CCMsgBoxChnName *box) {
            QApplication::setActiveWindow(box);
            QTest::keyClicks(box->nameField(), "Sub");
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            renamed = !box->isVisible();
            if (!renamed)
                box->reject();
        });
    }
    click(target, then == QLatin1String("rename"));
    run.sent();
    QCOMPARE(int(run.amp().image(0).out[ch].bands[b].gain), int(gainToCode(3.0)));
    // The name box, closed, gives the window its activation back below.
    if (then != QLatin1String("rename"))
        QCOMPARE(QApplication::focusWidget(), holder);
    QCOMPARE(scrolled(), view);

    if (then == QLatin1String("Tab") || then == QLatin1String("Shift+Tab")) {
        const Qt::KeyboardModifiers mods
                = then == QLatin1String("Tab") ? Qt::NoModifier : Qt::ShiftModifier;
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab, mods);
        QWidget *got = QApplication::focusWidget();
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab, mods);
        QVERIFY(got != target);
        QCOMPARE(got, QApplication::focusWidget());
        return;
    }
    if (then == QLatin1String("restore")) {
        QVERIFY(w->isMinimized());
        w->setWindowState(Qt::WindowNoState);
        w->show();
    } else if (then == QLatin1String("rename")) {
        QVERIFY(renamed);
    } else {
        QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
    }
    // The window system gives the window its activation back.
    if (QApplication::activeWindow() != w) {
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), holder);
    QCOMPARE(scrolled(), view);
    run.sent();
    const AppVar before = run.amp().image(0);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Up})
        QTest::keyClick(w->windowHandle(), key);
    QCOMPARE(run.sent(), QStringList());
    const AppVar after = run.amp().image(0);
    QVERIFY(std::memcmp(&after, &before, sizeof(AppVar)) == 0);
    QCOMPARE(QApplication::focusWidget(), holder);
}

void TestWindowRoads::smallScreenPressLeavesTheView_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("strip"); // a strip's level slider, or a band's fader
    QTest::addColumn<QString>("press");
    for (quint32 model : {quint32(Model::J35), quint32(Model::W47)}) {
        const char *name = model == quint32(Model::J35) ? "J35" : "W47";
        for (const bool strip : {false, true}) {
            const char *what = strip ? "strip level slider" : "band fader";
            for (const char *press :
                 {"off the handle", "on the handle, dragged by 1 px", "finishing a typed entry"})
                QTest::addRow("%s, %s, %s", name, what, press) << model << strip << press;
        }
    }
}

// On a screen of 960 x 540, a fader an edge of the view cuts off: a press on
// what shows of it (off its handle, on it with a drag of 1 px, or one that
// finishes an entry typed in a field) gives it the focus and leaves the view
// where it was, the button held and after; a notch then steps it, the view
// still.  Judged by the scroll bars and the amplifier's image.
void TestWindowRoads::smallScreenPressLeavesTheView()
{
    QFETCH(quint32, model);
    QFETCH(bool, strip);
    QFETCH(QString, press);
    const ScreenRoom screen(QRect(0, 0, 960, 540));
    RoadRun run{Select(model)};
    QVERIFY(startActive(run));
    ModelWindow *w = run.window;
    ContentScroller *s = w->contentScroller();
    const QList<QScrollBar *> bars{s->horizontalScrollBar(), s->verticalScrollBar()};
    QVERIFY(bars[1]->maximum() > 0);
    const auto scroll = [&] { return QPoint(bars[0]->value(), bars[1]->value()); };
    const int ch = w->currentChannel();
    EqBandTable *table = w->eqPanel(ch)->table();
    const QRect view(s->viewport()->mapTo(w, QPoint()), s->viewport()->size());
    const bool onHandle = press.startsWith(QLatin1String("on the handle"));

    // The view moved on until a fader shows only in part, with a point of
    // it (on its handle or off it) in view.
    QWidget *fader = nullptr;
    int index = -1;
    QPoint at;
    const int far = qMax(bars[0]->maximum(), bars[1]->maximum());
    for (int value = 0; value <= far && !fader; value += 10) {
        for (QScrollBar *bar : bars)
            bar->setValue(qMin(value, bar->maximum()));
        w->grab();
        const int count = strip ? run.n() : table->bandCount();
        for (int i = 0; i < count && !fader; ++i) {
            if (!strip && table->row(i)->gainEdit()->isReadOnly())
                continue;
            QWidget *f = strip ? static_cast<QWidget *>(run.strip(i)->levelSlider())
                               : static_cast<QWidget *>(table->row(i)->gainSlider());
            const QRect shown = QRect(f->mapTo(w, QPoint()), f->size()) & view;
            if (shown.size() == f->size() || shown.width() < 8 || shown.height() < 8)
                continue;
            at = spotIn(w, [&](const QWidget *hit) {
                return (hit == f || f->isAncestorOf(hit))
                        && hit->inherits("CCVolSliderHandlerBase") == onHandle;
            });
            if (!at.isNull()) {
                fader = f;
                index = i;
            }
        }
    }
    QVERIFY2(fader, "a fader the view cuts off");
    // What the amplifier holds of the fader's value.
    const auto value = [&] {
        run.sent();
        const AppVar image = run.amp().image(0);
        return strip ? int(image.out[index].levelWord) : int(image.out[ch].bands[index].gain);
    };
    if (press == QLatin1String("finishing a typed entry")) {
        QLineEdit *typed = nullptr;
        for (QLineEdit *f : w->findChildren<QLineEdit *>()) {
            if (f->isVisible() && !f->isReadOnly() && s->canvas()->isAncestorOf(f)
                && view.contains(QRect(f->mapTo(w, QPoint()), f->size()))) {
                typed = f;
                break;
            }
        }
        QVERIFY2(typed, "a field in view");
        clickText(typed, 1);
        editText(typed, {"<End>", "<Backspace>"});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(typed));
    }
    const QPoint before = scroll();
    QWindow *handle = w->windowHandle();
    QTest::mouseMove(handle, at);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(scroll(), before);
    const QPoint end = at + QPoint(0, onHandle ? 1 : 0);
    if (onHandle)
        QTest::mouseMove(handle, end);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, end);
    QCOMPARE(scroll(), before);
    QCOMPARE(QApplication::focusWidget(), fader);
    const int was = value();
    wheelAt(w, QPoint(0, 120), end, 100000);
    QVERIFY(value() != was);
    QCOMPARE(scroll(), before);
}

void TestWindowRoads::smallScreenResizeEdges_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QRect>("room");
    QTest::newRow("J35 on 1280 x 720") << quint32(Model::J35) << QRect(0, 0, 1280, 720);
    QTest::newRow("R3 on 960 x 540") << quint32(Model::R3) << QRect(0, 0, 960, 540);
}

// Where the bars lie along the window's right and bottom sides, the resize
// border still shows its cursor and a drag on it resizes the window; a drag
// of a bar's handle there, off the window's outer columns, still scrolls.
void TestWindowRoads::smallScreenResizeEdges()
{
    QFETCH(quint32, model);
    QFETCH(QRect, room);
    const ScreenRoom screen(room);
    RoadRun run{Select(model)};
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    // Shrunk, so that it can grow again within the room.
    w->resize(w->width() - 60, w->height() - 60);
    QCoreApplication::processEvents();
    QVERIFY(w->contentScroller()->horizontalScrollBar()->isVisible());
    QVERIFY(w->contentScroller()->verticalScrollBar()->isVisible());
    struct Side
    {
        QPoint at;
        Qt::CursorShape shape;
        QPoint drag;
    };
    // On each bar's track, off its handle (each at its start).
    QScrollBar *h = w->contentScroller()->horizontalScrollBar();
    QScrollBar *v = w->contentScroller()->verticalScrollBar();
    h->setValue(0);
    v->setValue(0);
    const Side sides[] = {
            {v->mapTo(w, QPoint(v->width() - 2, v->height() - 4)), Qt::SizeHorCursor,
             QPoint(30, 0)},
            {h->mapTo(w, QPoint(h->width() - 4, h->height() - 2)), Qt::SizeVerCursor,
             QPoint(0, 30)},
    };
    for (const Side &side : sides) {
        const QSize before = w->size();
        QTest::mouseMove(w->windowHandle(), side.at);
        QCOMPARE(w->cursor().shape(), side.shape);
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, side.at);
        QTest::mouseMove(w->windowHandle(), side.at + side.drag);
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, side.at + side.drag);
        QCoreApplication::processEvents();
        const QSize grown = w->size() - before;
        QVERIFY(side.drag.x() ? grown.width() > 0 : grown.height() > 0);
        w->resize(before);
        QCoreApplication::processEvents();
    }
    // The bars' handles are still the bars' on the border.
    v->setValue(0);
    const QSize before = w->size();
    const QPoint handle = v->mapTo(w, QPoint(v->width() - 4, 6));
    QTest::mouseMove(w->windowHandle(), handle);
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, handle);
    QTest::mouseMove(w->windowHandle(), handle + QPoint(0, 30));
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, handle + QPoint(0, 30));
    QCoreApplication::processEvents();
    QVERIFY(v->value() > 0);
    QCOMPARE(w->size(), before);
}

void TestWindowRoads::smallScreenHandlesAtTheScreenEdge_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QRect>("room");
    QTest::newRow("W47 on 1280 x 720") << quint32(Model::W47) << QRect(0, 0, 1280, 720);
    QTest::newRow("R3 on 960 x 540") << quint32(Model::R3) << QRect(0, 0, 960, 540);
}

// A window that fills its screen, though a drag could make it smaller: on
// its right and bottom sides a bar's handle is the bar's on the window's
// outermost column or row, where the screen's edge stops a hand's pointer,
// and a drag on it scrolls the view.
void TestWindowRoads::smallScreenHandlesAtTheScreenEdge()
{
    QFETCH(quint32, model);
    QFETCH(QRect, room);
    const ScreenRoom screen(room);
    RoadRun run{Select(model)};
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    QWindow *handle = w->windowHandle();
    QCOMPARE(handle->geometry(), room);
    QVERIFY(w->width() > w->minimumWidth() && w->height() > w->minimumHeight());
    QScrollBar *h = w->contentScroller()->horizontalScrollBar();
    QScrollBar *v = w->contentScroller()->verticalScrollBar();
    QVERIFY(h->isVisible() && v->isVisible());
    h->setValue(0);
    v->setValue(0);
    struct Drag
    {
        QScrollBar *bar;
        QPoint at;
        QPoint by;
    };
    const Drag drags[] = {
            {v, QPoint(w->width() - 1, v->mapTo(w, QPoint(0, 6)).y()), QPoint(0, 40)},
            {h, QPoint(h->mapTo(w, QPoint(6, 0)).x(), w->height() - 1), QPoint(40, 0)},
    };
    for (const Drag &drag : drags) {
        QTest::mouseMove(handle, drag.at - drag.by / 4);
        QTest::mouseMove(handle, drag.at);
        QTest::mousePress(handle, Qt::LeftButton, {}, drag.at);
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(handle, drag.at + drag.by * step / 4);
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(handle, Qt::LeftButton, {}, drag.at + drag.by);
        QCoreApplication::processEvents();
        QVERIFY2(drag.bar->value() > 0, drag.bar == v ? "vertical" : "horizontal");
        QCOMPARE(handle->geometry(), room);
    }
}

void TestWindowRoads::resizeBorderAlongEveryEdge_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QRect>("room");
    // An empty room leaves the window at its own size, with no bars.
    QTest::newRow("J35") << quint32(Model::J35) << QRect();
    QTest::newRow("W47 on 1280 x 720") << quint32(Model::W47) << QRect(0, 0, 1280, 720);
    QTest::newRow("QLX71 on 960 x 540") << quint32(Model::QLX71) << QRect(0, 0, 960, 540);
    QTest::newRow("G9Ace on 1311 x 737") << quint32(Model::G9Ace) << QRect(0, 0, 1311, 737);
}

// A hand's drag on the window's pixels: a hover beside the border, then on
// it, a press, four moves and a release, each where the pointer is on the
// window then. Along the whole length of the left, right and bottom sides
// below the title bar and at both bottom corners, whatever lies there
// (labels, strips, the scroll bars and their handles), the dragged side
// follows the pointer to where it is released and the others stay, the
// border's cursor showing on the hover.
void TestWindowRoads::resizeBorderAlongEveryEdge()
{
    QFETCH(quint32, model);
    QFETCH(QRect, room);
    std::optional<ScreenRoom> screen;
    if (!room.isEmpty())
        screen.emplace(room);
    RoadRun run{Select(model)};
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    QWindow *handle = w->windowHandle();
    // Room to shrink, so that each drag goes inward and the pointer stays
    // on the window.
    w->setMinimumSize(w->size() - QSize(40, 40));
    const int t = w->titleBarHeight();
    const int width = w->width();
    const int height = w->height();
    struct Drag
    {
        QString where;
        QPoint at;
        QPoint by;
        Qt::CursorShape shape;
    };
    QList<Drag> drags;
    for (int i = 0; i <= 4; ++i) {
        const int y = t + 2 + (height - t - 12) * i / 4;
        drags << Drag{QStringLiteral("left at y %1").arg(y), QPoint(1, y), QPoint(20, 0),
                      Qt::SizeHorCursor}
              << Drag{QStringLiteral("right at y %1").arg(y), QPoint(width - 2, y), QPoint(-20, 0),
                      Qt::SizeHorCursor};
        const int x = 8 + (width - 16) * i / 4;
        drags << Drag{QStringLiteral("bottom at x %1").arg(x), QPoint(x, height - 2),
                      QPoint(0, -20), Qt::SizeVerCursor};
    }
    drags << Drag{QStringLiteral("bottom left corner"), QPoint(1, height - 2), QPoint(20, -20),
                  Qt::SizeBDiagCursor}
          << Drag{QStringLiteral("bottom right corner"), QPoint(width - 2, height - 2),
                  QPoint(-20, -20), Qt::SizeFDiagCursor};

    const QRect start = handle->geometry();
    QStringList faults;
    for (const Drag &drag : qAsConst(drags)) {
        const QPoint from = handle->mapToGlobal(drag.at);
        const QPoint end = from + drag.by;
        const QPoint beside(drag.by.x() > 0           ? 8
                                    : drag.by.x() < 0 ? -8
                                                      : 0,
                            drag.by.y() < 0 ? -8 : 0);
        QTest::mouseMove(handle, drag.at + beside);
        QTest::mouseMove(handle, drag.at);
        // What the window system is told to show there.
        if (handle->cursor().shape() != drag.shape)
            faults << drag.where + QStringLiteral(": cursor %1").arg(handle->cursor().shape());
        QTest::mousePress(handle, Qt::LeftButton, {}, drag.at);
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(handle, handle->mapFromGlobal(from + drag.by * step / 4));
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(end));
        QCoreApplication::processEvents();
        QRect expected = start;
        if (drag.by.x() > 0)
            expected.setLeft(end.x());
        else if (drag.by.x() < 0)
            expected.setRight(end.x());
        if (drag.by.y())
            expected.setBottom(end.y());
        const QRect r = handle->geometry();
        if (r != expected)
            faults << QStringLiteral("%1: %2,%3 %4x%5")
                              .arg(drag.where)
                              .arg(r.x() - start.x())
                              .arg(r.y() - start.y())
                              .arg(r.width() - start.width())
                              .arg(r.height() - start.height());
        w->setGeometry(start);
        QCoreApplication::processEvents();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestWindowRoads::borderDragsKeepToTheScreen_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QRect>("room");
    // The window's minimum where the screen holds it; none on a smaller
    // screen, where the window fills it and may be made far smaller.
    QTest::addColumn<QSize>("minimum");
    // The screens' available areas in the logical pixels of their scale.
    QTest::newRow("R3 on 1366 x 768 at 125 %")
            << quint32(Model::R3) << QRect(0, 0, 1093, 614) << QSize();
    QTest::newRow("W47 on 1366 x 768 at 150 %")
            << quint32(Model::W47) << QRect(0, 0, 911, 512) << QSize();
    QTest::newRow("H2 on 1280 x 720 at 125 %")
            << quint32(Model::H2) << QRect(0, 0, 1024, 576) << QSize();
    QTest::newRow("V7 on 1280 x 720 at 150 %")
            << quint32(Model::V7) << QRect(0, 0, 853, 480) << QSize();
    QTest::newRow("W47 on 1920 x 1080 at 100 %")
            << quint32(Model::W47) << QRect(0, 0, 1920, 1080) << QSize(1416, 806);
}

// A hand's drags on the border of a window on its screen (filling a small
// one, at its minimum on one that holds that), each a hover beside the
// border, then on it, a press, moves and a release: a side dragged inward
// follows the pointer below the screen's size, not below the window's
// minimum (a move that would take it there is dropped whole), one dragged
// outward stops at the screen's available area however far the pointer
// goes, the window within it after every move.  Dragged inward as far as
// the hand goes, the window ends at its minimum, as near as the hand's moves
// come to it, or on a small screen well below the screen, its title bar's
// four buttons whole and taking their clicks, its content scrolling.
void TestWindowRoads::borderDragsKeepToTheScreen()
{
    QFETCH(quint32, model);
    QFETCH(QRect, room);
    QFETCH(QSize, minimum);
    const ScreenRoom screen(room);
    RoadRun run{Select(model)};
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    QWindow *handle = w->windowHandle();
    if (minimum.isEmpty()) {
        QCOMPARE(handle->geometry(), room);
    } else {
        QCOMPARE(handle->geometry().size(), minimum);
        QVERIFY(room.contains(handle->geometry()));
    }

    // Where a drag of `side` by `by` in `steps` moves leaves the window:
    // each press is a pixel inside the side, which then follows the pointer
    // no further out than the screen's available area, each move kept only
    // where the window stays at or above its minimum.
    const auto dragged = [&](int side, const QPoint &by, int steps) {
        const QRect from = handle->geometry();
        QRect r = from;
        for (int step = 1; step <= steps; ++step) {
            const QPoint d = by * step / steps;
            QRect next = r;
            if (side == 0)
                next.setLeft(qMax(room.left(), from.left() + 1 + d.x()));
            if (side == 1 || side == 3)
                next.setRight(qMin(room.right(), from.right() - 1 + d.x()));
            if (side >= 2)
                next.setBottom(qMin(room.bottom(), from.bottom() - 1 + d.y()));
            if (next.width() >= minimum.width() && next.height() >= minimum.height())
                r = next;
        }
        return r;
    };
    QStringList faults;
    const int x = room.width() / 2;
    const int y = room.height() / 2;
    for (int side : {1, 0, 2, 3}) {
        const QPoint in(side == 0 ? x : side == 2 ? 0 : -x, side >= 2 ? -y : 0);
        for (const QPoint &by : {in, -in * 2}) {
            const QRect want = dragged(side, by, 4);
            QCOMPARE(dragSide(w, side, by, 4, room, faults), want);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // As far as a hand goes, in moves of a few dozen pixels: on a small
    // screen down to where the content scrolls within the window.
    const QPoint across = room.topLeft() - room.bottomRight();
    if (!minimum.isEmpty()) {
        const QRect want = dragged(3, across, 40);
        QCOMPARE(dragSide(w, 3, across, 40, room, faults), want);
    } else {
        const QRect least = dragSide(w, 3, across, 40, room, faults);
        QVERIFY2(least.width() < room.width() / 4 && least.height() < room.height() / 3,
                 qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
    }
    auto *bar = w->findChild<CCTitleBar *>();
    QCOMPARE(bar->geometry(), QRect(0, 0, w->width(), w->titleBarHeight()));
    for (const char *name : {"settingsButton", "minButton", "maxButton", "closeButton"}) {
        auto *button = bar->findChild<QWidget *>(QLatin1String(name));
        QVERIFY(button && button->isVisible());
        QVERIFY2(reachableIn(w, button, bar->geometry()), name);
    }
    if (!minimum.isEmpty())
        return; // the content needs no bars there
    // A notch down, and one of the tilt wheel, over the view scroll it.
    ContentScroller *s = w->contentScroller();
    const QPoint view = s->viewport()->mapTo(w, s->viewport()->rect().center());
    unsigned long time = 100000;
    for (QScrollBar *b : {s->verticalScrollBar(), s->horizontalScrollBar()}) {
        QVERIFY(b->isVisible());
        const int was = b->value();
        const QPoint notch = b->orientation() == Qt::Vertical ? QPoint(0, -120) : QPoint(-120, 0);
        wheelAt(w, notch, view, time += 10000);
        QVERIFY(b->value() > was);
    }
}

void TestWindowRoads::withoutBridgesTheNeighbourStays_data()
{
    QTest::addColumn<quint32>("model");
    QTest::newRow("QLX71") << quint32(Model::QLX71);
}

// A model that bridges nothing ignores the seed's bridge bit: channel 0's
// edits reach only its own groups, never channel 1.
void TestWindowRoads::withoutBridgesTheNeighbourStays()
{
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    const int n = run.n();
    QCOMPARE(w->bridgeFlags(), 0);
    QCOMPARE(w->bridgePartner(0), -1);
    QVERIFY(w->mirrorTargets(0).isEmpty());
    const AppVar before = liveAppVar;

    typeInto(run.strip(0)->levelEdit(), QStringLiteral("-12.5"));
    QCOMPARE(run.sent(), QStringList{level(0, 125)});
    QCOMPARE(val(liveAppVar.out[1].levelWord), val(before.out[1].levelWord));
    // Channel 1 is a subwoofer: the other subwoofer follows, channel 0 does not.
    typeInto(run.strip(1)->levelEdit(), QStringLiteral("-3.0"));
    QCOMPARE(run.sent(), (QStringList{level(1, 30), level(n - 1, 30)}));
    QCOMPARE(val(liveAppVar.out[0].levelWord) & 0x7FFF, 125);

    typeInto(w->eqPanel(0)->table()->row(6)->gainEdit(), QStringLiteral("-2.7"));
    QCOMPARE(run.sent(), QStringList{band(0, 6, liveAppVar.out[0].bands[6])});
    QVERIFY(sameBand(liveAppVar.out[1].bands[6], before.out[1].bands[6]));
    QCOMPARE(val(run.amp().image(0).bridgeWord), val(before.bridgeWord));
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

QTEST_MAIN(TestWindowRoads)
#include "tst_windowroads.moc"
