/*
 * Drives a CCFilter editor as a user, a device or a bridge partner would, and checks what its
 * controls show and which signals it sends, in order. Tests build a fixture that shows an editor
 * for channel 3 and picks out its child controls, then attach a log that turns each signal into a
 * line of text, so one list comparison covers values, order and count. The log is attached after a
 * test's set-up steps where those would announce something themselves. The last test does without
 * the fixture, because it needs an editor that has not been shown yet.
 */
#include "cccombox.h"
#include "ccfilter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// Every announcement of the editor, in order, as text: "hp 3 2 100 4" for
// highpassChange(chn 3, type 2, freq 100, oct 4), "all ..." for filterChange.
struct FilterLog
{
    // The lambdas capture this, so a log must stay where it was built: a copy would receive
    // nothing. Declare it after the editor it listens to, so that it is destroyed first.
    explicit FilterLog(CCFilter *f)
    {
        QObject::connect(f, &CCFilter::highpassChange, &context,
                         [this](int c, int t, int fr, int o) {
                             lines << QStringLiteral("hp %1 %2 %3 %4").arg(c).arg(t).arg(fr).arg(o);
                         });
        QObject::connect(f, &CCFilter::lowpassChange, &context,
                         [this](int c, int t, int fr, int o) {
                             lines << QStringLiteral("lp %1 %2 %3 %4").arg(c).arg(t).arg(fr).arg(o);
                         });
        QObject::connect(f, &CCFilter::filterChange, &context,
                         [this](int ht, int hf, int ho, int lt, int lf, int lo) {
                             lines << QStringLiteral("all %1 %2 %3 %4 %5 %6")
                                              .arg(ht)
                                              .arg(hf)
                                              .arg(ho)
                                              .arg(lt)
                                              .arg(lf)
                                              .arg(lo);
                         });
    }
    // Receiver of the three connections. Its destruction cuts them, so an editor that outlives the
    // log cannot call a lambda whose lines are gone.
    QObject context;
    QStringList lines;
};

// A shown, active editor for channel 3, so that focus behaves as for a user.
struct FilterFixture
{
    // Showing, activating and painting must come before the lookup of the children: the editor
    // makes its controls only when first shown, and at() on a list that is too short aborts the
    // run.
    FilterFixture()
    {
        editor.resize(300, 260);
        editor.show();
        QApplication::setActiveWindow(&editor);
        // Kept as a flag because a QVERIFY here would only leave the constructor and let the test
        // go on. Tests that depend on real focus check ok themselves.
        ok = QTest::qWaitForWindowActive(&editor);
        editor.grab(); // the editor lays its children out when painted
        auto fields = editor.findChildren<QLineEdit *>();
        auto combos = editor.findChildren<CCCombox *>();
        // Children in creation order: high-pass type, slope, field, then low-pass.
        hpType = combos.at(0);
        hpOct = combos.at(1);
        lpType = combos.at(2);
        lpOct = combos.at(3);
        hpFreq = fields.at(0);
        lpFreq = fields.at(1);
    }
    // Hidden rows can be asked for only on a QListView, hence the cast. It gives null for another
    // kind of view, and callers use the result unchecked.
    QListView *octList(CCCombox *c) const { return qobject_cast<QListView *>(c->view()); }

    // Owns the controls that the pointers below refer to. They are borrowed and must not be
    // deleted or used after the fixture is gone.
    CCFilter editor{3};
    CCCombox *hpType, *hpOct, *lpType, *lpOct;
    QLineEdit *hpFreq, *lpFreq;
    bool ok = false;
};

Q_DECLARE_METATYPE(Qt::Key)

