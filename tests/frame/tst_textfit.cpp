/*
 * Builds the program's windows in a chosen language, shows them and collects what is wrong with
 * their texts as plain strings, failing once with the joined list so that one run names the faults
 * together. The _data slots make rows out of a language code and a Build closure; the closure runs
 * only once the test slot has installed that language's translator, because a window picks up its
 * texts as it is built and painted. textFaults judges geometry and is shared by the full-size and
 * the small-screen tests, while helpers from paintedtextfaults.h and smallscreens.h judge pixels
 * and scrolled views. Translator, application font and screen room are global to the process, so a
 * row sets them before its window is built and puts them back afterwards.
 */
#include "appfonts.h"
#include "apptranslator.h"
#include "appvar.h"
#include "bassdialog.h"
#include "ccabout.h"
#include "ccbridgebox.h"
#include "ccdelectfinishbox.h"
#include "ccdeletescene.h"
#include "ccfactorygoingbox.h"
#include "ccframeless.h"
#include "ccg9config.h"
#include "cclinkbox.h"
#include "ccloadersinglesceneonmachine.h"
#include "ccmsgboxchnname.h"
#include "ccnoticebox.h"
#include "ccpasswordinputbox.h"
#include "ccpopscene.h"
#include "ccpopupframelesstitlebar.h"
#include "ccreseteq.h"
#include "ccsavefinishbox.h"
#include "ccsavesinglescenetomachine.h"
#include "ccsceneandmiscpanel.h"
#include "cctitlebar.h"
#include "ccusbloading.h"
#include "delaycalcdialog.h"
#include "delaygroupdialog.h"
#include "dspcommunicator.h"
#include "highinputpanel.h"
#include "inputvoldialog.h"
#include "orbi59chn.h"
#include "paintedtextfaults.h"
#include "popupstyle.h"
#include "smallscreens.h"

#include <functional>
#include <memory>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

// No text is cut off in any of the seven languages: every label's, button's,
// check box's and combo box item's text fits its widget's contents, and every
// such widget lies inside its window, and no label's text runs into a
// control beside it; and every text a widget paints shows whole, its words
// and letters standing apart as the font sets them, clear of its box's sides
// and of what stands beside it by a margin.
class TestTextFit : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots, and feeds a test slot from the slot of the
    // same name ending in _data, so the two names have to change together.
    void initTestCase();
    void textsFit_data();
    void textsFit();
    void popupsOnSmallScreens_data();
    void popupsOnSmallScreens();
    void cjkGlyphsResolve_data();
    void cjkGlyphsResolve();
    void wordsAndLettersStandApart_data();
    void wordsAndLettersStandApart();
};

using Build = std::function<QWidget *()>;

namespace {
// Where a plain one-line label draws its text, in its parent's coordinates,
// with the clearance a reader needs to tell it from what stands beside it.
QRect labelText(const QWidget *w)
{
    auto *l = qobject_cast<const QLabel *>(w);
    // The null rectangle returned here intersects nothing, so callers need no test of their own.
    // Wrapped text takes several lines and rich text carries markup, so the width of the plain
    // string would not tell where either is drawn.
    if (!l || l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText)
        return QRect();
    constexpr int Clearance = 2;
    const QFontMetrics fm(l->font());
    const QSize size(PopupStyle::textWidth(fm, l->text()), fm.height());
    const QRect box = l->contentsRect();
    // Only the height is capped to the box. The width stays as the text needs it, so a text wider
    // than its label reaches beyond the label and can be caught running into a neighbour.
    const QRect r = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                        size.boundedTo(QSize(size.width(), box.height())), box);
    // Translating by the label's position gives coordinates comparable with its siblings'
    // geometry. A right-aligned text 60 wide in a box 100 wide starts at x 40; the clearance makes
    // that 38 and the width 64; with the label at x 10 the result starts at 48.
    return r.adjusted(-Clearance, 0, Clearance, 0).translated(l->pos());
}

