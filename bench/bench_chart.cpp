// The W47 response chart at the chart size of the W47 window (panel 1161 x 232
// at its minimum size) with all 16 channels shown: full repaints, one-band drag
// steps and resizes.  Each figure is the median of single timed runs, so that
// other work on the machine moves it less than it would move a mean.
#include "appvar.h"
#include "benchcommon.h"
#include "ccsplinechart_w47.h"

#include <algorithm>
#include <cstdio>
#include <vector>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QLoggingCategory>

namespace {

bool smokeRun = false;

// Median in microseconds of `runs` timed calls of `timed`, each after an
// untimed call of `prepare`.
template<class P, class F> double medianUs(int runs, P prepare, F timed)
{
    if (smokeRun)
        runs = 1;
    std::vector<double> us;
    us.reserve(size_t(runs));
    prepare();
    timed(); // warm-up
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        prepare();
        t.start();
        timed();
        us.push_back(t.nsecsElapsed() / 1000.0);
    }
    std::nth_element(us.begin(), us.begin() + runs / 2, us.end());
    return us[size_t(runs / 2)];
}

template<class F> double medianUs(int runs, F timed)
{
    return medianUs(
            runs, [] {}, timed);
}

void print(const char *what, double us, const char *note = "")
{
    std::printf("%-44s %9.1f us%s\n", what, us, note);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    smokeRun = Bench::smoke(argc, argv);
    QFont font;
    font.setFamily("Roboto ");
    const int lw = QFontMetrics(font).horizontalAdvance("0dB");
    const QSize size(1161 - lw - 116, 232 - 50);

    CCSPlineChart_w47 chart;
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
    std::printf("chart %dx%d, 16 channels shown, medians\n", size.width(), size.height());
    print("full repaint, other curves unchanged", medianUs(300, paint));
    // A change of the current channel lays both layers aside, so the paint
    // after it strokes all 16 curves anew and tints the current one.
    auto restroke = [&] {
        chart.onChannelChange(2);
        chart.onChannelChange(1);
    };
    print("full repaint, all 16 curves stroked anew", medianUs(300, restroke, paint));
    int step = 0;
    auto drag = [&] { chart.onEqDragFreqAndGain(17, 1000, (++step % 30) - 15.0); };
    char rows[40];
    const double slot = medianUs(500, drag);
    std::snprintf(rows, sizeof rows, " (%d band row re-evaluated)",
                  chart.lastEvaluatedRows(chart.currentChannel));
    print("drag step: chart slot", slot, rows);
    print("drag step: slot and repaint", medianUs(300, [&] {
              drag();
              paint();
          }));
    print("resize: all 16 curves laid out again",
          medianUs(300, [&] { chart.resize(size.width() - (++step % 2), size.height()); }));
    return 0;
}
