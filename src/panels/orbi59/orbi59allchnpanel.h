#pragma once

#include "allchannelpanelarity.h"

// The output section of the ORBI59 window.
class Orbi59AllchnPanel : public AllChannelPanel12
{
    Q_OBJECT
public:
    explicit Orbi59AllchnPanel(QWidget *parent = nullptr);

signals:
    // Deselect pair 1, 2, ...
    void Orbi59ChnPanel_12_DisActive();
    void Orbi59ChnPanel_34_DisActive();
    void Orbi59ChnPanel_56_DisActive();
    void Orbi59ChnPanel_78_DisActive();
    void Orbi59ChnPanel_9A_DisActive();
    void Orbi59ChnPanel_BC_DisActive();
};
