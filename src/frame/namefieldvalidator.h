#ifndef NAMEFIELDVALIDATOR_H
#define NAMEFIELDVALIDATOR_H

#include <QValidator>

// How a device's name field holds a name: so many bytes of UTF-8.
struct NameField
{
    int bytes;
};

// Keeps a name entry within a device field. What would not fit is dropped
// whole visible characters (grapheme clusters) at a time from the text just
// typed or pasted, never from what the entry held, and what no name holds
// (control characters, a surrogate without its partner) never enters, so the
// entry shows what the device will store; only a joiner typed last waits in
// it for what it joins.  One validator serves one entry.
class NameFieldValidator : public QValidator
{
    Q_OBJECT
public:
    NameFieldValidator(const NameField &field, QObject *parent);

    NameField field() const { return nameField; }

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

    // The name `field` stores of `text`: its longest start that the field
    // holds, whole visible characters only, no joiner last.
    static QString fitting(const QString &text, const NameField &field);

private:
    NameField nameField;
    // What the entry held after the last change, which tells the new text
    // from what was there.
    mutable QString held;
};

#endif // NAMEFIELDVALIDATOR_H
