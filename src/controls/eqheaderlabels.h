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

    EqHeaderLabels(const char *context, QWidget *parent);

    void retranslate();
    QLabel *at(int index) const { return m_labels[index]; }
    // Places label i at (0, y[i]).
    void place(const int (&y)[Count]);

private:
    const char *m_context;
    QLabel *m_labels[Count];
};
