/*
 * Holds the settings of three slider variants: channel level, EQ gain and master level. A builder
 * fills in one profile, and its accessor runs it on the first call and hands out the same constant
 * object from then on. Callers may therefore keep the reference while the program runs, but cannot
 * adjust a profile for one slider.
 */
#include "volsliderprofile.h"

namespace {

VolSliderProfile channelLevel()
{
    // The empty braces value-initialise the profile, so fields not set below have a defined value
    // instead of an arbitrary one.
    VolSliderProfile p{};
    p.handleSize = 28;
    p.repaintOnDrag = true;
    p.repaintOnDone = true;
    p.imageReleased = ":/images/chn_handler_default.png";
    p.imagePressed = ":/images/chn_handler_select.png";
    p.background = 0xFF222222;
    p.roundedBackground = true;
    p.scalePen = 0xFF868686;
    p.divisions = 12;
    p.minorFrom = 22;
    p.minorTo = 25;
    p.majorFrom = 22;
    p.majorTo = 28;
    p.labelX = 32;
    p.grooveColour = 0xFF000000;
    p.grooveWidth = 4;
    return p;
}

VolSliderProfile eqGain()
{
    VolSliderProfile p{};
    p.handleSize = 28;
    p.rulerCentred = true;
    p.snapMiddle = true;
    p.savesOnDrag = true;
    p.repaintOnDrag = true;
    p.reportOnDone = true;
    p.repaintOnDone = true;
    p.releaseEmitsLast = true;
    p.imageReleased = ":/images/chn_handler_default.png";
    p.imagePressed = ":/images/chn_handler_select.png";
    p.background = 0xFF333333;
    p.scalePen = 0xFF222222;
    p.divisions = 8;
    p.marksCentred = true;
    // The minor marks run from a negative to a positive position here, unlike in the other two
    // profiles, which do not set marksCentred.
    p.minorFrom = -12;
    p.minorTo = 10;
    p.majorFullWidth = true;
    p.labelX = -1;
    p.grooveColour = 0xFF252525;
    p.grooveWidth = 4;
    p.grooveInnerColour = 0xFF000000;
    p.grooveInnerWidth = 2;
    p.grooveInset = 3;
    p.levelFromMiddle = true;
    return p;
}

VolSliderProfile masterLevel()
{
    VolSliderProfile p{};
    p.handleSize = 34;
    // Only this profile sets inverted, and it sets neither repaint flag.
    p.inverted = true;
    p.savesOnDrag = true;
    p.imageReleased = ":/images/total_handler_default.png";
    p.imagePressed = ":/images/total_handler_select.png";
    p.background = 0xFF222222;
    p.scalePen = 0xFF999999;
    p.divisions = 12;
    p.minorFrom = 28;
    p.minorTo = 32;
    p.majorFrom = 28;
    p.majorTo = 36;
    p.labelX = 40;
    p.grooveColour = 0xFF000000;
    p.grooveWidth = 8;
    return p;
}

} // namespace

const VolSliderProfile &chnVolSliderProfile()
{
    // Built once, on the first call; C++ makes this initialisation safe against concurrent first
    // calls.
    static const VolSliderProfile p = channelLevel();
    return p;
}

const VolSliderProfile &eqVolSliderProfile()
{
    static const VolSliderProfile p = eqGain();
    return p;
}

const VolSliderProfile &totalVolSliderProfile()
{
    static const VolSliderProfile p = masterLevel();
    return p;
}
