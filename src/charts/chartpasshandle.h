/*
 * Declares a drag handle whose distance signal can fire many times in one drag and whose done
 * signal follows when the left button is released.
 */
#pragma once

#include "chartlabelhandle.h"

// Crossover corner handle: reports horizontal drags only.
class ChartPassHandle : public ChartLabelHandle
{
    Q_OBJECT
public:
    explicit ChartPassHandle(QWidget *parent = nullptr);

signals:
    void mouseMoveDistance(double disX);
    void mouseMoveDone();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
