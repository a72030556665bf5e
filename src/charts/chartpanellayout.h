#pragma once

#include <QRect>

// Where a chart panel puts its chart and axis labels, from its size and the
// advance of "0dB" (lw) and height (fh) of its font.  The channel-button
// column is the 76 pixels right of the chart.
struct ChartPanelLayout
{
    static constexpr int LevelLabels = 7;
    static constexpr int FreqLabels = 10;
    static const char *const LevelTexts[LevelLabels]; // "+15" .. "-15"
    static const char *const FreqTexts[FreqLabels]; // "20" .. "20K"

    int row = 0; // distance between level labels
    QRect levelRects[LevelLabels]; // each label right-aligned in its rectangle
    QRect chart; // never of negative size
    int baseline = 0; // of the frequency labels
    int freqX[FreqLabels] = {}; // left end of each frequency label
    int columnLeft = 0; // of the channel-button column

    static ChartPanelLayout compute(int w, int h, int lw, int fh);
};