class TestFilter : public QObject
{
    Q_OBJECT
private slots:
    // Rows expect the debug lines of korvex.control.
    void initTestCase()
    {
        // QTest::ignoreMessage fails a test whose expected message never arrives, so the category
        // has to be switched on before deviceDataRefusesBadIndices runs. QtTest calls this slot
        // once, ahead of all the tests.
        QLoggingCategory::setFilterRules(QStringLiteral("korvex.control.debug=true"));
    }
    void startState();
    // QtTest calls a slot ending in _data first and then its namesake once per row, so the two
    // names must stay paired.
    void typedFrequency_data();
    void typedFrequency();
    void steppedFrequency_data();
    void steppedFrequency();
    void slopeChosen();
    void emptiedFieldIsNoEntry_data();
    void emptiedFieldIsNoEntry();
    void linkwitzKeepsEvenSlopes();
    void deviceDataAnnouncesNothing();
    void deviceDataRefusesBadIndices();
    void partnerCopyAnnouncesNothing();
    void dragAndSync();
    void fieldKeysAndPress();
    void tabRunsDownEachSide_data();
    void tabRunsDownEachSide();
    void layout();
    void retranslated();
    void builtOnFirstShow();
};

void TestFilter::startState()
{
    FilterFixture f;
    QCOMPARE(f.hpFreq->text(), QStringLiteral("20"));
    QCOMPARE(f.lpFreq->text(), QStringLiteral("20000"));
    for (CCCombox *c : {f.hpType, f.lpType}) {
        // Three types and nine slopes make 0 to 2 and 0 to 8 the valid indices.
        // deviceDataRefusesBadIndices tries the values just outside these, so a new entry here
        // changes that test too.
        QCOMPARE(c->count(), 3);
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(c->itemText(2), QStringLiteral("宁克"));
    }
    for (CCCombox *c : {f.hpOct, f.lpOct}) {
        QCOMPARE(c->count(), 9);
        QCOMPARE(c->currentText(), QStringLiteral("OFF"));
        QCOMPARE(c->itemText(8), QStringLiteral("48dB/Oct"));
    }
    FilterLog log(&f.editor);
    f.editor.toSendFilterAllParam();
    // The six numbers are type, frequency and slope of the high-pass side, then the same for the
    // low-pass side.
    QCOMPARE(log.lines, QStringList{"all 0 20 0 0 20000 0"});
}

void TestFilter::typedFrequency_data()
{
    QTest::addColumn<bool>("low");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // The frequency announced; none where the entry changes nothing.
    QTest::addColumn<int>("value");
    // A text that is no number is no entry.
    QTest::newRow("hp letters") << false << "abc"
                                << "20" << 0;
    QTest::newRow("lp letters") << true << "abc"
                                << "20000" << 0;
    QTest::newRow("hp nan") << false << "nan"
                            << "20" << 0;
    // A half rounds up: 100.5 becomes 101.
    QTest::newRow("hp decimal to the nearest hertz") << false << "100.5"
                                                     << "101" << 101;
    // The comma is read as a decimal point, so 80,4 is 80.4 and rounds to 80. Taken as a group
    // separator it would have given 804.
    QTest::newRow("hp decimal comma") << false << "80,4"
                                      << "80" << 80;
    QTest::newRow("lp with its unit") << true << " 5000 Hz"
                                      << "5000" << 5000;
    // Brought into the range, the value the side holds already.
    QTest::newRow("hp below") << false << "15"
                              << "20" << 0;
    // The same 15 behaves differently on each side. Both raise it to 20, but the high-pass side
    // holds 20 already and stays silent, while the low-pass side moves from 20000 to 20 and
    // announces it.
    QTest::newRow("lp below") << true << "15"
                              << "20" << 20;
    QTest::newRow("hp above") << false << "30000"
                              << "20000" << 20000;
    QTest::newRow("lp above") << true << "30000"
                              << "20000" << 0;
    QTest::newRow("hp inside") << false << "80"
                               << "80" << 80;
    QTest::newRow("lp lowest") << true << "20"
                               << "20" << 20;
    QTest::newRow("hp highest") << false << "20000"
                                << "20000" << 20000;
}

