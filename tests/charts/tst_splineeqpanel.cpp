#include "appvar.h"
#include "ccsplineeqpanel.h"
#include "ccsplineeqpanel_f5.h"
#include "ccsplineeqpanel_w47.h"
#include "chartgeometry.h"
#include "chartpanellayout.h"

#include <cmath>
#include <memory>
#include <QLoggingCategory>
#include <QPushButton>
#include <QtTest>

namespace {

QStringList messages;
void collect(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    messages << (type == QtDebugMsg ? QString() : QStringLiteral("WARNING ")) + msg;
}
QStringList warnings()
{
    return messages.filter(QRegularExpression("^WARNING "));
}

// Press, moves measured from the press point, release: what a user's drag
// sends.  QTest's widget mouseMove only moves the cursor in Qt 5, so moves
// are sent as events carrying the held buttons.
class Drag
{
public:
    explicit Drag(QWidget *w, Qt::MouseButton button = Qt::LeftButton)
        : m_w(w)
        , m_button(button)
    {
        const QPoint local = w->rect().center();
        m_press = w->mapToGlobal(local);
        QTest::mousePress(w, button, {}, local);
    }
    void moveBy(int dx, int dy)
    {
        const QPoint g = m_press + QPoint(dx, dy);
        QMouseEvent e(QEvent::MouseMove, m_w->mapFromGlobal(g), g, Qt::NoButton, m_button, {});
        QApplication::sendEvent(m_w, &e);
        m_last = QPoint(dx, dy);
    }
    void release() { QTest::mouseRelease(m_w, m_button, {}, m_w->mapFromGlobal(m_press + m_last)); }

private:
    QWidget *m_w;
    Qt::MouseButton m_button;
    QPoint m_press;
    QPoint m_last;
};

struct Step
{
    int index;
    int freq;
    double gain;
};

} // namespace

class TestSplineEqPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void workedExample();
    void layout_data();
    void layout();
    void bandDrag_data();
    void bandDrag();
    void bandDragOrderAndRelease();
    void graphicMode();
    void qDrag_data();
    void qDrag();
    void qHandlesStayInThePlot_data();
    void qHandlesStayInThePlot();
    void cornerDrag_data();
    void cornerDrag();
    void zeroSizeChartSendsNothing();
    void relays();
    void channelChangeTakesNewKinds();
    void resetOfNothingKeepsHandles();
    void firstPaintsKeepHandlesPlacedFromData();
    void activeChannels();
    void handlesReportFromPress();

private:
    void paint();
    // The W47 panel at the size the W47 window gives it at its minimum size.
    CCSPlineEqPanel_w47 *makePanel(int w = 1161, int h = 232);
    ChartBandHandle *band(int i) const { return panel->bandHandles[i]; }
    std::unique_ptr<CCSPlineEqPanel_w47> owner;
    CCSPlineEqPanel_w47 *panel = nullptr;
};

void TestSplineEqPanel::initTestCase()
{
    // Rows read the charts' debug lines.
    QLoggingCategory::setFilterRules(QStringLiteral("korvex.chart.debug=true"));
    qInstallMessageHandler(collect);
}

void TestSplineEqPanel::init()
{
    messages.clear();
    panel = makePanel();
}

void TestSplineEqPanel::cleanup()
{
    owner.reset();
    panel = nullptr;
    QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
}

void TestSplineEqPanel::paint()
{
    panel->repaint();
}

CCSPlineEqPanel_w47 *TestSplineEqPanel::makePanel(int w, int h)
{
    owner.reset(new CCSPlineEqPanel_w47);
    owner->resize(w, h);
    owner->show();
    if (!QTest::qWaitForWindowExposed(owner.get()))
        qWarning("panel not exposed");
    owner->repaint();
    owner->repaint();
    return owner.get();
}

