#pragma once

#include "inputvoldialog.h"

// Input volumes of the ORBI59 window.
class Orbi59InputVol : public InputVolDialog
{
    Q_OBJECT
public:
    explicit Orbi59InputVol(int musicSrc, QWidget *parent = nullptr);
};
