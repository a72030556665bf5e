/*
 * Draws a text alone on a transparent image and finds the box of its ink from the alpha of the
 * pixels. The strongest alpha in each column and row is kept, and the outermost ones are turned
 * into fractional sides. The result is moved back into the caller's coordinates.
 */
#include "glyphink.h"

#include <cmath>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

namespace {
constexpr int RecordingDpi = 96;
constexpr int Margin = 4;

// The side of the first and last inked entries of `share`, in pixels.
bool edges(const QVector<int> &share, qreal *first, qreal *last)
{
    bool any = false;
    for (int i = 0; i < share.size(); ++i) {
        if (share[i] == 0)
            continue;
        // A partly covered pixel counts as inked on the side facing the text: shares 0, 51, 255,
        // 102 give a first side of 1.8 and a last of 3.4.
        if (!any)
            *first = i + 1 - share[i] / 255.0;
        *last = i + share[i] / 255.0;
        any = true;
    }
    return any;
}
} // namespace

QFont pixelSized(const QFont &font)
{
    QFont sized = font;
    // A font set in points reports no pixel size; 12 pt becomes 16 pixels.
    if (sized.pixelSize() <= 0)
        sized.setPixelSize(qRound(sized.pointSizeF() * RecordingDpi / 72));
    return sized;
}

QRectF glyphInk(const QString &text, const QFont &font, const QPointF &origin, bool outlines)
{
    QFont drawn = pixelSized(font);
    if (outlines)
        drawn.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF fm(drawn);
    const int height = int(std::ceil(fm.height())) + 2 * Margin;
    // The extra height leaves room for glyphs that reach past their advance.
    const int width = int(std::ceil(fm.horizontalAdvance(text))) + height + 2 * Margin;
    // The image's pixel grid lies as the device's does under the origin.
    const QPointF whole(std::floor(origin.x()) - Margin,
                        std::floor(origin.y() - fm.ascent()) - Margin);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // Subtracting whole pixels keeps the fraction, on which antialiasing depends: origin
        // (10.3, 20.6) with ascent 12 gives whole (6, 4) and draws at (4.3, 16.6).
        const QPointF at = origin - whole;
        if (outlines) {
            QPainterPath path;
            path.addText(at, drawn, text);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(path, Qt::white);
        } else {
            painter.setFont(drawn);
            painter.setPen(Qt::white);
            painter.drawText(at, text);
        }
    }
    QVector<int> columns(width, 0);
    QVector<int> rows(height, 0);
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // White on transparent makes alpha the pixel's coverage.
            const int a = qAlpha(line[x]);
            columns[x] = qMax(columns[x], a);
            rows[y] = qMax(rows[y], a);
        }
    }
    qreal left = 0, right = 0, top = 0, bottom = 0;
    if (!edges(columns, &left, &right) || !edges(rows, &top, &bottom))
        return QRectF();
    return QRectF(QPointF(left, top), QPointF(right, bottom)).translated(whole);
}
