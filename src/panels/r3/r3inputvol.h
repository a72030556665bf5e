#pragma once

#include "inputvoldialog.h"

// Input volumes of the R3 window.
class R3InputVol : public InputVolDialog
{
    Q_OBJECT
public:
    explicit R3InputVol(int musicSrc, QWidget *parent = nullptr);
};
