#include "appvar.h"
#include "ccsplinechart_input10.h"
#include "ccsplineeqpanel_input10.h"
#include "chartgeometry.h"
#include "messagecatcher.h"

#include <cmath>
#include <memory>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The input chart panel at the smallest and the largest input count: its
// layout, drags snapping to the input band centres, Q limits, the channel
// buttons and what it refuses.
class TestInputChart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void bandDrag_data();
    void bandDrag();
    void qDrag_data();
    void qDrag();
    void channelButtons_data();
    void channelButtons();
    void relays();
    void refusals();

private:
    void open(int channels);
    ChartBandHandle *band(int i) const { return panel->bandHandles[i]; }
    // What a handle reports while dragged: the distance from the press point.
    void dragBand(int i, double dx, double dy);

    QStringList warnings;
    std::unique_ptr<MessageCatcher> catcher;
    std::unique_ptr<CCSPlineEqPanel_input10> panel;
};

void TestInputChart::init()
{
    warnings.clear();
    catcher.reset(new MessageCatcher(&warnings, MessageCatcher::WarningsOnly));
}

void TestInputChart::cleanup()
{
    panel.reset();
    catcher.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TestInputChart::open(int channels)
{
    panel.reset(new CCSPlineEqPanel_input10(channels));
    // Even chart heights put the 0 dB line on a whole pixel.
    panel->resize(828, channels < 10 ? 182 : 254);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    panel->repaint();
    panel->repaint();
}

void TestInputChart::dragBand(int i, double dx, double dy)
{
    emit band(i)->mouseMoveDistance(QPointF(dx, dy));
}

void TestInputChart::layout_data()
{
    QTest::addColumn<int>("channels");
    QTest::newRow("4 inputs") << 4;
    QTest::newRow("12 inputs") << 12;
}

void TestInputChart::layout()
{
    QFETCH(int, channels);
    open(channels);
    const QImage shot = panel->grab().toImage(); // rendered offscreen once more
    QCOMPARE(shot.pixel(2, 2) & 0xFFFFFF, 0x333333u);
    const ResponseChart *c = panel->chart;
    QCOMPARE(c->channelCount(), channels);

    // the button column: from y 20 in steps of (chart height + 20) div n
    QCOMPARE(panel->channelButtons.size(), channels);
    const int step = (c->height() + 20) / channels;
    for (int i = 0; i < channels; ++i) {
        const QPushButton *b = panel->channelButtons[i];
        QCOMPARE(b->text(), QString("CH%1").arg(i + 1));
        QCOMPARE(b->pos(), QPoint(c->x() + c->width() + (76 - b->width()) / 2, 20 + i * step));
    }

    // ten bands on the 0 dB line at the input centres, band 5 selected, no crossovers
    QCOMPARE(panel->bandHandles.size(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(band(i)->text, QString::number(i + 1));
        QCOMPARE(band(i)->pos(),
                 QPoint(int(freqToX(InputBandCentres[i], c) - 8), c->y() + c->height() / 2 - 10));
        QCOMPARE(c->bands[size_t(channels - 1)][size_t(i)].freq, int(InputBandCentres[i]));
    }
    QVERIFY(!panel->hpHandle && !panel->lpHandle);
    QCOMPARE(panel->selectedBand, 4);
    QCOMPARE(panel->qRight->x(), int(band(4)->x() + 42.93));
    QVERIFY(!panel->qLeft->isVisible() && !panel->qRight->isVisible());
    // the crossover records never shape an input curve
    const QPainterPath before = c->paths[0];
    panel->chart->onHighpassChange(0, FilterButterworth, 2000, 4);
    QCOMPARE(c->paths[0], before);
}

void TestInputChart::bandDrag_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("toFreq"); // where the drag aims; 0: straight up or down
    QTest::addColumn<double>("dy");
    QTest::addColumn<int>("freq"); // reported; -1: not snapped
    QTest::addColumn<double>("gain");
    for (int n : {4, 12}) {
        const QByteArray at = QByteArray::number(n) + " inputs: ";
        QTest::newRow(at + "left edge") << n << 4 << 1.0 << 0.0 << 20 << 0.0;
        QTest::newRow(at + "right edge") << n << 4 << 1e6 << 0.0 << 20000 << 0.0;
        QTest::newRow(at + "top edge") << n << 9 << 0.0 << -800.0 << 20000 << 15.0;
        QTest::newRow(at + "bottom edge") << n << 0 << 0.0 << 800.0 << 20 << -15.0;
        QTest::newRow(at + "within 1 % of 1250") << n << 4 << 1258.0 << 0.0 << 1250 << 0.0;
        // 1 kHz is an output centre, not an input one: no snap there
        QTest::newRow(at + "near 1 kHz") << n << 4 << 1000.0 << 0.0 << -1 << 0.0;
    }
}

void TestInputChart::bandDrag()
{
    QFETCH(int, channels);
    QFETCH(int, index);
    QFETCH(double, toFreq);
    QFETCH(double, dy);
    QFETCH(int, freq);
    QFETCH(double, gain);
    open(channels);
    const ResponseChart *c = panel->chart;
    double dx = toFreq > 0 ? freqToX(toFreq, c) - freqToX(InputBandCentres[index], c) : 0;
    if (toFreq > 0 && (toFreq <= 20 || toFreq >= 20000))
        dx += toFreq <= 20 ? -50 : 50; // past the edge

    QSignalSpy spy(panel.get(), &ResponseChartPanel::eqDragFreqAndGain);
    dragBand(index, dx / 2, dy / 2);
    dragBand(index, dx, dy);
    emit band(index)->mouseMoveDone();
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.last().at(0).toInt(), index);
    const int f = spy.last().at(1).toInt();
    const QPointF centre = handleCenterInChart(band(index), c);
    if (freq >= 0)
        QCOMPARE(f, freq);
    else // the handle's own frequency, truncated
        QCOMPARE(f, int(xToFreqAt(centre.x(), c->width(), nullptr, 0)));
    QCOMPARE(spy.last().at(2).toDouble(), gain);
    QVERIFY(centre.x() >= 0 && centre.x() <= c->width());
    QVERIFY(centre.y() >= 0 && centre.y() <= c->height());
    QCOMPARE(c->bands[0][size_t(index)].freq, f);
    QVERIFY(panel->qLeft->isVisible()); // a band drag shows the Q handles
}

