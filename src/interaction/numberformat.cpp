#include "numberformat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <QCoreApplication>

namespace {

// The text with what an input method or another script gives for a digit,
// sign, point, comma, letter or space in its ASCII form: the full-width
// forms of a CJK input method's full-width mode, the ideographic space, the
// ideographic full stop a Chinese input method gives for the point in its
// own punctuation, the minus sign and every script's decimal digits.
QString asciiForms(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const uint c : text.toUcs4()) {
        if (c >= 0xFF01 && c <= 0xFF5E)
            out.append(QChar(char16_t(c - 0xFEE0)));
        else if (c == 0x3000)
            out.append(QLatin1Char(' '));
        else if (c == 0x3002)
            out.append(QLatin1Char('.'));
        else if (c == 0x2212)
            out.append(QLatin1Char('-'));
        else if (c >= 0x80 && QChar::category(c) == QChar::Number_DecimalDigit)
            out.append(QChar(char16_t('0' + QChar::digitValue(c))));
        else
            out.append(QString::fromUcs4(&c, 1));
    }
    return out;
}

// A space between groups of digits: a plain, no-break, thin or narrow one.
bool isGroupSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x2009) || c == QChar(0x202F);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Takes the unit off the end of `t`, and a k for thousands before it or in
// its place where the unit has one: whether it did take a k.
bool withoutUnit(QString *t, const NumericField::Unit &unit)
{
    QStringList spellings = unit.spellings;
    // "inch" before "in".
    std::sort(spellings.begin(), spellings.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &spelling : qAsConst(spellings)) {
        if (!spelling.isEmpty() && t->endsWith(spelling, Qt::CaseInsensitive)) {
            t->chop(spelling.size());
            *t = t->trimmed();
            break;
        }
    }
    if (!unit.kilo || !t->endsWith(QLatin1Char('k'), Qt::CaseInsensitive))
        return false;
    t->chop(1);
    *t = t->trimmed();
    return true;
}

// A number as typed: its sign, its digits and the power of ten of the last.
struct Decimal
{
    bool negative = false;
    QByteArray digits;
    int exponent = 0;
};

// Whole thousands grouped by `separator`, or by spaces where it is none:
// one to three digits not led by a zero, then groups of exactly three, and
// after spaces the decimals a point or a comma may bring ("12 000,5").
std::optional<Decimal> grouped(const QString &t, QChar separator)
{
    const bool spaces = separator.isNull();
    int tail = t.size();
    for (int i = 0; spaces && i < t.size() && tail == t.size(); ++i) {
        if (t.at(i) == QLatin1Char('.') || t.at(i) == QLatin1Char(','))
            tail = i;
    }
    QStringList groups{QString()};
    for (const QChar c : t.left(tail)) {
        if (spaces ? isGroupSpace(c) : c == separator)
            groups << QString();
        else
            groups.last().append(c);
    }
    if (groups.size() < 2)
        return std::nullopt;
    Decimal d;
    for (int g = 0; g < groups.size(); ++g) {
        const QString &group = groups.at(g);
        const bool sized = g == 0 ? group.size() <= 3 && !group.startsWith(QLatin1Char('0'))
                                  : group.size() == 3;
        if (!sized || group.isEmpty() || !std::all_of(group.begin(), group.end(), isDigit))
            return std::nullopt;
        d.digits += group.toLatin1();
    }
    for (const QChar c : t.mid(tail + 1)) {
        if (!isDigit(c))
            return std::nullopt;
        d.digits.append(char(c.unicode()));
        --d.exponent;
    }
    return d;
}

// A plain number: digits with at most one decimal point or comma.
std::optional<Decimal> plain(const QString &t)
{
    Decimal d;
    bool point = false;
    for (const QChar c : t) {
        if (isDigit(c)) {
            d.digits.append(char(c.unicode()));
            if (point)
                --d.exponent;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (d.digits.isEmpty())
        return std::nullopt;
    return d;
}

// The number `t` stands for: a sign, a plain number or (`thousands`) one
// grouped in thousands, and a power of ten ("1e3").
std::optional<Decimal> decimal(QString t, bool thousands)
{
    bool negative = false;
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) {
        negative = t.at(0) == QLatin1Char('-');
        t.remove(0, 1);
    }
    int power = 0;
    const int e = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e >= 0) {
        QString exponent = t.mid(e + 1);
        const bool down = exponent.startsWith(QLatin1Char('-'));
        if (down || exponent.startsWith(QLatin1Char('+')))
            exponent.remove(0, 1);
        if (exponent.isEmpty())
            return std::nullopt;
        for (const QChar c : qAsConst(exponent)) {
            if (!isDigit(c))
                return std::nullopt;
            // Far beyond any field's range either way.
            power = std::min(power * 10 + (c.unicode() - '0'), 100000);
        }
        if (down)
            power = -power;
        t.truncate(e);
    }
    std::optional<Decimal> d;
    if (thousands && e < 0) {
        const bool point = t.contains(QLatin1Char('.'));
        const bool comma = t.contains(QLatin1Char(','));
        const bool space = std::any_of(t.begin(), t.end(), isGroupSpace);
        if (space)
            d = grouped(t, QChar());
        else if (point != comma)
            d = grouped(t, QLatin1Char(point ? '.' : ','));
    }
    if (!d)
        d = plain(t);
    if (!d)
        return std::nullopt;
    d->negative = negative;
    d->exponent += power;
    return d;
}

