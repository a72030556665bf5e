#ifndef CCSAVEFINISHBOX_H
#define CCSAVEFINISHBOX_H

#include "ccnoticebox.h"

// Shown when the amplifier confirms the end of a scene write.
class CCSaveFinishBox : public CCNoticeBox
{
    Q_OBJECT
public:
    explicit CCSaveFinishBox(QWidget *parent = nullptr);
};

#endif // CCSAVEFINISHBOX_H
