#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// Names the output channel a window's EQ table, chart and crossover editor
// act on: a word saying so, the channel's number on its colour (the colour
// of its chart button and curve) and its name as the user set it, left out
// where it is the number itself.  As wide as its texts after a lead, whole
// in every language, or wider on the window's say; the window places it.
class EditedChannelCaption : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CaptionHeight = 20;

    explicit EditedChannelCaption(QWidget *parent = nullptr);

    // Channel ch (0-based), named `name`.
    void setChannel(int ch, const QString &name);
    int channel() const { return m_channel; }
    QLabel *numberLabel() const { return m_number; }
    QLabel *nameLabel() const { return m_name; }
    // The room before the texts.
    void setLead(int lead);
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void refit();

    QLabel *m_word;
    QLabel *m_number;
    QLabel *m_name;
    int m_channel = -1;
    int m_lead = 0;
    int m_extent = 0;
};
