/*
 * Builds a chart panel from part factories and translates 0-based input numbers into the 1-based
 * ones of the base class. The constructor puts an event filter on the channel buttons, and
 * eventFilter hands everything but mouse moves on to the base.
 */
#include "ccsplineeqpanel_input10.h"

#include "ccdragbutton_input10.h"
#include "ccqvaluebutton_input10.h"
#include "ccsplinechart_input10.h"
#include "channelcolours.h"
#include "logging.h"

#include <QDebug>
#include <QEvent>
#include <QPushButton>

namespace {
ChartPanelParts inputParts(int channels)
{
    // Captured by value, so the factory does not depend on this function's argument staying alive.
    return {[channels](QWidget *p) -> ResponseChart * {
                return new CCSPlineChart_input10(channels, p);
            },
            [](QWidget *p) -> ChartBandHandle * { return new CCDragButton_input10(p); },
            nullptr, // no crossovers, so never asked for a crossover handle
            [](bool left, QWidget *p) -> ChartQHandle * {
                return new CCQValueButton_input10(left, p);
            }};
}
} // namespace

CCSPlineEqPanel_input10::CCSPlineEqPanel_input10(int channels, QWidget *parent)
    : ResponseChartPanel(inputParts(channels), parent)
{
    // Covers the buttons that channelButtons holds once the base constructor is done.
    for (QPushButton *b : qAsConst(channelButtons))
        b->installEventFilter(this);
}

CCSPlineChart_input10 *CCSPlineEqPanel_input10::splineChart() const
{
    // The cast holds because the factory in inputParts creates exactly this type.
    return static_cast<CCSPlineChart_input10 *>(chart);
}

// Installed on the channel buttons: a drag over them never reaches them.
bool CCSPlineEqPanel_input10::eventFilter(QObject *watched, QEvent *event)
{
    if (watched && event->type() == QEvent::MouseMove)
        return true;
    return ResponseChartPanel::eventFilter(watched, event);
}

void CCSPlineEqPanel_input10::onChannelChange(int chn)
{
    // With 10 channels, 0 to 9 pass and reach the base as 1 to 10; -1 and 10 are logged and leave
    // the selection alone.
    if (chn < 0 || chn >= chart->channelCount()) {
        qCDebug(lcChart) << "CCSPlineEqPanel_input10::onChannelChange" << chn << "error!!!!";
        return;
    }
    ResponseChartPanel::onChannelChange(chn + 1);
}

QString CCSPlineEqPanel_input10::getChannelColor(int index)
{
    if (index < 0 || index >= ChannelColourCount) {
        qCDebug(lcChart) << "CCSPlineEqPanel_input10::getChannelColor" << index << "error!!!!";
        return QStringLiteral("#999999");
    }
    return QLatin1String(ChannelColourTable[index].colour);
}
