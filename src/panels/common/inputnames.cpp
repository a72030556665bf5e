/*
 * Supplies the names of mixer inputs, as source strings that are translated only when shown.
 * inputs() strings together pointers from the fixed tables in row order, and shown() looks up the
 * text for one of them. The tables are static, so the pointers stay valid after a list is gone.
 */
#include "inputnames.h"

#include <iterator>
#include <QCoreApplication>

namespace InputNames {

namespace {

// QT_TRANSLATE_NOOP only marks a string for the translation tools and leaves it as written. Its
// context must match the one in shown(), or the lookup finds nothing and returns the source text.
const char *const High[12] = {
        QT_TRANSLATE_NOOP("InputNames", "高1"),  QT_TRANSLATE_NOOP("InputNames", "高2"),
        QT_TRANSLATE_NOOP("InputNames", "高3"),  QT_TRANSLATE_NOOP("InputNames", "高4"),
        QT_TRANSLATE_NOOP("InputNames", "高5"),  QT_TRANSLATE_NOOP("InputNames", "高6"),
        QT_TRANSLATE_NOOP("InputNames", "高7"),  QT_TRANSLATE_NOOP("InputNames", "高8"),
        QT_TRANSLATE_NOOP("InputNames", "高9"),  QT_TRANSLATE_NOOP("InputNames", "高10"),
        QT_TRANSLATE_NOOP("InputNames", "高11"), QT_TRANSLATE_NOOP("InputNames", "高12"),
};
const char *const HighLow[8] = {
        QT_TRANSLATE_NOOP("InputNames", "高/低1"), QT_TRANSLATE_NOOP("InputNames", "高/低2"),
        QT_TRANSLATE_NOOP("InputNames", "高/低3"), QT_TRANSLATE_NOOP("InputNames", "高/低4"),
        QT_TRANSLATE_NOOP("InputNames", "高/低5"), QT_TRANSLATE_NOOP("InputNames", "高/低6"),
        QT_TRANSLATE_NOOP("InputNames", "高/低7"), QT_TRANSLATE_NOOP("InputNames", "高/低8"),
};
const char *const Aux[2]
        = {QT_TRANSLATE_NOOP("InputNames", "AUX1"), QT_TRANSLATE_NOOP("InputNames", "AUX2")};
const char *const Optical[2]
        = {QT_TRANSLATE_NOOP("InputNames", "光左"), QT_TRANSLATE_NOOP("InputNames", "光右")};
const char *const Bluetooth[2]
        = {QT_TRANSLATE_NOOP("InputNames", "蓝左"), QT_TRANSLATE_NOOP("InputNames", "蓝右")};

} // namespace

// Low and Coaxial stay outside the unnamed namespace because the dialog profiles use them directly
// as replacement row names.
const char *const Low[6] = {
        QT_TRANSLATE_NOOP("InputNames", "低1"), QT_TRANSLATE_NOOP("InputNames", "低2"),
        QT_TRANSLATE_NOOP("InputNames", "低3"), QT_TRANSLATE_NOOP("InputNames", "低4"),
        QT_TRANSLATE_NOOP("InputNames", "低5"), QT_TRANSLATE_NOOP("InputNames", "低6"),
};
const char *const Coaxial[2]
        = {QT_TRANSLATE_NOOP("InputNames", "同左"), QT_TRANSLATE_NOOP("InputNames", "同右")};

// highLow must be 0 to 8, and highLow + high at most 12, or the copies run past the tables.
List inputs(int highLow, int high, bool optical)
{
    List out(HighLow, HighLow + highLow);
    // High names continue the numbering after the high/low ones: inputs(6, 4) gives 高/低1 to 高/低6,
    // then 高7 to 高10, and with three pairs 16 names.
    out.insert(out.end(), High + highLow, High + highLow + high);
    out.insert(out.end(), std::begin(Aux), std::end(Aux));
    if (optical)
        out.insert(out.end(), std::begin(Optical), std::end(Optical));
    out.insert(out.end(), std::begin(Bluetooth), std::end(Bluetooth));
    return out;
}

// The lookup happens on each call, so a changed language shows the next time a name is fetched.
QString shown(const char *name)
{
    return QCoreApplication::translate("InputNames", name);
}

} // namespace InputNames
