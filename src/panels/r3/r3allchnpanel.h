#pragma once

#include "allchannelpanelarity.h"

// The output section of the R3 window.
class R3AllchnPanel : public AllChannelPanel6
{
    Q_OBJECT
public:
    explicit R3AllchnPanel(QWidget *parent = nullptr);

signals:
    // Deselect pair 1, 2, ...
    void R3ChnPanel_12_DisActive();
    void R3ChnPanel_34_DisActive();
    void R3ChnPanel_56_DisActive();
};
