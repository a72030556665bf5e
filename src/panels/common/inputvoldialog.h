#pragma once

#include "ccpopupframeless.h"
#include "dialogprofile.h"

#include <QList>
#include <QPointer>
#include <QVector>

class CCMixInputVolSlider;
class ContentScroller;
class QLabel;

// The mixer matrix of every model: one level slider per output channel
// (column) and source row.  Only the rows of the playing music source can be
// edited, and in them only the sliders of inputs switched onto the channel;
// a music source without rows in this dialog leaves every row disabled.
// Every change leaves at once through inputVol(channel, mixer input, dB).
// Where the dialog scrolls, the channel labels and the source labels stay
// in view over their own ground, the header scrolling only sideways and the
// label column only up and down, each in step with the sliders.
class InputVolDialog : public CCPopupFrameless
{
    Q_OBJECT
public:
    InputVolDialog(const InputVolProfile &profile, int musicSrc, QWidget *parent = nullptr);
    ~InputVolDialog() override;

    // Loads every slider from the mixer volumes of liveAppVar.
    void setVolMatrix();
    // Loads the sliders of one mixer input from liveAppVar, but channel
    // `edited`'s, which reported the change (a bridge partner follows it).
    void reloadInput(int input, int edited);
    // Dims the rows the music source does not play and enables the sliders
    // whose input is switched onto their channel in liveAppVar; done at every
    // paint, so that switches changed elsewhere show.
    void applySourceRows();

    // The mixer input that row `row` stands for while the dialog's source plays.
    int inputOfRow(int row) const;
    bool isRowActive(int row) const;

    const InputVolProfile &profile() const { return m_profile; }
    int musicSource() const { return m_musicSrc; }
    CCMixInputVolSlider *slider(int channel, int row) const;
    const QList<QLabel *> &channelLabels() const { return m_channelLabels; }
    const QList<QLabel *> &sourceLabels() const { return m_sourceLabels; }

signals:
    void inputVol(int ch, int src, int dB);

public slots:
    void onVoldBforUsb(int dB);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    const SourceRows *playing() const;
    void placeContent();

    const InputVolProfile &m_profile;
    const int m_musicSrc;
    QVector<CCMixInputVolSlider *> m_sliders; // channel i, row j at i * rows + j
    QList<QLabel *> m_channelLabels;
    QList<QLabel *> m_sourceLabels;
    QVector<int> m_sourcePixelSizes; // each source label's font, fitted to its room
    class Ground;
    // Holding the channel labels, the source labels, and where they meet;
    // the sliders scroll under them.
    Ground *m_headerGround;
    Ground *m_columnGround;
    Ground *m_cornerGround;
    QPointer<ContentScroller> m_followed;
};
