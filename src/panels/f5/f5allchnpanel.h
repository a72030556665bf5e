#pragma once

#include "allchannelpanelarity.h"

// The output section of the F5 window.
class F5AllChnPanel : public AllChannelPanel10
{
    Q_OBJECT
public:
    explicit F5AllChnPanel(QWidget *parent = nullptr);

signals:
    // Deselect pair 1, 2, ...
    void F5ChnPanel_12_DisActive();
    void F5ChnPanel_34_DisActive();
    void F5ChnPanel_56_DisActive();
    void F5ChnPanel_78_DisActive();
    void F5ChnPanel_9A_DisActive();
};
