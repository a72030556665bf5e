#ifndef CCBRIDGEBOX_H
#define CCBRIDGEBOX_H

#include "ccconfirmbox.h"

// Asks before two output channels are bridged; the text names the pair.
class CCBridgeBox : public CCConfirmBox
{
    Q_OBJECT
public:
    explicit CCBridgeBox(const QString &text, QWidget *parent = nullptr);
};

#endif // CCBRIDGEBOX_H
