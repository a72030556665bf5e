#include "../frame/focusringcheck.h"
#include "../frame/modaldriver.h"
#include "../frame/tabchaincheck.h"
#include "apptranslator.h"
#include "ccbutton.h"
#include "ccchnbtn.h"
#include "cccombox.h"
#include "ccdelayunitbtn.h"
#include "cceqgainshootthrough.h"
#include "cceqpanel_input10.h"
#include "ccg9config.h"
#include "ccloadersinglesceneonmachine.h"
#include "ccmixinputvolslider.h"
#include "ccpopscene.h"
#include "cctitlebar.h"
#include "ccusbloading.h"
#include "delaycalcdialog.h"
#include "editedchannelcaption.h"
#include "eqbandrow.h"
#include "g9inputchn.h"
#include "g9window.h"
#include "highinputpanel.h"
#include "inputvoldialog.h"
#include "namedchild.h"
#include "paintedtextfaults.h"
#include "reportbytes.h"
#include "scenefile.h"
#include "smallscreens.h"
#include "testevents.h"
#include "windowfixture.h"
#include "windowroads.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <QJsonArray>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

// The window core end to end against the emulated amplifier: construction,
// the link-up, the refresh of every control from the device's state, the
// loading box, the heartbeat and the music source, the input settings and the
// layout, table-driven over the model windows.
class TestModelWindow : public QObject
{
    Q_OBJECT
private slots:
    void constructs_data();
    void constructs();
    void opensUnlinkedWithoutDevice_data();
    void opensUnlinkedWithoutDevice();
    void refreshShowsTheDeviceImage_data();
    void refreshShowsTheDeviceImage();
    void loadingBoxFollowsTheRead_data();
    void loadingBoxFollowsTheRead();
    void heartbeatUpdatesTheTitleBar_data();
    void heartbeatUpdatesTheTitleBar();
    void recalledSceneShowsOnASmallScreen_data();
    void recalledSceneShowsOnASmallScreen();
    void settingsOpenedAgainShowWhatWasSent_data();
    void settingsOpenedAgainShowWhatWasSent();
    void musicSourceGoesThroughTheTable_data();
    void musicSourceGoesThroughTheTable();
    void inputSettingsHaveTheModelsInputs_data();
    void inputSettingsHaveTheModelsInputs();
    void layoutFollowsTheWindow_data();
    void layoutFollowsTheWindow();
    void retranslatesTheSources_data();
    void retranslatesTheSources();
    void backgroundPressesStayInTheWindow();
    void gainTypedAfterADoubleClickReachesTheAmplifier();
    void unknownG9VariantIsG9();
    void focusedControlsShowAMark_data();
    void focusedControlsShowAMark();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void tabFollowsTheStripsAsLaidOut_data();
    void tabFollowsTheStripsAsLaidOut();
    void bandSetFromTheKeyboard_data();
    void bandSetFromTheKeyboard();
    void markFollowsTheUser_data();
    void markFollowsTheUser();
    void leavingAnUneditedFieldSendsNothing_data();
    void leavingAnUneditedFieldSendsNothing();
    void typedEntriesReachTheAmplifier_data();
    void typedEntriesReachTheAmplifier();
    void entriesOfTheHeldValueReachNoMirror_data();
    void entriesOfTheHeldValueReachNoMirror();
    void fieldsThatTakeNoEntryLookIt_data();
    void fieldsThatTakeNoEntryLookIt();
    void init();
    void cleanupTestCase();

private:
    // The window the focus-mark rows share, while they run.
    std::unique_ptr<WindowRun> m_marked;
};

void TestModelWindow::constructs_data()
{
    addWindowRows();
}

void TestModelWindow::constructs()
{
    WindowRun run(rowModel());
    const WindowProfile &p = *WindowProfiles::forModel(rowModel());
    ModelWindow *w = run.open(p.tickMs);
    QCOMPARE(w->objectName(), QLatin1String(p.className));
    QCOMPARE(w->size(), p.minimumSize);
    QCOMPARE(w->minimumSize(), p.minimumSize);
    for (int c = 0; c < p.outputs; ++c) {
        QCOMPARE(w->eqPanel(c)->channel(), c);
        QCOMPARE(w->filter(c)->channel(), c);
        QCOMPARE(w->eqPanel(c)->isVisible(), c == 0);
        QCOMPARE(w->filter(c)->isVisible(), c == 0);
    }
    QVERIFY(!w->eqPanel(p.outputs));
    // The section offers the model's bridges (G9Window's variant reaches it).
    for (int k = 0; k < p.outputs / 2; ++k)
        QCOMPARE(w->chnPanel()->pair(k)->isBridgeable(), k < p.bridgePairs);
    QCOMPARE(w->allGainZeroMask(), p.channelMask());
    QCOMPARE(w->musicSrcCombo()->count(), p.sourceCount);
    for (int i = 0; i < p.sourceCount; ++i)
        QCOMPARE(w->musicSrcCombo()->itemText(i), QString::fromUtf8(p.sources[i].name));

    // The device opens on the first tick, once, on the worker's thread.
    QVERIFY(!w->isLinked());
    QCOMPARE(titleText(w, "linkText"), QStringLiteral("未连接"));
    TICK_VERIFY(w->isLinked());
    QCOMPARE(titleText(w, "linkText"), QStringLiteral("已连接"));
    QVERIFY(run.linkUp());
    QCOMPARE(run.amp().openCount(), 1);
    QCOMPARE(run.amp().openHandleCount(), 1);
    QVERIFY(run.exitCodes.isEmpty());
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestModelWindow::opensUnlinkedWithoutDevice_data()
{
    addWindowRows();
}

void TestModelWindow::opensUnlinkedWithoutDevice()
{
    WindowRun run(rowModel());
    run.amp().unplug();
    ModelWindow *w = run.open();
    driveTicks(100);
    QVERIFY(!w->isLinked());
    QVERIFY(!w->loadingBox());
    // Every tick tries again: plugged in, the device links.
    run.amp().replug();
    TICK_VERIFY(w->isLinked());
    QVERIFY(run.linkUp());
    QCOMPARE(run.amp().openHandleCount(), 1);
}

void TestModelWindow::refreshShowsTheDeviceImage_data()
{
    addWindowRows();
}

void TestModelWindow::refreshShowsTheDeviceImage()
{
    WindowRun run(rowModel());
    const AppVar img = run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const WindowProfile &p = w->profile();
    const int n = p.outputs;
    ResponseChart *chart = w->splinePanel()->chart;

    for (int c = 0; c < n; ++c) {
        const OutChannelRecord &r = img.out[c];
        for (int b = 0; b < AppVarLimits::OutputBands; ++b) {
            const EqParams &shown = w->eqPanel(c)->table()->row(b)->eqParams();
            const EqParams &drawn = chart->bands[size_t(c)][size_t(b)];
            const EqBandRecord &e = r.bands[b];
            for (const EqParams *got : {&shown, &drawn}) {
                QCOMPARE(got->kind, e.kind & 0x7F);
                QCOMPARE(got->bypass, (e.kind & 0x80) != 0);
                QCOMPARE(got->freq, int(e.freq));
                QCOMPARE(gainToCode(got->gain), qint16(e.gain));
                QCOMPARE(qToCode(got->q), quint16(e.q));
            }
        }
        const QList<QLineEdit *> fields = filterFields(w->filter(c));
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[0]->text().toInt(), int(r.hpFreq));
        QCOMPARE(fields[1]->text().toInt(), int(r.lpFreq));
        QCOMPARE(chart->hp[c].type, int(r.hpType));
        QCOMPARE(chart->hp[c].freq, int(r.hpFreq));
        QCOMPARE(chart->hp[c].oct, int(r.hpSlope));
        QCOMPARE(chart->lp[c].freq, int(r.lpFreq));
        QCOMPARE(chart->lp[c].oct, int(r.lpSlope));

        OutputStrip *s = stripOf(w, c);
        QVERIFY(s);
        QCOMPARE(s->channelButton()->name(), fieldText(r.name, AppVarLimits::ChannelNameSize));
        QCOMPARE(s->level(), codeToLevel(r.levelWord));
        QCOMPARE(s->muteButton()->isChecked(), (r.levelWord & 0x8000) != 0);
        QCOMPARE(s->phaseButton()->isChecked(), (r.phaseDelayWord & 0x8000) != 0);
        QCOMPARE(s->delaySamples(), r.phaseDelayWord & 0x7FFF);
        QCOMPARE(s->sourceMask(), int(r.mixerSwitches));
        QCOMPARE(s->channelButton()->isBassChannel(), (img.subwooferWord >> c) & 1);
        QCOMPARE(s->linkMasks()[c], quint16(img.linkGroups[c]));
    }
    QCOMPARE(chart->activeMask, int(img.outChDisplaySet));

    // Pair 0 is bridged where the model can bridge it; the bit of pair 7,
    // which no model has, is not.
    const int bridged = p.bridgePairs > 0 ? 0x1 : 0;
    QCOMPARE(w->bridgeFlags(), bridged);
    QCOMPARE(chart->bridgeMask, bridged);
    QCOMPARE(w->chnPanel()->pair(0)->isBridged(), bridged != 0);
    QVERIFY(!w->chnPanel()->pair(1)->isBridged());
    QCOMPARE(chart->linkMask(2), quint16(img.linkGroups[2]));

    QCOMPARE(w->totalVolPanel()->muteButton()->isChecked(), true);
    QCOMPARE(w->totalVolPanel()->levelField()->text(), QStringLiteral("-12dB"));
    GroupsRecord groups;
    groups.setBassMask(img.subwooferWord);
    for (int g = 0; g < n; ++g)
        groups.setDelayGroup(g + 1, img.delayLinkGroups[g]);
    QCOMPARE(w->sceneMiscPanel()->groups(), groups);
    QCOMPARE(groupsCopy, groups);
    for (int k = 1; k < AppVarLimits::SceneCount; ++k)
        QCOMPARE(w->sceneMiscPanel()->sceneName(k), QStringLiteral("Scene %1").arg(k));
    QCOMPARE(titleText(w, "presetLabel"), QStringLiteral("预设 Scene 3"));
    const int entry = p.entryOfCode(img.inputSource);
    QCOMPARE(w->musicSrcCombo()->currentIndex(), entry);
    QCOMPARE(w->sceneMiscPanel()->musicSource(), p.stripIndexOfEntry(entry));
    const auto *mix = w->findChild<QCheckBox *>(QStringLiteral("hlMixCheck"));
    QVERIFY(mix->isEnabled());
    QVERIFY(mix->isChecked());

    // The settings dialog shows the thresholds and the mix level the title bar keeps.
    QMap<QString, QString> settings;
    whenModal<QDialog>([&settings](QDialog *dlg) {
        for (const char *name : {"hlEdit", "auxEdit", "optEdit", "mixEdit"})
            if (auto *e = dlg->findChild<QLineEdit *>(QLatin1String(name)))
                settings[QLatin1String(name)] = e->text();
        dlg->reject();
    });
    w->findChild<CCTitleBar *>()->onConfig();
    QCOMPARE(settings.value("hlEdit"), QStringLiteral("-45dB"));
    QCOMPARE(settings.value("auxEdit"), QStringLiteral("-50dB"));
    QCOMPARE(settings.value("optEdit"), QStringLiteral("-55dB"));

    // Nothing of the refresh went back to the device.
    driveTicks(50);
    QCOMPARE(run.framedWrites(), 0);

    // The editor mirrors were rewired from the new state: channel 0 drives
    // its bridge partner, if it has one, and nothing else.
    EqParams band = w->eqPanel(0)->table()->row(6)->eqParams();
    band.gain = 7.5;
    emit w->eqPanel(0)->eqFromUsb(0, 6, band.kind, band.freq, band.gain, band.q, band.bypass);
    w->eqPanel(0)->table()->sendEqAllParam();
    QCOMPARE(w->eqPanel(1)->table()->row(6)->eqParams().gain == 7.5, bridged != 0);
    QVERIFY(w->eqPanel(4)->table()->row(6)->eqParams().gain != 7.5);
    // Channel 2 leads channels 4 and 5.
    emit w->chnPanel()->channelChange(3);
    QCOMPARE(w->currentChannel(), 2);
    QCOMPARE(w->mirrorTargets(2), (QVector<int>{4, 5}));
    w->eqPanel(2)->table()->sendEqAllParam();
    QCOMPARE(w->eqPanel(4)->table()->row(0)->eqParams().freq,
             w->eqPanel(2)->table()->row(0)->eqParams().freq);

    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestModelWindow::loadingBoxFollowsTheRead_data()
{
    addWindowRows();
}

void TestModelWindow::loadingBoxFollowsTheRead()
{
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open(2);
    TICK_VERIFY(w->isLinked());
    // The first report of the link is handled before the box is there.
    bool boxAtFirstReport = true;
    bool boxAtRefresh = false;
    QList<int> shown;
    QMetaObject::Connection first;
    first = connect(w->dsp(), &DSPCommunicator::heartbeat, w, [&] {
        boxAtFirstReport = w->loadingBox() != nullptr;
        disconnect(first);
    });
    connect(w->dsp(), &DSPCommunicator::initUsbReady, w,
            [&] { boxAtRefresh = w->loadingBox() && w->loadingBox()->isVisible(); });
    connect(w->dsp(), &DSPCommunicator::loadingProgressUpdated, w, [&](bool last) {
        if (!last && w->loadingBox())
            shown << w->loadingBox()->progressBar()->value();
    });
    TICK_VERIFY(w->loadingBox());
    QVERIFY(!boxAtFirstReport);
    // It stands over the window, whose controls take no input meanwhile.
    QVERIFY(w->loadingBox()->isVisible());
    QCOMPARE(w->loadingBox()->windowHandle()->transientParent(), w->windowHandle());
    QPushButton *mute = w->totalVolPanel()->muteButton();
    const bool muted = mute->isChecked();
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, mute->mapTo(w, mute->rect().center()));
    QCOMPARE(mute->isChecked(), muted);
    QVERIFY(run.linkUp());
    // It closed on the read's last answer, after the refresh.
    QVERIFY(boxAtRefresh);
    QCOMPARE(shown.size(), w->dsp()->stateReadSteps());
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    QCOMPARE(shown.last(), CCUsbLoading::Done - 1);
    QCOMPARE(w->progress(), 0);
    TICK_VERIFY(!QApplication::activeModalWidget());
}

