#pragma once

#include "chartlabelhandle.h"

#include <QPointF>

// Band handle of a response chart: reports a drag as the distance from the
// press, horizontally only while frequency drags are on and vertically only
// while gain drags are on.  The panel moves it; it never moves itself.
class ChartBandHandle : public ChartLabelHandle
{
    Q_OBJECT
public:
    explicit ChartBandHandle(QWidget *parent = nullptr);

    bool freqDragEnabled = true;
    bool gainDragEnabled = true;

signals:
    void mouseMoveDistance(QPointF dis);
    void mouseMoveDone();

public slots:
    // true = graphic mode: band frequencies are fixed.
    void onGraphOrParamEq(bool flg);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