// A widget told by its class and its text.
QString nameOf(const QWidget *w)
{
    // Both places are filled by one call, so a widget text that itself contains "%1" or "%2" is
    // not substituted again. A combo box is told by its current entry, and a widget that is no
    // label, button or combo box by its object name.
    return QStringLiteral("%1 \"%2\"")
            .arg(QLatin1String(w->metaObject()->className()),
                 qobject_cast<const QLabel *>(w) ? qobject_cast<const QLabel *>(w)->text()
                         : qobject_cast<const QAbstractButton *>(w)
                         ? qobject_cast<const QAbstractButton *>(w)->text()
                         : qobject_cast<const QComboBox *>(w)
                         ? qobject_cast<const QComboBox *>(w)->currentText()
                         : w->objectName());
}

// What is wrong with the texts of `window` apart from their margins, which
// need its pixels.
QStringList textFaults(QWidget *window)
{
    // A popup larger than its screen holds its content on its scroller.
    auto *popup = qobject_cast<CCPopupFrameless *>(window);
    // The widget whose direct children get the bounds check below: the scroller's canvas if there
    // is one, otherwise the window itself, as for windows that are not CCPopupFrameless.
    QWidget *content
            = popup && popup->contentScroller() ? popup->contentScroller()->canvas() : window;
    QStringList cut;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Asks whether the widget would show along with the window, so hidden pages and controls
        // are passed over while those merely scrolled out of view still count.
        if (!w->isVisibleTo(window))
            continue;
        const QString name = nameOf(w);
        // Zero means the text fits, so the name is reported only with a positive number of missing
        // pixels.
        if (const int missing = PopupStyle::textShortfall(w))
            cut << name + QStringLiteral(" lacks %1 px").arg(missing);
        cut << paintedTextFaults(w, name);
        // Limited to direct children because geometry() is in the parent's coordinates. In a
        // content 400 wide, a child at x 380 that is 30 wide ends at 410 and is reported.
        if (w->parentWidget() == content && !content->rect().contains(w->geometry()))
            cut << name + QStringLiteral(" lies outside its window");
        const QRect text = labelText(w);
        // Siblings share the label's parent, so the rectangles compare without mapping. Child
        // windows are left out below because their geometry is in screen coordinates.
        for (QWidget *s :
             w->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Backdrops hold the label; labels side by side are told apart by
            // their own boxes.
            if (s != w && s->isVisibleTo(window) && !s->isWindow() && !qobject_cast<QLabel *>(s)
                && !s->geometry().contains(w->geometry()) && text.intersects(s->geometry()))
                cut << name + QStringLiteral(" runs into ")
                                + QLatin1String(s->metaObject()->className());
        }
    }
    return cut;
}

// Translates at the moment of the call, so it must run inside a Build closure and not while the
// rows are made. Context and Chinese source text form the lookup key: without a match translate()
// returns the source, and the row would measure Chinese in place of its own language. The caller
// owns the box.
QWidget *notice(const char *context, const char *text)
{
    return new CCNoticeBox(QCoreApplication::translate(context, text));
}
} // namespace
// The macro specializes a Qt template and so has to stand outside the unnamed namespace, ahead of
// the first addColumn or QFETCH that uses Build.
Q_DECLARE_METATYPE(Build)

void TestTextFit::initTestCase()
{
    // Text widths depend on the font, so the fonts have to be in place before the first window is
    // built.
    installAppFonts(*qApp);
}

