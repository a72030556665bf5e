/*
 * Drives the source boxes of the output strips and reads the result back as bit masks, bit i
 * standing for box i. Three things are kept apart: the strip's source mask, the boxes checked for
 * it, and the boxes lit for the music source. setSrcFlags() loads the mask silently, a click
 * changes it and sends srcChange, and onMusicSrcChange() moves the lit colours. On ORBI59 the link
 * between box and bit also depends on liveAppVar.inputSource, so the mapping tests set that before
 * they load flags. The later tests check box names, their fit and a change of language.
 */
#include "appfonts.h"
#include "appvar.h"
#include "messagecatcher.h"
#include "outputmodels.h"
#include "paintedtexts.h"

#include <memory>
#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// Source boxes: which inputs a strip switches on, how it shows the inputs of
// the music source, and how ORBI59 maps its boxes onto 22 source bits.
class TestStripSource : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void musicSource_data();
    void musicSource();
    void sourceAgainChangesNothing();
    void clickAndData();
    void channelLoadsTheImage();
    void orbi59Map_data();
    void orbi59Map();
    void orbi59KeepsHiddenInputs();
    void orbi59Labels();
    void orbi59LitLabelsInEveryLanguage_data();
    void orbi59LitLabelsInEveryLanguage();
    void boxNames_data();
    void boxNames();
    void retranslation();
};

namespace {

// Bit i: box i shows the white labels of the music source.
quint32 litBoxes(const OutputStrip &s)
{
    quint32 lit = 0;
    for (int i = 0; i < s.sourceBoxes().size(); ++i) {
        if (showsWhite(s.sourceBoxes()[i]))
            lit |= 1u << i;
    }
    return lit;
}

// The brightest grey level the box's text is drawn in (right of its 14 px
// indicator), with a text of its own at a size to show it, over black.
int brightestText(QCheckBox *box)
{
    // The box's own text and size are overwritten here, so call this after anything that reads
    // names or layout.
    box->setText(QStringLiteral("MMMM"));
    box->resize(80, 20);
    QImage img(box->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    // Leaving out DrawWindowBackground keeps the black fill behind the text, so a bright pixel
    // comes from what the box draws.
    box->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    int best = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 16; x < img.width(); ++x) {
            // The smallest of the three colour parts counts for a pixel, so strongly coloured text
            // scores low and a high level means near white.
            const QRgb px = img.pixel(x, y);
            best = std::max(best, std::min({qRed(px), qGreen(px), qBlue(px)}));
        }
    return best;
}

// Counts the events that re-polish or repaint a widget.
class RestyleCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::Polish:
        case QEvent::UpdateRequest:
        case QEvent::Paint:
            ++count;
            break;
        default:
            break;
        }
        // Returning false passes the event on, so the box still restyles and repaints while it is
        // being counted.
        return false;
    }
};

// Uses the bit order of litBoxes(). On ORBI59 the result can differ from sourceMask(), because a
// box may stand for another bit there and some inputs have no box at the moment.
quint32 checkedBoxes(const OutputStrip &s)
{
    quint32 checked = 0;
    for (int i = 0; i < s.sourceBoxes().size(); ++i) {
        if (s.sourceBoxes()[i]->isChecked())
            checked |= 1u << i;
    }
    return checked;
}

} // namespace

void TestStripSource::initTestCase()
{
    // The boxes are laid out by their names as the program draws them.
    installAppFonts(*qApp);
}

void TestStripSource::init()
{
    // Runs before each data row too, so a music source or mixer mask set by one case is gone in
    // the next.
    liveAppVar = AppVar();
}

