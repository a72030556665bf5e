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

} // namespace ChartStroke
