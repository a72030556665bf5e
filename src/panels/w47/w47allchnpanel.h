/*
 * Declares the sixteen-channel output section, with one deselect signal for each of its eight
 * pairs.
 */
#pragma once

#include "allchannelpanelarity.h"

// The output section of the W47 window.
class W47AllChnPanel : public AllChannelPanel16
{
    Q_OBJECT
public:
    explicit W47AllChnPanel(QWidget *parent = nullptr);

signals:
    // Deselect pair 1, 2, ...
    void W47ChnPanel_12_DisActive();
    void W47ChnPanel_34_DisActive();
    void W47ChnPanel_56_DisActive();
    void W47ChnPanel_78_DisActive();
    void W47ChnPanel_9A_DisActive();
    void W47ChnPanel_BC_DisActive();
    void W47ChnPanel_DE_DisActive();
    // The eighth pair, channels 15 and 16.
    void W47ChnPanel_F6_DisActive();
};
