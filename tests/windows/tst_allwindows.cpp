#include "../frame/modaldriver.h"
#include "ccchnbtn.h"
#include "cccombox.h"
#include "cctitlebar.h"
#include "windowfixture.h"

#include <QAbstractItemView>

#include <QSignalSpy>

// Every model's window as the factory opens it, against a table written from
// what each model is rather than from the window profiles: its channels and
// inputs, size, music sources and the codes they send, tick, which editors
// take a bridge sync, the height of its output section, its background, the
// steps of its transfers and its input thresholds reaching the device.  Then
// the special cases: bridges the device reports beyond the section's
// buttons, ORBI59's source boxes, V7's ninth channel and R3Lite's button row.
class TestAllWindows : public QObject
{
    Q_OBJECT
private slots:
    void showsItsModel_data();
    void showsItsModel();
    void thresholdsReachTheDevice_data();
    void thresholdsReachTheDevice();
    void bridgesOnlyWhatTheSectionOffers_data();
    void bridgesOnlyWhatTheSectionOffers();
    void orbi59BoxesFollowTheSource();
    void v7NinthChannelStandsAlone();
    void r3LiteButtonRowOpensNothing();
    void listFramesAsBefore_data();
    void listFramesAsBefore();
    void closesAfterAListChoice();
};

void TestAllWindows::showsItsModel_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QVector<int>>("codes");
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<int>("syncChannels");
    QTest::addColumn<int>("sectionHeight"); // at the minimum size
    QTest::addColumn<QString>("background");
    // The records each transfer really moves, so a box reaches 99 % at its
    // last step: the initial read (one scene, seven names, three
    // thresholds), all six scenes, one scene.
    QTest::addColumn<QVector<int>>("steps");

    const QStringList highLow{"高/低电平", "Aux", "蓝牙", "光纤"};
    const QStringList high{"高电平", "Aux", "蓝牙", "光纤"};
    const QVector<int> codes{0, 1, 3, 2};
    QTest::newRow("R3") << quint32(Model::R3) << "R3Window" << 6 << 4 << QSize(1366, 768)
                        << QStringList{"高电平", "Aux", "蓝牙"} << QVector<int>{0, 1, 3} << 10 << 4
                        << 284 << "#222222" << QVector<int>{61, 306, 51};
    for (const auto &[name, model] : {std::pair{"G9", Model::G9}, std::pair{"R3+", Model::R3Plus},
                                      std::pair{"QLX71", Model::QLX71}})
        QTest::newRow(name) << quint32(model) << "G9Window" << 8 << 6 << QSize(1366, 768) << highLow
                            << codes << 10 << 6 << 284 << "#222222" << QVector<int>{79, 414, 69};
    QTest::newRow("F5") << quint32(Model::F5) << "F5Window" << 10 << 8 << QSize(1366, 768) << high
                        << codes << 10 << 8 << 284 << "#222222" << QVector<int>{97, 522, 87};
    QTest::newRow("ORBI59") << quint32(Model::ORBI59) << "Orbi59Window" << 12 << 8
                            << QSize(1396, 768)
                            << QStringList{"高电平", "Aux", "蓝牙", "光纤", "低电平", "同轴"}
                            << QVector<int>{0, 1, 3, 2, 4, 5} << 10 << 6 << 284 << "#222222"
                            << QVector<int>{109, 594, 99};
    QTest::newRow("W47") << quint32(Model::W47) << "W47Window" << 16 << 12 << QSize(1416, 806)
                         << highLow << codes << 10 << 12 << 322 << "#222222"
                         << QVector<int>{145, 810, 135};
    QTest::newRow("G9Ace") << quint32(Model::G9Ace) << "g9awindow" << 10 << 6 << QSize(1366, 768)
                           << highLow << codes << 10 << 8 << 284 << "#222222"
                           << QVector<int>{91, 486, 81};
    QTest::newRow("J35") << quint32(Model::J35) << "J35Window" << 14 << 10 << QSize(1416, 806)
                         << highLow << codes << 18 << 10 << 322 << "#222222"
                         << QVector<int>{127, 702, 117};
    QTest::newRow("H2") << quint32(Model::H2) << "H2Window" << 12 << 8 << QSize(1396, 768)
                        << highLow << codes << 10 << 8 << 284 << "#222222"
                        << QVector<int>{109, 594, 99};
    QTest::newRow("V7") << quint32(Model::V7) << "V7Window" << 9 << 4 << QSize(1366, 768) << high
                        << codes << 10 << 8 << 284 << "#222222" << QVector<int>{79, 414, 69};
    QTest::newRow("R3Lite") << quint32(Model::R3Lite) << "R3LWindow" << 8 << 4 << QSize(1366, 768)
                            << QStringList{"高/低电平", "Aux", "蓝牙"} << QVector<int>{0, 1, 2}
                            << 10 << 4 << 284 << "#262525" << QVector<int>{73, 378, 63};
}

