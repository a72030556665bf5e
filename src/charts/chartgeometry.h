#pragma once

#include <QPointF>

class QWidget;

// Mappings between frequency and position shared by every chart form, its
// panel and its handles.  The frequency axis is logarithmic, 20 Hz at the
// chart's left edge, 20 kHz at its right edge: three decades of width w / 3.
// "Parent coordinates" are those of the panel that holds chart and handles.

// x of f in parent coordinates, for handles and labels (fractional decade).
double freqToX(double f, const QWidget *chart);
// x of f in parent coordinates, for the curve (whole-pixel decade w / 3).
double freqToCurveX(double f, const QWidget *chart);
// Frequency at chart x, snapped to the first of `centres` within 1 %.  Not
// clamped: x < 0 gives less than 20 Hz.  A chart of no width gives 20 Hz.
double xToFreq(double x, const QWidget *chart);
double xToFreq(double x, const QWidget *chart, const double *centres, int centreCount);
// Centre of `handle` in the chart's coordinates (both children of one parent).
QPointF handleCenterInChart(const QWidget *handle, const QWidget *chart);

// The same without a widget: x0 the chart's x in its parent, w its width.
double freqToXAt(double f, double x0, int w);
double freqToCurveXAt(double f, double x0, int w);
double xToFreqAt(double x, int w, const double *centres, int centreCount);