void TestSplineEqPanel::workedExample()
{
    const ChartPanelLayout l = ChartPanelLayout::compute(800, 300, 24, 16);
    QCOMPARE(l.row, 41);
    const int levelY[] = {20, 61, 102, 143, 184, 225, 266};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(l.levelRects[i], QRect(20, levelY[i], 24, 16));
    QCOMPARE(l.chart, QRect(54, 28, 660, 250));
    QCOMPARE(l.baseline, 293);
    const int x[] = {49, 129, 195, 264, -1, -1, 484, -1, -1, 699};
    for (int i = 0; i < 10; ++i)
        if (x[i] >= 0)
            QCOMPARE(l.freqX[i], x[i]);
    QVERIFY(l.freqX[4] > l.freqX[3] && l.freqX[5] > l.freqX[4] && l.freqX[7] > l.freqX[6]
            && l.freqX[8] > l.freqX[7]);
    QCOMPARE(l.columnLeft, 714);
    QCOMPARE(800 - 10, l.columnLeft + 76); // the column ends at the frame's right margin
    // too small a panel gives the chart no area, never a negative one
    QCOMPARE(ChartPanelLayout::compute(100, 40, 24, 16).chart.size(), QSize(0, 0));
}

void TestSplineEqPanel::layout_data()
{
    QTest::addColumn<bool>("f5");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("F5 window") << true << 1120 << 242;
    QTest::newRow("G9 window, base form") << false << 1120 << 242;
    QTest::newRow("worked example") << true << 800 << 300;
}

void TestSplineEqPanel::layout()
{
    QFETCH(bool, f5);
    QFETCH(int, w);
    QFETCH(int, h);
    owner.reset();
    messages.clear();
    std::unique_ptr<ResponseChartPanel> p(
            f5 ? static_cast<ResponseChartPanel *>(new CCSPlineEqPanel_f5) : new CCSPlineEqPanel);
    p->resize(w, h);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    const QImage shot = p->grab().toImage(); // paints once more, offscreen
    p->repaint();
    QCOMPARE(shot.size(), QSize(w, h));
    QCOMPARE(shot.pixel(2, 2) & 0xFFFFFF, 0x333333u);
    QCOMPARE(shot.pixel(w / 2, h - 5) & 0xFFFFFF, 0x111111u);

    QFont font = p->font();
    font.setFamily("Roboto ");
    const QFontMetrics fm(font);
    const int lw = fm.horizontalAdvance("0dB");
    const int fh = fm.height();
    const ResponseChart *c = p->chart;
    QCOMPARE(c->geometry(), QRect(30 + lw, int(20 + fh * 0.5), w - lw - 116, h - 50));
    if (lw == 24 && fh == 16 && w == 800)
        QCOMPARE(c->geometry(), QRect(54, 28, 660, 250));

    const int n = f5 ? 10 : 8;
    QCOMPARE(p->channelButtons.size(), n);
    const QPushButton *first = p->channelButtons.first();
    const QPushButton *last = p->channelButtons.last();
    QCOMPARE(first->text(), QString("CH1"));
    QCOMPARE(last->text(), QString("CH%1").arg(n));
    QCOMPARE(first->y(), c->y());
    QCOMPARE(last->geometry().bottom(), c->geometry().bottom());
    for (int k = 0; k < n; ++k) {
        const QPushButton *b = p->channelButtons[k];
        QCOMPARE(b->x(), c->x() + c->width() + (76 - b->width()) / 2);
        QCOMPARE(b->y(), int(first->y() + k * (last->y() - first->y()) / double(n - 1)));
    }

    // defaults: every band on the 0 dB line at its centre, corners at the ends
    for (int i = 0; i < 31; ++i) {
        const ChartBandHandle *b = p->bandHandles[i];
        QCOMPARE(b->size(), QSize(16, 20));
        QCOMPARE(b->text, QString::number(i + 1));
        QCOMPARE(b->x(), int(freqToX(IsoThirdOctaveCentres[i], c) - 8));
        QCOMPARE(b->y(), c->y() + c->height() / 2 - 10);
        QCOMPARE(p->bandOrigins[i], b->pos());
    }
    QCOMPARE(p->hpHandle->text, QString("H"));
    QCOMPARE(p->hpHandle->pos(), QPoint(c->x() - 8, c->y() + 2 * c->height() / 3 - 10));
    QCOMPARE(p->lpHandle->pos(),
             QPoint(c->x() + c->width() - 8, c->y() + 2 * c->height() / 3 - 10));
    QCOMPARE(p->selectedBand, 18);
    const int sx = p->bandHandles[18]->x();
    QCOMPARE(p->qLeft->pos(), QPoint(int(sx - 42.93), p->bandHandles[18]->y()));
    QCOMPARE(p->qRight->pos(), QPoint(int(sx + 42.93), p->bandHandles[18]->y()));
    QVERIFY(!p->qLeft->isVisible() && !p->qRight->isVisible());

    const int ends = messages.filter("CCSPlineEqPanel_f5::paintEvent END END").size();
    QVERIFY(f5 ? ends >= 2 : ends == 0);
    QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
}

