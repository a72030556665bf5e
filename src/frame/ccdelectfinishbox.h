#ifndef CCDELECTFINISHBOX_H
#define CCDELECTFINISHBOX_H

#include "ccnoticebox.h"

// Shown when the amplifier confirms a scene delete.
class CCDelectFinishBox : public CCNoticeBox
{
    Q_OBJECT
public:
    explicit CCDelectFinishBox(QWidget *parent = nullptr);
};

#endif // CCDELECTFINISHBOX_H
