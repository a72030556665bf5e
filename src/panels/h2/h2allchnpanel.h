#pragma once

#include "allchannelpanelarity.h"

// The output section of the H2 window.
class H2AllChnPanel : public AllChannelPanel12
{
    Q_OBJECT
public:
    explicit H2AllChnPanel(QWidget *parent = nullptr);

signals:
    // Deselect pair 1, 2, ...
    void H2ChnPanel_12_DisActive();
    void H2ChnPanel_34_DisActive();
    void H2ChnPanel_56_DisActive();
    void H2ChnPanel_78_DisActive();
    void H2ChnPanel_9A_DisActive();
    void H2ChnPanel_BC_DisActive();
};
