#include "ccdelayunitbtn.h"
#include "delayvalue.h"
#include "testevents.h"
#include "tst_dialogcases.h"
#include "w47chn.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using IntList = QList<int>;
Q_DECLARE_METATYPE(QVector<int>)

namespace {

void enter(DelayCalcDialog &d, int channel, const QString &text)
{
    QLineEdit *field = d.distanceFields()[channel];
    field->setText(text);
    emit field->editingFinished();
}

void press(DelayCalcDialog &d, int channel, int key)
{
    QTest::keyClick(d.distanceFields()[channel], Qt::Key(key));
}

// Every channel at `samples` (0 for channels past the list), typed in cm,
// whose three-decimal text reads back as the same count.
void enterSamples(DelayCalcDialog &d, const IntList &samples)
{
    d.setUnit(DelayCm);
    for (int k = 0; k < samples.size(); ++k)
        enter(d, k, DelayValue::text(samples[k], DelayCm));
}

IntList delaysOf(const QSignalSpy &spy, int i = 0)
{
    IntList out;
    for (int v : spy.at(i).at(1).value<QVector<int>>())
        out << v;
    return out;
}

IntList repeat(int value, int count)
{
    IntList out;
    for (int i = 0; i < count; ++i)
        out << value;
    return out;
}

} // namespace

// The delay calculators of every model: entries in each unit, steps, unit
// changes and the delays they give.
class TestDialogDelayCalc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<QVector<int>>(); }
    void entries_data();
    void entries();
    void unitChangeRedisplays();
    void unitChangeReadsAsTheStrips_data();
    void unitChangeReadsAsTheStrips();
    void storedDistanceDoesNotDrift();
    void keys();
    void wheel();
    void results_data();
    void results();
    void resetKeepsShownUnit();
    void bridgedHalfFollowsItsPartner();
    void namedSignalCarriesEveryChannel_data();
    void namedSignalCarriesEveryChannel();
    void caption_data();
    void caption();
    void captionFollowsTheButton_data();
    void captionFollowsTheButton();
    void unitButtonStaysUnderThePointer_data();
    void unitButtonStaysUnderThePointer();
};

void TestDialogDelayCalc::entries_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("samples");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ms 1") << "G9DelayCalculator" << 0 << "1" << 48 << "1.000";
    QTest::newRow("ms 0.001") << "F5DelayCalculator" << 0 << "0.001" << 1 << "0.021";
    QTest::newRow("cm 100") << "W47DelayCalculator" << 1 << "100" << 142 << "100.583";
    QTest::newRow("cm 70.83") << "J35DelayCalculator" << 1 << "70.83" << 100 << "70.833";
    QTest::newRow("inch 10") << "H2DelayCalculator" << 2 << "10" << 36 << "10.039";
    QTest::newRow("R3 limit 600") << "R3DelayCalculator" << 0 << "30" << 600 << "12.500";
    QTest::newRow("G9 limit 1000") << "G9DelayCalculator" << 0 << "30" << 1000 << "20.833";
    QTest::newRow("W47 25 ms") << "W47DelayCalculator" << 0 << "25" << 1000 << "20.833";
    QTest::newRow("V7 30 ms") << "V7DelayCalculator" << 0 << "30" << 1000 << "20.833";
    QTest::newRow("R3 far in cm") << "R3DelayCalculator" << 1 << "1e6" << 600 << "425.000";
    QTest::newRow("negative") << "Orbi59DelayCalculator" << 0 << "-5" << 0 << "0.000";
    // A text that is no number is no entry: the distance entered before stays.
    QTest::newRow("letters") << "F5DelayCalculator" << 1 << "abc" << 3 << "2.125";
    QTest::newRow("empty") << "H2DelayCalculator" << 0 << "" << 96 << "2.000";
    QTest::newRow("decimal comma") << "J35DelayCalculator" << 0 << "1,5" << 72 << "1.500";
    QTest::newRow("inf") << "V7DelayCalculator" << 0 << "inf" << 96 << "2.000";
}