void TestModelWindow::heartbeatUpdatesTheTitleBar_data()
{
    addWindowRows();
}

void TestModelWindow::heartbeatUpdatesTheTitleBar()
{
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const WindowProfile &p = w->profile();

    // The device changes scene and source, and takes new auto-mute and
    // power-save times from the settings dialog.
    AppVar live = run.amp().image(0);
    live.currentSoundEffect = 5;
    live.inputSource = 1;
    run.amp().setImage(0, live);
    emit w->powerAndMute(QByteArray("\x07\x78\x80", 3));
    QVERIFY(waitFor([&] { return titleText(w, "presetLabel") == QStringLiteral("预设 Scene 5"); }));
    TICK_COMPARE(w->musicSrcCombo()->currentIndex(), p.entryOfCode(1));
    QCOMPARE(w->musicSource(), 1);
    QCOMPARE(litBoxes(stripOf(w, 0)), litFor(stripOf(w, 0), p.stripIndexOfEntry(p.entryOfCode(1))));
    QCOMPARE(w->sceneMiscPanel()->musicSource(), p.stripIndexOfEntry(p.entryOfCode(1)));
    TICK_COMPARE(run.amp().powerWord(), quint16(0x8078));
    QSignalSpy beat(w->dsp(), &DSPCommunicator::heartbeat);
    QVERIFY(waitFor([&] { return beat.count() >= 1; }));
    QString mute;
    QString power;
    whenModal<QDialog>([&](QDialog *dlg) {
        mute = dlg->findChild<QComboBox *>(QStringLiteral("muteCombo"))->currentText();
        power = dlg->findChild<QLineEdit *>(QStringLiteral("powerEdit"))->text();
        dlg->reject();
    });
    w->findChild<CCTitleBar *>()->onConfig();
    QCOMPARE(mute, QStringLiteral("7s"));
    QVERIFY2(power.startsWith(QStringLiteral("120")), qPrintable(power));

    // The device's changes are never written back.
    QVERIFY(run.emulator.requests(Cmd::Source).isEmpty());

    // A source the model has no entry for moves nothing.
    live.inputSource = 7;
    run.amp().setImage(0, live);
    beat.clear();
    QVERIFY(waitFor([&] { return beat.count() >= 1; }));
    QCOMPARE(w->musicSrcCombo()->currentIndex(), p.entryOfCode(1));
    // Nor does it enter the image, from which the next scene file is written;
    // neither does a code of the image's range that this model lacks.
    QCOMPARE(int(liveAppVar.inputSource), 1);
    for (int code = 0; code <= 5; ++code) {
        if (p.entryOfCode(code) >= 0)
            continue;
        live.inputSource = quint8(code);
        run.amp().setImage(0, live);
        beat.clear();
        QVERIFY(waitFor([&] { return beat.count() >= 1; }));
        QCOMPARE(int(liveAppVar.inputSource), 1);
        break;
    }
}

void TestModelWindow::recalledSceneShowsOnASmallScreen_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QRect>("room"); // the screen's available area at its scale
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("V7 on 1280 x 720 at 150 %, it")
            << quint32(Model::V7) << QRect(0, 0, 853, 480) << "it"
            << "Furgone Rossi";
    QTest::newRow("R3 on 1366 x 768 at 125 %, cn")
            << quint32(Model::R3) << QRect(0, 0, 1093, 614) << "cn"
            << "Furgone Rossi";
    // The longest name a scene holds, on the narrowest bar.
    QTest::newRow("V7 on 1280 x 720 at 150 %, de, 19 letters")
            << quint32(Model::V7) << QRect(0, 0, 853, 480) << "de"
            << "Furgone Rossi Mario";
}

