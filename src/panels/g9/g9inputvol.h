#pragma once

#include "inputvoldialog.h"

// Input volumes of the G9, R3+ and QLX71 windows.
class G9InputVol : public InputVolDialog
{
    Q_OBJECT
public:
    explicit G9InputVol(int musicSrc, QWidget *parent = nullptr);
};
