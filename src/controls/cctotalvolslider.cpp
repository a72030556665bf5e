/*
 * Relays values between the master panel and the ruler: a dB level goes down through ondBchange(),
 * and the resulting scale comes back up through onScaleAdjusted(). It keeps no level of its own;
 * the ruler holds it.
 */
#include "cctotalvolslider.h"

#include "cctotalvolsliderruler.h"
#include "volsliderprofile.h"

CCTotalVolSlider::CCTotalVolSlider(QWidget *parent)
    : CCVolSliderBase(totalVolSliderProfile(), parent)
    , m_ruler(new CCTotalVolSliderRuler(this))
{
    // Lets the base class resize the ruler along with the slider.
    setRulerBase(m_ruler);
    connect(this, &CCTotalVolSlider::resetScale, m_ruler, &CCTotalVolSliderRuler::OnResetScale);
    connect(m_ruler, &CCTotalVolSliderRuler::scaleAdjusted, this,
            &CCTotalVolSlider::onScaleAdjusted);
    connect(this, &CCTotalVolSlider::dBChange, m_ruler, &CCTotalVolSliderRuler::ondBchange);
}

CCTotalVolSlider::~CCTotalVolSlider() = default;

void CCTotalVolSlider::resetScaleSlot(bool flg)
{
    emit resetScale(flg);
}

void CCTotalVolSlider::onScaleAdjusted(double scale)
{
    emit scaleAdjusted(scale);
}

void CCTotalVolSlider::ondBchange(int db)
{
    emit dBChange(db);
}
