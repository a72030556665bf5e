#include "namefieldvalidator.h"

#include "appvar.h"

namespace {

// The length of the character that starts at `i`: a surrogate pair is one.
int characterLength(const QString &text, int i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
            ? 2
            : 1;
}

// The start of the character that ends at `pos`.
int previousCharacter(const QString &text, int pos)
{
    if (pos >= 2 && text.at(pos - 1).isLowSurrogate() && text.at(pos - 2).isHighSurrogate())
        return pos - 2;
    return pos - 1;
}

// The bytes `text` takes in the field; -1 when the field cannot hold it at all.
int fieldSize(const QString &text, NameField::Encoding encoding)
{
    if (encoding == NameField::Utf8)
        return text.toUtf8().size();
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return -1;
    }
    return text.size();
}

} // namespace

NameFieldValidator::NameFieldValidator(const NameField &field, QObject *parent)
    : QValidator(parent)
    , nameField{qMax(field.bytes, 0), field.encoding}
{
}

QValidator::State NameFieldValidator::validate(QString &input, int &pos) const
{
    pos = qBound(0, pos, input.size());
    // Characters the field cannot hold go wherever they are.
    for (int i = 0; i < input.size();) {
        const int len = characterLength(input, i);
        if (fieldSize(input.mid(i, len), nameField.encoding) < 0) {
            input.remove(i, len);
            if (pos > i)
                pos = qMax(i, pos - len);
        } else {
            i += len;
        }
    }
    // Typing and pasting leave the cursor behind the new text: that goes
    // first, so what the entry held before stays.
    int size = fieldSize(input, nameField.encoding);
    while (size > nameField.bytes && pos > 0) {
        const int start = previousCharacter(input, pos);
        size -= fieldSize(input.mid(start, pos - start), nameField.encoding);
        input.remove(start, pos - start);
        pos = start;
    }
    if (size > nameField.bytes)
        input = fitting(input, nameField);
    return Acceptable;
}

void NameFieldValidator::fixup(QString &input) const
{
    input = fitting(input, nameField);
}

QString NameFieldValidator::fitting(const QString &text, const NameField &field)
{
    if (field.encoding == NameField::Utf8) {
        const QByteArray bytes = utf8Field(text, field.bytes);
        return fieldText(bytes.constData(), bytes.size());
    }
    int end = 0;
    while (end < text.size() && end < field.bytes && text.at(end).unicode() <= 0xFF)
        ++end;
    return text.left(end);
}