// A scene recalled through the scene dialog as a user does (the title bar's
// scene button, "load a scene from the device", its row, OK) on a small
// screen: the amplifier holds the scene, and the title bar names it beside
// its controls, whole or cut to whole characters and an ellipsis, its text
// drawn whole within its label and clear of the window buttons.
void TestModelWindow::recalledSceneShowsOnASmallScreen()
{
    QFETCH(quint32, model);
    QFETCH(QRect, room);
    QFETCH(QString, language);
    QFETCH(QString, name);
    const ScreenRoom screen(room);
    const auto untranslated = qScopeGuard([] { removeLanguage(); });
    QVERIFY(installLanguage(language));
    WindowRun run{Select(model)};
    run.seed();
    AppVar scene = run.amp().image(4);
    std::memset(scene.name, 0, sizeof scene.name);
    std::memcpy(scene.name, name.toUtf8().constData(), size_t(name.toUtf8().size()));
    run.amp().setImage(4, scene);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QCOMPARE(w->windowHandle()->geometry(), room);

    auto *bar = w->findChild<CCTitleBar *>();
    auto *sceneButton = bar->findChild<QPushButton *>(QStringLiteral("sceneButton"));
    QVERIFY(sceneButton->isVisible());
    whenModal<CCPopScene>([](CCPopScene *d) {
        whenModal<CCLoaderSingleSceneOnMachine>([](CCLoaderSingleSceneOnMachine *l) {
            auto *list = l->findChild<QListWidget *>(QStringLiteral("sceneList"));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(3)).center());
            QTest::mouseClick(l->findChild<QPushButton *>(QStringLiteral("okButton")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("loadSceneButton")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                      sceneButton->mapTo(w, sceneButton->rect().center()));
    const QString whole = QCoreApplication::translate("CCTitleBar", "预设 ") + name;
    auto *label = bar->findChild<QLabel *>(QStringLiteral("presetLabel"));
    TICK_VERIFY(!w->loadingBox() && label->isVisible() && label->text().startsWith(whole.left(3)));
    QCOMPARE(quint16(run.amp().image(0).out[0].levelWord), quint16(104));

    w->grab();
    const QString shown = label->text();
    QVERIFY2(shown == whole
                     || (shown.endsWith(QChar(0x2026)) && whole.startsWith(shown.chopped(1))),
             qPrintable(shown));
    for (const char *control : {"modelLabel", "linkIcon", "musicSrcCombo", "hlMixCheck"})
        QVERIFY2(bar->findChild<QWidget *>(QLatin1String(control))->isVisible(), control);
    const QStringList faults = paintedTextFaults(label, QStringLiteral("the scene label"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    QVERIFY(label->geometry().right()
            < bar->findChild<QWidget *>(QStringLiteral("settingsButton"))->x());
}

void TestModelWindow::settingsOpenedAgainShowWhatWasSent_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("muteStepped");
    for (quint32 model : {quint32(Model::W47), quint32(Model::J35)}) {
        const char *name = model == quint32(Model::W47) ? "W47" : "J35";
        QTest::addRow("%s power-save switched on", name) << model << false << false;
        QTest::addRow("%s power-save time typed", name) << model << true << false;
        QTest::addRow("%s auto-mute stepped after the switch", name) << model << false << true;
    }
}

// Power-save switched on in the settings dialog (and a time typed): the
// dialog opened again before the next heartbeat shows what the amplifier
// then holds, and an auto-mute step there keeps it.
void TestModelWindow::settingsOpenedAgainShowWhatWasSent()
{
    QFETCH(bool, typed);
    QFETCH(bool, muteStepped);
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *settings = w->findChild<CCButton *>(QStringLiteral("settingsButton"));
    QVERIFY(settings);
    const quint16 before = run.amp().powerWord();
    QVERIFY(!(before & 0x8000));
    const quint16 expected = quint16(0x8000 | (typed ? 120 : before & 0x7FFF));
    const quint8 mute = run.amp().autoMute();

    whenModal<CCG9Config>([&](CCG9Config *d) {
        QApplication::setActiveWindow(d);
        auto *box = d->findChild<QCheckBox *>(QStringLiteral("powerCheck"));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        if (typed) {
            auto *time = d->findChild<QLineEdit *>(QStringLiteral("powerEdit"));
            time->setFocus(Qt::TabFocusReason);
            QTest::keyClick(time, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(time, QStringLiteral("120"));
            QTest::keyClick(time, Qt::Key_Return);
        }
        d->close();
    });
    QTest::keyClick(settings, Qt::Key_Space);
    // Opened again at once: no heartbeat has told the window since.
    bool checked = false;
    QString shown;
    whenModal<CCG9Config>([&](CCG9Config *d) {
        QApplication::setActiveWindow(d);
        checked = d->findChild<QCheckBox *>(QStringLiteral("powerCheck"))->isChecked();
        shown = d->findChild<QLineEdit *>(QStringLiteral("powerEdit"))->text();
        if (muteStepped) {
            auto *combo = d->findChild<QComboBox *>(QStringLiteral("muteCombo"));
            combo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(combo,
                            combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
        }
        d->close();
    });
    QTest::keyClick(settings, Qt::Key_Space);
    if (muteStepped)
        TICK_VERIFY(run.amp().autoMute() != mute);
    TICK_COMPARE(run.amp().powerWord(), expected);
    driveTicks(5);
    QCOMPARE(run.amp().powerWord(), expected);
    QVERIFY2(checked && shown == QStringLiteral("%1s").arg(expected & 0x7FFF),
             qPrintable(QStringLiteral("the amplifier holds %1 s, on; the dialog showed \"%2\", %3")
                                .arg(expected & 0x7FFF)
                                .arg(shown, checked ? "on" : "off")));
}

void TestModelWindow::musicSourceGoesThroughTheTable_data()
{
    addWindowRows();
}

void TestModelWindow::musicSourceGoesThroughTheTable()
{
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const WindowProfile &p = w->profile();
    QComboBox *combo = w->musicSrcCombo();
    // The user picks every entry: each is written once, as its device code,
    // and the strips and the button row light the entry's inputs.
    for (int entry = p.sourceCount - 1; entry >= 0; --entry) {
        run.amp().clearLog();
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
        TICK_COMPARE(run.emulator.requests(Cmd::Source).size(), 1);
        QCOMPARE(quint8(run.emulator.requests(Cmd::Source).at(0).data.at(0)),
                 quint8(p.codeOfEntry(entry)));
        // A heartbeat sent before the device took the write may still show
        // the old source for one tick.
        TICK_COMPARE(int(run.amp().image(0).inputSource), p.codeOfEntry(entry));
        TICK_COMPARE(litBoxes(stripOf(w, 1)), litFor(stripOf(w, 1), p.stripIndexOfEntry(entry)));
        TICK_COMPARE(w->sceneMiscPanel()->musicSource(), p.stripIndexOfEntry(entry));
    }
    // Picking the entry shown again writes it once more.
    run.amp().clearLog();
    emit combo->activated(0);
    TICK_COMPARE(run.emulator.requests(Cmd::Source).size(), 1);
    driveTicks(50);
    QCOMPARE(run.emulator.requests(Cmd::Source).size(), 1);
}

void TestModelWindow::inputSettingsHaveTheModelsInputs_data()
{
    addWindowRows();
}

void TestModelWindow::inputSettingsHaveTheModelsInputs()
{
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    int inputs = 0;
    whenModal<HighInputPanel>([&inputs](HighInputPanel *panel) {
        inputs = panel->inputCount();
        panel->reject();
    });
    emit w->sceneMiscPanel()->showInputDetail();
    QCOMPARE(inputs, w->profile().inputs);
}

void TestModelWindow::layoutFollowsTheWindow_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QRect>("eq");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QRect>("filter");
    QTest::addColumn<QRect>("buttons");
    QTest::addColumn<int>("volumeWidth");
    QTest::addColumn<int>("stripWidth");
    QTest::newRow("W47") << quint32(Model::W47) << QRect(0, 252, 1161, 209)
                         << QRect(3, 481, 1410, 322) << QRect(1170, 244, 240, 237)
                         << QRect(1170, 138, 168, 106) << 72 << 172;
    QTest::newRow("F5") << quint32(Model::F5) << QRect(0, 262, 1120, 199)
                        << QRect(3, 481, 1360, 284) << QRect(1129, 255, 231, 226)
                        << QRect(1129, 154, 161, 101) << 69 << 165;
    QTest::newRow("R3") << quint32(Model::R3) << QRect(0, 262, 1120, 199)
                        << QRect(3, 481, 1360, 284) << QRect(1129, 255, 231, 226)
                        << QRect(1129, 154, 161, 101) << 69 << 165;
    QTest::newRow("G9Ace") << quint32(Model::G9Ace) << QRect(0, 262, 1120, 199)
                           << QRect(3, 481, 1360, 284) << QRect(1129, 255, 231, 226)
                           << QRect(1129, 154, 161, 101) << 69 << 165;
    QTest::newRow("ORBI59") << quint32(Model::ORBI59) << QRect(0, 262, 1144, 199)
                            << QRect(3, 481, 1390, 284) << QRect(1153, 255, 237, 226)
                            << QRect(1153, 154, 165, 101) << 71 << 169;
    QTest::newRow("J35") << quint32(Model::J35) << QRect(0, 252, 1161, 209)
                         << QRect(3, 481, 1410, 322) << QRect(1170, 244, 240, 237)
                         << QRect(1170, 138, 168, 106) << 72 << 172;
    QTest::newRow("H2") << quint32(Model::H2) << QRect(0, 262, 1144, 199)
                        << QRect(3, 481, 1390, 284) << QRect(1153, 255, 237, 226)
                        << QRect(1153, 154, 165, 101) << 71 << 169;
    QTest::newRow("V7") << quint32(Model::V7) << QRect(0, 262, 1120, 199)
                        << QRect(3, 481, 1360, 284) << QRect(1129, 255, 231, 226)
                        << QRect(1129, 154, 161, 101) << 69 << 165;
    QTest::newRow("R3Lite") << quint32(Model::R3Lite) << QRect(0, 262, 1120, 199)
                            << QRect(3, 481, 1360, 284) << QRect(1129, 255, 231, 226)
                            << QRect(1129, 154, 161, 101) << 69 << 165;
    QTest::newRow("G9") << quint32(Model::G9) << QRect(0, 262, 1120, 199)
                        << QRect(3, 481, 1360, 284) << QRect(1129, 255, 231, 226)
                        << QRect(1129, 154, 161, 101) << 69 << 165;
}

void TestModelWindow::layoutFollowsTheWindow()
{
    QFETCH(QRect, eq);
    QFETCH(QRect, panel);
    QFETCH(QRect, filter);
    QFETCH(QRect, buttons);
    QFETCH(int, volumeWidth);
    QFETCH(int, stripWidth);
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The first frame shows the window laid out: the tables on the output
    // section and the chart above them, not where a later paint moves them.
    QCOMPARE(w->eqPanel(0)->geometry(), eq);
    QCOMPARE(w->splinePanel()->geometry(), QRect(0, 40, eq.width(), eq.y() - 40));
    // Later paints leave it so.
    w->repaint();
    w->repaint();
    QCOMPARE(w->eqPanel(0)->geometry(), eq);
    QCOMPARE(w->eqPanel(w->profile().outputs - 1)->geometry(), eq);
    QCOMPARE(w->chnPanel()->geometry(), panel);
    QCOMPARE(w->filter(0)->geometry(), filter);
    QCOMPARE(w->sceneMiscPanel()->geometry(), buttons);
    QCOMPARE(w->totalVolPanel()->width(), volumeWidth);
    QCOMPARE(w->totalVolPanel()->x(), w->width() - volumeWidth - 5);
    QCOMPARE(w->equilibrium()->width(), stripWidth);
    QCOMPARE(w->equilibrium()->x(), eq.width());
    QCOMPARE(w->splinePanel()->geometry(), QRect(0, 40, eq.width(), eq.y() - 40));
    // The edited channel's caption in the row between the table and the section.
    const QRect caption = w->channelCaption()->geometry();
    QCOMPARE(caption.top(), eq.bottom() + 1);
    QVERIFY(caption.left() >= 0 && caption.right() <= eq.right() && caption.bottom() < panel.top());

    // A bigger window: everything follows at the next paint.
    w->resize(1600, 900);
    w->repaint();
    w->repaint();
    QCOMPARE(w->eqPanel(0)->width(), int(1600 * 0.82));
    QCOMPARE(w->chnPanel()->geometry(),
             QRect(3, 900 - int(900 * w->profile().panelShare) - 3, 1594,
                   int(900 * w->profile().panelShare)));
}

void TestModelWindow::retranslatesTheSources_data()
{
    addWindowRows();
}

void TestModelWindow::retranslatesTheSources()
{
    WindowRun run(rowModel());
    ModelWindow *w = run.open();
    const WindowProfile &p = w->profile();
    w->musicSrcCombo()->setCurrentIndex(1);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/language/korvex_de.qm")));
    QCoreApplication::installTranslator(&german);
    QCoreApplication::processEvents();
    // Every entry keeps its place and takes its name anew.
    QCOMPARE(w->musicSrcCombo()->count(), p.sourceCount);
    for (int i = 0; i < p.sourceCount; ++i)
        QCOMPARE(w->musicSrcCombo()->itemText(i), german.translate(p.className, p.sources[i].name));
    QCOMPARE(w->musicSrcCombo()->itemText(2), QStringLiteral("Bluetooth"));
    QCOMPARE(w->musicSrcCombo()->currentIndex(), 1);
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::processEvents();
    QCOMPARE(w->musicSrcCombo()->itemText(1), QStringLiteral("Aux"));
}

void TestModelWindow::backgroundPressesStayInTheWindow()
{
    WindowRun run(Model::F5);
    ModelWindow *w = run.open();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QPoint at = w->pos();
    // A drag begun on the background of a panel neither reaches the panel nor
    // moves the frameless window; one begun on the window's own ground, off
    // its resize border, does.
    auto drag = [](QWidget *target) {
        const QPoint from(12, 2);
        const QPoint to(72, 42);
        QMouseEvent press(QEvent::MouseButtonPress, from, target->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, target->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    };
    for (QWidget *panel : std::initializer_list<QWidget *>{w->eqPanel(0), w->filter(0),
                                                           w->splinePanel(), w->sceneMiscPanel()}) {
        drag(panel);
        QCOMPARE(w->pos(), at);
    }
    drag(w->chnPanel());
    QVERIFY(w->pos() != at);
}

// A gain field showing "0.0", double-clicked and given a 7: the amplifier's
// band is at +7 dB (the toolkit's double click selects a part of "0.0", and
// the 7 would join the rest: "0.7", or "070" clamped to +15 dB).
void TestModelWindow::gainTypedAfterADoubleClickReachesTheAmplifier()
{
    WindowRun run(Model::W47);
    // Band 20 of the first channel is flat in the seeded image.
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    EqBandRow *row = w->eqPanel(0)->table()->row(19);
    QLineEdit *gain = row->gainEdit();
    QCOMPARE(gain->text(), QStringLiteral("0.0"));

    doubleClickText(gain);
    QTest::keyClicks(gain, QStringLiteral("7"));
    QTest::keyClick(gain, Qt::Key_Return);
    QCOMPARE(gain->text(), QStringLiteral("7.0"));
    TICK_COMPARE(qint16(run.amp().image(0).out[0].bands[19].gain), gainToCode(7.0));
    // The run deletes the window without closing it: the field's entry ends
    // while the window is whole.
    gain->clearFocus();
}

void TestModelWindow::unknownG9VariantIsG9()
{
    WindowRun run(Model::G9);
    for (int variant : {-1, 3}) {
        G9Window w(variant);
        QCOMPARE(w.variant(), 0);
        QCOMPARE(w.profile().model, Select(Model::G9));
        QVERIFY(w.chnPanel()->pair(2)->isBridgeable());
        w.onWindowClose();
    }
}

void TestModelWindow::init()
{
    if (m_marked && QLatin1String(QTest::currentTestFunction()) != "focusedControlsShowAMark")
        cleanupTestCase();
}

void TestModelWindow::cleanupTestCase()
{
    if (m_marked && m_marked->window)
        m_marked->window->setFocus();
    m_marked.reset();
}

namespace {

using Locate = std::function<QWidget *(ModelWindow *)>;

// Every kind of focusable control of a window, by where it sits.
const QMap<QString, Locate> &focusableControls()
{
    auto strip = [](ModelWindow *w) { return stripOf(w, 3); };
    auto filter = [](ModelWindow *w) { return w->filter(w->currentChannel()); };
    auto band = [](ModelWindow *w) { return w->eqPanel(w->currentChannel())->table()->row(4); };
    static const QMap<QString, Locate> map{
            {"title bar: high-level mix",
             [](ModelWindow *w) { return w->findChild<QWidget *>("hlMixCheck"); }},
            {"title bar: scenes",
             [](ModelWindow *w) { return w->findChild<QWidget *>("sceneButton"); }},
            {"title bar: music source", [](ModelWindow *w) { return w->musicSrcCombo(); }},
            {"pair: bridge", [](ModelWindow *w) { return w->chnPanel()->pair(1)->bridgeButton(); }},
            {"strip: channel name", [=](ModelWindow *w) { return strip(w)->channelButton(); }},
            {"strip: source", [=](ModelWindow *w) { return strip(w)->sourceBoxes().first(); }},
            {"strip: level", [=](ModelWindow *w) { return strip(w)->levelEdit(); }},
            {"strip: mute", [=](ModelWindow *w) { return strip(w)->muteButton(); }},
            {"strip: phase", [=](ModelWindow *w) { return strip(w)->phaseButton(); }},
            {"strip: link", [=](ModelWindow *w) { return strip(w)->linkButton(); }},
            {"strip: delay", [=](ModelWindow *w) { return strip(w)->delayEdit(); }},
            {"strip: delay unit", [=](ModelWindow *w) { return strip(w)->unitButton(); }},
            {"button row: first",
             [](ModelWindow *w) {
                 for (QPushButton *b : w->sceneMiscPanel()->findChildren<QPushButton *>())
                     if (b->isVisible())
                         return b;
                 return static_cast<QPushButton *>(nullptr);
             }},
            {"master volume: level",
             [](ModelWindow *w) { return w->totalVolPanel()->levelField(); }},
            {"master volume: mute",
             [](ModelWindow *w) { return w->totalVolPanel()->muteButton(); }},
            {"EQ mode",
             [](ModelWindow *w) {
                 return w->equilibrium()->findChildren<QPushButton *>().value(0);
             }},
            {"chart: channel shown",
             [](ModelWindow *w) {
                 return w->splinePanel()->channelButtons.value(w->currentChannel());
             }},
            {"chart: channel hidden",
             [](ModelWindow *w) {
                 return w->splinePanel()->channelButtons.value(w->currentChannel() + 5);
             }},
            {"EQ table: frequency", [=](ModelWindow *w) { return band(w)->freqEdit(); }},
            {"EQ table: Q", [=](ModelWindow *w) { return band(w)->qEdit(); }},
            {"EQ table: gain", [=](ModelWindow *w) { return band(w)->gainEdit(); }},
            {"crossover: high-pass type",
             [=](ModelWindow *w) { return filter(w)->typeSelector(false); }},
            {"crossover: high-pass frequency",
             [=](ModelWindow *w) { return filter(w)->freqField(false); }},
            {"crossover: high-pass slope",
             [=](ModelWindow *w) { return filter(w)->slopeSelector(false); }},
            {"crossover: low-pass type",
             [=](ModelWindow *w) { return filter(w)->typeSelector(true); }},
            {"crossover: low-pass frequency",
             [=](ModelWindow *w) { return filter(w)->freqField(true); }},
            {"crossover: low-pass slope",
             [=](ModelWindow *w) { return filter(w)->slopeSelector(true); }},
    };
    return map;
}

} // namespace

void TestModelWindow::focusedControlsShowAMark_data()
{
    QTest::addColumn<QString>("control");
    for (const QString &control : focusableControls().keys())
        QTest::newRow(qPrintable(control)) << control;
}

// Each kind of control of a J35 window, reached by Tab, shows it has the
// focus in its own pixels.
void TestModelWindow::focusedControlsShowAMark()
{
    QFETCH(QString, control);
    if (!m_marked) {
        m_marked = std::make_unique<WindowRun>(Model::J35);
        m_marked->seed();
        m_marked->open();
        QVERIFY(m_marked->linkUp());
    }
    ModelWindow *w = m_marked->window;
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QWidget *c = focusableControls().value(control)(w);
    QVERIFY(c && c->isVisible());
    const QString fault = FocusRingCheck::tabbedMarkFault(c);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestModelWindow::tabReachesEveryControl_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("inputs");
    QTest::newRow("J35 window") << quint32(Model::J35) << false;
    QTest::newRow("W47 window") << quint32(Model::W47) << false;
    QTest::newRow("F5 input settings") << quint32(Model::F5) << true;
}

// Tab from no focus reaches every control of a linked window, or of its
// input settings with their EQ, that a mouse can use, and each kind of them
// shows the mark.
void TestModelWindow::tabReachesEveryControl()
{
    QFETCH(bool, inputs);
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (!inputs) {
        const QString fault = TabChainCheck::chainFault(w);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        return;
    }
    QString fault = QStringLiteral("the input settings did not open");
    whenModal<HighInputPanel>([&fault](HighInputPanel *panel) {
        if (waitFor([panel] { return panel->pages().size() == panel->inputCount(); })
            && QTest::qWaitForWindowActive(panel))
            fault = TabChainCheck::chainFault(panel);
        panel->reject();
    });
    emit w->sceneMiscPanel()->showInputDetail();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestModelWindow::tabFollowsTheStripsAsLaidOut_data()
{
    addWindowRows();
}

// Tab enters the output strips as they show on the window, row by row from
// the top and each row from the left, and leaves each only for the next.
void TestModelWindow::tabFollowsTheStripsAsLaidOut()
{
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QList<OutputStrip *> shown;
    for (int c = 0; c < w->profile().outputs; ++c) {
        if (OutputStrip *s = stripOf(w, c); s && s->isVisible())
            shown << s;
    }
    const auto at = [w](const QWidget *s) { return s->mapTo(w, QPoint()); };
    std::stable_sort(shown.begin(), shown.end(), [&](const QWidget *a, const QWidget *b) {
        return at(a).y() != at(b).y() ? at(a).y() < at(b).y() : at(a).x() < at(b).x();
    });
    const auto name = [w](const OutputStrip *s) {
        for (int c = 0;; ++c) {
            if (stripOf(w, c) == s)
                return QStringLiteral("CH%1").arg(c + 1);
        }
    };
    QStringList laidOut;
    for (const OutputStrip *s : qAsConst(shown))
        laidOut << name(s);
    QStringList entered;
    for (QWidget *stop : TabChainCheck::tabChain(w)) {
        for (const OutputStrip *s : qAsConst(shown)) {
            if (s->isAncestorOf(stop)) {
                if (entered.isEmpty() || entered.last() != name(s))
                    entered << name(s);
                break;
            }
        }
    }
    QCOMPARE(entered, laidOut);
}

void TestModelWindow::bandSetFromTheKeyboard_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("inputs");
    QTest::newRow("J35 outputs") << quint32(Model::J35) << false;
    QTest::newRow("W47 outputs") << quint32(Model::W47) << false;
    QTest::newRow("F5 inputs") << quint32(Model::F5) << true;
    QTest::newRow("J35 inputs") << quint32(Model::J35) << true;
}

// A band's kind and bypass set with the keyboard alone, from its frequency
// field on: Shift+Tab reaches the kind selector, End steps it, F4 opens its
// list and Return chooses; Tab runs down the row to the bypass box, where
// Space ticks it, unticks it and ticks it again.  Output channel 3 has no
// partner or link group in the seed, nor has an input: each change is one
// write.
void TestModelWindow::bandSetFromTheKeyboard()
{
    QFETCH(bool, inputs);
    using namespace RoadBytes;
    const int c = inputs ? 0 : 3;
    const int b = 4;
    RoadRun run(rowModel());
    QVERIFY(run.start([&](AppVar &img) {
        EqBandRecord &band = inputs ? img.in[c].bands[b] : img.out[c].bands[b];
        band.kind = 0;
        img.flags &= quint8(~(AppVarFlags::InputEqThrough | AppVarFlags::OutputEqThrough));
    }));
    ModelWindow *w = run.window;
    const EqBandRecord seeded
            = inputs ? run.amp().image(0).in[c].bands[b] : run.amp().image(0).out[c].bands[b];
    auto bandWrite = [&](int kind) {
        const QString data = QString::asprintf("%02x%02x", b, kind) + le16(seeded.freq)
                + le16(seeded.q) + le16(quint16(seeded.gain));
        return inputs ? write(Cmd::Eq, 0, c + 1, 0, data) : write(Cmd::Eq, 0, 0, c + 1, data);
    };

    QStringList sent;
    QString shownKind;
    bool shownBypass = true;
    auto act = [&](QWidget *window, EqBandRow *row) {
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            return;
        // The offscreen platform leaves the activation with a list once it
        // has closed: a key after a closing one goes back to the window.
        auto key = [window](Qt::Key k) {
            QCoreApplication::processEvents();
            if (!QApplication::activePopupWidget() && QApplication::activeWindow() != window)
                QApplication::setActiveWindow(window);
            QTest::keyClick(QApplication::focusWidget(), k);
        };
        QTest::mouseClick(row->freqEdit(), Qt::LeftButton);
        key(Qt::Key_Backtab);
        if (QApplication::focusWidget() != row->kindSelector())
            return;
        key(Qt::Key_End); // AP2
        key(Qt::Key_F4);
        if (!row->kindSelector()->view()->isVisible())
            return;
        key(Qt::Key_Up);
        key(Qt::Key_Return); // AP1
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Tab);
        if (QApplication::focusWidget() != static_cast<QWidget *>(row->bypassButton()))
            return;
        key(Qt::Key_Space);
        key(Qt::Key_Space);
        key(Qt::Key_Space);
        sent = run.sent();
        shownKind = row->kindSelector()->currentText();
        shownBypass = row->bypassButton()->isBypassed();
        row->bypassButton()->clearFocus();
    };
    if (inputs) {
        whenModal<HighInputPanel>([&](HighInputPanel *panel) {
            if (waitFor([panel] { return panel->pages().size() == panel->inputCount(); })) {
                act(panel, panel->pages().at(c)->row(b));
            }
            panel->reject();
        });
        emit w->sceneMiscPanel()->showInputDetail();
    } else {
        CCChnBtn *name = run.strip(c)->channelButton();
        name->setFocus(Qt::TabFocusReason);
        QTest::keyClick(name, Qt::Key_Space);
        QCOMPARE(w->currentChannel(), c);
        act(w, w->eqPanel(c)->table()->row(b));
    }
    QCOMPARE(sent,
             (QStringList{bandWrite(5), bandWrite(4), bandWrite(0x84), bandWrite(4),
                          bandWrite(0x84)}));
    QCOMPARE(shownKind, QStringLiteral("AP1"));
    QVERIFY(shownBypass);
    const AppVar device = run.amp().image(0);
    QCOMPARE(int((inputs ? device.in[c].bands[b] : device.out[c].bands[b]).kind), 0x84);
}

void TestModelWindow::markFollowsTheUser_data()
{
    QTest::addColumn<quint32>("model");
    // "clicks:<field>": a mouse user shows channel 4, clicks one of its
    // fields, then channel 7's name, which takes the focus from the editor
    // as that hides;
    // "minimise": Tab to a crossover selector, minimise, restore.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("marked");
    QTest::newRow("J35 clicks: crossover field, another channel")
            << quint32(Model::J35) << "clicks:crossover" << false;
    QTest::newRow("F5 clicks: EQ field, another channel")
            << quint32(Model::F5) << "clicks:eq" << false;
    QTest::newRow("J35 Tab, minimise, restore") << quint32(Model::J35) << "minimise" << true;
}

// The mark shows after a key press, never from clicks alone, and comes back
// with a restored window; judged by the focused control's pixels against its
// pixels without the focus.
void TestModelWindow::markFollowsTheUser()
{
    QFETCH(QString, steps);
    QFETCH(bool, marked);
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (steps.startsWith("clicks:")) {
        emit w->chnPanel()->channelChange(4);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, w->height() - 5));
        QLineEdit *field = steps.endsWith("crossover") ? w->filter(3)->freqField(false)
                                                       : w->eqPanel(3)->table()->row(4)->freqEdit();
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::mouseClick(run.strip(6)->channelButton(), Qt::LeftButton);
        QCOMPARE(w->currentChannel(), 6);
        QVERIFY(!field->isVisible());
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget *>(run.strip(6)->channelButton()));
    } else {
        QWidget *type = w->filter(w->currentChannel())->typeSelector(false);
        QVERIFY(FocusRingCheck::tabbedMarkFault(type).isEmpty());
        w->setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        w->setWindowState(Qt::WindowNoState);
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), type);
    }
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused && focused->window() == w);
    const QImage with = FocusRingCheck::grabOf(focused);
    focused->clearFocus();
    const QString fault = FocusRingCheck::ringFault(FocusRingCheck::grabOf(focused), with);
    QVERIFY2(fault.isEmpty() == marked,
             qPrintable(QStringLiteral("%1 %2").arg(
                     QLatin1String(focused->metaObject()->className()),
                     fault.isEmpty() ? QStringLiteral("marked") : fault)));
}

