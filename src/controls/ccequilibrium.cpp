/*
 * Hosts the EQ button column on a dark strip and relays its signals without acting on them. Button
 * choices leave under the same signal names; the through state from the device goes the other way,
 * into the column. The column is sized and placed during painting.
 */
#include "ccequilibrium.h"

#include "ccequilibriumbtns.h"
#include "panelcorner.h"

#include <QEvent>
#include <QPainter>

CCEquilibrium::CCEquilibrium(QWidget *parent)
    : QWidget(parent)
    , buttons(new CCEquilibriumBtns(this))
{
    connect(buttons, &CCEquilibriumBtns::resetChnEq, this, &CCEquilibrium::resetChnEq);
    connect(this, &CCEquilibrium::eqThroughFromEnv, buttons,
            &CCEquilibriumBtns::onEqThroughFromEnv);
    connect(buttons, &CCEquilibriumBtns::saveRestoreAllGain, this,
            &CCEquilibrium::saveRestoreAllGain);
    connect(buttons, &CCEquilibriumBtns::graphOrParamEq, this, &CCEquilibrium::graphOrParamEq);
}

CCEquilibrium::~CCEquilibrium() = default;

void CCEquilibrium::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        QWidget::changeEvent(event);
    update();
}

void CCEquilibrium::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    const QColor body(0x33, 0x33, 0x33);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(QFont(QStringLiteral("Roboto ")));
    painter.setPen(body);
    painter.setBrush(body);
    painter.drawRect(0, 0, w, h);
    // Keeps a 5 px margin on each side; qMax stops the size from going negative on a strip under
    // 10 px.
    buttons->resize(qMax(0, w - 10), qMax(0, h - 10));
    buttons->move(5, 5);

    paintRoundedCorner(painter, size(), 11, 20, QColor(0x26, 0x25, 0x25), body);
}