void TestSplineEqPanel::bandDrag_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("freq"); // -1: not checked
    QTest::addColumn<double>("gain"); // NaN: not checked
    const double any = std::nan("");
    QTest::newRow("left edge") << 18 << -2000 << 0 << 20 << 0.0;
    QTest::newRow("right edge") << 18 << 3000 << 0 << 20000 << 0.0;
    QTest::newRow("top edge") << 10 << 0 << -500 << 200 << 15.0;
    QTest::newRow("bottom edge") << 10 << 0 << 500 << 200 << -15.0;
    QTest::newRow("no move: middle of an even chart") << 17 << 0 << 0 << 1000 << 0.0;
    QTest::newRow("one pixel right snaps to 1000") << 17 << 1 << 0 << 1000 << 0.0;
    QTest::newRow("corner beyond both edges") << 0 << -50 << -500 << 20 << 15.0;
    QTest::newRow("last band far down right") << 30 << 40 << 300 << 20000 << -15.0;
    QTest::newRow("free frequency") << 17 << 20 << 0 << -1 << any;
}

void TestSplineEqPanel::bandDrag()
{
    QFETCH(int, index);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, freq);
    QFETCH(double, gain);
    QSignalSpy spy(panel, &ResponseChartPanel::eqDragFreqAndGain);
    Drag d(band(index));
    d.moveBy(dx / 2, dy / 2);
    d.moveBy(dx, dy);
    QCOMPARE(spy.size(), 2);
    const QList<QVariant> last = spy.last();
    QCOMPARE(last.at(0).toInt(), index);
    const int f = last.at(1).toInt();
    if (freq >= 0)
        QCOMPARE(f, freq);
    else
        QVERIFY(f > 1000 && f < 1250 && f != 1000);
    if (!std::isnan(gain))
        QCOMPARE(last.at(2).toDouble(), gain);
    // the handle's centre never leaves the chart
    const QPointF c = handleCenterInChart(band(index), panel->chart);
    QVERIFY(c.x() >= 0 && c.x() <= panel->chart->width());
    QVERIFY(c.y() >= 0 && c.y() <= panel->chart->height());
    // the chart has the step, the origin is kept until the release
    const EqParams &b = panel->chart->bands[0][size_t(index)];
    QCOMPARE(b.freq, f);
    QCOMPARE(b.gain, last.at(2).toDouble());
    QCOMPARE(panel->selectedBand, index);
    d.release();
}

// The window connected after the panel sees the chart already updated; the
// Q handles appear only after the panel's step; on release the next paint puts
// the handle where the stored (snapped) values say.
void TestSplineEqPanel::bandDragOrderAndRelease()
{
    QVector<QString> order;
    connect(panel, &ResponseChartPanel::eqDragFreqAndGain, this, [&](int i, int f, double g) {
        const EqParams &b = panel->chart->bands[0][size_t(i)];
        order << QString("drag %1 %2 chart %3 %4 q %5")
                         .arg(i)
                         .arg(f)
                         .arg(b.freq)
                         .arg(b.gain == g)
                         .arg(panel->qLeft->isVisible());
    });
    connect(band(17), &ChartBandHandle::mouseMoveDone, this,
            [&] { order << QString("done replace %1").arg(panel->replaceHandles); });
    Drag d(band(17));
    d.moveBy(1, -40);
    d.release();
    QCOMPARE(order.size(), 2);
    QVERIFY2(order[0].startsWith("drag 17 ")
                     && order[0].endsWith("chart " + order[0].section(' ', 2, 2) + " 1 q 0"),
             qPrintable(order[0]));
    QCOMPARE(order[1], QString("done replace 1"));
    QVERIFY(panel->qLeft->isVisible() && panel->qRight->isVisible());
    paint();
    const EqParams &b = panel->chart->bands[0][17];
    QCOMPARE(b.freq, 1000);
    QCOMPARE(band(17)->x(), int(freqToX(1000, panel->chart) - 8));
    QCOMPARE(panel->bandOrigins[17], band(17)->pos());
    // the Q handles flank it at the stored Q
    const double off = 122 / (b.q + 1) + 20;
    QCOMPARE(panel->qRight->x(), int(band(17)->x() + off));
}

