#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

// What the band and crossover handles share: a transparent widget that shows
// only its label, brighter while the mouse is over it, and remembers where the
// left button went down (drags are reported from that point).
class ChartLabelHandle : public QWidget
{
public:
    explicit ChartLabelHandle(QWidget *parent);

    bool hovered = false;
    QPoint pressPos;
    QString text;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
