#pragma once

#include "ccdelayunitbtn.h"
#include "inkgaps.h"
#include "paintedtexts.h"
#include "popupstyle.h"
#include "textclearance.h"

#include <functional>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

// The texts `w` paints in each of the states it paints differently: a
// delay-unit button once per unit, left at the unit it showed.
inline QList<PaintedText> paintedTextsOfEveryState(QWidget *w)
{
    auto *unit = qobject_cast<CCDelayUnitBtn *>(w);
    if (!unit)
        return paintedTexts(w);
    const int shown = unit->unit();
    QList<PaintedText> texts;
    for (int u = 0; u < DelayUnitCount; ++u) {
        unit->onUnitChange(u);
        texts += paintedTexts(w);
    }
    unit->onUnitChange(shown);
    return texts;
}

// Whether `w` draws its text in a box of its own with no room around it: a
// push button, or a fixed-width label that centres its text.
inline bool boxesItsText(const QWidget *w)
{
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return false;
    if (qobject_cast<const QAbstractButton *>(w))
        return true;
    auto *l = qobject_cast<const QLabel *>(w);
    return l && l->minimumWidth() == l->maximumWidth() && (l->alignment() & Qt::AlignHCenter);
}

// What is wrong with the texts `w` paints itself, each told with `name`:
// a text cut off by its clip or its widget, a text whose words or letters do
// not stand apart as its font sets them (judged on its pixels), a field's
// text wider than the field's room, and a text in a box of its own that runs
// to the box's sides.
inline QStringList paintedTextFaults(QWidget *w, const QString &name)
{
    QStringList faults;
    for (const PaintedText &t : paintedTextsOfEveryState(w)) {
        const QString text = QStringLiteral(" draws \"%1\" at %2 px")
                                     .arg(t.text)
                                     .arg(QFontInfo(t.font).pixelSize());
        // A column of antialiased edge is not a cut.
        if (const double cut = cutOff(t, w); cut > 1.0)
            faults << name + text + QStringLiteral(" with %1 px cut off").arg(cut, 0, 'f', 1);
        if (const QString gaps = inkGapFault(t); !gaps.isEmpty())
            faults << name + text + QStringLiteral(", ") + gaps;
        // A field scrolls a text wider than its room: its sign or its last
        // digit goes.
        auto *field = qobject_cast<const QLineEdit *>(w);
        if (field && t.box.width() > PopupStyle::fieldTextRoom(field) + 0.5)
            faults << name + text
                            + QStringLiteral(" in a field with room for %1 px")
                                      .arg(PopupStyle::fieldTextRoom(field));
        if (boxesItsText(w) && !t.ink.isNull()
            && (t.ink.left() < 1 || t.ink.right() > w->width() - 1))
            faults << name + text + QStringLiteral(" touching its sides");
    }
    return faults;
}

// The clear pixels a reader needs between a text and what stands beside it,
// and what a gap laid out as that many pixels may lose on the pixels to the
// antialiased edges of the glyphs and of the box.
constexpr int MarginPixels = 3;
constexpr qreal MarginBlur = 0.1;

// The texts of `window`'s labels, buttons, check boxes, combo boxes and
// delay-unit buttons that stand closer than MarginPixels to the side of their
// box, an arrow, an indicator or another control or text, each told with
// `describe`: measured on the window's pixels, the unit buttons in each unit.
// Only the widgets `measured` picks are measured (all when it is empty).
inline QStringList marginFaults(QWidget *window, const std::function<QString(QWidget *)> &describe,
                                const std::function<bool(QWidget *)> &measured = {})
{
    QStringList faults;
    const auto measure = [&](QWidget *w, const QImage &shot, const QPoint &corner) {
        for (const TextClearance &c : textClearances(w, shot, corner, MarginPixels + 1)) {
            if (qMin(c.left, c.right) < MarginPixels - MarginBlur)
                faults << describe(w)
                                + QStringLiteral(" draws \"%1\" %2 px from what stands on its %3")
                                          .arg(c.text)
                                          .arg(qMin(c.left, c.right), 0, 'f', 2)
                                          .arg(QLatin1String(c.left < c.right ? "left" : "right"));
        }
    };
    const QImage shot = window->grab().toImage();
    const auto picked = [&](QWidget *w) { return !measured || measured(w); };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isVisibleTo(window) && !w->isWindow() && picked(w)
            && (qobject_cast<CCDelayUnitBtn *>(w) || qobject_cast<QLabel *>(w)
                || qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)))
            measure(w, shot, QPoint());
    }
    // A unit button's other units, on a picture of it and what stands beside it.
    for (CCDelayUnitBtn *unit : window->findChildren<CCDelayUnitBtn *>()) {
        if (!unit->isVisibleTo(window) || !picked(unit))
            continue;
        const int shown = unit->unit();
        const QRect around = QRect(unit->mapTo(window, QPoint()), unit->size())
                                     .adjusted(-MarginPixels - 1, 0, MarginPixels + 1, 0)
                                     .intersected(window->rect());
        for (int u = 0; u < DelayUnitCount; ++u) {
            if (u == shown)
                continue;
            unit->onUnitChange(u);
            measure(unit, window->grab(around).toImage(), around.topLeft());
        }
        unit->onUnitChange(shown);
    }
    return faults;
}