void TestInputChart::qDrag_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("dx");
    QTest::addColumn<double>("q");
    for (int n : {4, 12}) {
        const QByteArray at = QByteArray::number(n) + " inputs: ";
        QTest::newRow(at + "peaking outward") << n << int(EqPeaking) << false << 500 << 0.2;
        QTest::newRow(at + "peaking inward") << n << int(EqPeaking) << true << 500 << 16.0;
        QTest::newRow(at + "shelf inward") << n << int(EqLowShelf) << false << -500 << 1.42;
        QTest::newRow(at + "shelf outward")
                << n << int(EqHighShelf) << true << -500 << 122 / (101.91 - 20) - 1;
        // the all-pass handles stay where the stored Q put them
        QTest::newRow(at + "all-pass stays")
                << n << int(EqAllPass1) << false << 80 << 122 / 22.0 - 1;
    }
}

void TestInputChart::qDrag()
{
    QFETCH(int, channels);
    QFETCH(int, kind);
    QFETCH(bool, left);
    QFETCH(int, dx);
    QFETCH(double, q);
    open(channels);
    emit panel->eqChange(0, 6, kind, 2500.0, 4.32, 0.0, false);
    panel->repaint();
    QSignalSpy spy(panel.get(), &ResponseChartPanel::QValDrag);
    ChartQHandle *h = left ? panel->qLeft : panel->qRight;
    emit h->moveSignal(dx);
    emit h->moveSignalDone();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0].at(0).toInt(), 6);
    QVERIFY2(std::abs(spy[0].at(1).toDouble() - q) < 0.01,
             qPrintable(QString::number(spy[0].at(1).toDouble())));
    QCOMPARE(panel->chart->bands[0][6].q, spy[0].at(1).toDouble());
    const int sx = band(6)->x();
    QCOMPARE(panel->qLeft->x() - sx, -(panel->qRight->x() - sx)); // mirrored
}

void TestInputChart::channelButtons_data()
{
    layout_data();
}

