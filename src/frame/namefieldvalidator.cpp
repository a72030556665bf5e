#include "namefieldvalidator.h"

#include "appvar.h"

namespace {

int utf8Size(const QString &text)
{
    return text.toUtf8().size();
}

// The start of the character that ends at `pos`: a surrogate pair is one.
int previousCharacter(const QString &text, int pos)
{
    if (pos >= 2 && text.at(pos - 1).isLowSurrogate() && text.at(pos - 2).isHighSurrogate())
        return pos - 2;
    return pos - 1;
}

} // namespace

NameFieldValidator::NameFieldValidator(int bytes, QObject *parent)
    : QValidator(parent)
    , limit(qMax(bytes, 0))
{
}

QValidator::State NameFieldValidator::validate(QString &input, int &pos) const
{
    pos = qBound(0, pos, input.size());
    // Typing and pasting leave the cursor behind the new text: that goes
    // first, so what the entry held before stays.
    int size = utf8Size(input);
    while (size > limit && pos > 0) {
        const int start = previousCharacter(input, pos);
        size -= utf8Size(input.mid(start, pos - start));
        input.remove(start, pos - start);
        pos = start;
    }
    if (size > limit)
        input = fitting(input, limit);
    return Acceptable;
}

void NameFieldValidator::fixup(QString &input) const
{
    input = fitting(input, limit);
}

QString NameFieldValidator::fitting(const QString &text, int bytes)
{
    const QByteArray field = utf8Field(text, bytes);
    return fieldText(field.constData(), field.size());
}
