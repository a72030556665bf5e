#pragma once

#include "ccmodelbuttonok.h"

// The update panel's OK button: the selection panel's in a grey face.
class CCUpdateModelButtonOK : public CCModelButtonOK
{
    Q_OBJECT
public:
    explicit CCUpdateModelButtonOK(QWidget *parent = nullptr)
        : CCModelButtonOK(parent)
    {
        setFaceColour(QColor("#4D4A4A"));
    }
};
