#pragma once

#include "outputsectionprofile.h"

#include <QList>
#include <QWidget>

class QLabel;

// The column at the left of an output section that names the rows of the
// strips' source boxes once (the boxes themselves only carry tool tips) and
// shows the rows of the current music source in white, the others in grey,
// by the same rule as the boxes.  A passive display: no signals, no input.
class SourceLabelColumn : public QWidget
{
    Q_OBJECT
public:
    ~SourceLabelColumn() override;

    QLabel *headerLabel() const { return m_header; }
    const QList<QLabel *> &rowLabels() const { return m_rows; }

public slots:
    void onMusicSrcChange(int index);

protected:
    SourceLabelColumn(const OutputSectionProfile &profile, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setRowTexts();
    void lightRows(quint32 lit);

    const OutputSectionProfile &m_profile;
    QLabel *m_header;
    QList<QLabel *> m_rows;
    quint32 m_lit = 0; // bit r: row r shows the playing source
};
