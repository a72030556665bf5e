/*
 * Computes where a panel's chart and axis labels go, in whole pixels. The chart rectangle has to
 * be set before the frequency labels and the button column, which are placed from its left edge
 * and width.
 */
#include "chartpanellayout.h"

#include <algorithm>
#include <cmath>

const char *const ChartPanelLayout::LevelTexts[LevelLabels]
        = {"+15", "+10", "+5", "0dB", "-5", "-10", "-15"};
const char *const ChartPanelLayout::FreqTexts[FreqLabels]
        = {"20", "50", "100", "200", "500", "1K", "2K", "5K", "10K", "20K"};

ChartPanelLayout ChartPanelLayout::compute(int w, int h, int lw, int fh)
{
    ChartPanelLayout l;
    // Seven labels span six gaps: h = 350 gives a row of 50 and label tops from 20 to 320.
    l.row = (h - 50) / 6;
    for (int i = 0; i < LevelLabels; ++i)
        l.levelRects[i] = QRect(20, 20 + i * l.row, lw, fh);
    // With w = 1000 and lw = 30 the chart starts at 60 and is 854 wide, so the button column
    // begins at 914.
    l.chart = QRect(30 + lw, int(20 + fh * 0.5), std::max(0, w - lw - 116), std::max(0, h - 50));

    const int cx = l.chart.x();
    const int cw = l.chart.width();
    l.baseline = int((h - 50) + 1.5 * fh + 19);
    const int d = cw / 3;
    // log10 5 - log10 2 and log10 10 - log10 2 from the rounded logarithms;
    // labels inside a decade are shifted by half of "0dB", whatever their text.
    const double k2 = 0.69897 - 0.30102999566;
    const double k1 = 0.69897;
    const double half = lw / 2.0;
    const double x[FreqLabels] = {
            cx - 5.0,
            cx + d * k2 - half,
            cx + d * (1 - 0.30102999566) - half,
            cx - 10.0 + d,
            cx + d + d * k2 - half,
            cx + d + d * k1 - half,
            cx - 10.0 + (2 * cw) / 3,
            cx + 2 * d + d * k2 - half,
            cx + 2 * d + d * k1 - half,
            cx - 15.0 + cw,
    };
    // The cast truncates: with cx = 0, d = 100 and lw = 20, the second label falls at 29.79 and is
    // placed at 29.
    for (int i = 0; i < FreqLabels; ++i)
        l.freqX[i] = int(x[i]);
    l.columnLeft = cx + cw;
    return l;
}
