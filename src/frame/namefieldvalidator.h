#ifndef NAMEFIELDVALIDATOR_H
#define NAMEFIELDVALIDATOR_H

#include <QValidator>

// How a device's name field holds a name: so many bytes of UTF-8.
struct NameField
{
    int bytes;
};

// Keeps a name entry within a device field. What would not fit is dropped
// whole visible characters (grapheme clusters) at a time, from the text just
// typed or pasted (before the cursor), and what no name holds (control
// characters, a surrogate without its partner) never enters, so the entry
// shows exactly what the device will store.
class NameFieldValidator : public QValidator
{
    Q_OBJECT
public:
    NameFieldValidator(const NameField &field, QObject *parent);

    NameField field() const { return nameField; }

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

    // The longest start of `text` that `field` holds, whole visible
    // characters only.
    static QString fitting(const QString &text, const NameField &field);

private:
    NameField nameField;
};

#endif // NAMEFIELDVALIDATOR_H