// A step as whole units of its last decimal: 0.1 is 1 in tenths.
struct Step
{
    qint64 units = 1;
    int decimals = 0;
};

Step stepOf(double step)
{
    Step s;
    double scaled = step;
    while (s.decimals < 6 && std::abs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, scaled)) {
        scaled *= 10;
        ++s.decimals;
    }
    s.units = std::max<qint64>(1, qint64(std::round(scaled)));
    return s;
}

// The number brought to the format's steps, halves away from zero, and into
// its range, or none outside a range that refuses it.  Rounded in its
// digits, so that a half is one as typed: 1.005 as a double lies below the
// half.
std::optional<double> brought(Decimal n, const NumericField::Format &format)
{
    while (n.digits.startsWith('0'))
        n.digits.remove(0, 1);
    const auto inRange = [&format](double v) -> std::optional<double> {
        if (format.outside == NumericField::Outside::NoEntry
            && (v < format.minimum || v > format.maximum))
            return std::nullopt;
        // +0.0 turns a negative zero into a plain one.
        return std::clamp(v, format.minimum, format.maximum) + 0.0;
    };
    if (n.digits.isEmpty())
        return inRange(0);
    // Beyond every range, and beyond what a count of steps holds.
    if (n.digits.size() + n.exponent > 12)
        return inRange(n.negative ? -std::numeric_limits<double>::infinity()
                                  : std::numeric_limits<double>::infinity());
    const QByteArray sign = n.negative ? "-" : "";
    if (format.step <= 0)
        return inRange((sign + n.digits + 'e' + QByteArray::number(n.exponent)).toDouble());
    const Step step = stepOf(format.step);
    // The number in units of the step's last decimal, its first digit
    // dropped rounding up.
    const int shift = n.exponent + step.decimals;
    qint64 units = 0;
    if (shift >= 0) {
        units = n.digits.toLongLong();
        for (int i = 0; i < shift; ++i)
            units *= 10;
    } else {
        const int kept = n.digits.size() + shift;
        if (kept >= 0) {
            units = kept > 0 ? n.digits.left(kept).toLongLong() : 0;
            if (n.digits.at(kept) >= '5')
                ++units;
        }
    }
    qint64 steps = units / step.units;
    if (2 * (units % step.units) >= step.units)
        ++steps;
    return inRange((sign + QByteArray::number(steps * step.units) + "e-"
                    + QByteArray::number(step.decimals))
                           .toDouble());
}

} // namespace

namespace NumericField {

Unit hertz()
{
    return {{QStringLiteral("Hz")}, true};
}

Unit decibels()
{
    return {{QStringLiteral("dB")}};
}

Unit seconds()
{
    // The Korean labels name the unit in Hangul.
    return {{QStringLiteral("s"), QStringLiteral("초")}};
}

std::optional<double> read(const QString &text, const Format &format)
{
    QString t = asciiForms(text).trimmed();
    if (format.off) {
        for (const QString &off :
             {QStringLiteral("OFF"), QCoreApplication::translate(format.off, "OFF")}) {
            if (t.compare(off, Qt::CaseInsensitive) == 0)
                return format.minimum;
        }
    }
    const bool kilo = withoutUnit(&t, format.unit);
    // A thousands separator would turn "1.5k" into 15 kHz.
    const bool grouped = !kilo && format.step >= 1
            && std::max(std::abs(format.minimum), std::abs(format.maximum)) >= 1000;
    std::optional<Decimal> number = decimal(t, grouped);
    if (!number)
        return std::nullopt;
    if (kilo)
        number->exponent += 3;
    return brought(*number, format);
}

int whole(double value)
{
    return int(std::lround(value));
}

} // namespace NumericField
