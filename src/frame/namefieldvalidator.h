#ifndef NAMEFIELDVALIDATOR_H
#define NAMEFIELDVALIDATOR_H

#include <QValidator>

// Keeps a name entry within a device field of `bytes` bytes of UTF-8. What
// would not fit is dropped whole characters at a time, from the text just
// typed or pasted (before the cursor), so the entry shows exactly what the
// device will store.
class NameFieldValidator : public QValidator
{
    Q_OBJECT
public:
    NameFieldValidator(int bytes, QObject *parent);

    int byteLimit() const { return limit; }

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

    // The longest start of `text` that fits `bytes` bytes of UTF-8 without
    // splitting a character.
    static QString fitting(const QString &text, int bytes);

private:
    int limit;
};

#endif // NAMEFIELDVALIDATOR_H
