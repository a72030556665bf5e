#pragma once

class QLabel;
class QWidget;

// The column of header labels beside an EQ panel's band rows (band number,
// kind, frequency, Q, gain, the gain scale and bypass), shared by the output
// and input panels.
//
// The labels are made when the panel first shows, paints or is asked for
// one: a window holds a panel for every output channel, and those of the
// channels not shown need no header.
class EqHeaderLabels
{
public:
    static constexpr int Count = 9;

    // `textRoom`: the width a label's centred text may take, when less than
    // the label's own; a longer text steps its font down (to 9 px at least).
    EqHeaderLabels(const char *context, QWidget *parent, int textRoom = 0);

    // Makes the labels, shown with the panel where it is on screen.
    void build() const;
    void retranslate();
    QLabel *at(int index) const;
    // Places label i at (0, y[i]).
    void place(const int (&y)[Count]);

private:
    bool isBuilt() const { return m_labels[0] != nullptr; }

    const char *m_context;
    QWidget *m_parent;
    int m_textRoom;
    mutable QLabel *m_labels[Count] = {};
};
