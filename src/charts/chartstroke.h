#pragma once

#include <QPointF>
#include <QRgb>
#include <QVector>

class QImage;

// Antialiased strokes of chart curves, written straight into a premultiplied
// ARGB32 image.  A curve is drawn as QPainter draws its segments with
// drawLines and a solid pen with square caps: each segment a rectangle of the
// pen's width reaching half of it beyond both ends, so that the caps cover the
// joints.  QPainter's raster engine takes several times as long for the
// slanting, short segments of a response curve.
namespace ChartStroke {

// Strokes the segments between consecutive points (in logical pixels, drawn
// at `scale` device pixels each) with an opaque colour and a pen `width`
// logical pixels wide.  Parts outside the image are cut off.
void polyline(QImage &image, const QVector<QPointF> &points, double scale, double width,
              QRgb colour);

// Tints, antialiased, the area between a curve (points in increasing x, in
// logical pixels) and the row `row`, as QPainter fills the polygon of the
// points closed by (w, row) and (0, row), w the image's logical width: with
// `colour` at `alpha` over what the image holds.  Each pixel column takes
// the exact area the polygon covers of its pixels; a general polygon fill
// with antialiasing costs several times more.
void fillToRow(QImage &image, const QVector<QPointF> &points, double scale, double row, QRgb colour,
               int alpha);

} // namespace ChartStroke
