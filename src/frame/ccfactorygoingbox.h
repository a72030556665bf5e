#ifndef CCFACTORYGOINGBOX_H
#define CCFACTORYGOINGBOX_H

#include "ccnoticebox.h"

// Shown while the amplifier performs a factory reset.
class CCFactoryGoingBox : public CCNoticeBox
{
    Q_OBJECT
public:
    explicit CCFactoryGoingBox(QWidget *parent = nullptr);
};

#endif // CCFACTORYGOINGBOX_H
