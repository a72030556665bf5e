// Every output chart copy against what its window expects of it: channels and
// bridge pairs, which link masks it writes and searches, whom a group copy
// reaches, the channel-button column at its window's chart size, its log
// lines and its panel's reset.
#include "appvar.h"
#include "ccsplineeqpanel.h"
#include "ccsplineeqpanel_f5.h"
#include "ccsplineeqpanel_h2.h"
#include "ccsplineeqpanel_j35.h"
#include "ccsplineeqpanel_orbi59.h"
#include "ccsplineeqpanel_r3.h"
#include "ccsplineeqpanel_v7.h"
#include "ccsplineeqpanel_w47.h"
#include "messagecatcher.h"

#include <functional>
#include <memory>
#include <QPushButton>
#include <QtTest>

namespace {

struct Copy
{
    const char *suffix;
    std::function<ResponseChartPanel *()> make;
    int channels;
    int pairs;
    bool ownMasks; // the chart's own masks, not liveAppVar's
    bool extendedColumn; // CH1 10 px above the chart, the last button 5 px below it
    QSize window; // the chart panel at the window's minimum size
    // Patterns of the log lines of the script in logLines(), in order.
    QStringList logs;
};

const QVector<Copy> &copies()
{
    static const QVector<Copy> table = {
            {"",
             [] { return new CCSPlineEqPanel; },
             8,
             3,
             false,
             false,
             {1120, 242},
             {"^CCSPlineChart::onEqChange 0$", "^CCSPlineChart::onSaveRestoreAllGain flg: true$"}},
            {"_f5",
             [] { return new CCSPlineEqPanel_f5; },
             10,
             4,
             false,
             false,
             {1120, 242},
             {"^CCSPlineChart_f5::onLinkGroupChange -1$",
              "^CCSPlineChart_f5::onSaveRestoreAllGain flg: true$",
              "^CCSPlineEqPanel_f5::paintEvent END END$"}},
            {"_w47",
             [] { return new CCSPlineEqPanel_w47; },
             16,
             6,
             false,
             true,
             {1161, 232},
             {"^CCSPlineChart_w47::linkGroupProc 0$", "^current ch in group: 0 3$",
              "^CCSPlineChart_w47::onFilterDragFreq index: 0  freq: \\d+$",
              "^CCSPlineChart_w47::linkGroupProc 0$", "^current ch in group: 0 3$",
              "^hp: [\\d.]+$"}},
            {"_j35",
             [] { return new CCSPlineEqPanel_j35; },
             14,
             5,
             false,
             true,
             {1161, 232},
             {"^current ch in group: 0$",
              "^CCSPlineChart_j35::onFilterDragFreq index: 0  freq: \\d+$",
              "^current ch in group: 0$", "^hp: [\\d.]+$"}},
            {"_r3", [] { return new CCSPlineEqPanel_r3; }, 6, 2, false, false, {1120, 242}, {}},
            {"_v7",
             [] { return new CCSPlineEqPanel_v7; },
             9,
             2,
             false,
             false,
             {1120, 242},
             {"^CCSPlineChart_v7::onLinkGroupChange -1$",
              "^CCSPlineChart_v7::onSaveRestoreAllGain flg: true$",
              "^CCSPlineEqPanel_v7::paintEvent END END$"}},
            {"_h2",
             [] { return new CCSPlineEqPanel_h2; },
             12,
             4,
             true,
             false,
             {1144, 242},
             {"^CCSPlineChart_h2::onLinkGroupChange -1$",
              "^CCSPlineChart_h2::onSaveRestoreAllGain flg: true$",
              "^CCSPlineEqPanel_h2::paintEvent END END$"}},
            {"_orbi59",
             [] { return new CCSPlineEqPanel_orbi59; },
             12,
             3,
             false,
             false,
             {1144, 242},
             {}},
    };
    return table;
}

const Copy &copyNamed(const QString &suffix)
{
    for (const Copy &c : copies())
        if (suffix == c.suffix)
            return c;
    qFatal("no copy %s", qPrintable(suffix));
}

void setGlobalMasks(quint16 value)
{
    for (int g = 0; g < 16; ++g) // packed: no references into it
        liveAppVar.linkGroups[g] = value;
}

// Emits the panel's own linkGroupChange(int chn, ushort l1 .. lN) with masks
// 0 .. N-1 from `masks`; fails when the copy's signal has another arity.
void emitLinkGroupChange(ResponseChartPanel *panel, int chn, const QVector<quint16> &masks)
{
    const int n = panel->profile().channels;
    QByteArray signature = "linkGroupChange(int";
    for (int i = 0; i < n; ++i)
        signature += ",ushort";
    signature += ")";
    const int index = panel->metaObject()->indexOfSignal(signature);
    QVERIFY2(index >= 0, signature.constData());
    QVector<ushort> values(n);
    for (int i = 0; i < n; ++i)
        values[i] = i < masks.size() ? masks[i] : 0;
    QVector<void *> argv{nullptr, &chn};
    for (ushort &v : values)
        argv << &v;
    QMetaObject::metacall(panel, QMetaObject::InvokeMetaMethod, index, argv.data());
}

// Press, one move by (dx, dy) from the press point, release.
void drag(QWidget *w, int dx, int dy)
{
    const QPoint local = w->rect().center();
    const QPoint press = w->mapToGlobal(local);
    QTest::mousePress(w, Qt::LeftButton, {}, local);
    const QPoint g = press + QPoint(dx, dy);
    QMouseEvent e(QEvent::MouseMove, w->mapFromGlobal(g), g, Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &e);
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFromGlobal(g));
}