// The index is the source code as the model numbers it, and lit is the run of boxes it lights.
// Codes differ between models: 2 lights boxes 6 and 7 (0xC0) on both R3 and V7, but means
// Bluetooth on R3 and optical on V7.
void TestStripSource::musicSource_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("lit");

    QTest::newRow("R3 high") << "R3" << 0 << 0x0Fu;
    QTest::newRow("R3 AUX") << "R3" << 1 << 0x30u;
    QTest::newRow("R3 2 is Bluetooth") << "R3" << 2 << 0xC0u;
    QTest::newRow("R3 has no 3") << "R3" << 3 << 0u;
    QTest::newRow("G9 high/low") << "G9" << 0 << 0x3Fu;
    QTest::newRow("G9 2 is optical") << "G9" << 2 << 0x300u;
    QTest::newRow("G9 3 is Bluetooth") << "G9" << 3 << 0xC00u;
    QTest::newRow("F5 high") << "F5" << 0 << 0xFFu;
    QTest::newRow("F5 2 is optical") << "F5" << 2 << 0xC00u;
    QTest::newRow("F5 3 is Bluetooth") << "F5" << 3 << 0x3000u;
    // The low-level and coaxial inputs have no boxes to themselves on ORBI59. Code 4 lights boxes
    // 0 to 5 and code 5 lights boxes 10 and 11, which carry other inputs under other sources.
    QTest::newRow("ORBI59 AUX") << "ORBI59" << 1 << 0x300u;
    QTest::newRow("ORBI59 low") << "ORBI59" << 4 << 0x3Fu;
    QTest::newRow("ORBI59 coax") << "ORBI59" << 5 << 0xC00u;
    QTest::newRow("W47 high") << "W47" << 0 << 0xFFFu;
    QTest::newRow("W47 AUX") << "W47" << 1 << 0x3000u;
    QTest::newRow("W47 optical") << "W47" << 2 << 0xC000u;
    QTest::newRow("W47 Bluetooth") << "W47" << 3 << 0x30000u;
    QTest::newRow("G9Ace optical") << "G9Ace" << 2 << 0x300u;
    QTest::newRow("G9Ace Bluetooth") << "G9Ace" << 3 << 0xC00u;
    QTest::newRow("J35 high/low") << "J35" << 0 << 0x3FFu;
    QTest::newRow("J35 AUX") << "J35" << 1 << 0xC00u;
    QTest::newRow("J35 optical") << "J35" << 2 << 0x3000u;
    QTest::newRow("J35 Bluetooth") << "J35" << 3 << 0xC000u;
    QTest::newRow("J35 has no 4") << "J35" << 4 << 0u;
    QTest::newRow("H2 high/low") << "H2" << 0 << 0xFFu;
    QTest::newRow("H2 optical") << "H2" << 2 << 0xC00u;
    QTest::newRow("H2 Bluetooth") << "H2" << 3 << 0x3000u;
    QTest::newRow("V7 high") << "V7" << 0 << 0xFu;
    QTest::newRow("V7 AUX") << "V7" << 1 << 0x30u;
    QTest::newRow("V7 optical") << "V7" << 2 << 0xC0u;
    QTest::newRow("V7 Bluetooth") << "V7" << 3 << 0x300u;
    QTest::newRow("R3Lite high/low") << "R3Lite" << 0 << 0xFu;
    QTest::newRow("R3Lite 2 is Bluetooth") << "R3Lite" << 2 << 0xC0u;
    QTest::newRow("R3Lite has no 3") << "R3Lite" << 3 << 0u;
    for (const OutputModel &m : outputModels()) {
        QTest::newRow(qPrintable(QStringLiteral("%1 unknown").arg(m.name))) << m.name << 7 << 0u;
        QTest::newRow(qPrintable(QStringLiteral("%1 negative").arg(m.name))) << m.name << -1 << 0u;
    }
}

void TestStripSource::musicSource()
{
    QFETCH(QString, model);
    QFETCH(int, index);
    QFETCH(quint32, lit);

    std::unique_ptr<OutputStrip> s(outputModel(model).strip());
    QCOMPARE(litBoxes(*s), outputModel(model).profile->lit[0]);
    s->setSrcFlags(0x2);
    const QString name = s->sourceBoxes()[1]->text();
    s->onMusicSrcChange(index);
    QCOMPARE(litBoxes(*s), lit);
    // Only the colours change.
    QCOMPARE(checkedBoxes(*s), 0x2u);
    if (model != "ORBI59")
        QCOMPARE(s->sourceBoxes()[1]->text(), name);
}