void TestSplineEqPanel::graphicMode()
{
    emit panel->graphOrParamEq(true);
    QSignalSpy spy(panel, &ResponseChartPanel::eqDragFreqAndGain);
    Drag d(band(18));
    d.moveBy(100, -48);
    d.release();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0].at(1).toInt(), 1250); // the stored frequency of band 19
    QVERIFY(spy[0].at(2).toDouble() > 7.0);
    QVERIFY(!panel->qLeft->isVisible());

    // a notch in graphic mode cannot be dragged at all, but still ends the drag
    emit panel->eqChange(0, 5, EqNotch, 63.0, 4.32, 0.0, false);
    paint();
    QVERIFY(!band(5)->gainDragEnabled);
    QSignalSpy done(band(5), &ChartBandHandle::mouseMoveDone);
    spy.clear();
    Drag n(band(5));
    n.moveBy(30, 30);
    n.release();
    QCOMPARE(spy.size(), 0);
    QCOMPARE(done.size(), 1);

    emit panel->graphOrParamEq(false);
    QVERIFY(panel->qLeft->isVisible() && panel->qRight->isVisible());
    // back in parametric mode the notch moves sideways, keeping its level
    Drag m(band(5));
    m.moveBy(30, 30);
    QCOMPARE(spy.size(), 1);
    QVERIFY(spy[0].at(1).toInt() > 63);
    QCOMPARE(spy[0].at(2).toDouble(), 0.0);
    m.release();
}

void TestSplineEqPanel::qDrag_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("dx");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("offset"); // of the dragged handle from the band handle
    QTest::newRow("peaking outward: 0.2") << 0 << false << 500 << 0.2 << 160;
    QTest::newRow("peaking inward: 16") << 0 << false << -500 << 16.0 << 21;
    // left positions are truncated too, so they lie one pixel further out
    QTest::newRow("peaking left outward") << 0 << true << -500 << 0.2 << -161;
    QTest::newRow("peaking left inward") << 0 << true << 500 << 16.0 << -22;
    QTest::newRow("shelf outward") << 1 << false << 500 << 122 / (101.91 - 20) - 1 << 101;
    QTest::newRow("shelf inward: 1.42") << 2 << true << 500 << 1.42 << -70;
    QTest::newRow("all-pass 1 stays") << 4 << false << 80 << 122 / 22.0 - 1 << 42;
    QTest::newRow("notch moderate") << 3 << false << 20 << 122 / 42.0 - 1 << 62;
}

void TestSplineEqPanel::qDrag()
{
    QFETCH(int, kind);
    QFETCH(bool, left);
    QFETCH(int, dx);
    QFETCH(double, q);
    QFETCH(int, offset);
    emit panel->eqChange(0, 18, kind, 1000.0, 4.32, 0.0, false);
    paint();
    emit panel->graphOrParamEq(false); // shows the Q handles
    ChartQHandle *h = left ? panel->qLeft : panel->qRight;
    ChartQHandle *other = left ? panel->qRight : panel->qLeft;
    const int sx = band(18)->x();
    QSignalSpy spy(panel, &ResponseChartPanel::QValDrag);
    Drag d(h);
    QVERIFY(h->pressed);
    d.moveBy(dx, 7);
    d.moveBy(dx, 0);
    d.release();
    QVERIFY(!h->pressed);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.last().at(0).toInt(), 18);
    QVERIFY2(std::abs(spy.last().at(1).toDouble() - q) < 1e-9,
             qPrintable(QString::number(spy.last().at(1).toDouble())));
    QCOMPARE(h->x() - sx, offset);
    QCOMPARE(other->x() - sx, -offset); // mirrored
    QCOMPARE(h->y(), band(18)->y());
    QCOMPARE(panel->chart->bands[0][18].q, spy.last().at(1).toDouble());
    QCOMPARE(panel->qLeftOrigin, panel->qLeft->pos());
}

