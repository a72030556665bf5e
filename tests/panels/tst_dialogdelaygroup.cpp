/*
 * Drives the delay-group dialogs with masks and clicks and compares the masks they give back. In a
 * mask, bit 0 stands for CH1, so 0x3 is CH1 and CH2, and the array index is the group. The load
 * test checks what given masks show, the script test replays short click sequences from one fixed
 * start, and the layout test pins sizes and positions per model. The helpers turn the dialog into
 * plain strings and lists, so that each data row can state a whole expected picture in one line.
 */
#include "tst_dialogcases.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using IntList = QList<int>;

namespace {

// Groups not listed stay 0, so {0x3, 0xC} means CH1,CH2 in the first group, CH3,CH4 in the second
// and nothing in the rest. The list must not be longer than the mask array, as the index is not
// checked here.
DelayGroupMasks masks(const IntList &values)
{
    DelayGroupMasks m{};
    for (int g = 0; g < values.size(); ++g)
        m[size_t(g)] = values[g];
    return m;
}

// Spans the whole array, so a comparison also covers groups that have no row in the dialog, and
// QCOMPARE can name the first index that differs.
IntList list(const DelayGroupMasks &m)
{
    return IntList(m.begin(), m.end());
}

// One letter a channel: M member of the selected group, F free, O other group.
QString states(const DelayGroupDialog &d)
{
    QString out;
    for (QPushButton *b : d.channelButtons()) {
        // The match is on this exact style text, so a restyled button must be changed here as well
        // or its channel no longer reads as O.
        const bool black = b->styleSheet().contains("background-color:#000000;color:#999999;"
                                                    "border:0px;width:80px");
        // Checkable, checked and colour have to agree for a letter. Mixed signs, such as a black
        // button that can still be checked, give '?', which no expected string holds, so the
        // comparison fails.
        if (!b->isCheckable() && !b->isChecked() && black)
            out += 'O';
        else if (b->isCheckable() && b->isChecked() && !black)
            out += 'M';
        else if (b->isCheckable() && !b->isChecked() && !black)
            out += 'F';
        else
            out += '?';
    }
    return out;
}

QStringList rowTexts(const DelayGroupDialog &d)
{
    QStringList out;
    for (QPushButton *r : d.rows())
        out << r->text();
    return out;
}

// "r2" clicks row 2, "c4" channel button 4, "d1" the delete button of row 1.
void play(DelayGroupDialog &d, const QString &script)
{
    // Indexes count from 0, so "r2 c4" selects the third row and then clicks CH5. A first letter
    // other than r or c means a delete button.
    for (const QString &step : script.split(' ', Qt::SkipEmptyParts)) {
        const int i = step.mid(1).toInt();
        const QList<QPushButton *> &buttons = step[0] == 'r' ? d.rows()
                : step[0] == 'c'                             ? d.channelButtons()
                                                             : d.deleteButtons();
        // click() acts as the user's click does: it toggles a checkable button and leaves the
        // checked state of a button that is not checkable alone.
        buttons[i]->click();
    }
}

// Expected row texts: the given ones first, then empty rows up to the model's row count. With 6
// rows, {"", "CH2,CH3"} gets four empty texts added.
QStringList texts(std::initializer_list<const char *> first, int rows)
{
    QStringList out;
    for (const char *t : first)
        out << t;
    // A null QString equals an empty one, so this matches a row button without text.
    while (out.size() < rows)
        out << QString();
    return out;
}

} // namespace

// The delay-group dialogs of every model: masks in, rows and buttons shown,
// clicks, masks out.
class TestDialogDelayGroup : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls each _data slot first and then runs the slot of the same name once for every
    // row it added.
    void load_data();
    void load();
    void scripts_data();
    void scripts();
    void layout_data();
    void layout();
};