void TestTextFit::textsFit_data()
{
    // QFETCH finds the columns by these names and types, and the values streamed into a row must
    // follow the order of the columns.
    QTest::addColumn<QString>("language");
    QTest::addColumn<Build>("build");
    const QList<QPair<const char *, Build>> surfaces{
            {"title bar",
             [] {
                 auto *frame = new CCFrameless;
                 frame->resize(1280, 800);
                 return frame;
             }},
            {"settings dialog", [] { return new CCG9Config(nullptr, true); }},
            {"scene dialog", [] { return new CCPopScene; }},
            {"load scene list", [] { return new CCLoaderSingleSceneOnMachine; }},
            {"save scene list", [] { return new CCSaveSingleSceneToMachine; }},
            {"delete scene list", [] { return new CCDeleteScene; }},
            {"about box", [] { return new CCAbout(QStringLiteral("V1.0.0-EMU")); }},
            {"bridge box", [] { return new CCBridgeBox(QStringLiteral("CH1 + CH2")); }},
            {"link box", [] { return new CCLinkBox(QStringLiteral("CH1, CH2, CH3")); }},
            {"delete finished", [] { return new CCDelectFinishBox; }},
            {"save finished", [] { return new CCSaveFinishBox; }},
            {"factory reset", [] { return new CCFactoryGoingBox; }},
            // The notices the device's answers, or their absence, open.
            {"transfer failed notice",
             [] { return notice("DSPCommunicator", "设备无应答,数据传输失败！"); }},
            {"scene transfer cut notice",
             [] { return notice("DSPCommunicator", "恢复出厂设置中断了场景传输,传输未完成！"); }},
            {"scene file notice", [] { return notice("DSPCommunicator", "场景文件保存失败！"); }},
            {"stall notice",
             [] { return notice("ModelWindow", "设备无应答,正在重试,请稍候......"); }},
            {"saved notice", [] { return notice("ModelWindow", "保存成功！"); }},
            {"factory reset unanswered notice",
             [] { return notice("CCG9Config", "设备无应答,恢复出厂设置未完成！"); }},
            {"channel name", [] { return new CCMsgBoxChnName(QStringLiteral("CH10")); }},
            {"EQ reset", [] { return new CCResetEq; }},
            {"password", [] { return new CCPasswordInputBox; }},
            {"loading", [] { return new CCUsbLoading; }},
            {"input settings",
             [] {
                 // Static because the panel is given its address and lives on after the closure
                 // returns. The language rows of this surface share the one object.
                 static DSPCommunicator comm(16, 16);
                 return new HighInputPanel(&comm, 16);
             }},
            {"input settings bypassed",
             [] {
                 // A different object from the communicator of the plain input settings, since a
                 // static belongs to the closure that declares it.
                 static DSPCommunicator comm(16, 16);
                 auto *dialog = new HighInputPanel(&comm, 16);
                 dialog->onBypassButtonByUsb(true);
                 return dialog;
             }},
    };
    // The button-row dialogs differ by model in their channels and rows.
    const QList<QPair<const char *, DialogModel>> models{
            {"R3", DialogModel::R3},   {"G9", DialogModel::G9},
            {"F5", DialogModel::F5},   {"ORBI59", DialogModel::Orbi59},
            {"W47", DialogModel::W47}, {"G9Ace", DialogModel::G9Ace},
            {"J35", DialogModel::J35}, {"H2", DialogModel::H2},
            {"V7", DialogModel::V7},
    };
    // These row names are put together at run time, so they are held as QByteArray; the surfaces
    // above can keep pointers to literals.
    QList<QPair<QByteArray, Build>> perModel;
    for (const auto &m : models) {
        // Copied so that the closures capture a value: they run long after this function and its
        // list of models are gone.
        const DialogModel model = m.second;
        if (model != DialogModel::G9Ace) // opens F5's calculator
            perModel.append({QByteArray("delay calculator ") + m.first, [model] {
                                 return new DelayCalcDialog(DialogProfiles::delayCalc(model),
                                                            QString());
                             }});
        perModel.append({QByteArray("input volume ") + m.first, [model] {
                             return new InputVolDialog(DialogProfiles::inputVol(model), 0);
                         }});
        // The level fields at their widest, "-39" and "-60".
        perModel.append({QByteArray("input volume levels ") + m.first, [model] {
                             // Entries with an even index get 39 and those with an odd one 60,
                             // stored without the sign the fields show. The bound is a size in
                             // bytes, which equals the number of entries when an entry takes one
                             // byte. This happens as the row runs, before its dialog is built.
                             for (auto &out : liveAppVar.out)
                                 for (size_t i = 0; i < sizeof out.mixerVolumes; ++i)
                                     out.mixerVolumes[i] = i % 2 ? 60 : 39;
                             auto *d = new InputVolDialog(DialogProfiles::inputVol(model), 0);
                             d->setVolMatrix();
                             return d;
                         }});
    }
    // The code names the row and also picks the translation file, for "cn" too. The 24 surfaces
    // and the 26 per-model entries (8 delay calculators, 9 input volumes, 9 with levels) make 50
    // rows a language, 350 in total.
    for (const char *code : {"cn", "en", "de", "fr", "it", "sp", "kr"}) {
        for (const auto &s : surfaces)
            QTest::addRow("%s %s", code, s.first) << QString::fromLatin1(code) << s.second;
        for (const auto &s : perModel)
            QTest::addRow("%s %s", code, s.first.constData())
                    << QString::fromLatin1(code) << s.second;
    }
}

