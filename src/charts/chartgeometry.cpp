/*
 * Converts between frequencies and x positions on a logarithmic axis. The widget forms only supply
 * the chart's position and size to the plain forms, which do the arithmetic. Frequency to x
 * includes the chart's offset in its parent, whereas x to frequency expects a position counted
 * from the chart's left edge.
 */
#include "chartgeometry.h"

#include "appvar.h"

#include <cmath>
#include <QWidget>

namespace {

const double Ln10 = std::log(10.0);
inline double log10ViaLn(double f)
{
    return std::log(f) / Ln10;
}

// Piecewise by decade; equals x0 + d * log10(f / 20) between the clamps.
double decadeX(double f, double x0, double d)
{
    // For f = 200, x0 = 0 and d = 100, the first decade gives 69.9 up to 100 Hz and the next adds
    // 30.1, so x is 100.
    if (f <= 100)
        return x0 + d * (log10ViaLn(f) - log10ViaLn(20));
    if (f <= 1000)
        return decadeX(100, x0, d) + d * (log10ViaLn(f) - log10ViaLn(100));
    if (f <= 10000)
        return decadeX(1000, x0, d) + d * (log10ViaLn(f) - log10ViaLn(1000));
    return decadeX(10000, x0, d) + d * (log10ViaLn(f) - log10ViaLn(10000));
}

} // namespace

double freqToXAt(double f, double x0, int w)
{
    if (f <= 20)
        return x0;
    if (f >= 20000)
        return x0 + w;
    return decadeX(f, x0, w / 3.0);
}

double freqToCurveXAt(double f, double x0, int w)
{
    if (f < 20)
        return x0;
    if (f > 20000)
        return x0 + w;
    // Integer division: w = 500 gives a decade of 166, so 20 kHz lands at x0 + 498.
    return decadeX(f, x0, w / 3);
}

double xToFreqAt(double x, int w, const double *centres, int centreCount)
{
    const double d = w / 3.0;
    // Written to catch a negative width as well as zero, before anything is divided by d.
    if (!(d > 0))
        return 20.0;
    // b is the x of 100 Hz, and each further decade starts d later. With w = 300, x = 100 lies
    // 30.1 past b and gives 200 Hz.
    const double b = d * 0.69897000434;
    double f;
    if (x <= b)
        f = 10 * std::pow(10.0, (d * 0.30102999566 + x) / d);
    else if (x <= b + d)
        f = 100 * std::pow(10.0, (x - b) / d);
    else if (x <= 2 * d + b)
        f = 1000 * std::pow(10.0, (x - (b + d)) / d);
    else
        f = 10000 * std::pow(10.0, (x - (2 * d + b)) / d);
    for (int i = 0; i < centreCount; ++i) {
        const double r = f / centres[i];
        // With a centre at 1000, 1005 has the ratio 1.005 and becomes 1000, while 985 does not
        // match it.
        if (r > 0.99 && r < 1.01)
            return centres[i];
    }
    return f;
}

double freqToX(double f, const QWidget *chart)
{
    return freqToXAt(f, chart->x(), chart->width());
}

double freqToCurveX(double f, const QWidget *chart)
{
    return freqToCurveXAt(f, chart->x(), chart->width());
}

double xToFreq(double x, const QWidget *chart)
{
    return xToFreqAt(x, chart->width(), IsoThirdOctaveCentres, AppVarLimits::OutputBands);
}

double xToFreq(double x, const QWidget *chart, const double *centres, int centreCount)
{
    return xToFreqAt(x, chart->width(), centres, centreCount);
}

QPointF handleCenterInChart(const QWidget *handle, const QWidget *chart)
{
    return QPointF(handle->x() + handle->width() * 0.5 - chart->x(),
                   handle->y() + handle->height() * 0.5 - chart->y());
}
