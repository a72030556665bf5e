/*
 * Checks two small controls by comparing what they paint and report. The combo box is set beside a
 * plain QComboBox given the same items, palette or style sheet, so the expected sizes and pixels
 * come from the toolkit and not from fixed numbers. The unit button is driven by presses, keys and
 * direct calls, and its signals and colours are read back. Helpers at the top search the grabbed
 * images for coloured pixels.
 */
#include "cccombox.h"
#include "ccdelayunitbtn.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The limits leave room for smoothed glyph edges: red blended three quarters over white, about
// (255, 64, 64), still counts, while half red, (255, 128, 128), does not.
bool isRed(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}

// Horizontal extent of the red text pixels; (-1, -1) when there are none.
QPair<int, int> redColumns(const QImage &img)
{
    int left = -1, right = -1;
    // Goes column by column from the left. The first column with red fixes the left end and each
    // later one moves the right end, so red in columns 70 to 95 gives (70, 95), gaps between
    // letters included. One red pixel settles a column, hence the break.
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (isRed(img.pixel(x, y))) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
    return {left, right};
}

// Gives both kinds of combo box the same state, without which their images could not be compared.
// Red is set for three palette roles, so the text comes out red whichever of them the style draws
// it with.
template<class Combo> void prepare(Combo &combo, bool editable)
{
    QPalette pal = combo.palette();
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        pal.setColor(role, Qt::red);
    combo.setPalette(pal);
    combo.setEditable(editable);
    combo.addItems({QStringLiteral("Peak"), QStringLiteral("Low shelf")});
    combo.resize(200, 28);
}

// True if one pixel lies within 39 steps of the colour in every channel, which allows for smoothed
// text edges.
bool hasColour(const QImage &img, QColor colour)
{
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const QColor c = img.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                && qAbs(c.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

} // namespace

class TstCombox : public QObject
{
    Q_OBJECT
private slots:
    // Rows expect the debug lines of korvex.control.
    void initTestCase()
    {
        // Qt Test calls this once before the other tests. ignoreMessage() fails a test whose
        // expected message never arrives, so the category has to be switched on by then.
        QLoggingCategory::setFilterRules(QStringLiteral("korvex.control.debug=true"));
    }
    void comboPointingHand();
    void comboCentresCurrentItem();
    void editableComboPaintsAsToolkit();
    void fontReachesSizeAndList_data();
    void fontReachesSizeAndList();

    void unitButtonCycles_data();
    void unitButtonCycles();
    void unitSetFromOutsideIsSilent();
    void unitButtonPainting_data();
    void unitButtonPainting();
};

void TstCombox::comboPointingHand()
{
    CCCombox combo;
    QCOMPARE(combo.cursor().shape(), Qt::PointingHandCursor);
}

void TstCombox::comboCentresCurrentItem()
{
    CCCombox combo;
    prepare(combo, false);
    QComboBox plain;
    prepare(plain, false);

    // Asks the style where the text area lies, without the arrow, because the text is centred in
    // that area and not in the whole widget.
    QStyleOptionComboBox opt;
    opt.initFrom(&combo);
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    const auto ours = redColumns(combo.grab().toImage());
    // Also catches an image without red text, for which the helper returns -1.
    QVERIFY(ours.first > 0);
    const int leftGap = ours.first - field.left();
    const int rightGap = field.right() - ours.second;
    // A few pixels of slack cover an odd remainder and the blank margins inside the glyphs. With a
    // field from 3 to 176 and text from 77 to 100, the gaps are 74 and 76, which passes.
    QVERIFY2(qAbs(leftGap - rightGap) <= 3,
             qPrintable(QStringLiteral("gaps %1 and %2").arg(leftGap).arg(rightGap)));
    // The toolkit's own combo box draws the same text flush left.
    QVERIFY(redColumns(plain.grab().toImage()).first < ours.first - 20);

    combo.setCurrentIndex(1);
    const auto second = redColumns(combo.grab().toImage());
    // "Low shelf" is wider than "Peak", so centred text must start further left; text flush left
    // would start at about the same place.
    QVERIFY(second.first < ours.first);
    QVERIFY(qAbs((second.first - field.left()) - (field.right() - second.second)) <= 3);
}

void TstCombox::editableComboPaintsAsToolkit()
{
    CCCombox combo;
    prepare(combo, true);
    QComboBox plain;
    prepare(plain, true);
    // Compares every pixel, so an editable box must show no trace of the centring.
    QCOMPARE(combo.grab().toImage(), plain.grab().toImage());
}

void TstCombox::fontReachesSizeAndList_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("sizeFirst"); // a size asked before the list opens
    QTest::addColumn<bool>("sizedUnstyled"); // sizes asked before the sheet applies
    QTest::addColumn<QString>("laterSheet"); // the host's sheet once shown and sized
    const QString font19 = QStringLiteral("QComboBox{font:19px Roboto;}");
    QTest::newRow("sheet font, list opened") << font19 << false << false << QString();
    QTest::newRow("sheet font, size asked") << font19 << true << false << QString();
    // Box and list get clearly different sizes, so a list that wrongly takes the box's 8px font
    // shows up against the expected 17px.
    const QString listFont = QStringLiteral(
            "QComboBox{font:8px Roboto;}QComboBox QAbstractItemView{font:17px Roboto;}");
    QTest::newRow("list font of its own") << listFont << false << false << QString();
    QTest::newRow("sheet font, sizes asked before it applies")
            << font19 << false << true << QString();
    // Both font and padding change after a size was asked, so a size remembered from the 19px
    // sheet no longer matches.
    QTest::newRow("sheet replaced once sized")
            << font19 << true << false
            << QStringLiteral("QComboBox{font:25px Roboto;padding:9px;}");
}