void TestSplineEqPanel::qHandlesStayInThePlot_data()
{
    QTest::addColumn<bool>("reload"); // a whole channel from the device, else one band's edit
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("freq");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("dragLeft"); // then a drag of the left or right Q handle by so much
    QTest::addColumn<int>("dragRight");
    QTest::addColumn<double>("qMin"); // the Q that drag gives
    QTest::addColumn<double>("qMax");
    QTest::newRow("reload, band 31 at 20 kHz")
            << true << 30 << 20000 << 0.0 << 4.32 << 0 << 0 << 0.0 << 0.0;
    QTest::newRow("reload, band 31 at 20 kHz, +15 dB, Q 0.2")
            << true << 30 << 20000 << 15.0 << 0.2 << 0 << 0 << 0.0 << 0.0;
    QTest::newRow("band 1 at 20 Hz, -15 dB, Q 0.2")
            << false << 0 << 20 << -15.0 << 0.2 << 0 << 0 << 0.0 << 0.0;
    // From 42 pixels out a step of two inward makes Q 5.1, not the 16 of the
    // handle's place at the edge.
    QTest::newRow("reload, band 31: the right handle two pixels in")
            << true << 30 << 20000 << 0.0 << 4.32 << 0 << -2 << 4.8 << 5.4;
    QTest::newRow("reload, band 31: the left handle 60 pixels out")
            << true << 30 << 20000 << 0.0 << 4.32 << -60 << 0 << 0.3 << 0.6;
}

// Wherever the selected band stands, its Q handles show within the plot,
// and a drag of one takes the Q on from the band's.
void TestSplineEqPanel::qHandlesStayInThePlot()
{
    QFETCH(bool, reload);
    QFETCH(int, index);
    QFETCH(int, freq);
    QFETCH(double, gain);
    QFETCH(double, q);
    QFETCH(int, dragLeft);
    QFETCH(int, dragRight);
    QFETCH(double, qMin);
    QFETCH(double, qMax);
    emit panel->graphOrParamEq(false); // shows the Q handles
    if (reload) {
        std::vector<EqParams> all(31);
        for (int i = 0; i < 31; ++i)
            all[size_t(i)] = EqParams{EqPeaking, int(IsoThirdOctaveCentres[i]), 4.32, 0.0, false};
        all[size_t(index)] = EqParams{EqPeaking, freq, q, gain, false};
        emit panel->eqChAllFromUsb(0, all.data());
    } else {
        emit panel->eqChange(0, index, EqPeaking, freq, q, gain, false);
    }
    paint();
    QCOMPARE(panel->selectedBand, index);
    const QRect plot = panel->chart->geometry();
    const auto within = [&] {
        QStringList out;
        for (ChartQHandle *h : {panel->qLeft, panel->qRight}) {
            if (!h->isVisible() || !plot.contains(h->geometry()))
                out << QStringLiteral("%1 Q handle at %2,%3 %4x%5, the plot %6,%7 %8x%9")
                                .arg(h->left ? "left" : "right")
                                .arg(h->x())
                                .arg(h->y())
                                .arg(h->width())
                                .arg(h->height())
                                .arg(plot.x())
                                .arg(plot.y())
                                .arg(plot.width())
                                .arg(plot.height());
        }
        return out.join(QStringLiteral("; "));
    };
    QVERIFY2(within().isEmpty(), qPrintable(within()));
    if (!dragLeft && !dragRight)
        return;
    QSignalSpy spy(panel, &ResponseChartPanel::QValDrag);
    Drag d(dragLeft ? panel->qLeft : panel->qRight);
    d.moveBy(dragLeft + dragRight, 0);
    QVERIFY2(within().isEmpty(), qPrintable(within()));
    d.release();
    QCOMPARE(spy.size(), 1);
    const double dragged = spy.last().at(1).toDouble();
    QVERIFY2(dragged >= qMin && dragged <= qMax, qPrintable(QString::number(dragged)));
    QVERIFY2(within().isEmpty(), qPrintable(within()));
}