namespace {

using LocateField = std::function<QLineEdit *(ModelWindow *)>;

const QMap<QString, LocateField> &numericFields()
{
    static const QMap<QString, LocateField> map{
            {"level", [](ModelWindow *w) { return stripOf(w, 0)->levelEdit(); }},
            {"delay", [](ModelWindow *w) { return stripOf(w, 0)->delayEdit(); }},
            {"master level", [](ModelWindow *w) { return w->totalVolPanel()->levelField(); }},
    };
    return map;
}

} // namespace

void TestModelWindow::leavingAnUneditedFieldSendsNothing_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("field");
    // Typed and confirmed by Return before the field is left; none: nothing.
    QTest::addColumn<QString>("confirmed");
    // F5's level and delay reach a subwoofer group and a bridged pair.
    for (const char *field : {"level", "delay"})
        QTest::addRow("F5 %s", field) << quint32(Model::F5) << QString(field) << QString();
    for (const QString &field : numericFields().keys())
        QTest::newRow(qPrintable("J35 " + field)) << quint32(Model::J35) << field << QString();
    QTest::newRow("J35 level after a Return") << quint32(Model::J35) << "level"
                                              << "-3";
    QTest::newRow("J35 delay after a Return") << quint32(Model::J35) << "delay"
                                              << "1";
}

