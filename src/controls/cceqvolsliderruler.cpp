/*
 * Converts gain to a handle position and reports moves made by the user. Drags and the reset
 * toggle emit scaleChanged; onEqReset() and onGainChange() set the position without emitting it
 * here.
 */
#include "cceqvolsliderruler.h"

#include "cceqvolsliderhandler.h"
#include "volsliderprofile.h"

namespace {
constexpr double NoValueYet = -100.0;
constexpr double MaxGain = 15.0;
} // namespace

CCEQVolSliderRuler::CCEQVolSliderRuler(QWidget *parent)
    : CCVolSliderRulerBase(eqVolSliderProfile(), NoValueYet, parent)
{
    attachHandle(new CCEQVolSliderHandler(this), &CCEQVolSliderRuler::onMouseMoveSlot,
                 &CCEQVolSliderRuler::onMouseMoveDoneSlot);
}

CCEQVolSliderRuler::~CCEQVolSliderRuler() = default;

CCEQVolSliderHandler *CCEQVolSliderRuler::handle() const
{
    return static_cast<CCEQVolSliderHandler *>(handleBase());
}

void CCEQVolSliderRuler::onMouseMoveSlot(int distanceY)
{
    if (dragBy(distanceY))
        emit scaleChanged(scale());
}

void CCEQVolSliderRuler::onMouseMoveDoneSlot()
{
    if (dragDone())
        emit scaleChanged(scale());
}

void CCEQVolSliderRuler::onChangeSize()
{
    place();
    update();
}

void CCEQVolSliderRuler::onRecvScaleReset()
{
    double next;
    // Toggles between 0 dB and the last position: from 0.3 it saves 0.3 and goes to 0.5, and the
    // next call returns to 0.3.
    if (scale() != 0.5) {
        setSavedScale(scale());
        next = 0.5;
    } else {
        next = savedScale();
    }
    setScale(next, false);
    emit scaleChanged(scale());
}

void CCEQVolSliderRuler::onEqReset()
{
    setScale(0.5, true);
}

void CCEQVolSliderRuler::onGainChange(double gain)
{
    gain = qBound(-MaxGain, gain, MaxGain);
    // +15 gives 0, +6 gives 0.3 and -15 gives 1; the clamp above keeps the scale within 0 to 1.
    setScale(0.5 - gain * (1.0 / 30.0), false);
}
