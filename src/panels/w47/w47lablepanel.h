#pragma once

#include "sourcelabelcolumn.h"

// The W47 output section's column of source names.
class W47LablePanel : public SourceLabelColumn
{
    Q_OBJECT
public:
    explicit W47LablePanel(QWidget *parent = nullptr);
};
