#include "allchannelpanel.h"
#include "appfonts.h"
#include "apptranslator.h"
#include "appvar.h"
#include "captioncheck.h"
#include "ccchnbtn.h"
#include "ccchnvolslider.h"
#include "ccdelayunitbtn.h"
#include "cceqgainallch.h"
#include "cceqpanel.h"
#include "ccfilter.h"
#include "cctitlebar.h"
#include "ccvolsliderbase.h"
#include "deviceinfo.h"
#include "editedchannelcaption.h"
#include "eqbandrow.h"
#include "eqbandtable.h"
#include "modelflags.h"
#include "modelwindow.h"
#include "outputstrip.h"
#include "paintedtextfaults.h"
#include "popupstyle.h"
#include "smallscreens.h"
#include "windowfactory.h"

#include <memory>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// Every model's window at its minimum size and at its content's minimum, in
// each of the seven languages
// (ORBI59 under each of its music sources, which rename its source boxes):
// every label's, button's, check box's and combo box item's text fits its
// widget's contents and its parent, keeps a margin from what stands beside
// it, no two sibling texts overlap, and no text runs under a control stacked
// over it; the crossover titles keep their row's size.  And every model's
// window on each of a laptop's small screens: within the screen, every
// control of its strips and crossover editor brought into view by the
// scroll bars, the edited channel named in every view that shows its
// editors, there and in the window made narrow and short, every text whole
// on the window's pixels.
class TestWindowTextFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void textsFit_data();
    void textsFit();
    void smallScreens_data();
    void smallScreens();
};

namespace {

QString shownText(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    return QString();
}

// Where the widget draws its text, in its parent's coordinates; empty when
// it shows none (word-wrapped labels flow within their box and are left out).
QRect textRect(const QWidget *w)
{
    const QFontMetrics fm(w->font());
    const QString text = shownText(w);
    if (text.isEmpty())
        return QRect();
    const QSize size(PopupStyle::textWidth(fm, text),
                     fm.height() * (text.count(QLatin1Char('\n')) + 1));
    QRect box;
    Qt::Alignment align = Qt::AlignCenter;
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->wordWrap() || l->textFormat() == Qt::RichText)
            return QRect();
        box = l->contentsRect();
        align = l->alignment();
    } else if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const bool check
                = qobject_cast<const QCheckBox *>(b) || qobject_cast<const QRadioButton *>(b);
        box = b->style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &opt, b);
        align = check ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    } else {
        return QRect();
    }
    const QRect r = QStyle::alignedRect(w->layoutDirection(),
                                        QStyle::visualAlignment(w->layoutDirection(), align),
                                        size.boundedTo(QSize(size.width(), box.height())), box);
    return r.translated(w->pos());
}

QString describe(const QWidget *w)
{
    QStringList path;
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        path.prepend(QLatin1String(p->metaObject()->className()));
    return QStringLiteral("%1 \"%2\" at (%3,%4 %5x%6) %8 px in %7")
            .arg(QLatin1String(w->metaObject()->className()), shownText(w))
            .arg(w->x())
            .arg(w->y())
            .arg(w->width())
            .arg(w->height())
            .arg(path.join(QLatin1Char('/')))
            .arg(w->font().pixelSize());
}

// The texts `w` paints that run under a control beside it, which covers
// them: the ink of each, in the parent's coordinates, against every shown
// sibling stacked above `w` but the labels (whose texts the overlap check
// compares) and the backdrops that hold `w`.
QStringList textsUnderSiblings(QWidget *w)
{
    QStringList faults;
    const QObjectList &stack = w->parentWidget()->children();
    for (const PaintedText &t : paintedTextsOfEveryState(w)) {
        if (t.ink.isNull())
            continue;
        const QRectF ink = t.ink.translated(w->pos());
        for (int i = stack.indexOf(w) + 1; i < stack.size(); ++i) {
            auto *s = qobject_cast<QWidget *>(stack[i]);
            if (!s || !s->isVisible() || s->isWindow() || qobject_cast<QLabel *>(s)
                || s->geometry().contains(w->geometry()))
                continue;
            // A column of antialiased edge is not a text under another.
            const QRectF under = ink & QRectF(s->geometry());
            if (under.width() > 1.0 && under.height() > 1.0)
                faults << describe(w)
                                + QStringLiteral(" draws \"%1\" %2 px under %3")
                                          .arg(t.text)
                                          .arg(under.width(), 0, 'f', 1)
                                          .arg(describe(s));
        }
    }
    return faults;
}

