/*
 * Paints the background, marks and labels of a vertical level slider and passes size changes on to
 * the ruler. Colours and distances come from the profile. Label position and font size are not
 * stored but worked out from the current width whenever they are needed, so painting and outside
 * callers get the same answer.
 */
#include "ccvolsliderbase.h"

#include "ccvolsliderrulerbase.h"
#include "focusmark.h"
#include "popupstyle.h"
#include "volsliderprofile.h"

#include <QPainter>
#include <QResizeEvent>

// The profile is kept by reference and has to outlive the slider.
CCVolSliderBase::CCVolSliderBase(const VolSliderProfile &profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(profile)
{
    // A click gives it the focus, with which the wheel steps it.
    FocusMark::markStepper(this);
}

CCVolSliderBase::~CCVolSliderBase() = default;

namespace {
constexpr int ScalePixelSize = 12;

QFont scaleFont(int pixelSize)
{
    QFont font(QStringLiteral("Roboto "));
    font.setPixelSize(pixelSize);
    return font;
}
} // namespace

QStringList CCVolSliderBase::scaleLabels()
{
    return {QStringLiteral("0"), QStringLiteral("-20"), QStringLiteral("-40"),
            QStringLiteral("OFF")};
}

int CCVolSliderBase::widestLabel(int pixelSize)
{
    const QFont font = PopupStyle::drawnFont(scaleFont(pixelSize));
    int widest = 0;
    for (const QString &label : scaleLabels())
        widest = qMax(widest, PopupStyle::textWidth(font, label));
    return widest;
}

int CCVolSliderBase::scaleLabelX() const
{
    constexpr int Smallest = PopupStyle::SmallestPixelSize;
    const int x = m_profile.labelX;
    // A scale too narrow even for the smallest labels moves them left, up
    // to 1 px short of the major marks.
    if (x < 0 || width() - x >= widestLabel(Smallest))
        return x;
    // With width 40, labels at 24 and a widest text of 22 px, 16 px are too few, so the labels
    // start at 18, or right after the major marks if those reach further.
    return qMax(m_profile.majorTo + 1, width() - widestLabel(Smallest));
}

int CCVolSliderBase::scaleRoom() const
{
    const int x = scaleLabelX();
    return x < 0 ? 0 : qMax(0, width() - x);
}

int CCVolSliderBase::scalePixelSize() const
{
    const int room = scaleRoom();
    int px = ScalePixelSize;
    // One size serves all labels, so the text that needs the smallest font decides.
    for (const QString &label : scaleLabels())
        px = qMin(px,
                  PopupStyle::fittingPixelSize(scaleFont(ScalePixelSize), label, room,
                                               ScalePixelSize));
    return px;
}

void CCVolSliderBase::changeEvent(QEvent *) { }

void CCVolSliderBase::resizeEvent(QResizeEvent *event)
{
    // The ruler also follows at paint time; doing it here keeps the handle
    // right for callers that read it before the next paint.
    if (m_rulerBase) {
        m_rulerBase->syncGeometry();
        m_rulerBase->update();
    }
    event->accept();
}

void CCVolSliderBase::paintEvent(QPaintEvent *)
{
    const VolSliderProfile &p = m_profile;
    const int w = width();
    const int h = height();
    QPainter painter(this);
    if (p.labelX >= 0)
        painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setPen(QColor(p.background));
    painter.setBrush(QColor(p.background));
    if (p.roundedBackground)
        painter.drawRoundedRect(rect(), 5, 5);
    else
        painter.drawRect(rect());

    painter.setPen(QPen(QColor(p.scalePen), 1));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(scaleFont(scalePixelSize()));
    const int labelX = scaleLabelX();
    const QStringList labels = scaleLabels();

    // Marks stand where the handle's centre comes to rest, so the scale is inset by half a handle
    // at each end. With h 220, a 20 px handle and 12 divisions, the first mark is at 10, the fifth
    // at 76 and the last at 210.
    const int top = p.handleSize / 2;
    const int span = h - p.handleSize;
    const int minorShift = p.marksCentred ? w / 2 : 0;
    for (int i = 0; i <= p.divisions; ++i) {
        const int y = int(top + double(i) * span / p.divisions);
        if (i % 4 != 0) {
            painter.drawLine(minorShift + p.minorFrom, y, minorShift + p.minorTo, y);
            continue;
        }
        if (p.majorFullWidth)
            painter.drawLine(0, y, w, y);
        else
            painter.drawLine(p.majorFrom, y, p.majorTo, y);
        // Every fourth mark is a major one and takes the next label; the bound keeps the index
        // inside the four texts if a profile has more divisions.
        if (p.labelX >= 0 && i / 4 < 4)
            painter.drawText(labelX, y + 5, labels[i / 4]);
    }
}