void TestSplineEqPanel::cornerDrag_data()
{
    QTest::addColumn<bool>("high");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("freq");
    QTest::newRow("high-pass beyond the left edge") << true << -300 << 0 << 20;
    QTest::newRow("high-pass straight down") << true << 0 << 80 << 20;
    QTest::newRow("low-pass beyond the right edge") << false << 300 << 0 << 20000;
    QTest::newRow("low-pass to 2 kHz") << false << -1 << 0 << -1;
}

void TestSplineEqPanel::cornerDrag()
{
    QFETCH(bool, high);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, freq);
    ChartPassHandle *h = high ? panel->hpHandle : panel->lpHandle;
    const ResponseChart *c = panel->chart;
    if (freq < 0) { // to the 2 kHz line: distance from the right edge
        dx = int(freqToX(2000, c)) - int(freqToX(20000, c));
        freq = 2000;
    }
    const int y = h->y();
    QSignalSpy spy(panel, &ResponseChartPanel::filterDragFreq);
    messages.clear();
    Drag d(h);
    d.moveBy(dx, dy);
    d.release();
    // the chart stores and logs the step before the panel logs the position
    QCOMPARE(messages.size(), 3);
    QCOMPARE(messages[0],
             QString("CCSPlineChart_w47::onFilterDragFreq index: %1  freq: %2")
                     .arg(!high)
                     .arg(freq));
    QCOMPARE(messages[1], QString("CCSPlineChart_w47::linkGroupProc 0"));
    QVERIFY2(messages[2].startsWith(high ? "hp: " : "lp: "), qPrintable(messages[2]));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0].at(0).toInt(), high ? 0 : 1);
    QCOMPARE(spy[0].at(1).toInt(), freq);
    QCOMPARE(h->y(), y);
    QCOMPARE((high ? c->hp[0] : c->lp[0]).freq, freq);
    QCOMPARE(high ? panel->hpOrigin : panel->lpOrigin, h->pos());
    QVERIFY(!panel->replaceHandles); // stays where it was dropped
}

// A panel too small for a chart leaves the chart without area: no drag may
// send a value computed from it.
void TestSplineEqPanel::zeroSizeChartSendsNothing()
{
    panel = makePanel(100, 40);
    QCOMPARE(panel->chart->size(), QSize(0, 0));
    QSignalSpy bandSpy(panel, &ResponseChartPanel::eqDragFreqAndGain);
    QSignalSpy cornerSpy(panel, &ResponseChartPanel::filterDragFreq);
    Drag d(band(3));
    d.moveBy(10, 10);
    d.release();
    Drag c(panel->lpHandle);
    c.moveBy(-10, 0);
    c.release();
    QCOMPARE(bandSpy.size(), 0);
    QCOMPARE(cornerSpy.size(), 0);
    // growing again brings everything back
    panel->resize(800, 300);
    paint();
    Drag e(band(3));
    e.moveBy(0, -10);
    e.release();
    QCOMPARE(bandSpy.size(), 1);
    QVERIFY(std::isfinite(bandSpy[0].at(2).toDouble()));
}

