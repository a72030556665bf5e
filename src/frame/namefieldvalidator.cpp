#include "namefieldvalidator.h"

#include "appvar.h"

namespace {

// Where the text typed or pasted into `before` begins in `input`: typing and
// pasting leave the cursor (`pos`) behind the new text, and what follows the
// cursor was there before.
int insertionStart(const QString &before, const QString &input, int pos)
{
    const int after = input.size() - pos;
    const int end = qMin(pos,
                         before.endsWith(QStringView(input).mid(pos)) ? before.size() - after
                                                                      : before.size());
    int start = 0;
    while (start < end && input.at(start) == before.at(start))
        ++start;
    // Never inside a surrogate pair: a character may have been replaced by
    // one that shares its high surrogate.
    if (start > 0 && input.at(start - 1).isHighSurrogate())
        --start;
    return start;
}

} // namespace

NameFieldValidator::NameFieldValidator(const NameField &field, QObject *parent)
    : QValidator(parent)
    , nameField{qMax(field.bytes, 0)}
{
}

QValidator::State NameFieldValidator::validate(QString &input, int &pos) const
{
    pos = qBound(0, pos, input.size());
    // What no name holds goes wherever it is; the cursor keeps its place
    // among what stays.
    const QString kept = storableName(input);
    if (kept.size() != input.size()) {
        pos = storableName(input.left(pos)).size();
        input = kept;
    }
    if (input.toUtf8().size() > nameField.bytes) {
        // What does not fit of the new text is dropped, never what the entry
        // held: a combining mark typed into a full entry takes nothing with it.
        const int start = insertionStart(held, input, pos);
        const QString after = input.mid(pos);
        const int room = nameField.bytes - after.toUtf8().size();
        if (input.left(start).toUtf8().size() <= room) {
            const int cut = nameCut(input, start, pos, room);
            input = input.left(cut) + after;
            pos = cut;
        } else {
            // Not a change of what the entry held: cut as it is stored.
            input = fitting(input, nameField);
            pos = qMin(pos, input.size());
        }
    }
    held = input;
    return Acceptable;
}

void NameFieldValidator::fixup(QString &input) const
{
    input = fitting(input, nameField);
}

QString NameFieldValidator::fitting(const QString &text, const NameField &field)
{
    const QByteArray bytes = utf8Field(text, field.bytes);
    return fieldText(bytes.constData(), bytes.size());
}
