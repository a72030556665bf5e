#pragma once

// Whether a control shows that it holds the keyboard focus, judged by its
// pixels alone: its grab with the focus against its grab without it.  The
// pixels that changed with a contrast of at least 3:1 (the ratio WCAG asks
// of a focus indicator against what it sits on) must ring the control: they
// span most of it, and along each side of the box they span nearly every
// position has one within a few pixels of that side.

#include <cmath>
#include <QApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace FocusRingCheck {

// WCAG relative luminance of an sRGB colour.
inline double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

constexpr double MinContrast = 3.0;
// How far in from a side of the ringed box its line may lie.
constexpr int SideBand = 3;
// The share of a side's positions the line must cover; the ends of a side
// (rounded corners) are left out.
constexpr double SideCover = 0.9;
constexpr int CornerSkip = 4;
// The ringed box spans at least this share of the control each way.
constexpr double MinSpan = 0.5;

// Empty when `with` rings the control against `without`; else what fails.
inline QString ringFault(const QImage &withoutFocus, const QImage &withFocus)
{
    const QImage a = withoutFocus.convertToFormat(QImage::Format_ARGB32);
    const QImage b = withFocus.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size() || a.isNull())
        return QStringLiteral("grabs of different sizes: %1x%2 and %3x%4")
                .arg(a.width())
                .arg(a.height())
                .arg(b.width())
                .arg(b.height());
    const int w = a.width();
    const int h = a.height();
    QVector<bool> changed(w * h, false);
    QRect span;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (contrast(a.pixel(x, y), b.pixel(x, y)) >= MinContrast) {
                changed[y * w + x] = true;
                span |= QRect(x, y, 1, 1);
            }
        }
    }
    if (span.isEmpty())
        return QStringLiteral("no pixel changed with a contrast of 3:1");
    if (span.width() < MinSpan * w || span.height() < MinSpan * h)
        return QStringLiteral("the changed pixels span only %1x%2 of %3x%4")
                .arg(span.width())
                .arg(span.height())
                .arg(w)
                .arg(h);
    auto at = [&](int x, int y) { return changed[y * w + x]; };
    // Along one side: the share of positions with a changed pixel within
    // SideBand of it.
    auto cover = [&](bool horizontal, bool far) {
        const int from = (horizontal ? span.left() : span.top()) + CornerSkip;
        const int to = (horizontal ? span.right() : span.bottom()) - CornerSkip;
        int hit = 0;
        for (int p = from; p <= to; ++p) {
            bool found = false;
            for (int d = 0; d < SideBand && !found; ++d) {
                if (horizontal)
                    found = at(p, far ? span.bottom() - d : span.top() + d);
                else
                    found = at(far ? span.right() - d : span.left() + d, p);
            }
            hit += found ? 1 : 0;
        }
        return to < from ? 1.0 : double(hit) / (to - from + 1);
    };
    const struct
    {
        const char *name;
        double share;
    } sides[] = {{"top", cover(true, false)},
                 {"bottom", cover(true, true)},
                 {"left", cover(false, false)},
                 {"right", cover(false, true)}};
    QStringList open;
    for (const auto &side : sides) {
        if (side.share < SideCover)
            open << QStringLiteral("%1 %2%")
                            .arg(QLatin1String(side.name))
                            .arg(qRound(100 * side.share));
    }
    if (!open.isEmpty())
        return QStringLiteral("the changed pixels leave sides open: ")
                + open.join(QStringLiteral(", "));
    return QString();
}

// A control as its window shows it, with what lies just around it (a mark
// may ring it from outside).
inline QImage grabOf(QWidget *w)
{
    constexpr int Around = 4;
    QWidget *window = w->window();
    const QRect area = QRect(w->mapTo(window, QPoint()), w->size())
                               .adjusted(-Around, -Around, Around, Around)
            & window->rect();
    return window->grab(area).toImage();
}

// Brings the focus to `control` by Tab, as a user does: from the control
// before it in its window's Tab chain, or from no focus when it is the only
// one.  Empty when that reaches it and its grab then rings it against its
// grab with no focus in the window; else what fails.  Its window must be
// active.
inline QString tabbedMarkFault(QWidget *control)
{
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Backtab);
    QWidget *before
            = QApplication::focusWidget() != control ? QApplication::focusWidget() : nullptr;
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    // Boxes that place their children as they paint settle in a first paint.
    grabOf(control);
    const QImage without = grabOf(control);
    if (before)
        before->setFocus(Qt::TabFocusReason);
    QWidget *from = before ? before : control->window();
    QTest::keyClick(from, Qt::Key_Tab);
    if (QApplication::focusWidget() != control)
        return QStringLiteral("Tab from a %1 does not reach it")
                .arg(QLatin1String(from->metaObject()->className()));
    const QImage with = grabOf(control);
    return ringFault(without, with);
}

} // namespace FocusRingCheck