void TestDialogDelayGroup::load_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<IntList>("given");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("states");
    QTest::addColumn<IntList>("result");

    QTest::newRow("J35 two groups")
            << "J35DelayGroup" << IntList{0x3, 0xC} << texts({"CH1,CH2", "CH3,CH4"}, 14)
            << "MMOOFFFFFFFFFF" << IntList{0x3, 0xC};
    // 0x6 is bits 1 and 2, CH2 and CH3. They read O because row 0 is the selected row on loading,
    // even though its group is empty.
    QTest::newRow("R3 second group only")
            << "R3DelayGroup" << IntList{0, 0x6} << texts({"", "CH2,CH3"}, 6) << "FOOFFF"
            << IntList{0, 0x6};
    QTest::newRow("all free") << "G9DelayGroup" << IntList{} << texts({}, 8) << "FFFFFFFF"
                              << IntList{};
    // Bits past the model's channels leave shown groups; groups without a row
    // come back as given.
    QTest::newRow("R3 bits past CH6")
            << "R3DelayGroup" << (IntList{0x41, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0x1234})
            << texts({"CH1"}, 6) << "MFFFFF" << (IntList{0x1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1234});
    // H2 has 12 channels, so of 0x8001 only bit 0 is kept and the third group comes back as 0x1.
    QTest::newRow("H2 bit 15 dropped")
            << "H2DelayGroup" << IntList{0, 0, 0x8001} << texts({"", "", "CH1"}, 12)
            << "OFFFFFFFFFFF" << IntList{0, 0, 0x1};
    // CH1 is in the selected group and in another one: the selected group decides its button,
    // hence M, and loading takes it out of neither mask.
    QTest::newRow("one channel in two groups")
            << "F5DelayGroup" << IntList{0x1, 0x1} << texts({"CH1", "CH1"}, 10) << "MFFFFFFFFF"
            << IntList{0x1, 0x1};
    QTest::newRow("W47 last group")
            << "W47DelayGroup" << (IntList() << QVector<int>(15, 0).toList() << 0x8000)
            << (texts({}, 15) << "CH16") << "FFFFFFFFFFFFFFFO"
            << (IntList() << QVector<int>(15, 0).toList() << 0x8000);
    // V7 has nine rows. Index 8 is its last row, where 0x100 is CH9, while index 9 has no row and
    // its 0x200 must survive unchanged.
    QTest::newRow("V7 nine groups")
            << "V7DelayGroup" << IntList{0, 0, 0, 0, 0, 0, 0, 0, 0x100, 0x200}
            << texts({"", "", "", "", "", "", "", "", "CH9"}, 9) << "FFFFFFFFO"
            << IntList{0, 0, 0, 0, 0, 0, 0, 0, 0x100, 0x200};
}

void TestDialogDelayGroup::load()
{
    QFETCH(QString, dialog);
    QFETCH(IntList, given);
    QFETCH(QStringList, rows);
    QFETCH(QString, states);
    QFETCH(IntList, result);

    auto d = DialogCases::make(DialogCases::groups(), dialog, masks(given));
    // The masks are handed over again after construction, so the checks below see the state that
    // setGroups() leaves.
    d->setGroups(masks(given));
    QCOMPARE(rowTexts(*d), rows);
    // The fetched variable hides the helper of the same name, so the helper needs the leading
    // colons.
    QCOMPARE(::states(*d), states);
    QCOMPARE(d->selectedRow(), 0);
    QVERIFY(d->rows()[0]->isChecked());
    QCOMPARE(list(d->getGroups()), list(masks(result)));
}

void TestDialogDelayGroup::scripts_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("script");
    QTest::addColumn<IntList>("result");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("states");
    QTest::addColumn<QStringList>("rows");

    // Each starts from group 1 = CH1,CH2 and group 2 = CH3,CH4.
    QTest::newRow("third row takes CH5 and CH7")
            << "J35DelayGroup"
            << "r2 c4 c6" << IntList{0x3, 0xC, 0x50} << 2 << "OOOOMFMFFFFFFF"
            << texts({"CH1,CH2", "CH3,CH4", "CH5,CH7"}, 14);
    // The second click on CH5 takes it out again, so the third mask ends at 0.
    QTest::newRow("free channel in and out")
            << "J35DelayGroup"
            << "r2 c4 c4" << IntList{0x3, 0xC, 0} << 2 << "OOOOFFFFFFFFFF"
            << texts({"CH1,CH2", "CH3,CH4"}, 14);
    // Clicking the selected row must not uncheck it, because one row stays selected at any time in
    // these scripts.
    QTest::newRow("selected row clicked again")
            << "R3DelayGroup"
            << "r0" << IntList{0x3, 0xC} << 0 << "MMOOFF" << texts({"CH1,CH2", "CH3,CH4"}, 6);
    // CH3 belongs to the second group while the first is selected, so its click changes neither
    // mask.
    QTest::newRow("other group's channel cannot be taken")
            << "R3DelayGroup"
            << "c2" << IntList{0x3, 0xC} << 0 << "MMOOFF" << texts({"CH1,CH2", "CH3,CH4"}, 6);
    QTest::newRow("delete the selected row")
            << "G9DelayGroup"
            << "d0" << IntList{0, 0xC} << 0 << "FFOOFFFF" << texts({"", "CH3,CH4"}, 8);
    QTest::newRow("delete the selected row, refill it")
            << "G9DelayGroup"
            << "d0 c5" << IntList{0x20, 0xC} << 0 << "FFOOFMFF" << texts({"CH6", "CH3,CH4"}, 8);
    // The group shown until the delete keeps its channels: they pass to the
    // other-group state as after a row click.
    QTest::newRow("delete another row")
            << "F5DelayGroup"
            << "d1" << IntList{0x3, 0} << 1 << "OOFFFFFFFF" << texts({"CH1,CH2"}, 10);
    QTest::newRow("delete another row, then click")
            << "F5DelayGroup"
            << "d1 c4" << IntList{0x3, 0x10} << 1 << "OOFFMFFFFF" << texts({"CH1,CH2", "CH5"}, 10);
    // Deleting selects the row even if it had nothing to delete: CH5 then goes to the sixth group
    // as 0x10.
    QTest::newRow("delete an empty row, then click")
            << "Orbi59DelayGroup"
            << "d5 c4" << IntList{0x3, 0xC, 0, 0, 0, 0x10} << 5 << "OOOOMFFFFFFF"
            << texts({"CH1,CH2", "CH3,CH4", "", "", "", "CH5"}, 12);
    // A channel moves in two steps: its own group releases it, leaving 0x8 of 0xC, and only then
    // can the fourth group take it as 0x4.
    QTest::newRow("move a channel between groups")
            << "W47DelayGroup"
            << "r1 c2 r3 c2" << IntList{0x3, 0x8, 0, 0x4} << 3 << "OOMOFFFFFFFFFFFF"
            << texts({"CH1,CH2", "CH4", "", "CH3"}, 16);
}

