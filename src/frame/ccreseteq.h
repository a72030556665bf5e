#ifndef CCRESETEQ_H
#define CCRESETEQ_H

#include "ccpopupframeless.h"

class QCheckBox;
class QPushButton;

// Asks which EQs to reset. The two choices are exclusive and may both be off.
class CCResetEq : public CCPopupFrameless
{
    Q_OBJECT
public:
    enum Flag { CurrentChannel = 0x1, AllChannels = 0x2 };

    explicit CCResetEq(QWidget *parent = nullptr);

    // Bit 0: the current channel, bit 1: all channels, 0: nothing chosen.
    int resetFlags() const { return m_flags; }

    QCheckBox *currentChannelBox() const { return m_current; }
    QCheckBox *allChannelsBox() const { return m_all; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    void onOk();
    void onCance();
    void onCurrentChn();
    void onAllChn();

private:
    void follow(QCheckBox *box, Flag flag, QCheckBox *other);

    QCheckBox *m_current;
    QCheckBox *m_all;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    int m_flags = CurrentChannel;
};

#endif // CCRESETEQ_H
