#include "appfonts.h"
#include "apptranslator.h"
#include "appvar.h"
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
#include "ccpasswordinputbox.h"
#include "ccpopscene.h"
#include "ccreseteq.h"
#include "ccsavefinishbox.h"
#include "ccsavesinglescenetomachine.h"
#include "cctitlebar.h"
#include "ccusbloading.h"
#include "delaycalcdialog.h"
#include "dspcommunicator.h"
#include "highinputpanel.h"
#include "inputvoldialog.h"
#include "paintedtextfaults.h"
#include "popupstyle.h"

#include <functional>
#include <memory>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

// No text is cut off in any of the seven languages: every label's, button's,
// check box's and combo box item's text fits its widget's contents, and every
// such widget lies inside its window, and no label's text runs into a
// control beside it; and every text a widget paints shows whole, with its
// word spaces and clear of its box's sides.
class TestTextFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void textsFit_data();
    void textsFit();
    void cjkGlyphsResolve_data();
    void cjkGlyphsResolve();
};

using Build = std::function<QWidget *()>;

namespace {
// Where a plain one-line label draws its text, in its parent's coordinates,
// with the clearance a reader needs to tell it from what stands beside it.
QRect labelText(const QWidget *w)
{
    auto *l = qobject_cast<const QLabel *>(w);
    if (!l || l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText)
        return QRect();
    constexpr int Clearance = 2;
    const QFontMetrics fm(l->font());
    const QSize size(PopupStyle::textWidth(fm, l->text()), fm.height());
    const QRect box = l->contentsRect();
    const QRect r = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                        size.boundedTo(QSize(size.width(), box.height())), box);
    return r.adjusted(-Clearance, 0, Clearance, 0).translated(l->pos());
}
} // namespace
Q_DECLARE_METATYPE(Build)

void TestTextFit::initTestCase()
{
    installAppFonts(*qApp);
}

void TestTextFit::textsFit_data()
{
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
            {"channel name", [] { return new CCMsgBoxChnName(QStringLiteral("CH10")); }},
            {"EQ reset", [] { return new CCResetEq; }},
            {"password", [] { return new CCPasswordInputBox; }},
            {"loading", [] { return new CCUsbLoading; }},
            {"input settings",
             [] {
                 static DSPCommunicator comm(16, 16);
                 return new HighInputPanel(&comm, 16);
             }},
            {"input settings bypassed",
             [] {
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
    QList<QPair<QByteArray, Build>> perModel;
    for (const auto &m : models) {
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
                             for (auto &out : liveAppVar.out)
                                 for (size_t i = 0; i < sizeof out.mixerVolumes; ++i)
                                     out.mixerVolumes[i] = i % 2 ? 60 : 39;
                             auto *d = new InputVolDialog(DialogProfiles::inputVol(model), 0);
                             d->setVolMatrix();
                             return d;
                         }});
    }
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
    QTranslator translator;
    QVERIFY(translator.load(translationFile(language)));
    QCoreApplication::installTranslator(&translator);
    std::unique_ptr<QWidget> window(build());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->repaint(); // places the children
    QStringList cut;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window.get()))
            continue;
        const QString name
                = QStringLiteral("%1 \"%2\"")
                          .arg(QLatin1String(w->metaObject()->className()),
                               qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                       : qobject_cast<QAbstractButton *>(w)
                                       ? qobject_cast<QAbstractButton *>(w)->text()
                                       : qobject_cast<QComboBox *>(w)
                                       ? qobject_cast<QComboBox *>(w)->currentText()
                                       : w->objectName());
        if (const int missing = PopupStyle::textShortfall(w))
            cut << name + QStringLiteral(" lacks %1 px").arg(missing);
        cut << paintedTextFaults(w, name);
        if (w->parentWidget() == window.get() && !window->rect().contains(w->geometry()))
            cut << name + QStringLiteral(" lies outside its window");
        const QRect text = labelText(w);
        for (QWidget *s :
             w->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Backdrops hold the label; labels side by side are told apart by
            // their own boxes.
            if (s != w && s->isVisibleTo(window.get()) && !s->isWindow()
                && !qobject_cast<QLabel *>(s) && !s->geometry().contains(w->geometry())
                && text.intersects(s->geometry()))
                cut << name + QStringLiteral(" runs into ")
                                + QLatin1String(s->metaObject()->className());
        }
    }
    QCoreApplication::removeTranslator(&translator);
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
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int resolved = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        for (quint32 glyph : run.glyphIndexes())
            QVERIFY2(glyph != 0, qPrintable(raw.familyName() + " lacks a glyph"));
        resolved += run.glyphIndexes().size();
    }
    QCOMPARE(resolved, text.size());
    for (const QChar ch : text) {
        bool found = false;
        for (const QGlyphRun &run : layout.glyphRuns())
            found = found || run.rawFont().supportsCharacter(ch);
        QVERIFY2(found, qPrintable(QStringLiteral("no font has U+%1").arg(ch.unicode(), 4, 16)));
    }
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
