/*
 * Converts between handle movement and level: drags go out as a scale through scaleAdjusted, and a
 * level in dB comes back in as a scale.
 */
#include "ccchnvolsliderruler.h"

#include "ccchnvolsliderhandler.h"
#include "volsliderprofile.h"

CCChnVolSliderRuler::CCChnVolSliderRuler(QWidget *parent)
    : CCVolSliderRulerBase(chnVolSliderProfile(), 0.0, parent)
{
    attachHandle(new CCChnVolSliderHandler(this), &CCChnVolSliderRuler::onMouseMoveSlot,
                 &CCChnVolSliderRuler::onMouseMoveDoneSlot);
}

CCChnVolSliderRuler::~CCChnVolSliderRuler() = default;

CCChnVolSliderHandler *CCChnVolSliderRuler::handle() const
{
    return static_cast<CCChnVolSliderHandler *>(handleBase());
}

void CCChnVolSliderRuler::onMouseMoveSlot(int distanceY)
{
    // Emits only when dragBy returns true.
    if (dragBy(distanceY))
        emit scaleAdjusted(scale());
}

void CCChnVolSliderRuler::onMouseMoveDoneSlot()
{
    dragDone();
}

void CCChnVolSliderRuler::onChangeSize()
{
    place();
    update();
}

// The slider looks the same muted or not.
void CCChnVolSliderRuler::onMuteSet(bool) { }

void CCChnVolSliderRuler::onDBchange(double dB)
{
    // Clamping first keeps the scale within 0 to 1: -15 dB gives 0.25, -80 dB gives 1.
    setScale(qBound(-60.0, dB, 0.0) / -60.0, false);
}