// The device reports its source every second: the same source again touches
// no box, and the lit boxes are drawn white, the others grey.
void TestStripSource::sourceAgainChangesNothing()
{
    std::unique_ptr<OutputStrip> s(outputModel("J35").strip());
    s->resize(120, 600);
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.get()));
    s->onMusicSrcChange(1);
    const quint32 lit = litBoxes(*s);
    // Code 1 lights 0xC00 out of J35's 16 boxes. Some boxes must be lit and some not, or one of
    // the two brightness checks below would have nothing to test.
    QVERIFY(lit != 0 && lit != (1u << s->sourceBoxes().size()) - 1);
    // Works off the repaints queued by the first change, so that they are not counted against the
    // second.
    QCoreApplication::processEvents();

    RestyleCounter counter;
    for (QCheckBox *box : s->sourceBoxes())
        box->installEventFilter(&counter);
    s->onMusicSrcChange(1);
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 0);
    QCOMPARE(litBoxes(*s), lit);

    for (int i = 0; i < s->sourceBoxes().size(); ++i) {
        const int level = brightestText(s->sourceBoxes()[i]);
        if ((lit >> i) & 1)
            QVERIFY2(level > 0xE0, qPrintable(QString::number(level)));
        else
            QVERIFY2(level <= 0xA0, qPrintable(QString::number(level)));
    }
}

void TestStripSource::clickAndData()
{
    QStringList lines;
    MessageCatcher catcher(&lines);
    R3chn s;
    s.setChannel(2);
    s.setSrcFlags(0x1);
    QSignalSpy src(&s, &OutputStrip::srcChange);
    // Box 5 adds 0x20 to the 0x1 already set, giving 0x21, which the log prints as decimal 33.
    // Clicking box 0 afterwards takes bit 0 away and leaves 0x20.
    s.sourceBoxes()[5]->click(); // AUX2
    QCOMPARE(src.value(0), QVariantList({2, 0x21}));
    QVERIFY(lines.contains("ch: 2 src: 33"));
    s.sourceBoxes()[0]->click();
    QCOMPARE(src.value(1), QVariantList({2, 0x20}));

    // Data: boxes follow, nothing is sent.
    G9chn g9;
    g9.setChannel(3);
    QSignalSpy g9src(&g9, &OutputStrip::srcChange);
    g9.setSrcFlags(0x3);
    QCOMPARE(checkedBoxes(g9), 0x3u);
    g9.setSrcSync(2, 0xF00);
    QCOMPARE(checkedBoxes(g9), 0x3u);
    // The strip shows channel 3, so the same data sent for channel 2 just before had to pass it
    // by.
    g9.setSrcSync(3, 0xF00);
    QCOMPARE(checkedBoxes(g9), 0xF00u);
    QCOMPARE(g9.sourceMask(), 0xF00);
    QCOMPARE(g9src.count(), 0);
}

void TestStripSource::channelLoadsTheImage()
{
    // The image is filled first, because setChannel() reads the mask from it. W47 has 18 boxes and
    // takes the whole value, while R3 keeps the low eight bits, 0x21.
    liveAppVar.out[4].mixerSwitches = 0xFF21;
    W47Chn w47;
    w47.setChannel(4);
    QCOMPARE(w47.sourceMask(), 0xFF21);
    QCOMPARE(checkedBoxes(w47), 0xFF21u);
    R3chn r3;
    r3.setChannel(4);
    // R3 has eight inputs.
    QCOMPARE(r3.sourceMask(), 0x21);
    QCOMPARE(checkedBoxes(r3), 0x21u);
}

// The start mask is loaded before the action; arg is a box number for "click" and a new mask for
// "set". The mask column is the full source mask expected afterwards, and checked is the part of
// it that the boxes show.
void TestStripSource::orbi59Map_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("arg");
    QTest::addColumn<int>("mask");
    QTest::addColumn<quint32>("checked");

    // Box i stands for bit i, for bit i + 14 (low-level inputs under 4) or for
    // bit i + 10 (coaxial under 5); above 5 for nothing.
    QTest::newRow("high, click box 0") << 0 << 0 << "click" << 0 << 0x1 << 0x1u;
    // Box 0 stands for bit 14 here, so the click adds 0x4000. Bit 0 has no box under this source
    // but must survive, hence 0x4001.
    QTest::newRow("low, click box 0") << 4 << 0x1 << "click" << 0 << 0x4001 << 0x1u;
    QTest::newRow("low, click box 8 (AUX1)") << 4 << 0 << "click" << 8 << 0x100 << 0x100u;
    // Bit 15 shows on box 1, since 15 - 14 is 1. Bit 0 stays in the mask with no box to show it.
    QTest::newRow("low, data") << 4 << 0 << "set" << 0x8001 << 0x8001 << 0x2u;
    QTest::newRow("coax, data") << 5 << 0 << "set" << 0x100000 << 0x100000 << 0x400u;
    // The click sets bit 21 (0x200000). The 0x800 already there is bit 11, which box 11 does not
    // stand for under source 5, so it is kept and the box starts unchecked.
    QTest::newRow("coax, click box 11") << 5 << 0x800 << "click" << 11 << 0x200800 << 0x800u;
    QTest::newRow("optical, coax data") << 2 << 0 << "set" << 0x100000 << 0x100000 << 0x0u;
    // No bit belongs to box 3 under an unknown source: the box itself becomes checked, the mask
    // stays 0x5, and srcChange still goes out carrying it.
    QTest::newRow("unknown, click") << 7 << 0x5 << "click" << 3 << 0x5 << 0x8u;
    QTest::newRow("unknown, data") << 7 << 0 << "set" << 0xFF << 0xFF << 0x0u;
}

