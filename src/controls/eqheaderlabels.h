#pragma once

class QLabel;
class QWidget;

// The column of header labels beside an EQ panel's band rows (band number,
// kind, frequency, Q, gain, the gain scale and bypass), shared by the output
// and input panels.
class EqHeaderLabels
{
public:
    static constexpr int Count = 9;

    // `textRoom`: the width a label's centred text may take, when less than
    // the label's own; a longer text steps its font down (to 9 px at least).
    EqHeaderLabels(const char *context, QWidget *parent, int textRoom = 0);

    void retranslate();
    QLabel *at(int index) const { return m_labels[index]; }
    // Places label i at (0, y[i]).
    void place(const int (&y)[Count]);

private:
    const char *m_context;
    int m_textRoom;
    QLabel *m_labels[Count];
};
