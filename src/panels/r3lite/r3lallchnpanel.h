#pragma once

#include "allchannelpanelarity.h"

// The output section of the R3Lite window.
class R3LAllchnPanel : public AllChannelPanel8
{
    Q_OBJECT
public:
    explicit R3LAllchnPanel(QWidget *parent = nullptr);

signals:
    // Deselect pair 1, 2, ...
    void R3LChnPanel_12_DisActive();
    void R3LChnPanel_34_DisActive();
    void R3LChnPanel_56_DisActive();
    void R3LChnPanel_78_DisActive();
};