void TestStripSource::orbi59Map()
{
    QFETCH(int, source);
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, arg);
    QFETCH(int, mask);
    QFETCH(quint32, checked);

    Orbi59Chn s;
    s.setChannel(0);
    // Nothing calls onMusicSrcChange() in this test, so the strip takes the source from the image.
    // It has to be in place before setSrcFlags() maps bits to boxes.
    liveAppVar.inputSource = quint8(source);
    s.setSrcFlags(start);
    QSignalSpy src(&s, &OutputStrip::srcChange);
    if (action == "click") {
        s.sourceBoxes()[arg]->click();
        QCOMPARE(src.count(), 1);
        QCOMPARE(src[0][1].toInt(), mask);
    } else {
        s.setSrcFlags(arg);
        QCOMPARE(src.count(), 0);
    }
    QCOMPARE(s.sourceMask(), mask);
    QCOMPARE(checkedBoxes(s), checked);
}

void TestStripSource::orbi59KeepsHiddenInputs()
{
    // Input 1, the six low-level inputs and the coaxial input are on.
    liveAppVar.out[7].mixerSwitches = 0x3FC001;
    liveAppVar.inputSource = 0;
    Orbi59Chn s;
    s.setChannel(7);
    QCOMPARE(s.sourceMask(), 0x3FC001);
    QCOMPARE(checkedBoxes(s), 0x1u);
    QSignalSpy src(&s, &OutputStrip::srcChange);
    s.sourceBoxes()[1]->click();
    // A mask rebuilt from the checked boxes alone would be 0x3 and would switch off bits 14 to 21,
    // which have no box under source 0.
    QCOMPARE(src[0][1].toInt(), 0x3FC003);

    // Under the low-level source the same boxes show the low-level inputs.
    liveAppVar.inputSource = 4;
    // Writing inputSource alone tells the strip nothing; loading the same channel again maps the
    // boxes anew. Bits 14 to 19 now fill boxes 0 to 5.
    s.setChannel(7);
    QCOMPARE(checkedBoxes(s), 0x3Fu);
}

void TestStripSource::orbi59Labels()
{
    Orbi59Chn s;
    auto text = [&](int box) { return s.sourceBoxes()[box]->text(); };
    // The names follow the argument here, as the live image is not touched. Source 4 renames boxes
    // 0 to 5 and leaves box 6 its high-level name.
    s.onMusicSrcChange(4);
    QCOMPARE(text(0), QStringLiteral("低1"));
    QCOMPARE(text(5), QStringLiteral("低6"));
    QCOMPARE(text(6), QStringLiteral("高7"));
    QCOMPARE(text(10), QStringLiteral("光左"));
    s.onMusicSrcChange(9); // unknown: labels stay
    QCOMPARE(text(0), QStringLiteral("低1"));
    s.onMusicSrcChange(5);
    QCOMPARE(text(0), QStringLiteral("高1"));
    QCOMPARE(text(10), QStringLiteral("同左"));
    QCOMPARE(text(11), QStringLiteral("同右"));
    QCOMPARE(text(12), QStringLiteral("蓝左"));
    s.onMusicSrcChange(0);
    QCOMPARE(text(10), QStringLiteral("光左"));
    QCOMPARE(litBoxes(s), 0xFFu);
}

