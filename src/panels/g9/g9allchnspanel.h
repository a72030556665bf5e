#pragma once

#include "allchannelpanelarity.h"

// The output section of the G9 (also R3+ and QLX71) window.
class G9AllChnsPanel : public AllChannelPanel8
{
    Q_OBJECT
public:
    // variant 0 G9, 1 R3+, 2 QLX71.
    G9AllChnsPanel(int variant, QWidget *parent = nullptr);

signals:
    // Deselect pair 1, 2, ...
    void G9ChnPanel_12_DisActive();
    void G9ChnPanel_34_DisActive();
    void G9ChnPanel_56_DisActive();
    void G9ChnPanel_78_DisActive();
};
