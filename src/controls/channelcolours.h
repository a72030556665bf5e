#pragma once

class QPushButton;

// Label and colour of each output channel, in channel order.  The chart draws
// every channel's curve in the same colour, so a button and its curve match.
struct ChannelColourRow
{
    const char *label; // "CH1".."CH16"
    const char *colour; // "#RRGGBB"
};

constexpr int ChannelColourCount = 16;
extern const ChannelColourRow ChannelColourTable[ChannelColourCount];

// Makes `button` the checkable chart toggle of channel `index` (0-based):
// label, and the channel colour as frame (unchecked) or fill (checked).
// An index outside the table leaves the button untouched.
void applyChannelButtonStyle(QPushButton *button, int index);
