#pragma once

// The edited channel's caption as a user sees it, view by view of the
// window's scroll bars.

#include "allchannelpanel.h"
#include "ccchnbtn.h"
#include "cceqpanel.h"
#include "ccfilter.h"
#include "editedchannelcaption.h"
#include "modelwindow.h"
#include "outputstrip.h"
#include "paintedtextfaults.h"
#include "responsechartpanel.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QStringList>

// What an installer acts on in the edited channel's editors: every shown
// leaf of the chart (its handles and channel buttons), the band table and
// the crossover editor but their labels.
inline QList<QWidget *> editorControls(ModelWindow *w)
{
    QList<QWidget *> controls;
    const int c = w->currentChannel();
    for (QWidget *editor :
         {static_cast<QWidget *>(w->splinePanel()), static_cast<QWidget *>(w->eqPanel(c)),
          static_cast<QWidget *>(w->filter(c))}) {
        for (QWidget *x : editor->findChildren<QWidget *>()) {
            if (!x->isVisibleTo(w) || x->size().isEmpty() || qobject_cast<QLabel *>(x))
                continue;
            bool leaf = true;
            for (QWidget *k : x->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                leaf = leaf && !k->isVisibleTo(w);
            if (leaf)
                controls << x;
        }
    }
    return controls;
}

inline QRect rectInWindow(QWidget *w, const QWidget *c)
{
    return QRect(c->mapTo(w, QPoint()), c->size());
}

// The faults of the caption in `view` (the window's coordinates), where that
// shows one of `controls` whole: the caption whole in view and on top, its
// number `number` drawn on `colour` and whole, its name `name` (none where
// the channel has no name of its own) whole or cut after whole characters
// with an ellipsis.  Judged on the window's pixels.
inline QStringList captionFaults(ModelWindow *w, const QRect &view,
                                 const QList<QWidget *> &controls, const QString &number,
                                 const QString &name, const QColor &colour)
{
    bool editors = false;
    for (const QWidget *c : controls)
        editors = editors || view.contains(rectInWindow(w, c));
    if (!editors)
        return {};
    EditedChannelCaption *caption = w->channelCaption();
    if (!caption->isVisible() || !view.contains(rectInWindow(w, caption)))
        return {QStringLiteral("the caption is not whole in view")};
    QStringList faults;
    QLabel *chip = caption->numberLabel();
    const QRect at = rectInWindow(w, chip);
    // Below the number's text, on the chip's ground.
    const QPoint probe(at.width() / 2, at.height() - 2);
    if (!chip->isVisible() || chip->text() != number
        || w->grab(at).toImage().pixelColor(probe) != colour)
        faults << QStringLiteral("the number is not %1 on its colour").arg(number);
    QLabel *shown = caption->nameLabel();
    const QString text = shown->isVisible() ? shown->text() : QString();
    const bool cut = text.endsWith(QChar(0x2026)) && text.size() > 1
            && name.startsWith(text.chopped(1).trimmed());
    if (text != name && !cut)
        faults << QStringLiteral("the name shows as \"%1\", not \"%2\"").arg(text, name);
    for (QLabel *part : {chip, shown}) {
        if (part->isVisible())
            faults << paintedTextFaults(part, QStringLiteral("the caption"));
    }
    return faults;
}

// The channels ("CH1" ...) whose strip heads are lit, by their pixels: the
// highlight's orange at a head's lower left corner, clear of its name.
inline QStringList litHeads(ModelWindow *w)
{
    QStringList lit;
    for (int c = 0; c < w->profile().outputs; ++c) {
        CCChnBtn *head = w->chnPanel()->strip(c)->channelButton();
        const QImage shot = head->grab().toImage();
        if (shot.pixelColor(2, shot.height() - 3) == QColor(0xFF, 0x5A, 0x00))
            lit << QStringLiteral("CH%1").arg(c + 1);
    }
    return lit;
}

// The channels the caption names by their numbers.
inline QStringList captionChannels(ModelWindow *w)
{
    return w->channelCaption()->numberLabel()->text().split(QLatin1Char('+'));
}
