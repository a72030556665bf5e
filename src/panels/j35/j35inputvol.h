#pragma once

#include "inputvoldialog.h"

// Input volumes of the J35 window.
class J35InputVol : public InputVolDialog
{
    Q_OBJECT
public:
    explicit J35InputVol(int musicSrc, QWidget *parent = nullptr);
};
