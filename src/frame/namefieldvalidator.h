#ifndef NAMEFIELDVALIDATOR_H
#define NAMEFIELDVALIDATOR_H

#include <QValidator>

class QLineEdit;

// How a device's name field holds a name: so many bytes of UTF-8, or, in an
// entry that opened with an earlier version's Latin-1 name, of Latin-1 as
// well (nameFits).
struct NameField
{
    int bytes;
    bool latin1 = false;
};

// Keeps a name entry within a device field, by the rule that stores names
// (nameField): the entry shows what the device will store.  What would not
// fit is dropped whole visible characters (grapheme clusters) at a time from
// the text just typed or pasted, never from what the entry held, and what no
// typed name holds (control characters, a surrogate without its partner)
// never comes in with it; only a joiner typed last waits in the entry for
// what it joins.  One validator serves one entry.
class NameFieldValidator : public QValidator
{
    Q_OBJECT
public:
    NameFieldValidator(const NameField &field, QObject *parent);

    NameField field() const { return nameField; }

    // Opens `entry` (this validator's) with a stored name as it reads,
    // selected, so that typing replaces it and an arrow key keeps it: all of
    // it that the field stores, control characters included, in the form it
    // is stored in.
    void open(QLineEdit *entry, const QString &name);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

    // The name `field` stores of `text`, as it reads back: its longest start
    // that the field holds, whole visible characters only, no joiner last.
    static QString fitting(const QString &text, const NameField &field);

private:
    bool fits(const QString &text) const;

    NameField nameField;
    // What the entry held after the last change, which tells the new text
    // from what was there.
    mutable QString held;
};

#endif // NAMEFIELDVALIDATOR_H