void TestStripSource::orbi59LitLabelsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("source");

    // The array is indexed by source code, so it needs a name for each code below MusicSources.
    static const char *const Sources[] = {"high", "AUX", "optical", "Bluetooth", "low", "coax"};
    for (const char *language : {"cn", "en", "de", "fr", "it", "sp", "kr"}) {
        for (int source = 0; source < OutputSectionProfile::MusicSources; ++source)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language, Sources[source])))
                    << QString::fromLatin1(language) << source;
    }
}

// The lit boxes follow the source code alone, and every name shows whole at
// the one size of its strip's names, clear of the column beside the boxes,
// whichever source names them, in every language, at the size the window
// gives the section at its smallest.
void TestStripSource::orbi59LitLabelsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, source);

    const OutputSectionProfile &p = OutputProfiles::orbi59();
    liveAppVar.inputSource = quint8(source);
    auto build = [] {
        std::unique_ptr<AllChannelPanel> panel(outputModel("ORBI59").panel());
        panel->resize(1386, 284);
        panel->show();
        return panel;
    };
    // The column beside the boxes starts at the level edit; a reader needs a
    // pixel between a name and it.
    constexpr int Clearance = 2;
    // Laid out (the boxes fitted to their names) before they are read.
    auto faultOf = [&p](AllChannelPanel *panel, int shown) {
        panel->grab();
        for (int c = 0; c < p.channels; ++c) {
            // A pair holds two channels, the even one on the left and the odd one on the right:
            // channel 5 is the right strip of pair 2.
            PairPanel *pair = panel->pair(c / 2);
            const OutputStrip *s = c % 2 ? pair->doubleChannel()->rightStrip()
                                         : pair->doubleChannel()->leftStrip();
            if (litBoxes(*s) != p.litBy(shown))
                return QStringLiteral("channel %1 under source %2 lights %3")
                        .arg(c)
                        .arg(shown)
                        .arg(litBoxes(*s), 0, 16);
            QList<int> sizes;
            for (QCheckBox *box : s->sourceBoxes()) {
                for (const PaintedText &t : paintedTexts(box)) {
                    if (t.ink.isNull())
                        continue;
                    sizes << QFontInfo(t.font).pixelSize();
                    // The distance from the box's left edge to the level edit, less the clearance,
                    // so that it compares with ink measured from that same edge.
                    const qreal room = s->levelEdit()->x() - Clearance - box->x();
                    if (t.ink.right() > room || cutOff(t, box) > 1.0)
                        return QStringLiteral("channel %1 under source %2 draws \"%3\" to %4 of "
                                              "%5 px")
                                .arg(c)
                                .arg(shown)
                                .arg(t.text)
                                .arg(t.ink.right(), 0, 'f', 1)
                                .arg(room, 0, 'f', 1);
                }
            }
            // Each size must equal the first. With no painted text value(0) gives 0 and both
            // counts are 0, so an empty list passes.
            if (sizes.count(sizes.value(0)) != sizes.size())
                return QStringLiteral("channel %1 under source %2 names its boxes at sizes %3")
                        .arg(c)
                        .arg(shown)
                        .arg([&sizes] {
                            QStringList px;
                            for (int size : sizes)
                                px << QString::number(size);
                            return px.join(QLatin1Char(' '));
                        }());
        }
        return QString();
    };

    // One section runs when the language changes, in the source reported first.
    const std::unique_ptr<AllChannelPanel> switched = build();
    emit switched->MusicSrcChange(source);
    QString fault = faultOf(switched.get(), source);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The second section is built while this object is in scope, which makes it the one that
    // starts in the language.
    const Language installed(language);
    QVERIFY(installed.loaded);
    QCoreApplication::processEvents();
    fault = faultOf(switched.get(), source);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // The other starts in the language, as the link-up reports the source.
    const std::unique_ptr<AllChannelPanel> started = build();
    emit started->MusicSrcChange(source);
    fault = faultOf(started.get(), source);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // Both follow a change to the next source and back.
    const int next = (source + 1) % OutputSectionProfile::MusicSources;
    // The last source wraps round to 0. Image and signal are kept in step, because ORBI59 strips
    // use both: the signal renames the boxes, and a language change names them by the image.
    for (int shown : {next, source}) {
        liveAppVar.inputSource = quint8(shown);
        for (AllChannelPanel *panel : {switched.get(), started.get()}) {
            emit panel->MusicSrcChange(shown);
            fault = faultOf(panel, shown);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }
}

