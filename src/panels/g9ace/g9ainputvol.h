#pragma once

#include "inputvoldialog.h"

// Input volumes of the G9Ace window.
class G9Ainputvol : public InputVolDialog
{
    Q_OBJECT
public:
    explicit G9Ainputvol(int musicSrc, QWidget *parent = nullptr);
};