void TestAllWindows::showsItsModel()
{
    QFETCH(QString, className);
    QFETCH(int, outputs);
    QFETCH(int, inputs);
    QFETCH(QSize, minimum);
    QFETCH(QStringList, sources);
    QFETCH(QVector<int>, codes);
    QFETCH(int, tickMs);
    QFETCH(int, syncChannels);
    QFETCH(int, sectionHeight);
    QFETCH(QString, background);
    QFETCH(QVector<int>, steps);

    WindowRun run(rowModel());
    const ModelWindowEntry *entry = modelWindowEntry(rowModel());
    run.window = qobject_cast<ModelWindow *>(entry->create(*entry));
    ModelWindow *w = run.window;
    QVERIFY(w);
    QCOMPARE(w->objectName(), className);
    QCOMPARE(w->tickTimer()->interval(), tickMs);
    w->tickTimer()->setInterval(1);
    QSignalSpy readSteps(w->dsp(), &DSPCommunicator::loadingProgressUpdated);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    QCOMPARE(w->minimumSize(), minimum);
    w->resize(1000, 600);
    QCOMPARE(w->size(), minimum);
    QVERIFY(w->eqPanel(outputs - 1));
    QVERIFY(!w->eqPanel(outputs));
    QVERIFY(w->chnPanel()->strip(outputs - 1));
    QVERIFY(!w->chnPanel()->strip(outputs) || !w->chnPanel()->strip(outputs)->isVisible());
    int shownInputs = 0;
    whenModal<HighInputPanel>([&shownInputs](HighInputPanel *panel) {
        shownInputs = panel->inputCount();
        panel->reject();
    });
    emit w->sceneMiscPanel()->showInputDetail();
    QCOMPARE(shownInputs, inputs);

    // Only the editors of the bridgeable channels take a bridge sync.
    for (int c = 0; c < outputs; ++c) {
        QSignalSpy sync(w->eqPanel(c), &CCEqPanel::bridgeSync);
        emit w->bridgeSync(c);
        QCOMPARE(sync.count(), c < syncChannels ? 1 : 0);
    }

    // Layout and ground below the title bar, at the smallest size.
    w->repaint();
    w->repaint();
    QCOMPARE(w->chnPanel()->height(), sectionHeight);
    const QImage shot = w->grab().toImage();
    QCOMPARE(shot.pixelColor(1, w->height() - sectionHeight / 2), QColor(background));

    // The link-up read counts its own steps; the scene transfers theirs.
    QVERIFY(run.linkUp());
    int reads = 0;
    for (const QList<QVariant> &args : qAsConst(readSteps))
        reads += args.at(0).toBool() ? 0 : 1;
    QCOMPARE(reads, steps[0]);
    QCOMPARE(w->dsp()->sceneTransferSteps(true), steps[1]);
    QCOMPARE(w->dsp()->sceneTransferSteps(false), steps[2]);

    // Every entry of the selector, in order, and the code the device gets.
    QComboBox *combo = w->musicSrcCombo();
    QCOMPARE(combo->count(), sources.size());
    for (int i = sources.size() - 1; i >= 0; --i) {
        QCOMPARE(combo->itemText(i), sources[i]);
        run.amp().clearLog();
        combo->setCurrentIndex(i);
        TICK_COMPARE(run.emulator.requests(Cmd::Source).size(), 1);
        QCOMPARE(int(quint8(run.emulator.requests(Cmd::Source).at(0).data.at(0))), codes[i]);
    }
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestAllWindows::thresholdsReachTheDevice_data()
{
    addWindowRows();
}

void TestAllWindows::thresholdsReachTheDevice()
{
    WindowRun run(rowModel());
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    // The high-level threshold as the user sets it in the settings dialog.
    auto setHighLevel = [w](const QString &text) {
        whenModal<QDialog>([text](QDialog *dlg) {
            auto *edit = dlg->findChild<QLineEdit *>(QStringLiteral("hlEdit"));
            edit->setText(text);
            emit edit->editingFinished();
            dlg->reject();
        });
        w->findChild<CCTitleBar *>()->onConfig();
    };
    run.amp().clearLog();
    setHighLevel(QStringLiteral("-40dB"));
    TICK_COMPARE(run.amp().image(0).thresholds[0], 40);
    QCOMPARE(run.emulator.requests(Cmd::Threshold).size(), 1);
    // The same value again sends nothing.
    setHighLevel(QStringLiteral("-40dB"));
    driveTicks(50);
    QCOMPARE(run.emulator.requests(Cmd::Threshold).size(), 1);
    // The AUX and optical thresholds take the same road as types 2 and 3.
    emit w->AuxThresDb(20);
    emit w->OptThresDb(70);
    TICK_COMPARE(run.amp().image(0).thresholds[1], 20);
    TICK_COMPARE(run.amp().image(0).thresholds[2], 70);
    QCOMPARE(run.amp().image(0).thresholds[0], 40);
    QVERIFY2(run.amp().violations().isEmpty(), run.emulator.violationText());
}

void TestAllWindows::bridgesOnlyWhatTheSectionOffers_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<int>("pairs"); // the pairs whose bridge buttons the section shows
    QTest::newRow("G9") << quint32(Model::G9) << 3;
    QTest::newRow("R3+") << quint32(Model::R3Plus) << 2;
    QTest::newRow("QLX71") << quint32(Model::QLX71) << 0;
    QTest::newRow("G9Ace") << quint32(Model::G9Ace) << 3;
    QTest::newRow("ORBI59") << quint32(Model::ORBI59) << 0;
    QTest::newRow("J35") << quint32(Model::J35) << 5;
    QTest::newRow("H2") << quint32(Model::H2) << 4;
    QTest::newRow("V7") << quint32(Model::V7) << 2;
    QTest::newRow("R3Lite") << quint32(Model::R3Lite) << 2;
}