// What is wrong with the texts of `window` apart from their margins, which
// need its pixels: texts cut or short of their room, running out of their
// parent, overlapping or under a control; scales' labels short of theirs.
void textFaults(QWidget *window, QStringList *faults, QStringList *scaleFaults)
{
    QHash<QWidget *, QList<QPair<QRect, QWidget *>>> texts;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        if (const int missing = PopupStyle::textShortfall(w))
            *faults << describe(w) + QStringLiteral(" lacks %1 px").arg(missing);
        *faults << paintedTextFaults(w, describe(w));
        *faults << textsUnderSiblings(w);
        if (auto *scale = qobject_cast<CCVolSliderBase *>(w); scale && scale->scaleRoom() > 0) {
            // The scale paints its labels itself, in the room beside its marks.
            QFont font(QStringLiteral("Roboto "));
            font.setPixelSize(scale->scalePixelSize());
            for (const QString &label : CCVolSliderBase::scaleLabels()) {
                const int missing
                        = QFontMetrics(PopupStyle::drawnFont(font)).horizontalAdvance(label)
                        - scale->scaleRoom();
                if (missing > 0)
                    *scaleFaults << describe(w)
                                    + QStringLiteral(" paints \"%1\" %2 px short")
                                              .arg(label)
                                              .arg(missing);
            }
        }
        const QRect r = textRect(w);
        if (r.isEmpty())
            continue;
        if (!w->parentWidget()->rect().contains(r))
            *faults << describe(w) + QStringLiteral(" runs out of its parent");
        texts[w->parentWidget()].append({r, w});
    }
    for (const auto &siblings : qAsConst(texts)) {
        for (int i = 0; i < siblings.size(); ++i) {
            for (int j = i + 1; j < siblings.size(); ++j) {
                if (siblings[i].first.intersects(siblings[j].first))
                    *faults << describe(siblings[i].second) + QStringLiteral(" overlaps ")
                                    + describe(siblings[j].second);
            }
        }
    }
    // The crossover titles are drawn at 12 px, as in Chinese, in every language.
    const QStringList titles{QCoreApplication::translate("CCFilter", "高通滤波"),
                             QCoreApplication::translate("CCFilter", "低通滤波")};
    for (CCFilter *filter : window->findChildren<CCFilter *>()) {
        if (!filter->isVisibleTo(window))
            continue;
        for (const PaintedText &t : paintedTexts(filter)) {
            if (titles.contains(t.text) && QFontInfo(t.font).pixelSize() != 12)
                *faults << QStringLiteral("the crossover title \"%1\" is drawn at %2 px")
                                   .arg(t.text)
                                   .arg(QFontInfo(t.font).pixelSize());
        }
    }
}

// Strips and pairs repeat their faults: each is told once, with its count.
void verifyNoFaults(const QStringList &faults, QStringList scaleFaults)
{
    QStringList told;
    for (const QString &fault : qAsConst(faults)) {
        if (!told.contains(fault))
            told << fault;
    }
    for (QString &fault : told) {
        if (const int n = faults.count(fault); n > 1)
            fault += QStringLiteral(" (%1 times)").arg(n);
        qWarning().noquote() << fault;
    }
    scaleFaults.removeDuplicates();
    for (const QString &fault : qAsConst(scaleFaults))
        qWarning().noquote() << fault;
    QVERIFY2(scaleFaults.isEmpty(), qPrintable(scaleFaults.value(0)));
    QVERIFY2(told.isEmpty(),
             qPrintable(QStringLiteral("%1 faults, the first: %2")
                                .arg(told.size())
                                .arg(told.value(0))));
}

// The model's window shown as the factory shows it (at its minimum size
// when `atMinimum`), without a device: it stays as it opens, before its
// first tick.
std::unique_ptr<ModelWindow> openWindow(quint32 model, bool atMinimum)
{
    selectedModel = Select(model);
    const ModelWindowEntry *entry = modelWindowEntry(Select(model));
    std::unique_ptr<ModelWindow> window(qobject_cast<ModelWindow *>(entry->create(*entry)));
    window->tickTimer()->stop();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (atMinimum)
        window->resize(window->minimumSize());
    window->show();
    window->setModel(QString::fromLatin1(modelInfo(Select(model))->display));
    return window;
}

} // namespace

