// Full repaint of a response chart showing 16 channels at the chart size of
// the W47 window (panel 1161 x 232 at its minimum size), and what a one-band
// drag step costs: the chart slot (curve rebuild) and the repaint after it.
#include "appvar.h"
#include "chartprofile.h"
#include "responsechart.h"

#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// The sixteen-channel copy's numbers (six bridgeable pairs).
const ChartProfile &sixteenChannels()
{
    static const ChartProfile p = [] {
        ChartProfile w = ChartProfile::output();
        w.chartClass = "CCSPlineChart_w47";
        w.panelClass = "CCSPlineEqPanel_w47";
        w.channels = w.buttons = w.rebuildChannels = 16;
        w.bridgePairs = 6;
        w.linkMasksWritten = w.linkMasksSearched = w.linkChangeSearched = w.linkMembers = 16;
        w.column = ChartProfile::ButtonColumn::Extended;
        w.columnXFromFirst = true;
        w.panelResetsGainDrag = false;
        w.logs = 0;
        return w;
    }();
    return p;
}

template<class F> double timeIt(int runs, F f)
{
    f();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < runs; ++i)
        f();
    return t.nsecsElapsed() / 1000.0 / runs;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFont font;
    font.setFamily("Roboto ");
    const int lw = QFontMetrics(font).horizontalAdvance("0dB");
    const QSize size(1161 - lw - 116, 232 - 50);

    ResponseChart chart(sixteenChannels(), nullptr);
    chart.resize(size);
    chart.show();
    for (int ch = 0; ch < 16; ++ch)
        for (int b = 0; b < 31; b += 3)
            chart.onEqChange(ch, b, (ch + b) % 6, IsoThirdOctaveCentres[b], 0.7 + b * 0.2,
                             ((ch * 7 + b) % 25) - 12.0, false);
    for (int ch = 0; ch < 16; ++ch) {
        chart.onHighpassChange(ch, ch % 3, 30 + ch * 10, 1 + ch % 8);
        chart.onLowpassChange(ch, ch % 3, 18000 - ch * 500, 1 + (ch + 3) % 8);
    }
    chart.onChnActiveChange(0xFFFF);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    auto paint = [&] {
        image.fill(Qt::black);
        chart.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    };
    std::printf("chart %dx%d, 16 channels shown\n", size.width(), size.height());
    std::printf("%-48s %9.1f us\n", "full repaint (other curves unchanged)", timeIt(200, paint));
    // A change of the active set redraws every curve: timed with the paint
    // and alone, the difference is a paint that strokes all 16 curves.
    const double activeAndPaint = timeIt(100, [&] {
        chart.onChnActiveChange(0xFFFF);
        paint();
    });
    const double activeAlone = timeIt(100, [&] { chart.onChnActiveChange(0xFFFF); });
    std::printf("%-48s %9.1f us\n", "full repaint, all 16 curves stroked anew",
                activeAndPaint - activeAlone);
    int step = 0;
    const double drag
            = timeIt(500, [&] { chart.onEqDragFreqAndGain(17, 1000, (++step % 30) - 15.0); });
    std::printf("%-48s %9.1f us (%d band row re-evaluated)\n", "drag step: chart slot", drag,
                chart.lastEvaluatedRows(chart.currentChannel));
    std::printf("%-48s %9.1f us\n", "drag step: slot and repaint", timeIt(200, [&] {
                    chart.onEqDragFreqAndGain(17, 1000, (++step % 30) - 15.0);
                    paint();
                }));
    std::printf("%-48s %9.1f us\n", "resize: all 16 curves laid out again",
                timeIt(200, [&] { chart.resize(size.width() - (++step % 2), size.height()); }));
    return 0;
}
