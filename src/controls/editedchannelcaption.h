#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QLabel;

// Names the output channels a window's EQ table, chart and crossover editor
// act on (the edited channel, with its bridge partner where it has one): a
// word saying so, their numbers on the edited channel's colour (the colour
// of its chart button and curve) and their names as the user set them, left
// out where each is its number itself.  Its hint holds all of them; given less
// room it drops the word, then cuts the name after whole visible characters,
// so that what it shows is whole at any width.  The window places it, and
// takes the presses on it as on its panels' ground: what it covers is hidden.
class EditedChannelCaption : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CaptionHeight = 20;

    explicit EditedChannelCaption(QWidget *parent = nullptr);

    // The channels (0-based, the edited one first) named `names`.
    void setChannels(const QVector<int> &channels, const QStringList &names);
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