// Tab out of a numeric field whose text was not edited: the amplifier
// receives nothing, and neither its image nor the window's state changes.
void TestModelWindow::leavingAnUneditedFieldSendsNothing()
{
    QFETCH(QString, field);
    QFETCH(QString, confirmed);
    RoadRun run(rowModel());
    QVERIFY(run.start());
    ModelWindow *w = run.window;
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QLineEdit *e = numericFields().value(field)(w);
    QVERIFY(e && e->isVisible());
    e->setFocus(Qt::TabFocusReason);
    if (!confirmed.isEmpty()) {
        e->selectAll();
        QTest::keyClicks(e, confirmed);
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(!run.sent().isEmpty());
    }
    const QString shown = e->text();
    const AppVar device = run.amp().image(0);
    const AppVar window = liveAppVar;
    QTest::keyClick(e, Qt::Key_Tab);
    QVERIFY(!e->hasFocus());
    QCOMPARE(run.sent(), QStringList());
    QCOMPARE(e->text(), shown);
    const AppVar after = run.amp().image(0);
    QVERIFY2(std::memcmp(&after, &device, sizeof(AppVar)) == 0, "the amplifier's image changed");
    QVERIFY2(std::memcmp(&liveAppVar, &window, sizeof(AppVar)) == 0, "the window's image changed");
}

namespace {

// Where a numeric field lives: the window, or a dialog it opens.
enum class Home { Window, Inputs, Settings, Mixer, Calculator };

// A numeric field and the value the amplifier holds for it, in the field's
// unit (a delay in samples); none where the tests compare the amplifier's
// image before and after instead.
struct EntryField
{
    std::function<QLineEdit *(ModelWindow *, QWidget *dialog)> locate;
    std::function<double(EmulatedAmplifier &)> held;
    Home home = Home::Window;
    bool low = false; // a crossover field: the low-pass one
};

// Channel 3 (CH3 of the window) for the strips, channel 1 for the editors the
// window shows; band 20 and 15 of the output table, band 3 of the inputs'.
constexpr int StripCh = 2;

template<typename F> std::function<double(EmulatedAmplifier &)> image(F f)
{
    return [f](EmulatedAmplifier &amp) { return double(f(amp.image(0))); };
}

const QMap<QString, EntryField> &entryFields()
{
    using Edit = QLineEdit *(EqBandRow::*)() const;
    const auto band = [](int b, Edit f) {
        return [b, f](ModelWindow *w, QWidget *) { return (w->eqPanel(0)->table()->row(b)->*f)(); };
    };
    const auto inputBand = [](Edit f) {
        return [f](ModelWindow *, QWidget *d) {
            return (static_cast<HighInputPanel *>(d)->pages().at(0)->row(2)->*f)();
        };
    };
    const auto setting = [](const char *name) {
        return [name](ModelWindow *, QWidget *d) {
            return d->findChild<QLineEdit *>(QLatin1String(name));
        };
    };
    static const QMap<QString, EntryField> map{
            {"EQ gain", {band(19, &EqBandRow::gainEdit), image([](const AppVar &a) {
                             return codeToGain(a.out[0].bands[19].gain);
                         })}},
            {"EQ gain 15", {band(14, &EqBandRow::gainEdit), image([](const AppVar &a) {
                                return codeToGain(a.out[0].bands[14].gain);
                            })}},
            {"EQ Q", {band(19, &EqBandRow::qEdit), image([](const AppVar &a) {
                          return codeToQ(a.out[0].bands[19].q);
                      })}},
            {"EQ frequency", {band(19, &EqBandRow::freqEdit), image([](const AppVar &a) {
                                  return a.out[0].bands[19].freq;
                              })}},
            {"high-pass",
             {[](ModelWindow *w, QWidget *) { return w->filter(0)->freqField(false); },
              image([](const AppVar &a) { return a.out[0].hpFreq; })}},
            {"low-pass",
             {[](ModelWindow *w, QWidget *) { return w->filter(0)->freqField(true); },
              image([](const AppVar &a) { return a.out[0].lpFreq; }), Home::Window, true}},
            {"level",
             {[](ModelWindow *w, QWidget *) { return stripOf(w, StripCh)->levelEdit(); },
              image([](const AppVar &a) { return codeToLevel(a.out[StripCh].levelWord); })}},
            {"delay",
             {[](ModelWindow *w, QWidget *) { return stripOf(w, StripCh)->delayEdit(); },
              image([](const AppVar &a) {
                  return a.out[StripCh].phaseDelayWord & LevelWord::ValueMask;
              })}},
            {"master level",
             {[](ModelWindow *w, QWidget *) { return w->totalVolPanel()->levelField(); },
              image([](const AppVar &a) { return codeToLevel(a.masterLevelWord); })}},
            {"input level",
             {[](ModelWindow *, QWidget *d) {
                  return static_cast<HighInputPanel *>(d)->strips().at(0)->levelEdit();
              },
              image([](const AppVar &a) { return codeToLevel(a.in[0].levelWord); }), Home::Inputs}},
            {"input EQ gain",
             {inputBand(&EqBandRow::gainEdit),
              image([](const AppVar &a) { return codeToGain(a.in[0].bands[2].gain); }),
              Home::Inputs}},
            {"input EQ frequency",
             {inputBand(&EqBandRow::freqEdit),
              image([](const AppVar &a) { return a.in[0].bands[2].freq; }), Home::Inputs}},
            {"input EQ Q",
             {inputBand(&EqBandRow::qEdit),
              image([](const AppVar &a) { return codeToQ(a.in[0].bands[2].q); }), Home::Inputs}},
            {"mix level", {setting("mixEdit"), {}, Home::Settings}},
            {"threshold", {setting("hlEdit"), {}, Home::Settings}},
            {"power-save time",
             {setting("powerEdit"),
              [](EmulatedAmplifier &amp) { return double(amp.powerWord() & 0x7FFF); },
              Home::Settings}},
            {"mixer input level",
             {[](ModelWindow *, QWidget *d) {
                  auto *dialog = static_cast<InputVolDialog *>(d);
                  dialog->applySourceRows();
                  for (int j = 0; j < dialog->profile().rows; ++j) {
                      for (int i = 0; i < dialog->profile().channels; ++i) {
                          if (dialog->slider(i, j)->isSliderEnabled())
                              return dialog->slider(i, j)->levelField();
                      }
                  }
                  return static_cast<QLineEdit *>(nullptr);
              },
              {},
              Home::Mixer}},
            // Channel 1's distance; the strips' channel's delay once
            // calculated, its distance left at none.
            {"distance",
             {[](ModelWindow *, QWidget *d) {
                  return static_cast<DelayCalcDialog *>(d)->distanceFields().value(0);
              },
              image([](const AppVar &a) {
                  return a.out[StripCh].phaseDelayWord & LevelWord::ValueMask;
              }),
              Home::Calculator}},
    };
    return map;
}

// Plays a script of steps, separated by ";", on one field; the first fault
// found, or an empty text.  Steps:
//   type T       the whole text replaced by T as typed (other scripts than
//                ASCII as an input method commits them)
//   empty        the whole text deleted
//   Return, Tab, Backtab, Up, Down, wheel   keys (and a notch up) in the field
//   wheel beside a notch up over the slider beside the field
//   press P      a press and release on the chart, the window's ground, a label
//                or the delay unit button beside the field (none takes the focus)
//   slope        the crossover's slope stepped, the focus kept in the field
//   unit U       the delay unit switched
//   calculate    the delay calculator's button pressed by Space
//   language L   the program's language switched to L, the focus kept
//   check        the first check box beside the field checked
//   held V       the amplifier holds V
//   mark         what the field shows and the amplifier holds noted for "kept"
//   Escape       the key in the field
//   refresh      the program's refresh of channel 1, the field's, as after a
//                chart drag of another band (the focus stays in the field)
//   reload       the window's reload of the image it holds, as a link-up,
//                recall or scene file brings it (the focus stays in the field)
//   note N       the amplifier's values noted as N
//   noted N      the amplifier holds the values noted as N; changed N: not
//   kept         nothing was written since the last "empty" or "mark", the amplifier's
//                image is as it was and the field shows what it showed
class EntryScript
{
public:
    EntryScript(RoadRun &run, const EntryField &field, QLineEdit *edit)
        : m_run(run)
        , m_field(field)
        , m_edit(edit)
    {
    }

    ~EntryScript()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }

    QString play(const QString &script)
    {
        for (const QString &step : script.split(QLatin1Char(';'))) {
            const QString fault = playStep(step.trimmed());
            if (!fault.isEmpty())
                return QStringLiteral("%1: %2").arg(step, fault);
        }
        const QString range = crossoverFault(m_run.writes());
        return range.isEmpty() ? m_rangeFault : range;
    }

private:
    // What was written, the worker's own writes (the power-save record goes
    // to it directly) included.
    QStringList sent()
    {
        QStringList all = m_run.sent();
        workerCatchesUp(m_run.window);
        all += m_run.sent();
        if (m_rangeFault.isEmpty())
            m_rangeFault = crossoverFault(all);
        return all;
    }

    // A crossover write outside 20..20000 Hz.
    static QString crossoverFault(const QStringList &writes)
    {
        for (const QString &w : writes) {
            const bool hp = w.startsWith(QString::asprintf("%02X ", Cmd::HighPass));
            const bool lp = w.startsWith(QString::asprintf("%02X ", Cmd::LowPass));
            if (!hp && !lp)
                continue;
            const QString data = w.section(QLatin1Char(' '), -1);
            const int freq = data.mid(2, 4).right(2).toInt(nullptr, 16) * 256
                    + data.mid(2, 2).toInt(nullptr, 16);
            if (freq < 20 || freq > 20000)
                return QStringLiteral("crossover write out of range: ") + w;
        }
        return QString();
    }

    void focusField()
    {
        if (!m_edit->hasFocus())
            m_edit->setFocus(Qt::TabFocusReason);
    }

    // Every value the amplifier holds: its image and its power word.
    QByteArray state() const
    {
        const AppVar img = m_run.amp().image(0);
        const quint16 power = m_run.amp().powerWord();
        return QByteArray(reinterpret_cast<const char *>(&img), int(sizeof img))
                + QByteArray(reinterpret_cast<const char *>(&power), int(sizeof power));
    }

