/*
 * Links slider and ruler through signals: the ruler's drags leave as the slider's own
 * scaleAdjusted, and levels enter by emitting dBchange on the slider, which the ruler receives.
 */
#include "ccchnvolslider.h"

#include "ccchnvolsliderruler.h"
#include "volsliderprofile.h"

CCChnVolSlider::CCChnVolSlider(QWidget *parent)
    : CCVolSliderBase(chnVolSliderProfile(), parent)
    , m_ruler(new CCChnVolSliderRuler(this))
{
    setRulerBase(m_ruler);
    connect(m_ruler, &CCChnVolSliderRuler::scaleAdjusted, this, &CCChnVolSlider::onScaleAdjusted);
    connect(this, &CCChnVolSlider::muteSet, m_ruler, &CCChnVolSliderRuler::onMuteSet);
    connect(this, &CCChnVolSlider::dBchange, m_ruler, &CCChnVolSliderRuler::onDBchange);
}

CCChnVolSlider::~CCChnVolSlider() = default;

void CCChnVolSlider::onScaleAdjusted(double scale)
{
    emit scaleAdjusted(scale);
}

// Emitting is enough to reach the ruler, which the constructor connected to muteSet.
void CCChnVolSlider::onMuteSet(bool flg)
{
    emit muteSet(flg);
}