void TestSplineEqPanel::relays()
{
    const ResponseChart *c = panel->chart;
    // another channel's band: no handle moves, the band is selected, re-placed later
    const QPoint before = band(4)->pos();
    emit panel->eqChange(3, 4, EqPeaking, 1000.0, 1.0, 9.0, false);
    QCOMPARE(band(4)->pos(), before);
    QCOMPARE(panel->selectedBand, 4);
    QVERIFY(panel->replaceHandles);
    paint();
    QCOMPARE(band(4)->pos(), before);

    // a whole channel from the device selects band 30
    std::vector<EqParams> all(31);
    for (int i = 0; i < 31; ++i)
        all[size_t(i)] = EqParams{i == 2 ? EqAllPass1 : EqPeaking, int(IsoThirdOctaveCentres[i]),
                                  2.0, -3.0, false};
    emit panel->eqChAllFromUsb(0, all.data());
    QCOMPARE(panel->selectedBand, 30);
    QVERIFY(!band(2)->gainDragEnabled);
    QCOMPARE(panel->bandKinds[2], int(EqAllPass1));
    QCOMPARE(band(10)->y(), int(c->y() + c->height() / 2 - 10 + 3.0 / 15 * c->height() * 0.5));

    // bypass flags: placed from the chart's bands, band 30 selected, flags in the chart
    panel->selectedBand = 3;
    char flags[31] = {};
    flags[6] = 1;
    emit panel->allEqGain(0, flags);
    QCOMPARE(panel->selectedBand, 30);
    QVERIFY(c->bands[0][6].bypass && !c->bands[0][5].bypass);
    QCOMPARE(band(2)->y(), c->y() + c->height() / 2 - 10 + int(3.0 / 15 * c->height() * 0.5));

    // the crossover editor's change: the handle follows what the chart stored
    panel->onHighpassChange(0, FilterBessel, 200, 3);
    QCOMPARE(panel->hpHandle->x(), int(freqToX(200, c) - 8));
    QCOMPARE(panel->hpOrigin, panel->hpHandle->pos());
    panel->onLowpassChange(4, FilterBessel, 2000, 3); // not current: handle stays
    QCOMPARE(panel->lpHandle->x(), int(freqToX(20000, c) - 8));

    // a channel change hides the Q handles and the next paint places the new data
    emit panel->graphOrParamEq(false);
    panel->onChannelChange(4);
    QCOMPARE(c->currentChannel, 3);
    QVERIFY(!panel->qLeft->isVisible());
    paint();
    QCOMPARE(band(4)->y(), int(c->y() + c->height() / 2 - 10 - 9.0 / 15 * c->height() * 0.5));
    QCOMPARE(band(4)->x(), int(freqToX(1000, c) - 8));
    QCOMPARE(panel->hpHandle->x(), int(freqToX(20, c) - 8));

    // reset: defaults at once, kinds peaking again, band 18 selected
    panel->onChannelChange(1);
    paint();
    QVERIFY(!band(2)->gainDragEnabled); // channel 0's all-pass
    emit panel->eqReset(1);
    QCOMPARE(c->bands[0][2].kind, int(EqPeaking));
    QCOMPARE(panel->bandKinds[2], int(EqPeaking));
    QVERIFY(band(2)->gainDragEnabled);
    QCOMPARE(band(2)->y(), c->y() + c->height() / 2 - 10);
    QCOMPARE(panel->selectedBand, 18);
    QCOMPARE(panel->qRight->x(), int(band(18)->x() + 42.93));
}

// A notch on one channel's band fixes that handle's height; the band of the
// same number on the next channel shown moves both ways again, and the Q
// limits follow the kinds of the channel shown.
void TestSplineEqPanel::channelChangeTakesNewKinds()
{
    emit panel->eqChange(0, 5, EqNotch, 63.0, 4.32, 0.0, false);
    emit panel->eqChange(1, 7, EqLowShelf, 100.0, 0.7, 3.0, false);
    QVERIFY(!band(5)->gainDragEnabled);
    QCOMPARE(panel->bandKinds[7], int(EqPeaking)); // CH2's band is not shown yet
    panel->onChannelChange(2);
    paint();
    QVERIFY(band(5)->gainDragEnabled);
    QCOMPARE(panel->bandKinds[5], int(EqPeaking));
    QCOMPARE(panel->bandKinds[7], int(EqLowShelf));
    QSignalSpy spy(panel, &ResponseChartPanel::eqDragFreqAndGain);
    Drag d(band(5));
    d.moveBy(0, -30);
    d.release();
    QCOMPARE(spy.size(), 1);
    QVERIFY(spy[0].at(2).toDouble() > 4.0);
    panel->onChannelChange(1);
    QVERIFY(!band(5)->gainDragEnabled);
    QCOMPARE(panel->bandKinds[5], int(EqNotch));
    QCOMPARE(panel->bandKinds[7], int(EqPeaking));
}

// The first two paints put the handles at their defaults, but handles that
// one of them already placed from the chart's data (a reload before the
// panel was painted twice) stay where the data puts them.
void TestSplineEqPanel::firstPaintsKeepHandlesPlacedFromData()
{
    owner.reset(new CCSPlineEqPanel_w47);
    panel = owner.get();
    owner->resize(1161, 232);
    emit panel->eqChange(0, 12, EqPeaking, 315.0, 2.0, 6.0, false);
    panel->showCrossovers(0, FilterParams{FilterButterworth, 60, 2},
                          FilterParams{FilterButterworth, 8000, 2});
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    for (int i = 0; i < 3; ++i) {
        paint();
        // +6 dB stands above its 0 dB neighbour, 60 Hz right of band 1's 20 Hz.
        QVERIFY(band(12)->y() < band(11)->y() - 10);
        QVERIFY(panel->hpHandle->x() > band(0)->x() + 10);
        QVERIFY(panel->handlesShowData());
    }
}