void TestFilter::typedFrequency()
{
    QFETCH(bool, low);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, value);
    FilterFixture f;
    QLineEdit *field = low ? f.lpFreq : f.hpFreq;
    field->setFocus();
    // Chosen before the log exists, so its own announcement is not recorded. The 4 marks the
    // low-pass side: a frequency sent with the other side's slope would show up as 0.
    f.lpOct->setCurrentIndex(4);
    FilterLog log(&f.editor);
    // The typed text has to replace the old number; without the selection it would be added to it.
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), shown);
    // A refused or unchanged entry must produce no signal at all, not a repeat of the old value.
    if (!value) {
        QCOMPARE(log.lines, QStringList());
        return;
    }
    const QString hp = low ? QStringLiteral("20") : QString::number(value);
    const QString lp = low ? QString::number(value) : QStringLiteral("20000");
    // One entry gives two lines, the changed side first and the whole filter after it. " 5000 Hz"
    // on the low-pass side gives "lp 3 0 5000 4", then "all 0 20 0 0 5000 4".
    QCOMPARE(log.lines,
             (QStringList{QStringLiteral("%1 3 0 %2 %3")
                                  .arg(low ? "lp" : "hp")
                                  .arg(value)
                                  .arg(low ? 4 : 0),
                          QStringLiteral("all 0 %1 0 0 %2 4").arg(hp, lp)}));
}

void TestFilter::steppedFrequency_data()
{
    QTest::addColumn<bool>("low");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("announced");
    QTest::newRow("hp Up") << false << "up" << true << "100"
                           << "101" << true;
    // keyClick hands the event straight to the field, so arrow keys step it even without focus.
    // The wheel, in the last but one row, is refused there, so scrolling past a field does not
    // change it.
    QTest::newRow("hp Up unfocused") << false << "up" << false << "100"
                                     << "101" << true;
    // A step against the end of the range is announced although the number stays 20. This differs
    // from a typed entry, which is silent when the value does not change.
    QTest::newRow("hp Down at end") << false << "down" << true << "20"
                                    << "20" << true;
    QTest::newRow("lp wheel at top") << true << "wheel+" << true << "20000"
                                     << "20000" << true;
    QTest::newRow("lp wheel down") << true << "wheel-" << true << "1000"
                                   << "999" << true;
    QTest::newRow("hp wheel unfocused") << false << "wheel+" << false << "100"
                                        << "100" << false;
    // From the frequency the side holds.
    QTest::newRow("hp letters step") << false << "up" << true << "x"
                                     << "21" << true;
}