void TestInputChart::channelButtons()
{
    QFETCH(int, channels);
    open(channels);
    QPushButton *b = panel->channelButtons.last();
    // a drag over a button never reaches it: it stays pressed
    QTest::mousePress(b, Qt::LeftButton);
    QVERIFY(b->isDown());
    const QPoint far(-300, -300);
    QMouseEvent move(QEvent::MouseMove, far, b->mapToGlobal(far), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(b, &move);
    QVERIFY(b->isDown());
    QSignalSpy usb(panel.get(), &ResponseChartPanel::SplineActivedChnForUsb);
    QTest::mouseRelease(b, Qt::LeftButton);
    QCOMPARE(usb.size(), 1);
    QCOMPARE(usb[0].at(0).toInt(), 1 << (channels - 1));
    QCOMPARE(panel->chart->activeMask, 1 << (channels - 1));

    // setting the mask checks the buttons without a device signal
    panel->setActiveChannels(0x5);
    QVERIFY(panel->channelButtons[0]->isChecked() && panel->channelButtons[2]->isChecked());
    QVERIFY(!panel->channelButtons.last()->isChecked());
    QCOMPARE(usb.size(), 1);

    // the colours of inputs beyond ten are their own
    QCOMPARE(panel->getChannelColor(0), QString("#FF0000"));
    QCOMPARE(panel->getChannelColor(10), QString("#C9DB47"));
    QCOMPARE(panel->getChannelColor(11), QString("#5064FF"));
    QCOMPARE(panel->getChannelColor(15), QString("#FF608E"));
    QCOMPARE(panel->getChannelColor(16), QString("#999999"));
    QCOMPARE(panel->getChannelColor(-3), QString("#999999"));
}

// The strips' 0-based input reaches the chart as chn + 1; whole channels, bypass
// flags and resets from the dialog.
void TestInputChart::relays()
{
    QStringList log;
    MessageCatcher all(&log);
    open(12);
    const ResponseChart *c = panel->chart;
    QSignalSpy change(panel.get(), &ResponseChartPanel::channelChange);
    panel->onChannelChange(11);
    QCOMPARE(change[0].at(0).toInt(), 12);
    QCOMPARE(c->currentChannel, 11);

    std::vector<EqParams> bands(10);
    for (int i = 0; i < 10; ++i)
        bands[size_t(i)]
                = EqParams{i == 3 ? EqNotch : EqPeaking, int(InputBandCentres[i]), 2.0, 6.0, false};
    emit panel->eqChAllFromUsb(11, bands.data());
    panel->repaint();
    QCOMPARE(panel->selectedBand, 9);
    QVERIFY(!band(3)->gainDragEnabled);
    QCOMPARE(band(5)->y(), int(c->y() + c->height() / 2 - 10 - 6.0 / 15 * c->height() * 0.5));

    char flags[10] = {};
    flags[2] = 1;
    emit panel->allEqGain(11, flags);
    QVERIFY(c->bands[11][2].bypass && !c->bands[11][1].bypass);

    emit panel->saveRestoreAllGain(false);
    QVERIFY(log.contains("CCSPlineChart_input10::onSaveRestoreAllGain flg: false"));

    // a reset puts every handle back and makes every kind peaking, so the
    // former notch's handle moves vertically again
    emit panel->eqReset(1);
    QCOMPARE(panel->bandKinds[3], int(EqPeaking));
    QVERIFY(band(3)->gainDragEnabled);
    QCOMPARE(band(5)->y(), c->y() + c->height() / 2 - 10);
    QCOMPARE(panel->selectedBand, 4);
    QCOMPARE(c->bands[11][5].gain, 0.0);
}

void TestInputChart::refusals()
{
    QStringList log;
    MessageCatcher all(&log);
    open(4);
    panel->onChannelChange(4);
    panel->onChannelChange(-1);
    QCOMPARE(panel->chart->currentChannel, 0);
    emit panel->eqChange(0, 10, EqPeaking, 1000.0, 1.0, 3.0, false);
    emit panel->eqChange(7, 2, EqPeaking, 1000.0, 1.0, 3.0, false);
    // band 10 is refused by panel and chart, channel 7 by the chart
    QCOMPARE(log.filter("error!!!!").size(), 5);
    QCOMPARE(log.filter("CCSPlineEqPanel_input10::onChannelChange").size(), 2);

    for (int count : {0, 17}) {
        log.clear();
        CCSPlineEqPanel_input10 odd(count);
        QCOMPARE(odd.channelButtons.size(), count < 1 ? 1 : 16);
        QCOMPARE(log.filter("CCSPlineChart_input10::CCSPlineChart_input10").size(), 1);
        QVERIFY(log.last().endsWith("error!!!!"));
    }
}

QTEST_MAIN(TestInputChart)
#include "tst_inputchart.moc"