void TestAllWindows::bridgesOnlyWhatTheSectionOffers()
{
    QFETCH(int, pairs);
    WindowRun run(rowModel());
    AppVar img = run.seed();
    // The device claims every pair bridged: a pair the section cannot bridge
    // stays apart in every road, not in some of them.
    img.bridgeWord = 0xFFFF;
    std::memset(img.linkGroups, 0, sizeof img.linkGroups);
    run.amp().setImage(0, img);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QCOMPARE(w->bridgeFlags(), (1 << pairs) - 1);
    QCOMPARE(w->splinePanel()->chart->bridgeMask, (1 << pairs) - 1);
    const int n = w->profile().outputs;
    for (int c = 0; c < n; ++c) {
        const int partner = c < 2 * pairs ? c ^ 1 : -1;
        QCOMPARE(w->bridgePartner(c), partner);
        QCOMPARE(w->mirrorTargets(c), partner >= 0 ? QVector<int>{partner} : QVector<int>());
    }
    for (int k = 0; 2 * k < n; ++k)
        QCOMPARE(w->chnPanel()->pair(k)->isBridged(), k < pairs);
}

void TestAllWindows::orbi59BoxesFollowTheSource()
{
    WindowRun run(Model::ORBI59);
    AppVar img = run.seed();
    // Inputs 1 and 3 on; of the low-level inputs (bits 14 on) the first.
    img.out[0].mixerSwitches = (1u << 0) | (1u << 2) | (1u << 14);
    img.inputSource = 0;
    run.amp().setImage(0, img);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    const QList<QCheckBox *> &boxes = stripOf(w, 0)->sourceBoxes();
    auto checked = [&boxes] {
        QVector<bool> on;
        for (int i = 0; i < 3; ++i)
            on << boxes[i]->isChecked();
        return on;
    };
    QCOMPARE(checked(), (QVector<bool>{true, false, true}));
    // Under the low-level source the first boxes stand for the low-level
    // inputs and show their own switches.
    QComboBox *combo = w->musicSrcCombo();
    combo->setCurrentIndex(4);
    QCOMPARE(checked(), (QVector<bool>{true, false, false}));
    TICK_COMPARE(int(run.amp().image(0).inputSource), 4);
    combo->setCurrentIndex(0);
    QCOMPARE(checked(), (QVector<bool>{true, false, true}));
    TICK_COMPARE(int(run.amp().image(0).inputSource), 0);
    // Moved by the device, the boxes follow as well.
    AppVar live = run.amp().image(0);
    live.inputSource = 4;
    run.amp().setImage(0, live);
    TICK_COMPARE(combo->currentIndex(), 4);
    QCOMPARE(checked(), (QVector<bool>{true, false, false}));
    QCOMPARE(run.emulator.requests(Cmd::Source).size(), 2);
}

