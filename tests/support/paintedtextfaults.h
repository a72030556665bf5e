#pragma once

#include "ccdelayunitbtn.h"
#include "inkgaps.h"
#include "paintedtexts.h"
#include "popupstyle.h"

#include <QAbstractButton>
#include <QCheckBox>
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
