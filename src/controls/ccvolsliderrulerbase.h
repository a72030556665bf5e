#pragma once

#include "ccvolsliderhandlerbase.h"

#include <QWidget>

struct VolSliderProfile;

// The groove strip shared by the vertical level sliders.  It owns the handle
// and converts between the handle's y and the scale 0..1 the owners work in.
// The family classes add only their named signals and slots.
class CCVolSliderRulerBase : public QWidget
{
    Q_OBJECT
public:
    ~CCVolSliderRulerBase() override;

    double scale() const { return m_scale; }
    double savedScale() const { return m_savedScale; }
    int origin() const { return m_origin; }
    // Handle travel in pixels; never negative.
    int travel() const;
    CCVolSliderHandlerBase *handleBase() const { return m_handle; }

    // Follows the owning slider's size (width from the profile, full height)
    // and keeps the handle at the current scale.
    void syncGeometry();

protected:
    CCVolSliderRulerBase(const VolSliderProfile &profile, double startScale, QWidget *parent);

    // Called once by the family constructor with its own handle class and
    // the family's drag slots.
    template<class Ruler>
    void attachHandle(CCVolSliderHandlerBase *handle, void (Ruler::*onMove)(int),
                      void (Ruler::*onDone)())
    {
        setHandle(handle);
        auto *self = static_cast<Ruler *>(this);
        connect(handle, &CCVolSliderHandlerBase::mouseMoveSig, self, onMove);
        connect(handle, &CCVolSliderHandlerBase::mouseMoveDoneSig, self, onDone);
    }

    // Drag step and drag end; true when the family must report scale().
    bool dragBy(int distanceY);
    bool dragDone();
    // A value from outside: store, place the handle, repaint.
    void setScale(double scale, bool alsoSaved);
    void setSavedScale(double scale) { m_savedScale = scale; }
    void place();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    const VolSliderProfile &m_profile;

private:
    void setHandle(CCVolSliderHandlerBase *handle);
    double scaleAtY(int y, int travel) const;

    CCVolSliderHandlerBase *m_handle = nullptr;
    int m_handleX = 0;
    int m_origin = 0;
    // The handle was dragged since the last press ended.
    bool m_dragged = false;
    double m_scale;
    double m_savedScale = 0.0;
};
