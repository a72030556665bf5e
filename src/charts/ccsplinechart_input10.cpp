/*
 * Builds a ResponseChart whose profile depends on the channel count.
 */
#include "ccsplinechart_input10.h"

#include "chartchannelcolours.h"
#include "logging.h"

#include <QDebug>

namespace {
// Only logs a bad count and returns it unchanged: 0 is reported and still returned as 0.
int checkedCount(int channelCount)
{
    if (channelCount < 1 || channelCount > ChannelColourEntries)
        qCDebug(lcChart) << "CCSPlineChart_input10::CCSPlineChart_input10" << channelCount
                         << "error!!!!";
    return channelCount;
}
} // namespace

CCSPlineChart_input10::CCSPlineChart_input10(int channelCount, QWidget *parent)
    : ResponseChart(ChartProfiles::input10(checkedCount(channelCount)), parent)
{
}
