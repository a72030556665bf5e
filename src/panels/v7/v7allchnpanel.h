#pragma once

#include "allchannelpanelarity.h"

// The output section of the V7 window.
class V7AllChnPanel : public AllChannelPanel9
{
    Q_OBJECT
public:
    explicit V7AllChnPanel(QWidget *parent = nullptr);

signals:
    // Deselect pair 1, 2, ...
    void V7ChnPanel_12_DisActive();
    void V7ChnPanel_34_DisActive();
    void V7ChnPanel_56_DisActive();
    void V7ChnPanel_78_DisActive();
    void V7ChnPanel_9A_DisActive();
};