void TestDialogDelayCalc::entries()
{
    QFETCH(QString, dialog);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(int, samples);
    QFETCH(QString, shown);

    auto d = DialogCases::make(DialogCases::calculators(), dialog, QString());
    d->setUnit(unit);
    enter(*d, 1, "2"); // something to lose when the entry is not a number
    enter(*d, 1, text);
    QCOMPARE(d->distance(1), samples);
    QCOMPARE(d->distanceFields()[1]->text(), shown);
    QCOMPARE(d->distance(0), 0);
}

// Unit presses show the stored samples again; a field that holds no number keeps it.
void TestDialogDelayCalc::unitChangeRedisplays()
{
    W47DelayCalculator d(QString{});
    d.setUnit(DelayCm);
    enter(d, 0, "100");
    d.distanceFields()[1]->setText("abc");
    const QStringList expected{"39.600", "2.958", "100.583"};
    for (const QString &text : expected) {
        QTest::mouseClick(d.unitButton(), Qt::LeftButton);
        QCOMPARE(d.distanceFields()[0]->text(), text);
        QCOMPARE(d.distance(0), 142);
        QCOMPARE(d.distanceFields()[1]->text(), QString("abc"));
    }
    QCOMPARE(d.unit(), int(DelayCm));
    QCOMPARE(d.unitButton()->unit(), DelayCm);
    // Finishing the unchanged field keeps the count.
    emit d.distanceFields()[0]->editingFinished();
    QCOMPARE(d.distance(0), 142);
}

void TestDialogDelayCalc::unitChangeReadsAsTheStrips_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1000 in cm") << 1000 << int(DelayCm) << "708.333";
    QTest::newRow("1000 in inch") << 1000 << int(DelayInch) << "278.871";
    QTest::newRow("142 in cm") << 142 << int(DelayCm) << "100.583";
    QTest::newRow("999 in inch") << 999 << int(DelayInch) << "278.592";
    QTest::newRow("3 in inch") << 3 << int(DelayInch) << "0.837";
    QTest::newRow("998 in ms") << 998 << int(DelayMs) << "20.792";
}

// A distance in the calculator, shown in another unit, reads as the same
// delay does in a channel strip.
void TestDialogDelayCalc::unitChangeReadsAsTheStrips()
{
    QFETCH(int, samples);
    QFETCH(int, unit);
    QFETCH(QString, shown);
    W47DelayCalculator d(QString{});
    enter(d, 0, DelayValue::text(samples, DelayMs));
    QCOMPARE(d.distance(0), samples);
    d.onUnitChange(unit == DelayMs ? DelayCm : DelayMs);
    d.onUnitChange(unit);
    QCOMPARE(d.distanceFields()[0]->text(), shown);

    W47Chn strip;
    strip.setDelay(samples);
    strip.setUnit(unit);
    QCOMPARE(strip.delayEdit()->text(), shown);
}

// 3 samples show as 0.837 inch, which read back would be 4: a field left as
// shown keeps its count, and steps start from it.
void TestDialogDelayCalc::storedDistanceDoesNotDrift()
{
    H2DelayCalculator d(QString{});
    d.setUnit(DelayInch);
    for (int i = 0; i < 3; ++i)
        press(d, 0, Qt::Key_Up);
    QCOMPARE(d.distanceFields()[0]->text(), QString("0.837"));
    emit d.distanceFields()[0]->editingFinished();
    QCOMPARE(d.distance(0), 3);
    press(d, 0, Qt::Key_Up);
    QCOMPARE(d.distance(0), 4);
    QCOMPARE(d.distanceFields()[0]->text(), QString("1.115"));

    // What a unit change shows is kept as it stands too.
    enter(d, 1, "10");
    QCOMPARE(d.distance(1), 36);
    d.onUnitChange(DelayCm);
    d.onUnitChange(DelayInch);
    QCOMPARE(d.distanceFields()[1]->text(), QString("10.039"));
    press(d, 1, Qt::Key_Down);
    QCOMPARE(d.distance(1), 35);

    // A changed text is taken as an entry before the step.
    d.distanceFields()[2]->setText("10");
    press(d, 2, Qt::Key_Up);
    QCOMPARE(d.distance(2), 37);
}