void TestWindowTextFit::initTestCase()
{
    installAppFonts(*qApp);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestWindowTextFit::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<quint32>("model");
    QTest::addColumn<int>("source"); // the music source entry picked after opening
    const ModelWindowEntry *table = modelWindowTable();
    for (const char *code : {"cn", "en", "de", "fr", "it", "sp", "kr"}) {
        for (int m = 0; m < Model::Count; ++m)
            QTest::addRow("%s %s", code, modelInfo(table[m].flag)->label)
                    << QString::fromLatin1(code) << quint32(table[m].flag) << 0;
        // ORBI59's strips name their source boxes after the playing source.
        for (int source = 1; source < 6; ++source)
            QTest::addRow("%s ORBI59 source %d", code, source)
                    << QString::fromLatin1(code) << quint32(Model::ORBI59) << source;
    }
}

void TestWindowTextFit::textsFit()
{
    QFETCH(QString, language);
    QFETCH(quint32, model);
    QFETCH(int, source);
    QTranslator translator;
    QVERIFY(translator.load(translationFile(language)));
    QCoreApplication::installTranslator(&translator);
    std::unique_ptr<ModelWindow> window = openWindow(model, true);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const quint8 playing = liveAppVar.inputSource;
    if (source > 0) {
        QVERIFY(source < window->musicSrcCombo()->count());
        window->musicSrcCombo()->setCurrentIndex(source);
    }
    liveAppVar.inputSource = playing;

    QStringList faults;
    QStringList scaleFaults;
    // At the window's minimum, then at its content's where that is smaller
    // (on a smaller screen the content is laid out there and scrolls).
    QList<QSize> sizes{window->minimumSize()};
    if (window->profile().contentMinimum != sizes.first())
        sizes << window->profile().contentMinimum;
    for (const QSize &size : qAsConst(sizes)) {
        window->setMinimumSize(window->minimumSize().boundedTo(size));
        window->resize(size);
        window->grab(); // places the children that lay themselves out when painted
        window->grab();
        QStringList at;
        textFaults(window.get(), &at, &scaleFaults);
        at << marginFaults(window.get(), describe);
        for (QString &fault : at)
            fault += QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        faults << at;
    }
    window.reset();
    QCoreApplication::removeTranslator(&translator);
    verifyNoFaults(faults, scaleFaults);
}

// Each row in another of the seven languages, so that the table goes through
// all of them.
void TestWindowTextFit::smallScreens_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<quint32>("model");
    QTest::addColumn<QRect>("room");
    const char *const codes[] = {"cn", "en", "de", "fr", "it", "sp", "kr"};
    const ModelWindowEntry *table = modelWindowTable();
    int row = 0;
    for (int m = 0; m < Model::Count; ++m) {
        for (const SmallScreen &screen : laptopScreens()) {
            const char *code = codes[row++ % 7];
            QTest::addRow("%s on %s, %s", modelInfo(table[m].flag)->label, screen.name, code)
                    << QString::fromLatin1(code) << quint32(table[m].flag) << screen.room;
        }
    }
}