void TestTextFit::textsFit()
{
    QFETCH(QString, language);
    QFETCH(Build, build);
    // Declared ahead of the window, so that it outlives the window on every way out, including an
    // early return from a failed QVERIFY.
    QTranslator translator;
    QVERIFY(translator.load(translationFile(language)));
    QCoreApplication::installTranslator(&translator);
    std::unique_ptr<QWidget> window(build());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // repaint() paints at once, where update() would only queue it, so the geometry read next is
    // the one the painting has set.
    window->repaint(); // places the children
    QStringList cut = textFaults(window.get());
    // Handing over nameOf makes a widget appear under the same name in both lists of faults.
    cut << marginFaults(window.get(), nameOf);
    // The faults are already held as strings, so the language change this sends to the open window
    // cannot alter them. It precedes the QVERIFY2 because that returns on failure.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// The popups larger than one of a laptop's screens: the input volumes and
// the delay groups of the larger models, and the input settings of each
// number of inputs, each row in another of the seven languages.
void TestTextFit::popupsOnSmallScreens_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Build>("build");
    QTest::addColumn<QRect>("room");
    QList<std::tuple<QByteArray, QSize, Build>> popups;
    const QList<QPair<const char *, DialogModel>> models{
            {"G9", DialogModel::G9},         {"F5", DialogModel::F5},
            {"ORBI59", DialogModel::Orbi59}, {"W47", DialogModel::W47},
            {"G9Ace", DialogModel::G9Ace},   {"J35", DialogModel::J35},
            {"H2", DialogModel::H2},         {"V7", DialogModel::V7},
    };
    for (const auto &m : models) {
        const DialogModel model = m.second;
        // The profile states the size, so no dialog has to be built just to learn whether it needs
        // a row.
        popups.append({QByteArray("input volume ") + m.first, DialogProfiles::inputVol(model).size,
                       [model] { return new InputVolDialog(DialogProfiles::inputVol(model), 0); }});
        popups.append({QByteArray("delay groups ") + m.first,
                       DialogProfiles::delayGroup(model).size, [model] {
                           return new DelayGroupDialog(DialogProfiles::delayGroup(model),
                                                       DelayGroupMasks{});
                       }});
    }
    for (int inputs : {4, 6, 8, 10, 12}) {
        QSize size;
        {
            // The panel's size is known only from a built one. The temporary is destroyed at the
            // end of the next statement, before the communicator it was given.
            DSPCommunicator comm(16, 16);
            size = HighInputPanel(&comm, inputs).size();
        }
        popups.append(
                {QByteArray("input settings of ") + QByteArray::number(inputs), size, [inputs] {
                     // One communicator serves the five numbers of inputs: the static belongs to
                     // the closure's code, not to the copies holding different values of inputs.
                     static DSPCommunicator comm(16, 16);
                     return new HighInputPanel(&comm, inputs);
                 }});
    }
    const char *const codes[] = {"cn", "en", "de", "fr", "it", "sp", "kr"};
    int row = 0;
    for (const auto &[name, size, build] : popups) {
        for (const SmallScreen &screen : laptopScreens()) {
            // Too large in one direction is enough for a row: 900 by 700 fits the width of a room
            // 1000 by 600 but not its height. A popup of exactly the room's size counts as
            // fitting.
            if (size.width() <= screen.room.width() && size.height() <= screen.room.height())
                continue;
            // The counter moves only when a row is added, so skipped screens do not disturb the
            // rotation: rows 0 to 6 run from "cn" to "kr", and row 7 is "cn" again. The divisor
            // must stay the length of codes.
            const char *code = codes[row++ % 7];
            QTest::addRow("%s on %s, %s", name.constData(), screen.name, code)
                    << QString::fromLatin1(code) << build << screen.room;
        }
    }
}