void TestDialogDelayCalc::keys()
{
    R3DelayCalculator d(QString{});
    press(d, 0, Qt::Key_Up);
    QCOMPARE(d.distance(0), 1);
    QCOMPARE(d.distanceFields()[0]->text(), QString("0.021"));
    press(d, 0, Qt::Key_Down);
    press(d, 0, Qt::Key_Down);
    QCOMPARE(d.distance(0), 0);
    QCOMPARE(d.distanceFields()[0]->selectedText(), QString("0.000"));

    enter(d, 1, "12.5");
    QCOMPARE(d.distance(1), 600);
    press(d, 1, Qt::Key_Up);
    QCOMPARE(d.distance(1), 600);

    // Text that is not a number becomes 0 and is not stepped.
    d.distanceFields()[2]->setText("x");
    press(d, 2, Qt::Key_Up);
    QCOMPARE(d.distance(2), 0);
    QCOMPARE(d.distanceFields()[2]->text(), QString("0.000"));

    // A comma types a point.
    QLineEdit *f = d.distanceFields()[3];
    f->clear();
    QTest::keyClicks(f, "1,5");
    QCOMPARE(f->text(), QString("1.5"));
    emit f->editingFinished();
    QCOMPARE(d.distance(3), 72);
}

void TestDialogDelayCalc::wheel()
{
    F5DelayCalculator d(QString{});
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QLineEdit *focused = d.distanceFields()[0];
    QLineEdit *other = d.distanceFields()[1];
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());

    sendWheel(focused, true);
    sendWheel(focused, true);
    QCOMPARE(d.distance(0), 2);
    QCOMPARE(focused->selectedText(), QString("0.042"));
    sendWheel(focused, false);
    QCOMPARE(d.distance(0), 1);

    // No vertical turn, no step.
    QWheelEvent sideways(QPointF(2, 2), focused->mapToGlobal(QPoint(2, 2)), QPoint(),
                         QPoint(120, 0), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(focused, &sideways);
    QCOMPARE(d.distance(0), 1);

    // Without the focus the wheel does nothing to a field.
    sendWheel(other, true);
    QCOMPARE(d.distance(1), 0);
    QCOMPARE(other->text(), QString("0.000"));
}

void TestDialogDelayCalc::results_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<IntList>("distances");
    QTest::addColumn<IntList>("delays");

    QTest::newRow("R3 nearer channels wait")
            << "R3DelayCalculator" << IntList{48, 96} << IntList{48, 0, 96, 96, 96, 96};
    QTest::newRow("ORBI59 first and last")
            << "Orbi59DelayCalculator" << (IntList{200} + repeat(0, 10) + IntList{500})
            << (IntList{300} + repeat(500, 10) + IntList{0});
    QTest::newRow("J35 all zero") << "J35DelayCalculator" << IntList{} << repeat(0, 14);
    QTest::newRow("R3 at its limit") << "R3DelayCalculator" << IntList{600, 600, 0, 300}
                                     << IntList{0, 0, 600, 300, 600, 600};
    QTest::newRow("W47 at the limit")
            << "W47DelayCalculator" << IntList{1000} << (IntList{0} + repeat(1000, 15));
}

void TestDialogDelayCalc::results()
{
    QFETCH(QString, dialog);
    QFETCH(IntList, distances);
    QFETCH(IntList, delays);

    auto d = DialogCases::make(DialogCases::calculators(), dialog, QString());
    enterSamples(*d, distances);
    QSignalSpy spy(d.get(), &DelayCalcDialog::delaysCalculated);
    d->calculateButton()->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(DelayCm));
    QCOMPARE(delaysOf(spy), delays);
    // The entries stay.
    for (int k = 0; k < distances.size(); ++k)
        QCOMPARE(d->distance(k), distances[k]);
}

