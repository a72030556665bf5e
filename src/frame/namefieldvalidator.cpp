#include "namefieldvalidator.h"

#include "appvar.h"

#include <QTextBoundaryFinder>

namespace {

// The start of the visible character that ends at `pos`.
int previousCharacter(const QString &text, int pos)
{
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(pos);
    return qMax(clusters.toPreviousBoundary(), 0);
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
    // Typing and pasting leave the cursor behind the new text: that goes
    // first, so what the entry held before stays.
    int size = input.toUtf8().size();
    while (size > nameField.bytes && pos > 0) {
        const int start = previousCharacter(input, pos);
        input.remove(start, pos - start);
        pos = start;
        size = input.toUtf8().size();
    }
    if (size > nameField.bytes) {
        input = fitting(input, nameField);
        pos = qMin(pos, input.size());
    }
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
