#pragma once

#include "inputvoldialog.h"

// Input volumes of the W47 window.
class W47InputVol : public InputVolDialog
{
    Q_OBJECT
public:
    explicit W47InputVol(int musicSrc, QWidget *parent = nullptr);
};