// Reset clears every distance and reports the unit the dialog shows.
void TestDialogDelayCalc::resetKeepsShownUnit()
{
    G9DelayCalculator d(QString{});
    enterSamples(d, {10, 20, 30});
    d.setUnit(DelayInch);
    QSignalSpy spy(&d, &DelayCalcDialog::delaysCalculated);
    d.resetButton()->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(DelayInch));
    QCOMPARE(delaysOf(spy), repeat(0, 8));
    for (int k = 0; k < 8; ++k) {
        QCOMPARE(d.distance(k), 0);
        QCOMPARE(d.distanceFields()[k]->text(), QString("0.000"));
    }
    QCOMPARE(d.unit(), int(DelayInch));
}

// W47 with CH1 and CH2 bridged, in centimetres: CH2's field shows CH1's
// distance and takes nothing typed into it, and only CH1's distance counts
// for the pair.  150 cm (CH3, 212 samples) is the farthest, 100 cm is 142.
void TestDialogDelayCalc::bridgedHalfFollowsItsPartner()
{
    W47DelayCalculator d(QString{});
    d.setBridges(0x1);
    d.setUnit(DelayCm);
    QLineEdit *follower = d.distanceFields()[1];
    QVERIFY(!follower->isEnabled());
    QVERIFY(d.distanceFields()[0]->isEnabled());
    QVERIFY(d.distanceFields()[3]->isEnabled());
    enter(d, 0, QStringLiteral("100"));
    QCOMPARE(follower->text(), QStringLiteral("100.583"));
    enter(d, 1, QStringLiteral("200"));
    enter(d, 2, QStringLiteral("150"));
    QCOMPARE(follower->text(), QStringLiteral("100.583"));
    QCOMPARE(d.distance(1), 142);
    QSignalSpy spy(&d, &DelayCalcDialog::delaysCalculated);
    d.calculateButton()->click();
    QCOMPARE(delaysOf(spy), (IntList{70, 70, 0} + repeat(212, 13)));

    // It follows every step and unit change of its partner.
    press(d, 0, Qt::Key_Up);
    QCOMPARE(d.distance(1), 143);
    QTest::mouseClick(d.unitButton(), Qt::LeftButton);
    QCOMPARE(follower->text(), d.distanceFields()[0]->text());
    d.resetButton()->click();
    QCOMPARE(follower->text(), QStringLiteral("0.000"));
    QCOMPARE(d.distance(1), 0);
}

void TestDialogDelayCalc::namedSignalCarriesEveryChannel_data()
{
    DialogCases::addFamilyRows("DelayCalculator");
}

// delayResults(u, d1 .. dN) carries what the engine computed, channel by channel.
void TestDialogDelayCalc::namedSignalCarriesEveryChannel()
{
    QFETCH(QString, dialog);
    QFETCH(int, channels);

    auto d = DialogCases::make(DialogCases::calculators(), dialog, QString());
    QCOMPARE(d->profile().channels, channels);
    QCOMPARE(d->distanceFields().size(), channels);
    IntList distances;
    for (int k = 0; k < channels; ++k)
        distances << 10 * k;
    enterSamples(*d, distances);
    // The signal of one delay argument per channel, by its own signature.
    QByteArray sig = "2delayResults(int";
    for (int k = 0; k < channels; ++k)
        sig += ",int";
    sig += ")";
    QSignalSpy leaf(d.get(), sig.constData());
    QVERIFY(leaf.isValid());
    d->calculateButton()->click();
    QCOMPARE(leaf.count(), 1);
    QCOMPARE(leaf.at(0).size(), channels + 1);
    QCOMPARE(leaf.at(0).at(0).toInt(), int(DelayCm));
    for (int k = 0; k < channels; ++k)
        QCOMPARE(leaf.at(0).at(k + 1).toInt(), 10 * (channels - 1) - 10 * k);
}

