#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// Names the output channel a window's EQ table, chart and crossover editor
// act on: a word saying so, the channel's number on its colour (the colour
// of its chart button and curve) and its name as the user set it, left out
// where it is the number itself.  Its hint holds all of them; given less
// room it drops the word, then cuts the name after whole visible characters,
// so that what it shows is whole at any width.  The window places it.
class EditedChannelCaption : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CaptionHeight = 20;

    explicit EditedChannelCaption(QWidget *parent = nullptr);

    // Channel ch (0-based), named `name`.
    void setChannel(int ch, const QString &name);
    QLabel *numberLabel() const { return m_number; }
    QLabel *nameLabel() const { return m_name; }
    // Every part whole.
    QSize sizeHint() const override;
    // The number and the name whole, without the word.
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Sizes the word and the number to their texts.
    void refit();
    // The room the name takes whole, with the gap before it.
    int nameExtent() const;
    void layoutParts();

    QLabel *m_word;
    QLabel *m_number;
    QLabel *m_name;
    // What m_name shows, or the part of it the width leaves.
    QString m_fullName;
};
