#pragma once

#include "inputvoldialog.h"

// Input volumes of the H2 window.
class H2InputVol : public InputVolDialog
{
    Q_OBJECT
public:
    explicit H2InputVol(int musicSrc, QWidget *parent = nullptr);
};
