/*
 * Drives the channel dialogs through their buttons and compares the mask they report with the
 * buttons left checked. Bit n of the mask belongs to the button at index n, and a click may not
 * bring the selection above four. Qt Test calls a data function first, then runs the matching test
 * once per row, and each run builds a fresh dialog through DialogCases, so no selection carries
 * over.
 */
#include "tst_dialogcases.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using IntList = QList<int>;

// The subwoofer-channel dialogs of every model: which clicks give which mask.
class TestDialogBass : public QObject
{
    Q_OBJECT
private slots:
    void choices_data();
    void choices();
    void layout_data();
    void layout();
};

void TestDialogBass::choices_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("mask");
    QTest::addColumn<IntList>("clicks"); // 0-based channels, each one click
    QTest::addColumn<int>("result");
    QTest::addColumn<IntList>("checked");

    QTest::newRow("R3 nothing chosen") << "R3BassSetting" << 0 << IntList{} << 0 << IntList{};
    QTest::newRow("F5 a fifth is refused")
            << "F5BassSetting" << 0x0F << IntList{4} << 0x0F << IntList{0, 1, 2, 3};
    // Index 1 goes first and leaves 0x0D, which frees a place for index 4: 0x0D + 0x10 = 0x1D.
    QTest::newRow("V7 free one, take another")
            << "V7BassSetting" << 0x0F << IntList{1, 4} << 0x1D << IntList{0, 2, 3, 4};
    QTest::newRow("G9 off and on again")
            << "G9BassSetting" << 0x05 << IntList{2, 2} << 0x05 << IntList{0, 2};
    QTest::newRow("W47 CH16") << "W47BassSetting" << 0 << IntList{15} << 0x8000 << IntList{15};
    QTest::newRow("H2 CH12") << "H2BassSetting" << 0x1 << IntList{11} << 0x801 << IntList{0, 11};
    // Five from the device: shown as they are; only removing works until
    // fewer than four remain.
    QTest::newRow("J35 five given")
            << "J35BassSetting" << 0x1F << IntList{5, 0, 5, 1, 5} << 0x3C << IntList{2, 3, 4, 5};
    // Bits of channels the model lacks are dropped, so they block nothing.
    QTest::newRow("R3 stale bits above CH6")
            << "R3BassSetting" << 0xFFC0 << IntList{0, 1, 2, 3} << 0x0F << IntList{0, 1, 2, 3};
    QTest::newRow("R3 stale bits kept out of the result")
            << "R3BassSetting" << 0x0C3 << IntList{} << 0x03 << IntList{0, 1};
    // The mask has four bits set, but bit 12 lies past the last of the 12 channels. Only three
    // count, so index 4 is still accepted: 0x07 + 0x10 = 0x17.
    QTest::newRow("ORBI59 bit of CH13 dropped")
            << "Orbi59BassSetting" << 0x1007 << IntList{4} << 0x17 << IntList{0, 1, 2, 4};
}

void TestDialogBass::choices()
{
    QFETCH(QString, dialog);
    QFETCH(int, mask);
    QFETCH(IntList, clicks);
    QFETCH(int, result);
    QFETCH(IntList, checked);

    auto d = DialogCases::make(DialogCases::bass(), dialog, mask);
    // The order of clicks matters. In the J35 row, 0x1F refuses 5, loses 0, refuses 5 again at
    // four, loses 1 and then takes 5, which ends at 0x3C.
    for (int c : clicks)
        d->channelButtons()[c]->click();
    QCOMPARE(d->bassFlags(), result);
    // Built in ascending index order, so the checked column has to be listed that way too. It is
    // compared apart from the mask because a refused click must also leave its button unchecked.
    IntList shown;
    for (int c = 0; c < d->channelButtons().size(); ++c)
        if (d->channelButtons()[c]->isChecked())
            shown << c;
    QCOMPARE(shown, checked);
}

void TestDialogBass::layout_data()
{
    DialogCases::addFamilyRows("BassSetting");
}

// Rows of four buttons 90 px apart, the prompt and OK in fixed places.
void TestDialogBass::layout()
{
    QFETCH(QString, dialog);
    QFETCH(int, channels);

    auto d = DialogCases::make(DialogCases::bass(), dialog, 0);
    // Rendering to a pixmap settles pending resizes and layouts without showing the dialog, so the
    // geometry can be read afterwards.
    d->grab();
    QCOMPARE(d->size(), QSize(453, 288));
    QCOMPARE(d->channelButtons().size(), channels);
    for (int c = 0; c < channels; ++c) {
        QCOMPARE(d->channelButtons()[c]->text(), QString("CH%1").arg(c + 1));
        // CH6 has index 5, which is column 1 of row 1, so it sits at (50 + 90, 80 + 35) = (140,
        // 115).
        QCOMPARE(d->channelButtons()[c]->pos(), QPoint(50 + 90 * (c % 4), 80 + 35 * (c / 4)));
    }
    QCOMPARE(d->promptLabel()->pos(), QPoint(50, 50));
    QCOMPARE(d->okButton()->pos(), QPoint(320, 230));
}

// Widgets need a QApplication, which this main function creates before the tests run.
QTEST_MAIN(TestDialogBass)
#include "tst_dialogbass.moc"
