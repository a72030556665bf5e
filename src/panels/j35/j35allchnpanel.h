/*
 * Declares the J35 output section, whose seven deselect signals carry no arguments, so a receiver
 * knows the pair only by which signal fired.
 */
#pragma once

#include "allchannelpanelarity.h"

// The output section of the J35 window.
class J35AllChnPanel : public AllChannelPanel14
{
    Q_OBJECT
public:
    explicit J35AllChnPanel(QWidget *parent = nullptr);

signals:
    // Deselect pair 1, 2, ...
    void J35ChnPanel_12_DisActive();
    void J35ChnPanel_34_DisActive();
    void J35ChnPanel_56_DisActive();
    void J35ChnPanel_78_DisActive();
    void J35ChnPanel_9A_DisActive();
    void J35ChnPanel_BC_DisActive();
    void J35ChnPanel_DE_DisActive();
};