bool sameBands(const ResponseChart *c, int a, int b)
{
    for (int i = 0; i < 31; ++i) {
        const EqParams &x = c->bands[size_t(a)][size_t(i)];
        const EqParams &y = c->bands[size_t(b)][size_t(i)];
        if (x.kind != y.kind || x.freq != y.freq || x.q != y.q || x.gain != y.gain
            || x.bypass != y.bypass)
            return false;
    }
    return true;
}

} // namespace

class TestChartCopies : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void classesAndArity_data() { rows(); }
    void classesAndArity();
    void bridges_data() { rows(); }
    void bridges();
    void linkMasks_data() { rows(); }
    void linkMasks();
    void groupCopyRanges_data() { rows(); }
    void groupCopyRanges();
    void activeChannels_data() { rows(); }
    void activeChannels();
    void windowSizeAndButtonColumn_data() { rows(); }
    void windowSizeAndButtonColumn();
    void logLines_data() { rows(); }
    void logLines();
    void resetMakesEveryBandPeaking_data() { rows(); }
    void resetMakesEveryBandPeaking();

private:
    static void rows();
    ResponseChartPanel *make();
    std::unique_ptr<ResponseChartPanel> owner;
    const Copy *copy = nullptr;
};

void TestChartCopies::rows()
{
    QTest::addColumn<QString>("suffix");
    for (const Copy &c : copies())
        QTest::newRow(*c.suffix ? c.suffix + 1 : "base") << QString(c.suffix);
}

void TestChartCopies::init()
{
    setGlobalMasks(0);
    owner.reset();
}

ResponseChartPanel *TestChartCopies::make()
{
    QFETCH(QString, suffix);
    copy = &copyNamed(suffix);
    owner.reset(copy->make());
    owner->resize(copy->window);
    return owner.get();
}

void TestChartCopies::classesAndArity()
{
    ResponseChartPanel *p = make();
    const QString s = copy->suffix;
    QCOMPARE(QString(p->metaObject()->className()), "CCSPlineEqPanel" + s);
    QCOMPARE(QString(p->chart->metaObject()->className()), "CCSPlineChart" + s);
    QCOMPARE(QString(p->bandHandles[0]->metaObject()->className()), "CCDragButton" + s);
    QCOMPARE(QString(p->hpHandle->metaObject()->className()), "CCPassButton" + s);
    QCOMPARE(QString(p->qLeft->metaObject()->className()), "CCQValueButton" + s);
    QCOMPARE(QString(p->profile().chartClass), "CCSPlineChart" + s);
    QCOMPARE(QString(p->profile().panelClass), "CCSPlineEqPanel" + s);
    QByteArray masks;
    for (int i = 0; i < copy->channels; ++i)
        masks += ",ushort";
    QVERIFY(p->chart->metaObject()->indexOfSlot("onLinkGroupChange(int" + masks + ")") >= 0);
    QVERIFY(p->metaObject()->indexOfSignal("linkGroupChange(int" + masks + ")") >= 0);
    // the records hold exactly the copy's channels
    const ResponseChart *c = p->chart;
    QCOMPARE(c->channelCount(), copy->channels);
    QCOMPARE(c->hp.size(), copy->channels);
    QCOMPARE(c->lp.size(), copy->channels);
    QCOMPARE(int(c->bands.size()), copy->channels);
    QCOMPARE(c->paths.size(), copy->channels);
    QCOMPARE(p->channelButtons.size(), copy->channels);
    QCOMPARE(p->bandHandles.size(), 31);
}

