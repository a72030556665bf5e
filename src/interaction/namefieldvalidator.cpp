#include "namefieldvalidator.h"

#include "appvar.h"

#include <QLineEdit>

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
    , width(qMax(field.bytes, 0))
{
}

void NameFieldValidator::open(QLineEdit *entry, const QString &name, const QByteArray &storedBytes)
{
    stored = storedBytes;
    // Held already: the name is no new text, and keeps what typing may not
    // bring in.
    opened = name;
    held = name;
    entry->setText(name);
    entry->selectAll();
}

bool NameFieldValidator::fits(const QString &text) const
{
    return nameFits(text, width, stored);
}

QString NameFieldValidator::admitted(const QString &inserted) const
{
    QString kept;
    for (int i = 0; i < inserted.size(); ++i) {
        const QChar c = inserted.at(i);
        if (c.isHighSurrogate() && i + 1 < inserted.size() && inserted.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += inserted.at(++i);
        } else if (!c.isSurrogate()
                   && (storableName(QString(c)).size() == 1 || opened.contains(c))) {
            kept += c;
        }
    }
    return kept;
}

QValidator::State NameFieldValidator::validate(QString &input, int &pos) const
{
    pos = qBound(0, pos, input.size());
    const int start = insertionStart(held, input, pos);
    // What no typed name holds goes from the new text; the cursor keeps its
    // place behind what stays of it.
    const QString inserted = input.mid(start, pos - start);
    const QString kept = admitted(inserted);
    if (kept.size() != inserted.size()) {
        input = input.left(start) + kept + input.mid(pos);
        pos = start + kept.size();
    }
    if (!fits(input)) {
        // What does not fit of the new text is dropped, never what the entry
        // held: a combining mark typed into a full entry takes nothing with it.
        const QString after = input.mid(pos);
        if (fits(input.left(start) + after)) {
            const QString text = input;
            const int cut = nameCut(text, start, pos,
                                    [&](int end) { return fits(text.left(end) + after); });
            input = input.left(cut) + after;
            pos = cut;
        } else if (fits(held)) {
            // A deletion from what the entry held that the field would not
            // store whole (its rest no longer reads back in the name's form):
            // refused, never cut.
            return Invalid;
        } else {
            // Not a change of what the entry held: cut as it is stored.
            input = fitting(input);
            pos = qMin(pos, input.size());
        }
    }
    held = input;
    return Acceptable;
}

void NameFieldValidator::fixup(QString &input) const
{
    input = fitting(input);
}

QString NameFieldValidator::fitting(const QString &text) const
{
    return nameFitting(text, width, stored);
}