    QWidget *groundAt(QPoint *at) const
    {
        QWidget *w = m_edit->window();
        for (int y = 40; y < w->height(); y += 7) {
            for (int x = 5; x < w->width(); x += 7) {
                QWidget *under = w->childAt(x, y);
                if (!under)
                    under = w;
                if (under->focusPolicy() == Qt::NoFocus
                    && (under == w || qstrcmp(under->metaObject()->className(), "QWidget") == 0)) {
                    *at = under->mapFrom(w, QPoint(x, y));
                    return under;
                }
            }
        }
        return nullptr;
    }

    QString press(const QString &what)
    {
        QWidget *target = nullptr;
        QPoint at(3, 3);
        if (what == QLatin1String("chart")) {
            target = m_run.window->splinePanel()->chart;
        } else if (what == QLatin1String("unit")) {
            target = m_edit->parentWidget()->findChild<CCDelayUnitBtn *>();
            if (target)
                at = target->rect().center();
        } else if (what == QLatin1String("label")) {
            for (QLabel *label : m_edit->window()->findChildren<QLabel *>()) {
                if (!target && label->isVisible() && !label->text().isEmpty())
                    target = label;
            }
        } else {
            target = groundAt(&at);
        }
        if (!target || !target->isVisible() || (target->focusPolicy() & Qt::ClickFocus))
            return QStringLiteral("no place to press");
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        return QString();
    }