// With every bridge bit set, pairs 0 .. P-1 mirror and copy, nothing else.
void TestChartCopies::bridges()
{
    ResponseChartPanel *p = make();
    ResponseChart *c = p->chart;
    const int n = copy->channels;
    for (int ch = 0; ch < n; ++ch)
        c->onEqChange(ch, 3, EqPeaking, 40.0, 1.0, ch - 6.0, false);
    emit p->bridgeSignalFromEnv(0xFFFF);
    QCOMPARE(c->bridgeMask, 0xFFFF);
    for (int ch = 0; ch < n; ++ch) {
        const int partner = ch < 2 * copy->pairs ? ch ^ 1 : -1;
        QCOMPARE(c->bridgePartner(ch), partner);
        // odd channels of the pairs took their even channel's bands
        const int source = partner >= 0 && ch % 2 ? ch - 1 : ch;
        QCOMPARE(c->bands[size_t(ch)][3].gain, source - 6.0);
    }
    // the last channel lies beyond every copy's pairs: its edits reach no other
    emit p->channelChange(n);
    c->onEqChange(n - 1, 9, EqPeaking, 125.0, 2.0, 7.0, false);
    QCOMPARE(c->bands[size_t(n - 1)][9].gain, 7.0);
    for (int ch = 0; ch < n - 1; ++ch)
        QCOMPARE(c->bands[size_t(ch)][9].gain, 0.0);
}

// chn -1 stores the copy's N masks and nothing else: the global masks beyond
// N (all of them for the H2 chart, which keeps its own) stay as they were.
void TestChartCopies::linkMasks()
{
    ResponseChartPanel *p = make();
    ResponseChart *c = p->chart;
    setGlobalMasks(0xA5A5);
    c->bands[0][0].gain = 4.0; // behind the chart's back: only a copy would move it
    QVector<quint16> masks;
    for (int g = 0; g < 16; ++g)
        masks << quint16(0x0101 << (g % 8));
    masks[0] = 0x0003; // the current channel 0 with channel 1
    emitLinkGroupChange(p, -1, masks);
    for (int g = 0; g < 16; ++g) {
        const bool written = g < copy->channels;
        QCOMPARE(int(liveAppVar.linkGroups[g]),
                 written && !copy->ownMasks ? int(masks[g]) : 0xA5A5);
        QCOMPARE(int(c->linkMask(g)), written ? int(masks[g]) : copy->ownMasks ? 0 : 0xA5A5);
    }
    QCOMPARE(c->bands[1][0].gain, 0.0); // stored only
}

// A group copy searches the copy's own masks only and reaches its own
// channels only, whatever bits the masks carry beyond them.
void TestChartCopies::groupCopyRanges()
{
    ResponseChartPanel *p = make();
    ResponseChart *c = p->chart;
    const int n = copy->channels;
    // a mask beyond the copy's own holding the current channel is not searched
    if (!copy->ownMasks && n < 16) {
        liveAppVar.linkGroups[n] = 0xFFFF;
        c->onEqChange(0, 4, EqPeaking, 50.0, 1.0, 5.0, false);
        for (int ch = 1; ch < n; ++ch)
            QCOMPARE(c->bands[size_t(ch)][4].gain, 0.0);
        emitLinkGroupChange(p, 0, {});
        for (int ch = 1; ch < n; ++ch)
            QCOMPARE(c->bands[size_t(ch)][4].gain, 0.0);
    }
    // the last own mask with every bit: an edit reaches all own channels
    QVector<quint16> masks(n, 0);
    masks[n - 1] = 0xFFFF;
    emitLinkGroupChange(p, -1, masks);
    c->onEqChange(0, 6, EqPeaking, 80.0, 1.0, -4.0, false);
    for (int ch = 1; ch < n; ++ch)
        QVERIFY(sameBands(c, 0, ch));
    c->hp[0].freq = 99; // behind the chart's back: only the link change copies it
    emitLinkGroupChange(p, 0, masks);
    for (int ch = 1; ch < n; ++ch)
        QCOMPARE(c->hp[ch].freq, 99);
}

