#pragma once

#include <QWidget>

// Q handle beside the selected band: an arrow image (red while held) that
// reports horizontal drags.  Hidden at start, on every channel change and
// throughout graphic mode; a band drag shows it.
class ChartQHandle : public QWidget
{
    Q_OBJECT
public:
    ChartQHandle(bool left, QWidget *parent);

    bool pressed = false;
    bool left;
    double pressX;
    double pressY;
    bool keepHidden = false;

signals:
    void moveSignal(double xDis);
    void moveSignalDone();

public slots:
    void onGraphOrParamEq(bool flg);
    void onChannelChange(int chn);
    void onMouseMoveDistance(QPointF dis);
    void onMouseMoveDone();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
