#pragma once

#include "doublechannel.h"

// The two G9Achn strips of one G9Ace channel pair.
class G9Adoublechn : public DoubleChannel
{
    Q_OBJECT
public:
    explicit G9Adoublechn(QWidget *parent = nullptr);
};
