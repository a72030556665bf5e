/*
 * Turns drags, resets and dB levels into a scale kept by the base class, and emits scaleAdjusted
 * after each one that takes effect.
 */
#include "cctotalvolsliderruler.h"

#include "cctotalvolsliderhandler.h"
#include "volsliderprofile.h"

CCTotalVolSliderRuler::CCTotalVolSliderRuler(QWidget *parent)
    : CCVolSliderRulerBase(totalVolSliderProfile(), 1.0, parent)
{
    attachHandle(new CCTotalVolSliderHandler(this), &CCTotalVolSliderRuler::onMouseMoveSlot,
                 &CCTotalVolSliderRuler::onMouseMoveDoneSlot);
}

CCTotalVolSliderRuler::~CCTotalVolSliderRuler() = default;

CCTotalVolSliderHandler *CCTotalVolSliderRuler::handle() const
{
    return static_cast<CCTotalVolSliderHandler *>(handleBase());
}

void CCTotalVolSliderRuler::onMouseMoveSlot(int distanceY)
{
    if (dragBy(distanceY))
        emit scaleAdjusted(scale());
}

void CCTotalVolSliderRuler::onMouseMoveDoneSlot()
{
    dragDone();
}

// true: mute to off, remembering the level; false: back to it (0 dB when none).
void CCTotalVolSliderRuler::OnResetScale(bool flg)
{
    double next;
    if (flg) {
        setSavedScale(scale());
        next = 0.0;
    } else {
        next = savedScale() == 0.0 ? 1.0 : savedScale();
    }
    // Leaves the saved scale alone; saving here would replace the remembered level with 0 on a
    // mute.
    setScale(next, false);
    emit scaleAdjusted(scale());
}

void CCTotalVolSliderRuler::ondBchange(int db)
{
    // -15 dB gives 0.75; -70 is first limited to -60 and gives 0.
    setScale(qBound(-60, db, 0) / 60.0 + 1.0, true);
    emit scaleAdjusted(scale());
}
