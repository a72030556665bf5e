#pragma once

#include "ccpopupframeless.h"
#include "dialogprofile.h"

#include <QList>

class QLabel;
class QPushButton;

// The subwoofer-channel dialog of every model: one checkable button per output
// channel, at most four of them chosen.  Run modally; after an accepted run
// bassFlags() is the chosen BassMask.  Bits of channels the model does not
// have are dropped on the way in: they could never be shown or cleared, yet
// would count towards the four and block every choice.
class BassDialog : public CCPopupFrameless
{
    Q_OBJECT
public:
    static constexpr int MaxChannels = 4;

    BassDialog(const BassProfile &profile, int bassMask, QWidget *parent = nullptr);
    ~BassDialog() override;

    int bassFlags() const { return m_mask; }

    const BassProfile &profile() const { return m_profile; }
    QLabel *promptLabel() const { return m_prompt; }
    const QList<QPushButton *> &channelButtons() const { return m_channels; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    void onBtnChnClicked(bool flag);
    void onBtnOkClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const BassProfile &m_profile;
    QLabel *m_prompt;
    QList<QPushButton *> m_channels;
    QPushButton *m_ok;
    int m_mask;
};
