/*
 * Declares a dialog of two caption and version pairs, where captions and button text follow the
 * language and the software version is a constant of the class.
 */
#ifndef CCABOUT_H
#define CCABOUT_H

#include "ccpopupframeless.h"

class QLabel;
class QPushButton;

// Software and firmware versions; "Exit" closes it accepted.
class CCAbout : public CCPopupFrameless
{
    Q_OBJECT
public:
    static const char SoftwareVersion[];

    // The firmware version is shown as given here; a language change leaves it alone.
    explicit CCAbout(const QString &firmwareVersion, QWidget *parent = nullptr);

    QLabel *softwareCaption() const { return m_softwareCaption; }
    QLabel *softwareVersion() const { return m_softwareVersion; }
    QLabel *firmwareCaption() const { return m_firmwareCaption; }
    QLabel *firmwareVersion() const { return m_firmwareVersion; }
    QPushButton *exitButton() const { return m_exit; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Ends in placeChildren(), since new texts change the caption widths.
    void retranslate();
    void placeChildren();

    QLabel *m_softwareCaption;
    QLabel *m_softwareVersion;
    QLabel *m_firmwareCaption;
    QLabel *m_firmwareVersion;
    QPushButton *m_exit;
};

#endif // CCABOUT_H