// A font that reaches the box before its list is made (a style sheet's, as
// the box is first shown) gives its size and its list what it gives the
// toolkit's own combo box, whenever its size is asked; asking makes no list.
void TstCombox::fontReachesSizeAndList()
{
    QFETCH(QString, sheet);
    QFETCH(bool, sizeFirst);
    QFETCH(bool, sizedUnstyled);
    QFETCH(QString, laterSheet);
    const auto sizes
            = [](const QComboBox *c) { return qMakePair(c->sizeHint(), c->minimumSizeHint()); };
    QWidget host;
    host.setStyleSheet(sheet);
    auto *mine = new CCCombox(&host);
    auto *theirs = new QComboBox(&host);
    // The cast gives both list entries one pointer type, which the braced list needs. The boxes
    // sit side by side in the 400 pixel host, the first at 0 and the second at 200.
    for (QComboBox *c : {static_cast<QComboBox *>(mine), theirs}) {
        c->addItems({QStringLiteral("Peak"), QStringLiteral("Low shelf")});
        c->setGeometry(c == mine ? 0 : 200, 0, 180, 40);
    }
    host.resize(400, 60);
    // Asked before the host is shown. If a size worked out here were kept after the sheet applies,
    // the comparisons further down would fail.
    if (sizedUnstyled)
        QCOMPARE(sizes(mine), sizes(theirs));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    if (sizeFirst) {
        QCOMPARE(mine->sizeHint(), theirs->sizeHint());
        // The search covers all descendants, so a list made merely to answer the size question
        // would be found.
        QVERIFY(!mine->findChild<QAbstractItemView *>());
    }
    if (!laterSheet.isEmpty()) {
        host.setStyleSheet(laterSheet);
        QCOMPARE(sizes(mine), sizes(theirs));
    }
    for (QComboBox *c : {static_cast<QComboBox *>(mine), theirs})
        c->showPopup();
    QCOMPARE(mine->view()->font().pixelSize(), theirs->view()->font().pixelSize());
    // The list lives in a popup window of its own, whose font is compared apart from that of the
    // view.
    QCOMPARE(mine->view()->window()->font().pixelSize(),
             theirs->view()->window()->font().pixelSize());
    QCOMPARE(mine->view()->sizeHintForRow(0), theirs->view()->sizeHintForRow(0));
    // Asked again with the lists now made, since opening them must not change what the box
    // reports.
    QCOMPARE(mine->sizeHint(), theirs->sizeHint());
    QCOMPARE(mine->minimumSizeHint(), theirs->minimumSizeHint());
    for (QComboBox *c : {static_cast<QComboBox *>(mine), theirs})
        c->hidePopup();
}

