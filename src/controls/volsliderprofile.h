#pragma once

#include <QRgb>

// What tells the three vertical level-slider families apart.  The shared
// slider, ruler and handle bases read everything family-specific from here, so
// the channel, EQ-gain and master sliders stay one implementation.
struct VolSliderProfile
{
    int handleSize; // square handle; the ruler is as wide as the handle
    bool rulerCentred; // ruler centred in the slider instead of at x 0
    bool inverted; // scale 1 at the top (master) instead of 0
    bool snapMiddle; // a scale within 0.002 of 0.5 reports exactly 0.5
    bool savesOnDrag; // a drag also updates the saved (reset) scale
    bool repaintOnDrag; // the ruler repaints at every drag step
    bool reportOnDone; // the end of a drag reports the scale again
    bool repaintOnDone;
    bool releaseEmitsLast; // handle release: repaint first, then signal
    const char *imageReleased;
    const char *imagePressed;

    // The slider: background and printed scale.
    QRgb background;
    bool roundedBackground;
    QRgb scalePen;
    int divisions; // minor marks every span/divisions, major marks every 4th
    bool marksCentred; // minor mark ends are offsets from the slider's centre
    int minorFrom, minorTo;
    bool majorFullWidth;
    int majorFrom, majorTo;
    int labelX; // < 0: no labels

    // The ruler: groove layers and the level line.
    QRgb grooveColour;
    int grooveWidth;
    QRgb grooveInnerColour;
    int grooveInnerWidth; // 0: a single groove line
    int grooveInset; // groove ends pulled in from the handle's half height
    bool levelFromMiddle; // level line from the ruler's centre to the handle
};

const VolSliderProfile &chnVolSliderProfile();
const VolSliderProfile &eqVolSliderProfile();
const VolSliderProfile &totalVolSliderProfile();
