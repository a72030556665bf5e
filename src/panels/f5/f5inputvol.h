#pragma once

#include "inputvoldialog.h"

// Input volumes of the F5 window.
class F5InputVol : public InputVolDialog
{
    Q_OBJECT
public:
    explicit F5InputVol(int musicSrc, QWidget *parent = nullptr);
};