// Within the screen's available area with its close button whole; from view
// to view of its scroll bars every control and label shows whole where a
// click reaches it, every text whole on its pixels.
void TestTextFit::popupsOnSmallScreens()
{
    QFETCH(QString, language);
    QFETCH(Build, build);
    QFETCH(QRect, room);
    // Declared first and so destroyed last: it is in place from before the popup is built until
    // after the popup is gone.
    const ScreenRoom screen(room);
    QTranslator translator;
    QVERIFY(translator.load(translationFile(language)));
    QCoreApplication::installTranslator(&translator);
    std::unique_ptr<CCPopupFrameless> popup(qobject_cast<CCPopupFrameless *>(build()));
    // The cast gives null for a window of another class, and the row ends here before anything is
    // called on it.
    QVERIFY(popup);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
    popup->repaint(); // places the children
    QStringList cut;
    // Both rectangles are in screen coordinates, and frameGeometry() includes a window frame where
    // there is one.
    if (!room.contains(popup->frameGeometry()))
        cut << QStringLiteral("the popup at %1,%2 %3x%4")
                        .arg(popup->x())
                        .arg(popup->y())
                        .arg(popup->width())
                        .arg(popup->height());
    QPushButton *close = popup->titleBar()->closeButton();
    if (!reachableIn(popup.get(), close, popup->rect()))
        cut << QStringLiteral("the close button is not whole");
    ContentScroller *scroller = popup->contentScroller();
    cut << viewFaults(popup.get(), scroller, leavesToReach(popup.get(), scroller), nameOf);
    // The bounds and neighbour checks compare widgets within one parent, so the position the
    // scroll bars were left in does not matter to them.
    cut << textFaults(popup.get());
    QCoreApplication::removeTranslator(&translator);
    // The same fault can turn up in several views, or in both lists; the first mention is kept.
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void TestTextFit::cjkGlyphsResolve_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Chinese") << QStringLiteral("场景管理 简体中文");
    QTest::newRow("Korean") << QStringLiteral("장면 관리 한국어");
}

// Roboto has no CJK glyphs; the font the toolkit falls back to must have them.
void TestTextFit::cjkGlyphsResolve()
{
    QFETCH(QString, text);
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(12);
    QTextLayout layout(text, font);
    // A single line with no width set takes in the whole text, so the glyph runs read below cover
    // it from end to end.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int resolved = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        // Text drawn with several fonts comes in several runs, and an index counts only within its
        // own run's font. Index 0 is the glyph a font shows for a character it lacks.
        for (quint32 glyph : run.glyphIndexes())
            QVERIFY2(glyph != 0, qPrintable(raw.familyName() + " lacks a glyph"));
        resolved += run.glyphIndexes().size();
    }
    // Expects one glyph for each UTF-16 unit, spaces included: the Chinese row has eight
    // characters and a space, so nine. A row with surrogate pairs or combining marks would not
    // meet this.
    QCOMPARE(resolved, text.size());
    // Asks the fonts themselves as well, beyond the glyph indexes: some font used in the layout
    // must list the character.
    for (const QChar ch : text) {
        bool found = false;
        for (const QGlyphRun &run : layout.glyphRuns())
            found = found || run.rawFont().supportsCharacter(ch);
        QVERIFY2(found, qPrintable(QStringLiteral("no font has U+%1").arg(ch.unicode(), 4, 16)));
    }
}

