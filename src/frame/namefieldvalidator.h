#ifndef NAMEFIELDVALIDATOR_H
#define NAMEFIELDVALIDATOR_H

#include <QValidator>

// How a device's name field holds a name: so many bytes, of UTF-8 or of
// Latin-1 (one byte a character, nothing beyond U+00FF).
struct NameField
{
    enum Encoding { Utf8, Latin1 };
    int bytes;
    Encoding encoding = Utf8;
};

// Keeps a name entry within a device field. What would not fit is dropped
// whole characters at a time, from the text just typed or pasted (before the
// cursor), so the entry shows exactly what the device will store.
class NameFieldValidator : public QValidator
{
    Q_OBJECT
public:
    NameFieldValidator(const NameField &field, QObject *parent);

    NameField field() const { return nameField; }

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

    // The longest start of `text` that `field` holds, whole characters only.
    static QString fitting(const QString &text, const NameField &field);

private:
    NameField nameField;
};

#endif // NAMEFIELDVALIDATOR_H