// The window opens within the screen's available area with its title bar
// and its buttons whole; from view to view of the scroll bars every control
// of every strip and of the crossover editor shows whole where a click
// reaches it, and every text is whole, its margins measured on the window's
// pixels in a view that shows it whole.
void TestWindowTextFit::smallScreens()
{
    QFETCH(QString, language);
    QFETCH(quint32, model);
    QFETCH(QRect, room);
    const ScreenRoom screen(room);
    QTranslator translator;
    QVERIFY(translator.load(translationFile(language)));
    QCoreApplication::installTranslator(&translator);
    std::unique_ptr<ModelWindow> window = openWindow(model, false);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->grab();
    window->grab();

    QStringList faults;
    if (!room.contains(window->frameGeometry()))
        faults << QStringLiteral("the window at %1,%2 %3x%4")
                          .arg(window->x())
                          .arg(window->y())
                          .arg(window->width())
                          .arg(window->height());
    auto *bar = window->findChild<CCTitleBar *>();
    QVERIFY(bar);
    if (bar->geometry() != QRect(0, 0, window->width(), window->titleBarHeight()))
        faults << QStringLiteral("the title bar is not whole");
    for (QAbstractButton *b : bar->findChildren<QAbstractButton *>()) {
        if (b->isVisibleTo(window.get()) && !reachableIn(window.get(), b, bar->geometry()))
            faults << describe(b) + QStringLiteral(" is not whole on the title bar");
    }

    // What a user must reach: every control of every strip, and the
    // crossover editor with its controls.
    QList<QWidget *> controls;
    for (OutputStrip *s : window->findChildren<OutputStrip *>()) {
        if (!s->isVisibleTo(window.get()))
            continue;
        controls << s->channelButton() << s->levelEdit() << s->levelSlider() << s->muteButton()
                 << s->phaseButton() << s->linkButton() << s->unitButton() << s->delayEdit();
        for (QCheckBox *box : s->sourceBoxes())
            controls << box;
    }
    CCFilter *filter = window->filter(window->currentChannel());
    controls << filter;
    for (QWidget *w : filter->findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QLineEdit *>(w))
            controls << w;
    }
    QList<QWidget *> shown;
    for (QWidget *w : qAsConst(controls)) {
        if (w->isVisibleTo(window.get()))
            shown << w;
    }
    faults << viewFaults(window.get(), window->contentScroller(), shown, describe);
    // Every view that shows the crossover editor or a band of the table whole
    // shows the caption naming their channel whole.
    const auto whole = [&](const QWidget *w, const QRect &view) {
        return view.contains(QRect(w->mapTo(window.get(), QPoint()), w->size()));
    };
    QWidget *caption = window->channelCaption();
    const EqBandTable *table = window->eqPanel(window->currentChannel())->table();
    for (const QPoint &at : scrollViews(window->contentScroller())) {
        const QRect view = showView(window.get(), window->contentScroller(), at);
        bool editors = whole(filter, view);
        for (int b = 0; b < table->bandCount() && !editors; ++b)
            editors = whole(table->row(b), view);
        if (editors && !whole(caption, view))
            faults << QStringLiteral("the view at %1,%2 shows the editors without their caption")
                              .arg(at.x())
                              .arg(at.y());
    }
    // From the first view, the keyboard's focus on the last channel's delay
    // field brings it into view.
    ContentScroller *scroller = window->contentScroller();
    showView(window.get(), scroller, QPoint());
    OutputStrip *last = nullptr;
    for (OutputStrip *s : window->findChildren<OutputStrip *>()) {
        if (s->isVisibleTo(window.get()) && (!last || s->channel() > last->channel()))
            last = s;
    }
    last->delayEdit()->setFocus(Qt::TabFocusReason);
    if (!reachableIn(window.get(), last->delayEdit(),
                     QRect(scroller->viewport()->mapTo(window.get(), QPoint()),
                           scroller->viewport()->size())))
        faults << describe(last->delayEdit())
                        + QStringLiteral(" does not come into view with the focus");
    QStringList scaleFaults;
    textFaults(window.get(), &faults, &scaleFaults);
    // Made narrow and short beside another program: wherever a view shows
    // a control of the editors, it shows their caption whole.
    window->resize(300, room.height() / 2);
    window->grab();
    const QList<QWidget *> editors = editorControls(window.get());
    const QString head = window->chnPanel()->strip(0)->channelButton()->name();
    for (const QPoint &at : scrollViews(scroller)) {
        const QRect view = showView(window.get(), scroller, at);
        for (const QString &fault :
             captionFaults(window.get(), view, editors, QStringLiteral("CH1"),
                           head == QLatin1String("CH1") ? QString() : head, QColor(0xFF, 0, 0)))
            faults << QStringLiteral("narrowed, the view at %1,%2: ").arg(at.x()).arg(at.y())
                            + fault;
    }
    window.reset();
    QCoreApplication::removeTranslator(&translator);
    verifyNoFaults(faults, scaleFaults);
}

QTEST_MAIN(TestWindowTextFit)
#include "tst_windowtextfit.moc"
