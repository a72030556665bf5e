#pragma once

#include <QRgb>

// Curve colour of each output channel (0-based), the colours of the channel
// buttons CH1..CH16, so that a button and its curve match.
constexpr int ChannelColourEntries = 16;
extern const QRgb ChannelColours[ChannelColourEntries];
