#pragma once

#include "sourcelabelcolumn.h"

// The J35 output section's column of source names.
class J35LablePanel : public SourceLabelColumn
{
    Q_OBJECT
public:
    explicit J35LablePanel(QWidget *parent = nullptr);
};
