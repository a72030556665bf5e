#pragma once

#include <QStringList>
#include <QWidget>

struct VolSliderProfile;
class CCVolSliderRulerBase;

// The printed scale and background shared by the vertical level sliders; the
// family classes add the signals and slots that pass values to their ruler.
class CCVolSliderBase : public QWidget
{
    Q_OBJECT
public:
    ~CCVolSliderBase() override;

    // The texts painted beside the major marks, top to bottom.
    static QStringList scaleLabels();
    // Where the labels start, and the width they have there (0 for a scale
    // without them).
    int scaleLabelX() const;
    int scaleRoom() const;
    // Their pixel size: 12, stepped down (to 9 at least) until the widest fits.
    int scalePixelSize() const;

protected:
    CCVolSliderBase(const VolSliderProfile &profile, QWidget *parent);

    // Called once by the family constructor with its own ruler class.
    void setRulerBase(CCVolSliderRulerBase *ruler) { m_rulerBase = ruler; }

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static int widestLabel(int pixelSize);

    const VolSliderProfile &m_profile;
    CCVolSliderRulerBase *m_rulerBase = nullptr;
};