void TestFilter::steppedFrequency()
{
    QFETCH(bool, low);
    QFETCH(QString, input);
    QFETCH(bool, focused);
    QFETCH(QString, start);
    QFETCH(QString, shown);
    QFETCH(bool, announced);
    FilterFixture f;
    QVERIFY(f.ok);
    QLineEdit *field = low ? f.lpFreq : f.hpFreq;
    f.editor.onFilterDragFreq(3, low ? 1 : 0, 0); // the drag sets text only, unclamped
    // A step counts from the number in the field: 100 goes up to 101. Where the text is no number,
    // as with "x", it counts from the held frequency, so the high-pass side goes from 20 to 21.
    field->setText(start);
    (focused ? static_cast<QWidget *>(field) : f.hpType)->setFocus();
    FilterLog log(&f.editor);
    if (input.startsWith("wheel")) {
        // An angle delta of 120 is one notch of a common mouse wheel and must move the frequency
        // by 1 Hz. The sign gives the direction, positive being up.
        QWheelEvent wheel(QPointF(5, 5), field->mapToGlobal(QPoint(5, 5)), QPoint(),
                          QPoint(0, input.endsWith('+') ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QVERIFY(QApplication::sendEvent(field, &wheel)); // consumed in every case
    } else {
        QTest::keyClick(field, input == "up" ? Qt::Key_Up : Qt::Key_Down);
    }
    QCOMPARE(field->text(), shown);
    if (!announced) {
        QVERIFY(log.lines.isEmpty());
        return;
    }
    const QString hp = low ? QStringLiteral("20") : shown;
    const QString lp = low ? shown : QStringLiteral("20000");
    // For the row "lp wheel down" this expects "lp 3 0 999 0", then "all 0 20 0 0 999 0".
    QCOMPARE(log.lines,
             (QStringList{QStringLiteral("%1 3 0 %2 0").arg(low ? "lp" : "hp", shown),
                          QStringLiteral("all 0 %1 0 0 %2 0").arg(hp, lp)}));
    // After a step the whole number is selected, so that typing straight away replaces it.
    QCOMPARE(field->selectedText(), shown);
}

void TestFilter::slopeChosen()
{
    FilterFixture f;
    // What a field holds unfinished is no frequency the filter took.
    f.hpFreq->setText("abc");
    FilterLog log(&f.editor);
    // The high-pass lines must carry 20, the frequency held, and not anything derived from "abc".
    // The second choice then shows that the first was stored, since its "all" line still has slope
    // 2 for the high-pass side.
    f.hpOct->setCurrentIndex(2);
    f.lpOct->setCurrentIndex(8);
    QCOMPARE(log.lines,
             (QStringList{"hp 3 0 20 2", "all 0 20 2 0 20000 0", "lp 3 0 20000 8",
                          "all 0 20 2 0 20000 8"}));
}

void TestFilter::emptiedFieldIsNoEntry_data()
{
    QTest::addColumn<bool>("low");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("announced");
    QTest::newRow("hp Tab") << false << "Tab" << QStringList();
    QTest::newRow("hp Return") << false << "Return" << QStringList();
    QTest::newRow("lp Shift+Tab") << true << "Backtab" << QStringList();
    QTest::newRow("hp slope, then Tab")
            << false << "slope" << QStringList{"hp 3 0 3500 2", "all 0 3500 2 0 20000 0"};
    QTest::newRow("lp slope, then Tab")
            << true << "slope" << QStringList{"lp 3 0 3500 2", "all 0 20 0 0 3500 2"};
    // The step starts from the committed 3500 although the field is empty, hence 3501 and not 21.
    QTest::newRow("hp Up") << false << "Up"
                           << QStringList{"hp 3 0 3501 0", "all 0 3501 0 0 20000 0"};
}

// An emptied field is no entry: left, it shows the frequency the filter took
// again and announces nothing; a slope chosen meanwhile, or a step, goes
// with that frequency, never with 0 Hz.
void TestFilter::emptiedFieldIsNoEntry()
{
    QFETCH(bool, low);
    QFETCH(QString, ending);
    QFETCH(QStringList, announced);
    FilterFixture f;
    QLineEdit *field = low ? f.lpFreq : f.hpFreq;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "3500");
    // Commits 3500 before the log is attached. It differs from both defaults, so a field that fell
    // back to 20 or 20000 would be noticed.
    QTest::keyClick(field, Qt::Key_Return);
    FilterLog log(&f.editor);
    // Emptied by keys and not by setText, because QLineEdit reports only a user's edits through
    // textEdited.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QString());
    // "slope" is no key. It changes the slope while the field is still empty and focused, then
    // goes on as the Tab case, so leaving the field afterwards must add no further line.
    if (ending == "slope") {
        (low ? f.lpOct : f.hpOct)->setCurrentIndex(2);
        QVERIFY(field->hasFocus());
        ending = "Tab";
    }
    const QMap<QString, Qt::Key> keys{
            {"Tab", Qt::Key_Tab}, {"Backtab", Qt::Key_Backtab}, {"Up", Qt::Key_Up}};
    // "Return" is not in the map and gets its key from the default value.
    const Qt::Key key = keys.value(ending, Qt::Key_Return);
    QTest::keyClick(field, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(log.lines, announced);
    QCOMPARE(field->text(), ending == "Up" ? QStringLiteral("3501") : QStringLiteral("3500"));
}

void TestFilter::linkwitzKeepsEvenSlopes()
{
    FilterFixture f;
    // Index 3 is an odd slope and index 4 an even one, so the two sides show both outcomes when
    // their type becomes 2.
    f.hpOct->setCurrentIndex(3);
    f.lpOct->setCurrentIndex(4);
    FilterLog log(&f.editor);
    f.hpType->setCurrentIndex(2);
    // The odd slope drops to OFF first, announced by the slope, then the type.
    QCOMPARE(f.hpOct->currentIndex(), 0);
    QCOMPARE(log.lines,
             (QStringList{"hp 3 2 20 0", "all 2 20 0 0 20000 4", "hp 3 2 20 0",
                          "all 2 20 0 0 20000 4"}));
    // Row 0 is OFF and even, so it remains available together with 2, 4, 6 and 8.
    for (int row = 1; row < 9; ++row)
        QCOMPARE(f.octList(f.hpOct)->isRowHidden(row), row % 2 == 1);
    // Rows are hidden for each side on its own: the low-pass side still has type 0 here and keeps
    // row 3.
    QVERIFY(!f.octList(f.lpOct)->isRowHidden(3));
    // Nor can the selector's wheel or keys reach an odd slope.
    f.hpOct->setCurrentIndex(2);
    f.hpOct->setFocus();
    QTest::keyClick(f.hpOct, Qt::Key_Down);
    // Down from 2 skips the hidden 3 and lands on 4; the wheel notch upwards then skips it again
    // on the way back to 2.
    QCOMPARE(f.hpOct->currentIndex(), 4);
    QWheelEvent wheel(QPointF(5, 5), f.hpOct->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.hpOct, &wheel);
    QCOMPARE(f.hpOct->currentIndex(), 2);

    // An even slope stays; another type offers every slope again.
    log.lines.clear();
    f.lpType->setCurrentIndex(2);
    QCOMPARE(f.lpOct->currentIndex(), 4);
    // Only two lines this time: with no slope to drop, the type change announces itself once.
    QCOMPARE(log.lines, (QStringList{"lp 3 2 20000 4", "all 2 20 2 2 20000 4"}));
    f.hpType->setCurrentIndex(1);
    for (int row = 0; row < 9; ++row)
        QVERIFY(!f.octList(f.hpOct)->isRowHidden(row));
    // With the rows back, Down moves by one again, from 2 to 3.
    QTest::keyClick(f.hpOct, Qt::Key_Down);
    QCOMPARE(f.hpOct->currentIndex(), 3);
}

void TestFilter::deviceDataAnnouncesNothing()
{
    FilterFixture f;
    FilterLog log(&f.editor);
    // The arguments are channel, side (0 high-pass, 1 low-pass), type, frequency and slope. This
    // editor is for channel 3, so data for channel 2 must leave it untouched.
    f.editor.onFilterParamsFromEnv(2, 0, 1, 500, 2); // another channel
    QCOMPARE(f.hpFreq->text(), QStringLiteral("20"));

    // An odd Linkwitz slope from the device is kept, not turned off.
    f.editor.onFilterParamsFromEnv(3, 0, 2, 500, 3);
    f.editor.onFilterParamsFromEnv(3, 1, 1, 8000, 5);
    // Device data must not be announced, or the editor would send back what it was just told.
    QVERIFY(log.lines.isEmpty());
    QCOMPARE(f.hpType->currentIndex(), 2);
    QCOMPARE(f.hpOct->currentIndex(), 3);
    QCOMPARE(f.hpFreq->text(), QStringLiteral("500"));
    QCOMPARE(f.lpType->currentIndex(), 1);
    QCOMPARE(f.lpOct->currentIndex(), 5);
    QCOMPARE(f.lpFreq->text(), QStringLiteral("8000"));
    // The odd rows are hidden for type 2 even though the odd slope 3 stays selected; the rule
    // limits what can be chosen, not what can be shown.
    QVERIFY(f.octList(f.hpOct)->isRowHidden(1));
    QVERIFY(!f.octList(f.lpOct)->isRowHidden(1));
    // Reads the values back through a signal, which shows that they were stored and not merely
    // displayed.
    f.editor.toSendFilterAllParam();
    QCOMPARE(log.lines, QStringList{"all 2 500 3 1 8000 5"});
}

void TestFilter::deviceDataRefusesBadIndices()
{
    FilterFixture f;
    FilterLog log(&f.editor);
    // Pairs of type and slope, each with one index just outside its range and the other valid, so
    // every bound is tested alone.
    const QList<QPair<int, int>> bad{{3, 0}, {-1, 0}, {0, 9}, {0, -1}};
    for (const auto &typeOct : bad) {
        // Each call excuses exactly one message and must be made before the code that logs it. The
        // test fails if the message stays away, so this also checks that every refusal is
        // reported.
        QTest::ignoreMessage(
                QtDebugMsg,
                QRegularExpression(QStringLiteral("^CCFilter::onFilterParamsFromEnv error!!!!")));
        f.editor.onFilterParamsFromEnv(3, 1, typeOct.first, 900, typeOct.second);
    }
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^CCFilter::onFilterChange error!!!!")));
    // The high-pass half is valid and only the low-pass type 7 is not. The final line still shows
    // 20 and slope 0, so a bad set is refused as a whole and never half applied.
    f.editor.onFilterChange(0, 100, 2, 7, 900, 2);
    f.editor.toSendFilterAllParam();
    QCOMPARE(log.lines, QStringList{"all 0 20 0 0 20000 0"});
}

void TestFilter::partnerCopyAnnouncesNothing()
{
    FilterFixture f;
    FilterLog log(&f.editor);
    f.editor.onFilterChange(0, 20, 0, 0, 20000, 0); // the current values
    // High-pass type, frequency and slope come first, then the low-pass ones. Type 2 with the odd
    // slope 1 is kept, as with device data.
    f.editor.onFilterChange(2, 120, 1, 1, 3000, 6);
    QVERIFY(log.lines.isEmpty());
    QCOMPARE(f.hpType->currentIndex(), 2);
    QCOMPARE(f.hpOct->currentIndex(), 1);
    QCOMPARE(f.hpFreq->text(), QStringLiteral("120"));
    QVERIFY(f.octList(f.hpOct)->isRowHidden(1));
    f.editor.toSendFilterAllParam();
    QCOMPARE(log.lines, QStringList{"all 2 120 1 1 3000 6"});

    // Two editors wired as bridge partners copy without echoing back.
    CCFilter partner(4);
    // Connected in both directions: if a copy were announced, each editor would set off the other
    // without end.
    connect(&f.editor, &CCFilter::filterChange, &partner, &CCFilter::onFilterChange);
    connect(&partner, &CCFilter::filterChange, &f.editor, &CCFilter::onFilterChange);
    FilterLog partnerLog(&partner);
    log.lines.clear();
    f.lpOct->setCurrentIndex(2);
    QCOMPARE(log.lines, (QStringList{"lp 3 1 3000 2", "all 2 120 1 1 3000 2"}));
    QVERIFY(partnerLog.lines.isEmpty());
    // The partner started from the defaults, and one change of a single slope brought it all six
    // values, because filterChange carries the whole filter.
    partner.toSendFilterAllParam();
    QCOMPARE(partnerLog.lines, QStringList{"all 2 120 1 1 3000 2"});
}

void TestFilter::dragAndSync()
{
    FilterFixture f;
    FilterLog log(&f.editor);
    // The arguments are channel, side and frequency. The drag for channel 1 below must be ignored.
    f.editor.onFilterDragFreq(3, 1, 12345);
    f.editor.onFilterDragFreq(3, 0, 5); // into 20..20000
    f.editor.onFilterDragFreq(1, 0, 777);
    QCOMPARE(f.lpFreq->text(), QStringLiteral("12345"));
    QCOMPARE(f.hpFreq->text(), QStringLiteral("20"));
    QVERIFY(log.lines.isEmpty());
    // Sync requests for another channel are ignored. Each of the two for channel 3 is answered
    // with one "all" line, and that line includes the dragged 12345, which the drag itself did not
    // announce.
    f.editor.onBridgeSync(2);
    f.editor.onLinkSync(2);
    QVERIFY(log.lines.isEmpty());
    f.editor.onBridgeSync(3);
    f.editor.onLinkSync(3);
    QCOMPARE(log.lines, (QStringList{"all 0 20 0 0 12345 0", "all 0 20 0 0 12345 0"}));
}

void TestFilter::fieldKeysAndPress()
{
    FilterFixture f;
    QVERIFY(f.ok);
    f.hpFreq->setFocus();
    f.hpFreq->setText("1234");
    // Puts the cursor in the middle with nothing selected, so the selection checked next can only
    // come from the arrow key. Left and Right select the whole number instead of moving the
    // cursor.
    f.hpFreq->setCursorPosition(2);
    FilterLog log(&f.editor);
    QTest::keyClick(f.hpFreq, Qt::Key_Left);
    QCOMPARE(f.hpFreq->selectedText(), QStringLiteral("1234"));
    QTest::keyClick(f.hpFreq, Qt::Key_Right);
    QCOMPARE(f.hpFreq->selectedText(), QStringLiteral("1234"));
    QVERIFY(log.lines.isEmpty());

    QTest::mouseClick(f.lpFreq, Qt::LeftButton);
    QVERIFY(f.lpFreq->hasFocus());
    QCOMPARE(f.lpFreq->selectedText(), QStringLiteral("20000"));

    // Keypad Enter moves on (committing the typed value), as Tab does.
    QTest::keyClicks(f.lpFreq, "15000");
    // Qt reports the keypad's key as Key_Enter and the main one as Key_Return. Only the former is
    // used here to move on.
    QTest::keyClick(f.lpFreq, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!f.lpFreq->hasFocus());
    QVERIFY(log.lines.contains("lp 3 0 15000 0"));
}

void TestFilter::tabRunsDownEachSide_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("path");
    // Six steps for six controls, so the last one proves that the focus wraps round to where it
    // began. The Shift+Tab row does the same in reverse.
    QTest::newRow("Tab") << "hp type" << int(Qt::Key_Tab) << int(Qt::NoModifier)
                         << QStringList{"hp freq", "hp slope", "lp type",
                                        "lp freq", "lp slope", "hp type"};
    QTest::newRow("Shift+Tab") << "lp slope" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier)
                               << QStringList{"lp freq", "lp type", "hp slope",
                                              "hp freq", "hp type", "lp slope"};
    // A single step from a frequency field, after which the focus is on a selector.
    QTest::newRow("keypad Enter") << "hp freq" << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                  << QStringList{"hp slope"};
    QTest::newRow("Shift+keypad Enter")
            << "lp freq" << int(Qt::Key_Enter) << int(Qt::KeypadModifier | Qt::ShiftModifier)
            << QStringList{"lp type"};
}