void TestAllWindows::v7NinthChannelStandsAlone()
{
    WindowRun run(Model::V7);
    AppVar img = run.seed();
    // The device claims every pair bridged.
    img.bridgeWord = 0xFFFF;
    run.amp().setImage(0, img);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QCOMPARE(w->bridgePartner(8), -1);
    QVERIFY(!w->chnPanel()->pair(4)->isBridged());

    // CH9 is selected alone; its editors follow no one and lead no one.
    emit w->chnPanel()->channelChange(9);
    QCOMPARE(w->currentChannel(), 8);
    TICK_VERIFY(w->eqPanel(8)->isVisible());
    QVERIFY(w->filter(8)->isVisible());
    QVERIFY(!w->eqPanel(0)->isVisible());
    QVERIFY(!w->mirrorTargets(8).contains(7));
    const EqParams before = w->eqPanel(7)->table()->row(4)->eqParams();
    w->eqPanel(8)->table()->sendEqAllParam();
    QCOMPARE(w->eqPanel(7)->table()->row(4)->eqParams().gain, before.gain);
    QCOMPARE(w->eqPanel(7)->table()->row(4)->eqParams().freq, before.freq);
    // A channel past the ninth selects nothing.
    emit w->chnPanel()->channelChange(10);
    QCOMPARE(w->currentChannel(), 8);
}

void TestAllWindows::r3LiteButtonRowOpensNothing()
{
    WindowRun run(Model::R3Lite);
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    run.amp().clearLog();
    CCSceneAndMiscPanel *row = w->sceneMiscPanel();
    QSignalSpy groups(row, &CCSceneAndMiscPanel::groupsChange);
    QSignalSpy delays(row, &CCSceneAndMiscPanel::delayCalResults);
    QSignalSpy levels(row, &CCSceneAndMiscPanel::inputVolForUsb);
    for (QPushButton *b :
         {row->bassButton(), row->delayCalButton(), row->delayGroupButton(), row->mixVolButton()}) {
        QVERIFY(b);
        b->click();
        QCoreApplication::processEvents();
        QVERIFY2(!QApplication::activeModalWidget(), qPrintable(b->objectName()));
    }
    driveTicks(50);
    QCOMPARE(groups.count() + delays.count() + levels.count(), 0);
    QCOMPARE(run.framedWrites(), 0);
}

void TestAllWindows::listFramesAsBefore_data()
{
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QString>("combo");
    // The colour of the opened list's outer edge, and what its frame adds to
    // the list's width: the crossover lists end at their own orange border,
    // the music source list has a grey frame around it.
    QTest::addColumn<QString>("edge");
    QTest::addColumn<int>("frameWidth");
    for (quint32 model : {quint32(Model::W47), quint32(Model::G9), quint32(Model::J35)}) {
        const char *label = modelInfo(Select(model))->label;
        for (const char *c : {"hptype", "lptype", "hpslope", "lpslope"})
            QTest::addRow("%s %s", label, c)
                    << model << QString::fromLatin1(c) << QStringLiteral("#eb6100") << 0;
        QTest::addRow("%s music", label)
                << model << QStringLiteral("music") << QStringLiteral("#959595") << 2;
    }
}

// Opened by Alt+Down as a user does; judged by the popup's pixels.
void TestAllWindows::listFramesAsBefore()
{
    QFETCH(quint32, model);
    QFETCH(QString, combo);
    QFETCH(QString, edge);
    QFETCH(int, frameWidth);
    WindowRun run{Select(model)};
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QComboBox *box = w->musicSrcCombo();
    if (combo != QLatin1String("music")) {
        CCFilter *shown = nullptr;
        for (CCFilter *f : w->findChildren<CCFilter *>())
            if (f->isVisible())
                shown = f;
        QVERIFY(shown);
        const bool low = combo.startsWith(QLatin1String("lp"));
        box = combo.endsWith(QLatin1String("type")) ? shown->typeSelector(low)
                                                    : shown->slopeSelector(low);
    }
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([&] { return box->view()->isVisible(); }, 2000));
    QWidget *frame = box->view()->window();
    const QImage img = frame->grab().toImage();
    QCOMPARE(img.pixelColor(0, img.height() / 2).name(), edge);
    QCOMPARE(frame->width() - box->view()->width(), frameWidth);
    box->hidePopup();
}

// A window closed after a choice from one of its lists: its children go
// after its scroller, the focus moving as they do.
void TestAllWindows::closesAfterAListChoice()
{
    WindowRun run{Model::W47};
    run.seed();
    ModelWindow *w = run.open();
    QVERIFY(run.linkUp());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    CCFilter *shown = nullptr;
    for (CCFilter *f : w->findChildren<CCFilter *>())
        if (f->isVisible())
            shown = f;
    QVERIFY(shown);
    QComboBox *box = shown->typeSelector(false);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([&] { return box->view()->isVisible(); }, 2000));
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    QVERIFY(!box->view()->isVisible());
    QVERIFY(QApplication::focusWidget());
    QPointer<ModelWindow> gone = w;
    delete w;
    QVERIFY(!gone);
}

QTEST_MAIN(TestAllWindows)
#include "tst_allwindows.moc"
