#pragma once

#include "allchannelpanelarity.h"

// The output section of the G9Ace window.
class G9Aallchnpanel : public AllChannelPanel10
{
    Q_OBJECT
public:
    explicit G9Aallchnpanel(QWidget *parent = nullptr);

signals:
    // Deselect pair 1, 2, ...
    void G9AChnPanel_12_DisActive();
    void G9AChnPanel_34_DisActive();
    void G9AChnPanel_56_DisActive();
    void G9AChnPanel_78_DisActive();
    void G9AChnPanel_9A_DisActive();
};