// The focus runs down each side as the editor lays it out: type, frequency,
// slope, the high-pass side first, and from the last control back to the
// first.
void TestFilter::tabRunsDownEachSide()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, path);
    FilterFixture f;
    QVERIFY(f.ok);
    const QMap<QString, QWidget *> controls{{"hp type", f.hpType}, {"hp freq", f.hpFreq},
                                            {"hp slope", f.hpOct}, {"lp type", f.lpType},
                                            {"lp freq", f.lpFreq}, {"lp slope", f.lpOct}};
    controls.value(start)->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int i = 0; i < path.size(); ++i) {
        // Each key goes to whichever widget has the focus at that moment, so the walk follows the
        // real chain and not the expected one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        // Looks the widget up by value. The fallback text makes focus on anything else readable in
        // a failed comparison.
        reached << controls.key(QApplication::focusWidget(), QStringLiteral("another widget"));
    }
    QCOMPARE(reached, path);
}

void TestFilter::layout()
{
    FilterFixture f;
    // Both sizes tested fit r = (height - 204) / 6, a = 35 + r and c = 20 + r, with the type row
    // at 30 + c. Here that is 60; adding 45 gives the label at 105, 30 more the frequency at 135,
    // then 180 for the next label and 210 for the slope.
    f.editor.resize(300, 264); // r = 10, a = 45, c = 30
    // The controls are placed during painting, so without a grab after each resize the old
    // geometry would be compared.
    f.editor.grab();
    QCOMPARE(f.hpType->geometry(), QRect(0, 60, 150, 45));
    QCOMPARE(f.lpType->geometry(), QRect(150, 60, 150, 45));
    QCOMPARE(f.hpFreq->geometry(), QRect(0, 135, 150, 45));
    QCOMPARE(f.lpOct->geometry(), QRect(150, 210, 150, 45));
    const auto labels = f.editor.findChildren<QLabel *>();
    QCOMPARE(labels.at(1)->geometry(), QRect(0, 105, 300, 30));
    // The type row is now at 51, its following label at 87, the frequency at 108, the next label
    // at 144 and the slope at 165.
    f.editor.resize(300, 210); // r = 1: a = 36, c = 21
    f.editor.grab();
    QCOMPARE(f.hpOct->geometry(), QRect(0, 165, 150, 36));
    QCOMPARE(labels.at(2)->geometry(), QRect(0, 144, 300, 21));
}