// The boxes picked lie mostly where one group of inputs ends or the next begins, so a shifted name
// would show: on J35 the ten high inputs take boxes 0 to 9, AUX starts at 10 and the last box is
// 15.
void TestStripSource::boxNames_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("name");

    QTest::newRow("W47 first") << "W47" << 0 << "高/低1";
    QTest::newRow("W47 high 12") << "W47" << 11 << "高12";
    QTest::newRow("W47 AUX") << "W47" << 12 << "AUX1";
    QTest::newRow("W47 last") << "W47" << 17 << "蓝右";
    QTest::newRow("J35 first") << "J35" << 0 << "高/低1";
    QTest::newRow("J35 high 10") << "J35" << 9 << "高10";
    QTest::newRow("J35 AUX") << "J35" << 10 << "AUX1";
    QTest::newRow("J35 optical") << "J35" << 12 << "光左";
    QTest::newRow("J35 last") << "J35" << 15 << "蓝右";
    QTest::newRow("H2 high/low 8") << "H2" << 7 << "高/低8";
    QTest::newRow("H2 last") << "H2" << 13 << "蓝右";
    QTest::newRow("V7 high 4") << "V7" << 3 << "高4";
    QTest::newRow("V7 optical") << "V7" << 6 << "光左";
    QTest::newRow("V7 last") << "V7" << 9 << "蓝右";
    QTest::newRow("R3Lite high/low 4") << "R3Lite" << 3 << "高/低4";
    QTest::newRow("R3Lite Bluetooth") << "R3Lite" << 6 << "蓝左";
}

void TestStripSource::boxNames()
{
    QFETCH(QString, model);
    QFETCH(int, box);
    QFETCH(QString, name);

    const OutputSectionProfile &p = *outputModel(model).profile;
    std::unique_ptr<OutputStrip> s(outputModel(model).strip());
    QCOMPARE(s->sourceBoxes().size(), p.boxCount);
    QCheckBox *b = s->sourceBoxes()[box];
    // With a label column the boxes carry their names as tool tips only.
    QCOMPARE(b->toolTip(), p.boxNamesAsToolTips ? name : QString());
    QCOMPARE(b->text(), p.boxNamesAsToolTips ? QString() : name);
    QCOMPARE(b->minimumWidth(), p.boxMinWidth);
}

void TestStripSource::retranslation()
{
    W47Chn w47;
    Orbi59Chn orbi;
    G9chn g9;
    J35Chn j35;
    H2chn h2;
    // One click puts this button at 180° before the language changes. The check below then shows
    // that retranslating keeps the phase and does not fall back to 0°.
    g9.phaseButton()->click();
    // The strips already exist and no music source is reported to them, so the coaxial name
    // expected below has to come from reading the image during the retranslation.
    liveAppVar.inputSource = 5;
    const Language german(QStringLiteral("de"));
    QVERIFY(german.loaded);
    for (QWidget *w : std::initializer_list<QWidget *>{&w47, &orbi, &g9, &j35, &h2})
        Language::announce(w);
    QCOMPARE(j35.sourceBoxes()[9]->toolTip(), QStringLiteral("Hi10"));
    QCOMPARE(h2.sourceBoxes()[7]->text(), QStringLiteral("Hi/Lo8"));
    QCOMPARE(w47.sourceBoxes()[0]->toolTip(), QStringLiteral("Hi/Lo1"));
    QVERIFY(w47.sourceBoxes()[0]->text().isEmpty());
    QCOMPARE(w47.linkButton()->text(), QStringLiteral("Koppeln"));
    QCOMPARE(w47.phaseButton()->text(), QStringLiteral("0°"));
    QCOMPARE(g9.phaseButton()->text(), QStringLiteral("180°"));
    QCOMPARE(g9.sourceBoxes()[8]->text(), QStringLiteral("Opt L"));
    // ORBI59 names its boxes by the music source of the live image.
    QCOMPARE(orbi.sourceBoxes()[10]->text(), QStringLiteral("Koax L"));
    QCOMPARE(orbi.sourceBoxes()[0]->text(), QStringLiteral("Hi1"));
}

QTEST_MAIN(TestStripSource)
#include "tst_stripsource.moc"