// A reset with another flag resets nothing in the chart: the handles stay on
// the data, so that the next drag sends no jump to the default values.
void TestSplineEqPanel::resetOfNothingKeepsHandles()
{
    const ResponseChart *c = panel->chart;
    emit panel->eqChange(0, 12, EqHighShelf, 315.0, 2.0, 6.0, false);
    paint();
    const QPoint placed = band(12)->pos();
    for (int flag : {0, 3}) {
        emit panel->eqReset(flag);
        QCOMPARE(c->bands[0][12].gain, 6.0);
        QCOMPARE(band(12)->pos(), placed);
        QCOMPARE(panel->bandOrigins[12], placed);
        QCOMPARE(panel->bandKinds[12], int(EqHighShelf));
        QCOMPARE(panel->selectedBand, 18);
    }
    QSignalSpy spy(panel, &ResponseChartPanel::eqDragFreqAndGain);
    Drag d(band(12));
    d.moveBy(0, 0);
    d.release();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0].at(1).toInt(), 315);
    QVERIFY2(std::abs(spy[0].at(2).toDouble() - 6.0) < 30.0 / c->height(),
             qPrintable(QString::number(spy[0].at(2).toDouble())));
}

void TestSplineEqPanel::activeChannels()
{
    QStringList order;
    connect(panel, &ResponseChartPanel::SplineActivedChn, this,
            [&](int m) { order << QString("chn %1").arg(m); });
    connect(panel, &ResponseChartPanel::SplineActivedChnForUsb, this,
            [&](int m) { order << QString("usb %1").arg(m); });
    panel->setActiveChannels(5);
    QVERIFY(panel->channelButtons[0]->isChecked() && panel->channelButtons[2]->isChecked());
    QVERIFY(!panel->channelButtons[1]->isChecked());
    QCOMPARE(order, QStringList({"chn 5"}));
    QCOMPARE(panel->chart->activeMask, 5);
    QTest::mouseClick(panel->channelButtons[9], Qt::LeftButton);
    QCOMPARE(order, QStringList({"chn 5", "chn 517", "usb 517"}));
    QCOMPARE(panel->chart->activeMask, 517);

    // link masks reach the chart with the copy's count
    emit panel->linkGroupChange(-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0xC000);
    QCOMPARE(int(liveAppVar.linkGroups[15]), 0xC000);
    for (int g = 0; g < 16; ++g)
        liveAppVar.linkGroups[g] = 0;
}

void TestSplineEqPanel::handlesReportFromPress()
{
    CCDragButton_w47 b;
    b.resize(16, 20);
    QSignalSpy moves(&b, &ChartBandHandle::mouseMoveDistance);
    QSignalSpy dones(&b, &ChartBandHandle::mouseMoveDone);
    Drag right(&b, Qt::RightButton);
    right.moveBy(5, 5);
    right.release();
    QCOMPARE(moves.size(), 0);
    QCOMPARE(dones.size(), 0);
    Drag d(&b);
    d.moveBy(7, -3);
    d.moveBy(0, 0);
    d.release();
    QCOMPARE(moves.size(), 2);
    QCOMPARE(moves[0].at(0).toPointF(), QPointF(7, -3));
    QCOMPARE(moves[1].at(0).toPointF(), QPointF(0, 0));
    QCOMPARE(dones.size(), 1);
    b.gainDragEnabled = false;
    Drag g(&b);
    g.moveBy(4, 9);
    g.release();
    QCOMPARE(moves.last().at(0).toPointF(), QPointF(4, 0));

    CCPassButton_w47 p;
    QCOMPARE(p.text, QString("L"));
    QSignalSpy px(&p, &ChartPassHandle::mouseMoveDistance);
    Drag down(&p);
    down.moveBy(0, 25);
    down.release();
    QCOMPARE(px.size(), 1);
    QCOMPARE(px[0].at(0).toDouble(), 0.0);
}

QTEST_MAIN(TestSplineEqPanel)
#include "tst_splineeqpanel.moc"