void TestFilter::retranslated()
{
    FilterFixture f;
    // Chosen before the language changes, so that the check for "Bessel" also shows that the
    // selection survives the new texts.
    f.lpType->setCurrentIndex(1);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/korvex_en.qm")));
    QApplication::installTranslator(&english);
    // Installing a translator only queues LanguageChange for the top-level widgets. No event loop
    // runs here, so the events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(f.lpType->currentText(), QStringLiteral("Bessel"));
    QCOMPARE(f.hpType->itemText(2), QStringLiteral("Linkwitz"));
    QCOMPARE(f.editor.findChildren<QLabel *>().at(2)->text(), QStringLiteral("Slope"));
    // Qt searches the installed translators in turn, so English left in place could fill in for a
    // text that German lacks.
    QApplication::removeTranslator(&english);
    // The slopes follow too ("OFF" reads the same in English).
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/language/korvex_de.qm")));
    QApplication::installTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(f.hpOct->itemText(0), QStringLiteral("AUS"));
    QCOMPARE(f.lpOct->itemText(2), QStringLiteral("12dB/Okt"));
    // The translator belongs to the whole application; taken out, it leaves the source texts that
    // other tests compare.
    QApplication::removeTranslator(&german);
}

// An editor makes its controls when first shown: device data, drags and the
// whole-filter announcement work before, and the controls then show them.
void TestFilter::builtOnFirstShow()
{
    CCFilter editor(3);
    FilterLog log(&editor);
    editor.onFilterParamsFromEnv(3, 0, 2, 500, 3); // an odd Linkwitz slope is kept
    editor.onFilterParamsFromEnv(3, 1, 1, 8000, 5);
    // Replaces the 8000 from the device, so the announcement and the field shown later must both
    // have 9000.
    editor.onFilterDragFreq(3, 1, 9000);
    editor.onFilterDragFreq(2, 0, 700); // another channel's
    editor.toSendFilterAllParam();
    QCOMPARE(log.lines, QStringList{"all 2 500 3 1 9000 5"});
    // None of the calls so far may build the controls, not even the announcement, which works from
    // the stored values.
    QVERIFY(!editor.isBuilt());

    editor.resize(300, 260);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(editor.isBuilt());
    // The argument selects the side: false is high-pass, true low-pass.
    QCOMPARE(editor.typeSelector(false)->currentIndex(), 2);
    QCOMPARE(editor.slopeSelector(false)->currentIndex(), 3);
    QCOMPARE(editor.freqField(false)->text(), QStringLiteral("500"));
    QCOMPARE(editor.typeSelector(true)->currentIndex(), 1);
    QCOMPARE(editor.slopeSelector(true)->currentIndex(), 5);
    QCOMPARE(editor.freqField(true)->text(), QStringLiteral("9000"));
    auto *odd = qobject_cast<QListView *>(editor.slopeSelector(false)->view());
    // The rows hidden for type 2 must be applied at building time too, since the type arrived
    // before there was a list to hide them in.
    QVERIFY(odd && odd->isRowHidden(1));
    // Qt leaves a child hidden if it is created after its parent became visible, until it is shown
    // explicitly. Controls made as late as this one's could be missed that way.
    for (QWidget *w : editor.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY(w->isVisible());
    QCOMPARE(log.lines.size(), 1); // building announces nothing
}

// Supplies a main with a QApplication, which the widgets need. The test class is defined in a
// source file, so the moc output has to be included below it.
QTEST_MAIN(TestFilter)
#include "tst_filter.moc"
