#pragma once

#include "inputvoldialog.h"

// Input volumes of the V7 window.
class V7InputVol : public InputVolDialog
{
    Q_OBJECT
public:
    explicit V7InputVol(int musicSrc, QWidget *parent = nullptr);
};
