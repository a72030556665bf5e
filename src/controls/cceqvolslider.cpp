/*
 * Joins the EQ ruler to the shared slider base and relays values between it and the slider's
 * users. The ruler's scale leaves as scaleChangedSend; reset and gain requests travel inward as
 * signals connected to the ruler's slots.
 */
#include "cceqvolslider.h"

#include "cceqvolsliderruler.h"
#include "volsliderprofile.h"

CCEQVolSlider::CCEQVolSlider(QWidget *parent)
    : CCVolSliderBase(eqVolSliderProfile(), parent)
    , m_ruler(new CCEQVolSliderRuler(this))
{
    setRulerBase(m_ruler);
    connect(m_ruler, &CCEQVolSliderRuler::scaleChanged, this, &CCEQVolSlider::onScaleChanged);
    connect(this, &CCEQVolSlider::RecvScaleReset, m_ruler, &CCEQVolSliderRuler::onRecvScaleReset);
    connect(this, &CCEQVolSlider::eqReset, m_ruler, &CCEQVolSliderRuler::onEqReset);
    connect(this, &CCEQVolSlider::gainChange, m_ruler, &CCEQVolSliderRuler::onGainChange);
}

CCEQVolSlider::~CCEQVolSlider() = default;

void CCEQVolSlider::onScaleChanged(double scale)
{
    emit scaleChangedSend(scale);
}

void CCEQVolSlider::onRecvScaleReset()
{
    emit RecvScaleReset();
}

void CCEQVolSlider::onGainChange(double gain)
{
    emit gainChange(gain);
}