void TestDialogDelayCalc::caption_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("handed");
    QTest::addColumn<QString>("caption");
    QTest::newRow("J35 shows the row's unit") << "J35DelayCalculator"
                                              << "单位:英寸"
                                              << "单位:英寸";
    QTest::newRow("J35 empty") << "J35DelayCalculator"
                               << ""
                               << "单位:毫秒";
    QTest::newRow("H2 always unit") << "H2DelayCalculator"
                                    << "单位:英寸"
                                    << "单位:";
    QTest::newRow("R3 always unit") << "R3DelayCalculator"
                                    << "单位:厘米"
                                    << "单位:";
}

void TestDialogDelayCalc::caption()
{
    QFETCH(QString, dialog);
    QFETCH(QString, handed);
    QFETCH(QString, caption);
    auto d = DialogCases::make(DialogCases::calculators(), dialog, handed);
    QCOMPARE(d->unitLabel()->text(), caption);
}

void TestDialogDelayCalc::captionFollowsTheButton_data()
{
    QTest::addColumn<QString>("dialog");
    // The captions after each press of the unit button.
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("J35") << "J35DelayCalculator"
                         << QStringList{"单位:厘米", "单位:英寸", "单位:毫秒"};
    QTest::newRow("H2 always unit")
            << "H2DelayCalculator" << QStringList{"单位:", "单位:", "单位:"};
}

// A caption that names the unit names the one the button shows, and a
// distance typed then is read in it.
void TestDialogDelayCalc::captionFollowsTheButton()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, captions);
    auto d = DialogCases::make(DialogCases::calculators(), dialog, QStringLiteral("单位:毫秒"));
    QLineEdit *field = d->distanceFields().at(0);
    const int samples[] = {10, 36, 96}; // 7.083 cm, 10.039 inch, 2 ms
    const char *const typed[] = {"7.083", "10.039", "2"};
    for (int press = 0; press < 3; ++press) {
        QTest::mouseClick(d->unitButton(), Qt::LeftButton);
        QCOMPARE(d->unitLabel()->text(), captions.at(press));
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, typed[press]);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(d->distance(0), samples[press]);
    }
}

void TestDialogDelayCalc::unitButtonStaysUnderThePointer_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("inset"); // px from the button's left edge; -1 its centre
    for (const char *l : {"cn", "en", "de", "fr", "it", "sp", "kr"}) {
        QTest::addRow("%s, centre", l) << QString::fromLatin1(l) << -1;
        QTest::addRow("%s, left", l) << QString::fromLatin1(l) << 8;
    }
}

// Three clicks at one place on J35's unit button, through the window, go
// round ms, cm, inch and back to ms in every language: the button stays
// under the pointer while the caption beside it names the unit.
void TestDialogDelayCalc::unitButtonStaysUnderThePointer()
{
    QFETCH(QString, language);
    QFETCH(int, inset);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/language/korvex_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    auto d = DialogCases::make(DialogCases::calculators(), QStringLiteral("J35DelayCalculator"),
                               DelayCalcDialog::unitCaption(0));
    d->setUnit(0);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    const QRect button = d->unitButton()->geometry();
    const QPoint at(inset < 0 ? button.center().x() : button.left() + inset, button.center().y());
    for (int press = 0; press < 3; ++press) {
        QTest::mouseClick(d->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        d->grab(); // laid out as painted
    }
    QLineEdit *field = d->distanceFields().at(0);
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("2"));
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::removeTranslator(&translator);
    // 2 ms is 96 samples (2 cm 3, 2 inch 8).
    QCOMPARE(d->distance(0), 96);
}

QTEST_MAIN(TestDialogDelayCalc)
#include "tst_dialogdelaycalc.moc"