    // Drags the chart's high-pass handle by its middle: a drag write leaves
    // the handle under the pointer.
    QString dragHighPass(int dx)
    {
        QWidget *h = m_run.window->splinePanel()->hpHandle;
        if (!h || !h->isVisible())
            return QStringLiteral("no handle");
        const QPoint from = h->mapToGlobal(h->rect().center());
        const QPoint to = from + QPoint(dx, 0);
        QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, h->mapFromGlobal(from));
        sent();
        QMouseEvent move(QEvent::MouseMove, h->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(h, &move);
        QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, h->mapFromGlobal(to));
        const QString high = QString::asprintf("%02X ", Cmd::HighPass);
        const QStringList writes = sent();
        const bool dragged = std::any_of(writes.begin(), writes.end(),
                                         [&](const QString &w) { return w.startsWith(high); });
        const int off = h->mapToGlobal(h->rect().center()).x() - to.x();
        if (dragged && std::abs(off) > 1)
            return QStringLiteral("the drag left the handle %1 px from the pointer").arg(off);
        return QString();
    }

    QString playStep(const QString &step)
    {
        const QString word = step.section(QLatin1Char(' '), 0, 0);
        const QString arg = step.section(QLatin1Char(' '), 1);
        if (word == QLatin1String("type") || word == QLatin1String("empty")) {
            focusField();
            if (word == QLatin1String("empty")) {
                sent();
                m_before = m_edit->text();
                m_beforeState = state();
            }
            QTest::keyClick(m_edit, Qt::Key_A, Qt::ControlModifier);
            if (word == QLatin1String("empty"))
                QTest::keyClick(m_edit, Qt::Key_Backspace);
            else
                typeText(m_edit, arg);
            return QString();
        }
        if (word == QLatin1String("mark")) {
            focusField();
            sent();
            m_before = m_edit->text();
            m_beforeState = state();
            return QString();
        }
        if (word == QLatin1String("language")) {
            if (!m_translator)
                m_translator = std::make_unique<QTranslator>();
            QCoreApplication::removeTranslator(m_translator.get());
            if (!m_translator->load(QStringLiteral(":/language/korvex_%1.qm").arg(arg)))
                return QStringLiteral("no translation");
            QCoreApplication::installTranslator(m_translator.get());
            QCoreApplication::processEvents();
            return m_edit->hasFocus() ? QString() : QStringLiteral("the field lost the focus");
        }
        if (word == QLatin1String("calculate")) {
            auto *dialog = qobject_cast<DelayCalcDialog *>(m_edit->window());
            if (!dialog)
                return QStringLiteral("no calculator");
            dialog->calculateButton()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dialog->calculateButton(), Qt::Key_Space);
            return QString();
        }
        if (word == QLatin1String("reload")) {
            m_run.window->reloadFromLiveImage("TestModelWindow");
            return m_edit->hasFocus() ? QString() : QStringLiteral("the field lost the focus");
        }
        if (word == QLatin1String("refresh")) {
            if (m_run.window->currentChannel() != 0)
                return QStringLiteral("channel 1 is not shown");
            emit m_run.window->splinePanel()->QValDrag(5, 2.5);
            return m_edit->hasFocus() ? QString() : QStringLiteral("the field lost the focus");
        }
        static const QMap<QString, QPair<int, Qt::KeyboardModifiers>> keys{
                {"Return", {Qt::Key_Return, Qt::NoModifier}},
                {"Escape", {Qt::Key_Escape, Qt::NoModifier}},
                {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
                {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
                {"Up", {Qt::Key_Up, Qt::NoModifier}},
                {"Down", {Qt::Key_Down, Qt::NoModifier}},
        };
        if (keys.contains(word)) {
            focusField();
            QTest::keyClick(m_edit, Qt::Key(keys[word].first), keys[word].second);
            return QString();
        }
        if (word == QLatin1String("wheel")) {
            focusField();
            QWidget *over = m_edit;
            if (arg == QLatin1String("beside")) {
                over = nullptr;
                for (QWidget *w : m_edit->parentWidget()->findChildren<QWidget *>()) {
                    if (!over && QByteArray(w->metaObject()->className()).contains("Slider"))
                        over = w;
                }
                if (!over)
                    return QStringLiteral("no slider beside the field");
            }
            const QPoint at = over->rect().center();
            QWheelEvent notch(at, over->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(over, &notch);
            return QString();
        }
        if (word == QLatin1String("press"))
            return press(arg);
        if (word == QLatin1String("drag"))
            return dragHighPass(arg.toInt());
        if (word == QLatin1String("slope")) {
            QComboBox *slope = m_run.window->filter(0)->slopeSelector(m_field.low);
            slope->setCurrentIndex((slope->currentIndex() + 2) % slope->count());
            return QString();
        }
        if (word == QLatin1String("unit")) {
            m_run.window->chnPanel()->onUnitChange(arg.toInt());
            return QString();
        }
        if (word == QLatin1String("check")) {
            QCheckBox *box = m_edit->window()->findChild<QCheckBox *>();
            if (!box)
                return QStringLiteral("no check box");
            if (!box->isChecked())
                box->click();
            return QString();
        }
        if (word == QLatin1String("note") || word == QLatin1String("noted")
            || word == QLatin1String("changed")) {
            sent();
            if (word == QLatin1String("note"))
                m_noted[arg] = state();
            else if ((state() == m_noted.value(arg)) != (word == QLatin1String("noted")))
                return QStringLiteral("the amplifier's values are%1 those noted as %2; the field "
                                      "shows \"%3\"")
                        .arg(word == QLatin1String("noted") ? " not" : "", arg, m_edit->text());
            return QString();
        }
        if (word == QLatin1String("held")) {
            sent();
            if (!m_field.held)
                return QStringLiteral("no value to compare");
            const double held = m_field.held(m_run.amp());
            if (!qFuzzyCompare(1 + held, 1 + arg.toDouble()))
                return QStringLiteral("the amplifier holds %1, the field shows \"%2\"")
                        .arg(held)
                        .arg(m_edit->text());
            return QString();
        }
        if (word == QLatin1String("kept")) {
            const QStringList writes = sent();
            if (!writes.isEmpty())
                return QStringLiteral("written: ") + writes.join(QStringLiteral(", "));
            if (m_edit->text() != m_before)
                return QStringLiteral("shows \"%1\" for \"%2\"").arg(m_edit->text(), m_before);
            if (state() != m_beforeState)
                return QStringLiteral("the amplifier's image changed");
            return QString();
        }
        return QStringLiteral("unknown step");
    }

    RoadRun &m_run;
    const EntryField &m_field;
    QLineEdit *m_edit;
    QString m_before;
    QByteArray m_beforeState;
    QMap<QString, QByteArray> m_noted;
    QString m_rangeFault;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace

void TestModelWindow::typedEntriesReachTheAmplifier_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("script");
    // Per field: a value typed again after the program showed another (a
    // step it sent) is an entry, however the field is left; then the field
    // emptied, which is no entry however it is left, and a step from it
    // starts from the amplifier's value.
    const char *const emptied = "empty; Tab; kept; empty; Backtab; kept; empty; Return; kept; "
                                "empty; press label; kept";
    const char *const emptiedInWindow = "empty; Tab; kept; empty; Backtab; kept; empty; Return; "
                                        "kept; empty; press chart; kept";
    struct Road
    {
        const char *field;
        const char *retyped;
        const char *afterEmptied;
    };
    const Road roads[] = {
            {"EQ gain",
             "type 5; Return; held 5; Up; held 5.1; type 5; Tab; held 5; wheel; held 5.1; "
             "type 5; Backtab; held 5",
             "empty; Up; held 5.1; type -6; Return; empty; wheel beside; held -5.9"},
            {"EQ Q", "type 1.2; Return; held 1.2; Up; type 1.2; Tab; held 1.2", ""},
            {"EQ frequency", "type 1000; Return; held 1000; Up; type 1000; Tab; held 1000", ""},
            {"high-pass", "type 80; Return; held 80; Up; held 81; type 80; Tab; held 80",
             "type 3500; Return; held 3500; empty; slope; Tab; held 3500"},
            {"low-pass", "type 5000; Return; Down; held 4999; type 5000; Backtab; held 5000",
             "empty; slope; Tab; held 5000"},
            {"delay", "type 2; Return; held 96; Up; held 97; type 2; Tab; held 96",
             "empty; Down; held 95"},
            {"level", "type -6; Return; held -6; Up; held -5.9; type -6; Tab; held -6",
             "type -6; Return; empty; wheel beside; held -5.9"},
            {"master level", "type -20; Return; held -20; Up; held -19; type -20; Tab; held -20",
             "type -20; Return; empty; wheel beside; held -19"},
            {"input level", "type -6; Return; held -6; Up; held -5.9; type -6; Tab; held -6", ""},
            {"input EQ gain", "type -6; Return; held -6; Up; type -6; Tab; held -6", ""},
            {"input EQ frequency", "type 1000; Return; held 1000; Up; type 1000; Tab; held 1000",
             ""},
            {"input EQ Q", "type 2; Return; held 2; Up; type 2; Tab; held 2", ""},
            {"power-save time", "check; type 120; Return; held 120; Up; type 120; Tab; held 120",
             ""},
            {"mix level",
             "type -6; Return; note A; type -9; Return; changed A; type -6; Return; noted A; Up; "
             "changed A; type -6; Tab; noted A",
             ""},
            {"threshold",
             "type -30; Return; note A; type -40; Return; changed A; type -30; Return; noted A; "
             "Up; changed A; type -30; Tab; noted A",
             ""},
            {"mixer input level",
             "type -12; Return; note A; type -20; Return; changed A; type -12; Return; noted A; "
             "Up; changed A; type -12; Tab; noted A",
             ""},
    };
    for (quint32 model : {quint32(Model::W47), quint32(Model::J35)}) {
        const char *name = model == quint32(Model::W47) ? "W47" : "J35";
        for (const Road &r : roads) {
            const bool inWindow = entryFields().value(r.field).home == Home::Window;
            QString script
                    = QStringLiteral("%1; %2").arg(r.retyped, inWindow ? emptiedInWindow : emptied);
            if (*r.afterEmptied)
                script += QStringLiteral("; ") + r.afterEmptied;
            QTest::addRow("%s %s", name, r.field) << model << r.field << script;
        }
    }
    // A press outside the field, on what takes no focus, finishes it.
    const Road presses[] = {
            {"delay", "type 2; press chart; held 96", "chart"},
            {"EQ gain 15", "type -3; press chart; held -3", "chart"},
            {"level", "type -6; press ground; held -6", "ground"},
            {"master level", "type -20; press label; held -20", "label"},
            {"high-pass", "type 150; press label; held 150", "label"},
            {"high-pass", "drag 40; type 150; drag 40; held 150", "high-pass handle"},
            {"input level", "type -6; press label; held -6", "label"},
            {"power-save time", "check; type 90; press ground; held 90", "ground"},
    };
    for (const Road &r : presses)
        QTest::addRow("W47 %s, press on the %s", r.field, r.afterEmptied)
                << quint32(Model::W47) << r.field << r.retyped;
    // Each level field takes its own shown form, with or without the unit.
    const Road forms[] = {
            {"level",
             "type -6.0dB; Tab; held -6; type -12 dB; Return; held -12; type -7.5; Tab; held -7.5;"
             " type -9.0dB; press chart; held -9",
             ""},
            {"master level",
             "type -6dB; Tab; held -6; type -12 dB; Return; held -12; type -7; Tab; held -7", ""},
            {"input level",
             "type -6.0dB; Tab; held -6; type -12 dB; Return; held -12; type -7.5; Tab; held -7.5",
             ""},
            {"mix level",
             "type -6; Tab; note A; type 0; Tab; changed A; type -6dB; Tab; noted A; type 0; "
             "Return; type -6 dB; Return; noted A",
             ""},
            {"threshold",
             "type -30; Tab; note A; type -40; Tab; changed A; type -30dB; Tab; noted A; type -40; "
             "Return; type -30 dB; Return; noted A",
             ""},
            {"mixer input level",
             "type -5; Tab; note A; type 0; Tab; changed A; type -5dB; Tab; noted A; type 0; "
             "Return; type -5 dB; Return; noted A",
             ""},
            {"power-save time",
             "check; type 120s; Tab; held 120; type 90 s; Return; held 90; type 60; Tab; held 60",
             ""},
    };
    for (const Road &r : forms)
        QTest::addRow("F5 %s forms", r.field) << quint32(Model::F5) << r.field << r.retyped;
    // Every field reads a decimal point and a decimal comma and brings the
    // number to its own step and range; a text that is no number is no
    // entry, nor is Return on what the program showed; Escape gives an entry
    // up.
    struct Reading
    {
        const char *field;
        const char *decimals;
    };
    const Reading readings[] = {
            {"EQ gain", "type 5.06; Tab; held 5.1; type -3,44; Return; held -3.4"},
            {"EQ Q", "type 1.234; Tab; held 1.23; type 1,25; Return; held 1.25"},
            {"EQ frequency", "type 1000.6; Tab; held 1001; type 999,4; Return; held 999"},
            {"high-pass",
             "type 80.6; Tab; held 81; type 3500.5; Return; held 3501; type 120,4; Tab; held 120"},
            {"low-pass", "type 5000.6; Tab; held 5001; type 4000,4; Return; held 4000"},
            {"delay", "type 2.5; Tab; held 120; type 1,5; Return; held 72"},
            {"level", "type -6.66; Tab; held -6.7; type -6,5; Return; held -6.5"},
            {"master level", "type -6.6; Tab; held -7; type -6,4; Return; held -6"},
            {"input level", "type -6.66; Tab; held -6.7; type -6,5; Return; held -6.5"},
            {"input EQ gain", "type -6.06; Tab; held -6.1; type 2,5; Return; held 2.5"},
            {"input EQ frequency", "type 1000.6; Tab; held 1001; type 999,4; Return; held 999"},
            {"input EQ Q", "type 0.994; Tab; held 0.99; type 1,25; Return; held 1.25"},
            {"power-save time", "check; type 120.4; Tab; held 120; type 90,5; Return; held 91"},
            {"mix level",
             "type -6; Return; note A; type -6.4; Tab; noted A; type -6,4; Return; noted A; "
             "type -5,6; Tab; noted A; type -6.6; Return; changed A"},
            {"threshold",
             "type -30; Return; note A; type -30.4; Tab; noted A; type -30,4; Return; noted A; "
             "type -29,6; Tab; noted A; type -30.6; Return; changed A"},
            {"mixer input level",
             "type -12; Return; note A; type -12.4; Tab; noted A; type -12,4; Return; noted A; "
             "type -11,6; Tab; noted A; type -12.6; Return; changed A"},
    };
    const char *const noEntries = "mark; type abc; Tab; kept; mark; type 12a; Return; kept; mark; "
                                  "type x; Backtab; kept";
    const char *const unedited = "mark; Return; kept; Up; mark; Return; kept; mark; Tab; kept";
    const char *const givenUp = "mark; type 7; Escape; kept; Tab; kept; mark; type 7; Escape; "
                                "Return; kept";
    for (quint32 model : {quint32(Model::W47), quint32(Model::J35)}) {
        const char *name = model == quint32(Model::W47) ? "W47" : "J35";
        for (const Reading &r : readings) {
            const QString check = QLatin1String(r.field) == QLatin1String("power-save time")
                    ? QStringLiteral("check; note P; ")
                    : QString();
            QTest::addRow("%s %s, decimals", name, r.field) << model << r.field << r.decimals;
            QTest::addRow("%s %s, no number", name, r.field)
                    << model << r.field << check + noEntries;
            QTest::addRow("%s %s, Return unedited", name, r.field)
                    << model << r.field << check + unedited;
            QTest::addRow("%s %s, Escape", name, r.field) << model << r.field << check + givenUp;
        }
        // A refresh of the field's channel while the user types keeps the
        // typing, whatever the editor.
        QTest::addRow("%s high-pass, refresh while typing", name)
                << model << "high-pass"
                << "type 151; refresh; Tab; held 151; type 152; refresh; Return; held 152";
        QTest::addRow("%s low-pass, refresh while typing", name)
                << model << "low-pass"
                << "type 5123; refresh; Tab; held 5123";
        QTest::addRow("%s EQ gain, refresh while typing", name)
                << model << "EQ gain"
                << "type 4.5; refresh; Tab; held 4.5";
        // The amplifier at -12.5 dB, shown as -12dB: a step goes to the next
        // whole dB from what it holds.
        QTest::addRow("%s master level at a half dB, Up", name)
                << model << "master level"
                << "held -12.5; mark; Return; kept; Up; held -12";
        QTest::addRow("%s master level at a half dB, Down", name) << model << "master level"
                                                                  << "held -12.5; Down; held -13";
        QTest::addRow("%s master level at a half dB, wheel beside", name)
                << model << "master level"
                << "held -12.5; wheel beside; held -12";
        // A delay or a distance typed with the unit its button shows.
        QTest::addRow("%s delay with its unit", name)
                << model << "delay"
                << "type 2ms; Tab; held 96; type 1 MS; Return; held 48; press unit; "
                   "type 7.083cm; Tab; held 10; press unit; type 2.788 inch; Return; held 10";
        QTest::addRow("%s distance with its unit", name)
                << model << "distance"
                << "type 2ms; calculate; held 96; press unit; type 7.083 cm; calculate; "
                   "held 10; press unit; type 2.788inch; calculate; held 10";
        // A language switch keeps a level being typed.
        for (const char *field : {"level", "input level"})
            QTest::addRow("%s %s, language switched while typing", name, field)
                    << model << field
                    << "type -7; language de; Tab; held -7; type -8; language fr; Return; held -8";
    }
    // Numbers as installers type them: thousands in a Hz field by a comma, a
    // point or a space, and the chart's k; full-width and other digits; every
    // spelling of the unit the tool shows; a step from the delay typed; halves
    // of a step away from zero; an entry that comes to the value held writes
    // nothing; a reload that brings back what a field stands for leaves what
    // is being typed in it.
    const Reading typedForms[] = {
            {"EQ frequency",
             "type 1,250 Hz; Tab; held 1250; type 1.599; Return; held 1599; type 2k; Tab; "
             "held 2000; type 12 000; Return; held 12000; type 1K; Tab; held 1000; "
             "type \uFF12\uFF15\uFF10\uFF10; Return; held 2500; type 80,5; Tab; held 81; "
             "mark; type 1.000,5; Tab; kept; type 300; reload; Tab; held 300"},
            {"high-pass",
             "type 1,000; Tab; held 1000; type 3.500; Return; held 3500; type 2,5 kHz; Tab; "
             "held 2500; type 1.5k; Return; held 1500; type 80,5; Tab; held 81; "
             "type \uFF14\uFF10; Return; held 40; type 300; reload; Tab; held 300; "
             "mark; type 1,000.5; Return; kept"},
            {"low-pass",
             "type 12,000; Tab; held 12000; type 8\u202F000 Hz; Return; held 8000; type 10K; "
             "Tab; held 10000; type 3000; reload; Return; held 3000"},
            {"input EQ frequency",
             "type 1.000; Tab; held 1000; type 2,5k; Return; held 2500; "
             "type \uFF11\uFF16\uFF10; Tab; held 160"},
            {"EQ gain",
             "type -1,000; Tab; held -1; type \uFF0D\uFF16; Return; held -6; "
             "type \uFF12\uFF0C\uFF15; Tab; held 2.5; type 3; reload; Tab; held 3; "
             "type \u22124\u30025; Return; held -4.5"},
            {"EQ Q",
             "type 1.005; Tab; held 1.01; type \uFF11\uFF0C\uFF12\uFF15; Return; held 1.25; "
             "type \uFF11\u3002\uFF13; Tab; held 1.3"},
            {"input EQ Q", "type 1.015; Tab; held 1.02; type 0.995; Return; held 1"},
            {"level",
             "type \uFF0D\uFF12\uFF0E\uFF15; Tab; held -2.5; type -1,000; Return; held -1; "
             "type -3; reload; Tab; held -3"},
            {"delay",
             "type 1.104; Tab; held 53; type 2; Up; held 97; type 2,5; Down; held 119; "
             "type 1; wheel; held 49; type \uFF12\uFF4D\uFF53; Tab; held 96; type 3; reload; "
             "Tab; held 144; unit 2; type 8in; Tab; held 29; type 3,5in; Return; held 13; "
             "type 8 Zoll; Tab; held 29; type 4\uC778\uCE58; Return; held 15; unit 1; "
             "type 20 \u5398\u7C73; Tab; held 29"},
            {"master level",
             "type \uFF0D\uFF12\uFF10; Tab; held -20; type -1,000; Return; held -1; type -3; "
             "reload; Tab; held -3; mark; type -3,4; Tab; kept"},
            {"input level",
             "type 0; Return; mark; type +3; Tab; kept; mark; type 1,000; Return; kept; mark; "
             "type 6.; Tab; kept; type \uFF0D\uFF16; Return; held -6"},
            {"mix level",
             "type -6; Return; note A; type \uFF0D\uFF19; Return; changed A; type -6; Return; "
             "noted A; mark; type -6,4; Tab; kept"},
            {"threshold",
             "type -30; Return; note A; type \uFF0D\uFF14\uFF10; Return; changed A; "
             "type -30; Return; noted A; mark; type -30,4 dB; Tab; kept"},
            {"mixer input level",
             "type -12; Return; note A; type \uFF0D\uFF15; Return; changed A; type -12; "
             "Return; noted A; mark; type -12,4; Tab; kept"},
            {"power-save time",
             "check; type 120; Return; mark; type 120,4; Tab; kept; "
             "type \uFF19\uFF10\uFF53; Return; held 90; type 120,000; Tab; held 120; "
             "type 90\uCD08; Return; held 90; type 120 \uCD08; Tab; held 120; mark; "
             "type 1.000; Return; kept; mark; type 700; Tab; kept"},
            {"distance",
             "press unit; press unit; type 8in; calculate; held 29; type 3,5 Zoll; calculate; "
             "held 13; type 8\uC778\uCE58; calculate; held 29"},
    };
    // The window's own fields on both, the dialogs' (one code for every
    // model) on one.
    for (quint32 model : {quint32(Model::W47), quint32(Model::J35)}) {
        const char *name = model == quint32(Model::W47) ? "W47" : "J35";
        for (const Reading &r : typedForms) {
            if (model == quint32(Model::J35) && entryFields().value(r.field).home != Home::Window
                && entryFields().value(r.field).home != Home::Calculator)
                continue;
            QTest::addRow("%s %s, as installers type it", name, r.field)
                    << model << r.field << QString::fromUtf8(r.decimals);
        }
    }
    for (int unit : {1, 2})
        QTest::addRow("W47 delay emptied, unit %d", unit)
                << quint32(Model::W47) << "delay"
                << QStringLiteral("unit %1; type 2; Return; %2").arg(unit).arg(emptiedInWindow);
}

// Typed entries end in the amplifier as the field shows them, judged by the
// amplifier's image: a value typed again after the program showed another,
// an entry finished by a press outside the field, a level in its shown form
// with or without its unit; an emptied field left in any way shows the
// amplifier's value again and writes nothing; no crossover write leaves
// 20..20000 Hz.
void TestModelWindow::typedEntriesReachTheAmplifier()
{
    QFETCH(QString, field);
    QFETCH(QString, script);
    const EntryField &f = entryFields()[field];
    RoadRun run(rowModel());
    // The mixer's levels take entries where the channel mixes the input in.
    QVERIFY(run.start([&f](AppVar &img) {
        if (f.home == Home::Mixer) {
            for (OutChannelRecord &r : img.out)
                r.mixerSwitches = ~0u;
        }
        // A master level between the whole dB the field shows.
        img.masterLevelWord = quint16((img.masterLevelWord & LevelWord::FlagBit) | 125);
    }));
    ModelWindow *w = run.window;
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QString fault = QStringLiteral("the dialog did not open");
    const auto play = [&](QWidget *dialog) {
        if (dialog)
            QApplication::setActiveWindow(dialog);
        // The input settings filled from the amplifier, as they are before
        // a hand reaches them.
        auto *inputs = qobject_cast<HighInputPanel *>(dialog);
        if (inputs
            && !waitFor([inputs] { return inputs->pages().size() == inputs->inputCount(); })) {
            fault = QStringLiteral("the input settings were not filled");
        } else {
            QLineEdit *edit = f.locate(w, dialog);
            fault = edit && edit->isVisible() ? EntryScript(run, f, edit).play(script)
                                              : QStringLiteral("no field");
        }
        if (dialog)
            dialog->close();
    };
    switch (f.home) {
    case Home::Window:
        play(nullptr);
        break;
    case Home::Inputs:
        whenModal<HighInputPanel>(play);
        emit w->sceneMiscPanel()->showInputDetail();
        break;
    case Home::Settings:
        whenModal<CCG9Config>(play);
        QTest::keyClick(w->findChild<CCButton *>(QStringLiteral("settingsButton")), Qt::Key_Space);
        break;
    case Home::Mixer:
        whenModal<InputVolDialog>(play);
        for (QPushButton *b : w->sceneMiscPanel()->findChildren<QPushButton *>()) {
            if (b->text() == CCSceneAndMiscPanel::tr("输入音量"))
                b->click();
        }
        break;
    case Home::Calculator:
        whenModal<DelayCalcDialog>(play);
        w->sceneMiscPanel()->onBtnDelayCal();
        break;
    }
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestModelWindow::entriesOfTheHeldValueReachNoMirror_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("script");
    const char *const rows[][2] = {
            {"EQ gain",
             "mark; Return; kept; mark; type 5; Return; kept; mark; type 5,0 dB; Tab; kept"},
            {"EQ frequency", "mark; Return; kept; mark; type 1000.0; Return; kept"},
            {"high-pass", "mark; Return; kept; mark; type 100 Hz; Return; kept"},
            {"level", "mark; Return; kept; mark; type -7; Return; kept"},
    };
    for (quint32 model : {quint32(Model::W47), quint32(Model::J35)}) {
        const char *name = model == quint32(Model::W47) ? "W47" : "J35";
        for (const auto &r : rows)
            QTest::addRow("%s %s", name, r[0]) << model << r[0] << r[1];
    }
}

// Channels 1 to 3 linked, and channels 3 and 4 subwoofer channels: the
// others hold bands, crossovers and levels of their own.
// Return on a field that shows what the program put there, or an entry of
// the value it shows in another form, writes nothing, to no channel.
void TestModelWindow::entriesOfTheHeldValueReachNoMirror()
{
    QFETCH(QString, field);
    QFETCH(QString, script);
    const EntryField &f = entryFields()[field];
    RoadRun run(rowModel());
    QVERIFY(run.start([](AppVar &img) {
        for (int c = 0; c < AppVarLimits::MaxOutputs; ++c)
            img.linkGroups[c] = c == 0 ? 0x7 : 0;
        img.out[0].bands[19].gain = gainToCode(5.0);
        img.out[0].bands[19].freq = freqToCode(1000);
        img.out[0].hpFreq = 100;
        for (int c : {1, 2}) {
            img.out[c].hpFreq = quint16(100 + 50 * c);
            for (int b = 0; b < AppVarLimits::OutputBands; ++b)
                img.out[c].bands[b].gain = gainToCode(-1.0 * c - b % 4);
        }
        img.out[StripCh].levelWord
                = quint16((img.out[StripCh].levelWord & LevelWord::FlagBit) | 70);
        img.out[StripCh + 1].levelWord
                = quint16((img.out[StripCh + 1].levelWord & LevelWord::FlagBit) | 120);
        img.subwooferWord = quint16((1u << StripCh) | (1u << (StripCh + 1)));
    }));
    ModelWindow *w = run.window;
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QLineEdit *edit = f.locate(w, nullptr);
    QVERIFY(edit && edit->isVisible());
    const QString fault = EntryScript(run, f, edit).play(script);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestModelWindow::fieldsThatTakeNoEntryLookIt_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<bool>("mixer"); // else the power-save time
    QTest::newRow("W47 mixer cell of an input switched off") << quint32(Model::W47) << true;
    QTest::newRow("J35 mixer cell of an input switched off") << quint32(Model::J35) << true;
    QTest::newRow("W47 power-save time, its box unticked") << quint32(Model::W47) << false;
}

// A mixer cell whose input channel 1 does not mix in, and the power-save
// time while its box is unticked: by their pixels the field's ground is
// unlike a live field's beside it, Tab passes it (and reaches the live one),
// and a click on it and a level typed take no focus, change no text and
// write nothing to the amplifier.  Switched on (the strip's source box, the
// power-save box), the field is in the Tab chain and what is typed there
// reaches the amplifier.
void TestModelWindow::fieldsThatTakeNoEntryLookIt()
{
    QFETCH(bool, mixer);
    RoadRun run(rowModel());
    QVERIFY(run.start([](AppVar &img) {
        img.out[0].mixerSwitches = 0;
        img.out[2].mixerSwitches = ~0u;
        img.out[0].mixerVolumes[0] = 7;
    }));
    ModelWindow *w = run.window;
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    int input = -1; // the mixer input of the cell
    // The field that takes no entry, and a live one beside it.
    const auto fields = [&](QDialog *d) -> QPair<QLineEdit *, QLineEdit *> {
        if (!mixer)
            return {child<QLineEdit>(d, "powerEdit"), child<QLineEdit>(d, "mixEdit")};
        auto *dialog = static_cast<InputVolDialog *>(d);
        dialog->applySourceRows();
        const OutputStrip *strip = stripOf(w, 0);
        for (int j = 0; j < dialog->profile().rows; ++j) {
            const int b = dialog->inputOfRow(j);
            bool boxed = false;
            for (int i = 0; i < strip->sourceBoxes().size(); ++i)
                boxed = boxed || (strip->bitOfBox(i) == b && strip->sourceBoxes()[i]->isVisible());
            if (dialog->isRowActive(j) && boxed) {
                input = b;
                return {dialog->slider(0, j)->levelField(), dialog->slider(2, j)->levelField()};
            }
        }
        return {nullptr, nullptr};
    };
    const auto open = [&](const std::function<void(QDialog *)> &play) {
        const auto inDialog = [&](QDialog *d) {
            QApplication::setActiveWindow(d);
            if (QTest::qWaitForWindowActive(d))
                play(d);
            d->close();
        };
        if (mixer) {
            whenModal<InputVolDialog>(inDialog);
            for (QPushButton *b : w->sceneMiscPanel()->findChildren<QPushButton *>()) {
                if (b->text() == CCSceneAndMiscPanel::tr("输入音量"))
                    b->click();
            }
        } else {
            whenModal<CCG9Config>(inDialog);
            QTest::keyClick(w->findChild<CCButton *>(QStringLiteral("settingsButton")),
                            Qt::Key_Space);
        }
    };
    const auto typeInto = [](QDialog *d, const QString &text) {
        QTest::keyClick(d->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(d->windowHandle(), c.toLatin1());
        QTest::keyClick(d->windowHandle(), Qt::Key_Return);
    };
    const auto held = [&] {
        return mixer ? quint32(run.amp().image(0).out[0].mixerVolumes[qMax(0, input)])
                     : quint32(run.amp().powerWord());
    };

    QString fault = QStringLiteral("the dialog did not open");
    quint32 before = 0;
    open([&](QDialog *d) {
        const auto [off, live] = fields(d);
        if (!off || !live) {
            fault = QStringLiteral("no field");
            return;
        }
        before = held();
        const QString shown = off->text();
        const QImage image = d->grab().toImage();
        const auto ground = [&](QLineEdit *field) {
            return image.pixelColor(field->mapTo(d, QPoint(1, field->height() / 2)));
        };
        const QList<QWidget *> chain = TabChainCheck::tabChain(d);
        QTest::mouseClick(d->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          off->mapTo(d, off->rect().center()));
        const bool focused = QApplication::focusWidget() == off;
        typeInto(d, QStringLiteral("-20"));
        if (ground(off) == ground(live))
            fault = QStringLiteral("looks live: ground ") + ground(off).name();
        else if (chain.contains(off) || !chain.contains(live))
            fault = QStringLiteral("Tab reaches it, or not the live field");
        else if (focused || off->text() != shown)
            fault = QStringLiteral("it took the focus or the typing: ") + off->text();
        else
            fault.clear();
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    driveTicks(20);
    QCOMPARE(held(), before);

    // Switched on, it takes an entry.
    if (mixer) {
        OutputStrip *strip = stripOf(w, 0);
        for (int i = 0; i < strip->sourceBoxes().size(); ++i) {
            if (strip->bitOfBox(i) == input)
                QTest::mouseClick(strip->sourceBoxes()[i], Qt::LeftButton, {},
                                  QPoint(5, strip->sourceBoxes()[i]->height() / 2));
        }
        TICK_VERIFY(run.amp().image(0).out[0].mixerSwitches & (1u << input));
    }
    fault = QStringLiteral("the dialog did not open again");
    open([&](QDialog *d) {
        if (!mixer) {
            auto *box = child<QCheckBox>(d, "powerCheck");
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        }
        QLineEdit *on = fields(d).first;
        if (!TabChainCheck::tabChain(d).contains(on)) {
            fault = QStringLiteral("Tab does not reach it");
            return;
        }
        for (int i = 0; i < 200 && QApplication::focusWidget() != on; ++i)
            QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
        typeInto(d, mixer ? QStringLiteral("-20") : QStringLiteral("120"));
        fault.clear();
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    TICK_COMPARE(held(), mixer ? 20u : 0x8000u | 120u);
}

QTEST_MAIN(TestModelWindow)
#include "tst_modelwindow.moc"