// The scene's mask reaches the chart whole; buttons and curves exist only
// for the copy's channels.
void TestChartCopies::activeChannels()
{
    ResponseChartPanel *p = make();
    QSignalSpy shown(p, &ResponseChartPanel::SplineActivedChn);
    QSignalSpy usb(p, &ResponseChartPanel::SplineActivedChnForUsb);
    p->setActiveChannels(0xFFFF);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].at(0).toInt(), 0xFFFF);
    QCOMPARE(usb.size(), 0);
    for (QPushButton *b : qAsConst(p->channelButtons))
        QVERIFY(b->isChecked());
    QCOMPARE(p->chart->activeMask, 0xFFFF);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    p->grab(); // draws the copy's curves, no more
    QTest::mouseClick(p->channelButtons.last(), Qt::LeftButton);
    QCOMPARE(usb.size(), 1);
    QCOMPARE(usb[0].at(0).toInt(), (1 << (copy->channels - 1)) - 1);
}

// Rendered at its window's chart size without a warning; the buttons stand
// in one column right of the chart, evenly spaced between the two ends.
void TestChartCopies::windowSizeAndButtonColumn()
{
    QStringList warnings;
    MessageCatcher catcher(&warnings, MessageCatcher::WarningsOnly);
    ResponseChartPanel *p = make();
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    const QImage shot = p->grab().toImage();
    QCOMPARE(shot.size(), copy->window);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));

    const QRect c = p->chart->geometry();
    QCOMPARE(c.size(), QSize(copy->window.width() - c.x() - 86, copy->window.height() - 50));
    const QVector<QPushButton *> &b = p->channelButtons;
    const int n = b.size();
    const int firstY = copy->extendedColumn ? c.y() - 10 : c.y();
    const int lastY
            = copy->extendedColumn ? c.bottom() + 1 + 5 : c.bottom() + 1 - b.last()->height();
    QCOMPARE(b.first()->y(), firstY);
    QCOMPARE(b.last()->y(), lastY);
    const double step = double(lastY - firstY) / (n - 1);
    for (int i = 0; i < n; ++i) {
        QCOMPARE(b[i]->text(), QString("CH%1").arg(i + 1));
        QCOMPARE(b[i]->x(), c.right() + 1 + (76 - b.first()->width()) / 2);
        if (i > 0 && i < n - 1)
            QCOMPARE(b[i]->y(), int(firstY + i * step));
    }
}

// One script for every copy: a link change, a band edit and a crossover drag
// of the current channel, the gain switch and a paint.
void TestChartCopies::logLines()
{
    ResponseChartPanel *p = make();
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    p->repaint();
    QStringList lines;
    {
        MessageCatcher catcher(&lines);
        emitLinkGroupChange(p, -1, {0x0003});
        emit p->eqChange(0, 5, EqPeaking, 63.0, 2.0, 3.0, false);
        drag(p->hpHandle, 40, 0);
        emit p->saveRestoreAllGain(true);
        p->repaint();
    }
    QCOMPARE(lines.size(), copy->logs.size());
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(QRegularExpression(copy->logs[i]).match(lines[i]).hasMatch(),
                 qPrintable(lines.join('\n')));
}

// Every copy's reset leaves bands that are all peaking and all move both ways.
void TestChartCopies::resetMakesEveryBandPeaking()
{
    ResponseChartPanel *p = make();
    for (int flag : {1, 2}) {
        emit p->eqChange(0, 5, EqNotch, 63.0, 4.32, 0.0, false);
        emit p->eqChange(0, 7, EqLowShelf, 100.0, 0.7, 3.0, false);
        QVERIFY(!p->bandHandles[5]->gainDragEnabled);
        emit p->eqReset(flag);
        for (int i = 0; i < 31; ++i) {
            QCOMPARE(p->bandKinds[i], int(EqPeaking));
            QVERIFY(p->bandHandles[i]->gainDragEnabled);
            QCOMPARE(p->chart->bands[0][size_t(i)].kind, int(EqPeaking));
        }
    }
}

QTEST_MAIN(TestChartCopies)
#include "tst_chartcopies.moc"