void TestDialogDelayGroup::scripts()
{
    QFETCH(QString, dialog);
    QFETCH(QString, script);
    QFETCH(IntList, result);
    QFETCH(int, selected);
    QFETCH(QString, states);
    QFETCH(QStringList, rows);

    const DelayGroupMasks given = masks({0x3, 0xC});
    auto d = DialogCases::make(DialogCases::groups(), dialog, given);
    d->setGroups(given);
    play(*d, script);
    QCOMPARE(list(d->getGroups()), list(masks(result)));
    QCOMPARE(d->selectedRow(), selected);
    // Exactly one row may be checked, and it must be the one selectedRow() names.
    for (int g = 0; g < d->rows().size(); ++g)
        QCOMPARE(d->rows()[g]->isChecked(), g == selected);
    QCOMPARE(::states(*d), states);
    QCOMPARE(rowTexts(*d), rows);
}

void TestDialogDelayGroup::layout_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("groupsLabelY");
    QTest::addColumn<int>("saveY");
    // The label's height follows the rows of four channel buttons: 6 or 8 channels fill two rows
    // and give 120, 9 to 12 fill three and give 140, 14 or 16 fill four and give 170.
    QTest::newRow("R3") << "R3DelayGroup" << 6 << QSize(444, 364) << 120 << 320;
    QTest::newRow("G9") << "G9DelayGroup" << 8 << QSize(444, 384) << 120 << 350;
    QTest::newRow("V7") << "V7DelayGroup" << 9 << QSize(444, 464) << 140 << 430;
    QTest::newRow("F5") << "F5DelayGroup" << 10 << QSize(444, 464) << 140 << 430;
    QTest::newRow("ORBI59") << "Orbi59DelayGroup" << 12 << QSize(444, 524) << 140 << 480;
    QTest::newRow("H2") << "H2DelayGroup" << 12 << QSize(444, 524) << 140 << 480;
    QTest::newRow("J35") << "J35DelayGroup" << 14 << QSize(444, 600) << 170 << 560;
    QTest::newRow("W47") << "W47DelayGroup" << 16 << QSize(444, 644) << 170 << 610;
}

void TestDialogDelayGroup::layout()
{
    QFETCH(QString, dialog);
    QFETCH(int, channels);
    QFETCH(QSize, size);
    QFETCH(int, groupsLabelY);
    QFETCH(int, saveY);

    auto d = DialogCases::make(DialogCases::groups(), dialog, DelayGroupMasks{});
    // Rendering the dialog settles its layout without showing it, so the positions below are
    // final.
    d->grab();
    QCOMPARE(d->size(), size);
    QCOMPARE(d->channelButtons().size(), channels);
    QCOMPARE(d->rows().size(), channels);
    for (int k = 0; k < channels; ++k) {
        QCOMPARE(d->channelButtons()[k]->text(), QString("CH%1").arg(k + 1));
        // Four buttons a row: CH6 is k = 5, column 1 of row 1, at (130, 80).
        QCOMPARE(d->channelButtons()[k]->pos(), QPoint(25 + 105 * (k % 4), 55 + 25 * (k / 4)));
        // Group rows and their delete buttons share one height, 25 px apart. R3's last row, k = 5,
        // lies at 120 + 20 + 125 = 265.
        QCOMPARE(d->rows()[k]->pos(), QPoint(25, groupsLabelY + 20 + 25 * k));
        QCOMPARE(d->deleteButtons()[k]->pos(), QPoint(395, groupsLabelY + 20 + 25 * k));
    }
    // Measured from the title bar, so this holds for whatever height the bar has.
    QCOMPARE(d->promptLabel()->pos(), QPoint(30, d->titleBarHeight() + 5));
    QCOMPARE(d->groupsLabel()->pos(), QPoint(30, groupsLabelY));
    QCOMPARE(d->saveButton()->pos(), QPoint(330, saveY));
}

// The class with Q_OBJECT lives in this source file, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestDialogDelayGroup)
#include "tst_dialogdelaygroup.moc"