void TestTextFit::wordsAndLettersStandApart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("text"); // as painted, trimmed
    QTest::addColumn<bool>("fullHinting"); // the application font hinted in full
    const auto strip = [] {
        auto *s = new Orbi59Chn;
        s->resize(108, 300);
        return s;
    };
    // The last item must match the painted translation to the letter. If a translation is reworded
    // and its row is not, nothing is found and the row fails as not painted.
    const QList<std::tuple<const char *, const char *, Build, const char *>> texts{
            {"de", "scene dialog", [] { return new CCPopScene; }, "Szenen im Gerät löschen"},
            {"de", "scene dialog", [] { return new CCPopScene; }, "Szene vom PC laden"},
            {"sp", "scene panel",
             [] {
                 auto *panel = new CCSceneAndMiscPanel;
                 panel->resize(160, 110);
                 return panel;
             },
             "Ajustes de entrada"},
            {"sp", "input settings",
             [] {
                 static DSPCommunicator comm(16, 16);
                 return new HighInputPanel(&comm, 16);
             },
             "Ajustes de entrada"},
            {"sp", "title bar",
             [] {
                 auto *frame = new CCFrameless;
                 frame->resize(1280, 800);
                 // The name is given to number 2 and the same number is then selected, which
                 // yields the expected "Preajuste Stadt".
                 frame->setSceneName(2, QStringLiteral("Stadt"));
                 frame->setPresetNumber(2);
                 return frame;
             },
             "Preajuste Stadt"},
            {"de", "strip", strip, "Koppeln"},
            {"de", "strip", strip, "ms"},
            {"en", "subwoofer dialog",
             [] { return new BassDialog(DialogProfiles::bass(DialogModel::F5), 0); },
             "Subwoofer Settings"},
    };
    for (const auto &[language, surface, build, text] : texts) {
        // Each text gets two rows with opposite expectations: without full hinting no fault may
        // show, with it at least one must. The eight texts make sixteen rows.
        for (const bool full : {false, true})
            QTest::addRow("%s %s \"%s\"%s", language, surface, text, full ? ", hinted" : "")
                    << QString::fromLatin1(language) << build << QString::fromUtf8(text) << full;
    }
}

// The texts whose words ran together and whose letters stood unevenly while
// the application font was hinted in full: drawn as the program draws them
// they stand apart as the font sets them, and hinted they do not, which the
// pixels show.
void TestTextFit::wordsAndLettersStandApart()
{
    QFETCH(QString, language);
    QFETCH(Build, build);
    QFETCH(QString, text);
    QFETCH(bool, fullHinting);
    QTranslator translator;
    QVERIFY(translator.load(translationFile(language)));
    QCoreApplication::installTranslator(&translator);
    // Kept because the application font is shared by the whole process; left hinted, it would
    // carry over into the following rows.
    const QFont programFont = QApplication::font();
    if (fullHinting) {
        QFont hinted = programFont;
        hinted.setHintingPreference(QFont::PreferFullHinting);
        // Set before the window is built, so that its widgets start out with the hinted font.
        QApplication::setFont(hinted);
    }
    QStringList faults;
    int found = 0;
    {
        std::unique_ptr<QWidget> window(build());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->grab(); // places the children that lay themselves out when painted
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        // findChildren() leaves out the window itself, which may paint texts of its own.
        widgets.prepend(window.get());
        for (QWidget *w : qAsConst(widgets)) {
            for (const PaintedText &t : paintedTextsOfEveryState(w)) {
                // Padding spaces around a painted text are ignored; inner spaces have to match,
                // being the gaps under test.
                if (t.text.trimmed() != text)
                    continue;
                // Counts matches over widgets and their states, so one text may be counted several
                // times.
                ++found;
                if (const QString fault = inkGapFault(t); !fault.isEmpty())
                    faults << fault;
            }
        }
    }
    QApplication::setFont(programFont);
    QCoreApplication::removeTranslator(&translator);
    // Without this a text that is never painted would pass the unhinted row, as its list of faults
    // would be empty.
    QVERIFY2(found > 0, "the text is not painted");
    // The hinted row shows that the gap check can see the fault at all. One faulty match is enough
    // here, whereas the unhinted row tolerates none.
    if (fullHinting)
        QVERIFY2(!faults.isEmpty(), "hinted in full, the text shows no fault");
    else
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// Creates the QApplication that initTestCase and the widgets need before it runs the slots. The
// moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
