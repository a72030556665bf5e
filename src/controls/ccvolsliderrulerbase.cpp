/*
 * Keeps the scale of a vertical slider and the handle's place in agreement. Values from outside go
 * through setScale() and place(), from scale to pixel; drags go through dragBy() and dragDone(),
 * from pixel to scale. m_origin is the handle's y at rest, from which drag distances count.
 * Nothing is emitted here: the drag methods return whether the family class should report.
 */
#include "ccvolsliderrulerbase.h"

#include "ccvolsliderhandlerbase.h"
#include "volsliderprofile.h"

#include <utility>
#include <QPainter>
#include <QResizeEvent>
#include <QtMath>

namespace {
constexpr double SnapWindow = 0.002;
constexpr QRgb LevelColour = 0xFFFF6900;
} // namespace

CCVolSliderRulerBase::CCVolSliderRulerBase(const VolSliderProfile &profile, double startScale,
                                           QWidget *parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_scale(startScale)
{
    // No handle exists yet, so this sets the size only; setHandle() later puts the handle at y 0.
    syncGeometry();
}

CCVolSliderRulerBase::~CCVolSliderRulerBase() = default;

void CCVolSliderRulerBase::setHandle(CCVolSliderHandlerBase *handle)
{
    m_handle = handle;
    m_handle->move(m_handleX, 0);
    m_handle->show();
}

int CCVolSliderRulerBase::travel() const
{
    const int hh = m_handle ? m_handle->height() : m_profile.handleSize;
    return qMax(0, height() - hh);
}

void CCVolSliderRulerBase::syncGeometry()
{
    const QWidget *slider = parentWidget();
    if (!slider)
        return;
    const int w = m_profile.handleSize;
    const int x = m_profile.rulerCentred ? (slider->width() - w) / 2 : 0;
    const QRect target(x, 0, w, slider->height());
    if (target == geometry())
        return;
    setGeometry(target);
    // A hidden ruler gets its resize event only when shown; place now.
    place();
}

// t must not be 0; both callers check it. With travel 200, y 50 gives 0.25, or 0.75 on an inverted
// ruler.
double CCVolSliderRulerBase::scaleAtY(int y, int t) const
{
    const double s = double(y) / t;
    return m_profile.inverted ? 1.0 - s : s;
}

void CCVolSliderRulerBase::place()
{
    if (!m_handle)
        return;
    const double s = m_profile.inverted ? 1.0 - m_scale : m_scale;
    // Inverted, a scale of 0.75 with travel 200 puts the handle at 50. The fraction of a pixel is
    // cut from y only; m_scale keeps its exact value.
    const int y = int(travel() * s);
    m_origin = y;
    m_handle->move(m_handleX, y);
}

bool CCVolSliderRulerBase::dragBy(int distanceY)
{
    const int t = travel();
    // m_origin stays as it is during the drag, since distanceY is the whole way from the press;
    // moving it here would count the distance twice.
    const int y = qBound(0, m_origin + distanceY, t);
    m_handle->move(m_handleX, y);
    m_dragged = true;
    // A ruler no taller than its handle has no positions to report.
    if (t == 0)
        return false;
    double s = scaleAtY(y, t);
    // Saved before the snap below, so it keeps the handle's unsnapped position.
    if (m_profile.savesOnDrag)
        m_savedScale = s;
    // A travel of 900 px puts y 449 at 0.4989, near enough to become exactly 0.5.
    if (m_profile.snapMiddle && qAbs(s - 0.5) <= SnapWindow)
        s = 0.5;
    m_scale = s;
    if (m_profile.repaintOnDrag)
        update();
    return true;
}

bool CCVolSliderRulerBase::dragDone()
{
    // A click that moved nothing (one that gives the fader the focus) keeps
    // the value: the handle's pixel is only near it.
    if (!std::exchange(m_dragged, false))
        return false;
    // The next drag counts from where this one left the handle.
    m_origin = m_handle->y();
    bool report = false;
    const int t = travel();
    if (m_profile.reportOnDone && t > 0) {
        double s = scaleAtY(m_origin, t);
        if (m_profile.snapMiddle && qAbs(s - 0.5) <= SnapWindow)
            s = 0.5;
        m_scale = s;
        report = true;
    }
    if (m_profile.repaintOnDone)
        update();
    return report;
}

void CCVolSliderRulerBase::setScale(double scale, bool alsoSaved)
{
    // A refresh sets every slider: one already there is not repainted.
    if (scale == m_scale && (!alsoSaved || scale == m_savedScale))
        return;
    m_scale = scale;
    if (alsoSaved)
        m_savedScale = scale;
    place();
    update();
}

void CCVolSliderRulerBase::resizeEvent(QResizeEvent *event)
{
    place();
    update();
    event->accept();
}

void CCVolSliderRulerBase::paintEvent(QPaintEvent *)
{
    // Returns at once when the size already fits, so painting does not keep triggering itself.
    syncGeometry();
    // The EQ gain ruler has no value until one arrives; show it at 0 dB.
    if (m_profile.levelFromMiddle && m_scale < 0) {
        m_scale = m_savedScale = 0.5;
        place();
    }

    QPainter painter(this);
    const int w = width();
    const int h = height();
    // The handle is used unchecked from here on, so attachHandle() must have run before the first
    // paint.
    const int half = m_handle->height() / 2;
    const int cx = w / 2;
    const int top = half + m_profile.grooveInset;
    const int bottom = h - half - m_profile.grooveInset;

    painter.setPen(QPen(QColor(m_profile.grooveColour), m_profile.grooveWidth));
    painter.drawLine(cx, top, cx, bottom);
    if (m_profile.grooveInnerWidth > 0) {
        painter.setPen(QPen(QColor(m_profile.grooveInnerColour), m_profile.grooveInnerWidth));
        painter.drawLine(cx, top, cx, bottom);
    }

    painter.setPen(QPen(QColor(LevelColour), 2));
    // The signed length draws down from the middle above 0.5 and up below it: 0.75 with travel 200
    // gives 50 px down. The other branch fills from the handle's centre to the bottom.
    if (m_profile.levelFromMiddle)
        painter.drawLine(cx, h / 2, cx, h / 2 + int(travel() * (m_scale - 0.5)));
    else
        painter.drawLine(cx, m_handle->y() + half, cx, h - half);
}
