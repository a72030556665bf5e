#ifndef NAMEFIELDVALIDATOR_H
#define NAMEFIELDVALIDATOR_H

#include <QByteArray>
#include <QValidator>

class QLineEdit;

// How many bytes a device's name field holds.
struct NameField
{
    int bytes;
};

// Keeps a name entry within a device field, by the rule that stores names
// (nameField over the bytes the name is stored into): the entry holds what
// the device will store.  What would not fit is dropped whole visible
// characters (grapheme clusters) at a time from the text just typed or
// pasted, never from what the entry held (a deletion the field would then
// not store whole is refused), and what no typed name holds
// (control characters, a surrogate without its partner) comes in with it
// only where the name the entry opened with holds it, as an undo or a paste
// of that name puts it back; only a joiner typed last waits in the entry for
// what it joins.  One validator serves one entry.
class NameFieldValidator : public QValidator
{
    Q_OBJECT
public:
    NameFieldValidator(const NameField &field, QObject *parent);

    // Opens `entry` (this validator's) with `name` as the lists show it,
    // selected, so that typing replaces it and an arrow key keeps it: all of
    // it that the field stores, control characters included.  `stored` are
    // the bytes the entry's name goes into (empty: a name from nowhere).
    void open(QLineEdit *entry, const QString &name, const QByteArray &stored);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

    // The name the field stores of `text`, as it reads back: its longest
    // start that the field holds, whole visible characters only, no joiner
    // last.
    QString fitting(const QString &text) const;

private:
    bool fits(const QString &text) const;
    QString admitted(const QString &inserted) const;

    int width;
    QByteArray stored;
    QString opened;
    // What the entry held after the last change, which tells the new text
    // from what was there.
    mutable QString held;
};

#endif // NAMEFIELDVALIDATOR_H