void TstCombox::unitButtonCycles_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key"); // pressed in place of a mouse button when set
    QTest::newRow("left") << int(Qt::LeftButton) << 0;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
    QTest::newRow("Space") << int(Qt::NoButton) << int(Qt::Key_Space);
}

void TstCombox::unitButtonCycles()
{
    QFETCH(int, button);
    QFETCH(int, key);
    CCDelayUnitBtn btn;
    btn.resize(40, 24);
    QSignalSpy spy(&btn, &CCDelayUnitBtn::unitChange);
    QCOMPARE(btn.unit(), DelayMs);
    // Three presses make one full round, ms to cm to inch and back to ms. Each signal carries the
    // unit just reached, and every kind of press moves in the same direction.
    for (int i = 0; i < 3; ++i) {
        if (key)
            QTest::keyClick(&btn, Qt::Key(key));
        else
            QTest::mousePress(&btn, Qt::MouseButton(button));
    }
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toInt(), int(DelayCm));
    QCOMPARE(spy.at(1).at(0).toInt(), int(DelayInch));
    QCOMPARE(spy.at(2).at(0).toInt(), int(DelayMs));
    QCOMPARE(btn.unit(), DelayMs);
}

void TstCombox::unitSetFromOutsideIsSilent()
{
    CCDelayUnitBtn btn;
    QSignalSpy spy(&btn, &CCDelayUnitBtn::unitChange);
    btn.onUnitChange(DelayInch);
    QCOMPARE(btn.unit(), DelayInch);
    // The expectation must be registered before the call that logs. Both 3 and -1 are refused with
    // a message, and the unit stays at DelayInch.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("CCDelayUnitBtn::onUnitChange.*error!!!!"));
    btn.onUnitChange(3);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("CCDelayUnitBtn::onUnitChange.*error!!!!"));
    btn.onUnitChange(-1);
    QCOMPARE(btn.unit(), DelayInch);
    QVERIFY(spy.isEmpty());

    // The next press goes on from the unit that was set.
    QTest::mousePress(&btn, Qt::LeftButton);
    // DelayInch is the last unit of the round, so the press wraps to DelayMs. It is also the first
    // signal of the test, as setting the unit sent none.
    QCOMPARE(spy.takeFirst().at(0).toInt(), int(DelayMs));
}

void TstCombox::unitButtonPainting_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fillX"); // inside the box near its right end, above the text
    QTest::newRow("wide") << 44 << 39;
    // Column 13 is the last but one of a widget 15 wide and must still be filled: the box keeps
    // its 20 pixels and runs past the widget's edge.
    QTest::newRow("narrower than 25 px keeps 20 px") << 15 << 13;
}

void TstCombox::unitButtonPainting()
{
    QFETCH(int, width);
    QFETCH(int, fillX);
    CCDelayUnitBtn btn;
    btn.resize(width, 30);
    const QColor group(0x20, 0xE0, 0x40);
    btn.setColor(group);
    QCOMPARE(btn.color(), group);
    const QImage img = btn.grab().toImage();

    // Sampled near both ends of the box, at a height above the text, so the exact fill can be
    // expected.
    QCOMPARE(img.pixelColor(fillX, 5), QColor(0x4D, 0x49, 0x49));
    QCOMPARE(img.pixelColor(6, 5), QColor(0x4D, 0x49, 0x49));
    QVERIFY(hasColour(img, group));
    btn.setColor(QColor(0x99, 0x99, 0x99));
    // Shows that the group colour came from setColor() and not from fixed drawing. The new grey
    // cannot be mistaken for it: its green is 153 against 224, a difference of 71 where less than
    // 40 would match.
    QVERIFY(!hasColour(btn.grab().toImage(), group));
}

QTEST_MAIN(TstCombox)
#include "tst_combox.moc"
