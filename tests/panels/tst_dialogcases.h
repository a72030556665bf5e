/*
 * Lets table-driven tests pick a dialog class by a string in a row. Each family has a map from
 * class name to a function that builds the dialog, and make() looks a name up and hands back an
 * owned dialog. addFamilyRows() composes the same names from model and family, so its model list
 * and the map keys have to agree. all() flattens the families into one map of builders without
 * arguments, for tests that treat every dialog alike.
 */
#pragma once

// The named dialog classes of the button row, made by name, for the tables
// that run every family across the models.

#include "f5basssetting.h"
#include "f5delaycalculator.h"
#include "f5delaygroup.h"
#include "f5inputvol.h"
#include "g9ainputvol.h"
#include "g9basssetting.h"
#include "g9delaycalculator.h"
#include "g9delaygroup.h"
#include "g9inputvol.h"
#include "h2basssetting.h"
#include "h2delaycalculator.h"
#include "h2delaygroup.h"
#include "h2inputvol.h"
#include "j35basssetting.h"
#include "j35delaycalculator.h"
#include "j35delaygroup.h"
#include "j35inputvol.h"
#include "orbi59basssetting.h"
#include "orbi59delaycalculator.h"
#include "orbi59delaygroup.h"
#include "orbi59inputvol.h"
#include "r3basssetting.h"
#include "r3delaycalculator.h"
#include "r3delaygroup.h"
#include "r3inputvol.h"
#include "v7basssetting.h"
#include "v7delaycalculator.h"
#include "v7delaygroup.h"
#include "v7inputvol.h"
#include "w47basssetting.h"
#include "w47delaycalculator.h"
#include "w47delaygroup.h"
#include "w47inputvol.h"

#include <functional>
#include <memory>
#include <QMap>
#include <QStringList>
#include <QTest>

namespace DialogCases {

// Base is the common class of a family and Args are its constructor arguments. The builders return
// a plain pointer that the caller has to own.
template<class Base, class... Args> using Makers = QMap<QString, std::function<Base *(Args...)>>;

// The map is filled on the first call and shared from then on. Filling it creates no widgets; a
// dialog comes into being only when its builder is called, which must be after the QApplication
// exists.
inline const Makers<BassDialog, int> &bass()
{
    static const Makers<BassDialog, int> m{
            {"R3BassSetting", [](int v) { return new R3BassSetting(v); }},
            {"G9BassSetting", [](int v) { return new G9BassSetting(v); }},
            {"F5BassSetting", [](int v) { return new F5BassSetting(v); }},
            {"Orbi59BassSetting", [](int v) { return new Orbi59BassSetting(v); }},
            {"W47BassSetting", [](int v) { return new W47BassSetting(v); }},
            {"J35BassSetting", [](int v) { return new J35BassSetting(v); }},
            {"H2BassSetting", [](int v) { return new H2BassSetting(v); }},
            {"V7BassSetting", [](int v) { return new V7BassSetting(v); }},
    };
    return m;
}

inline const Makers<DelayCalcDialog, QString> &calculators()
{
    static const Makers<DelayCalcDialog, QString> m{
            {"R3DelayCalculator", [](QString t) { return new R3DelayCalculator(t); }},
            {"G9DelayCalculator", [](QString t) { return new G9DelayCalculator(t); }},
            {"F5DelayCalculator", [](QString t) { return new F5DelayCalculator(t); }},
            {"Orbi59DelayCalculator", [](QString t) { return new Orbi59DelayCalculator(t); }},
            {"W47DelayCalculator", [](QString t) { return new W47DelayCalculator(t); }},
            {"J35DelayCalculator", [](QString t) { return new J35DelayCalculator(t); }},
            {"H2DelayCalculator", [](QString t) { return new H2DelayCalculator(t); }},
            {"V7DelayCalculator", [](QString t) { return new V7DelayCalculator(t); }},
    };
    return m;
}

// The masks are passed by value, so a builder keeps no reference to the row data it was called
// with.
inline const Makers<DelayGroupDialog, DelayGroupMasks> &groups()
{
    static const Makers<DelayGroupDialog, DelayGroupMasks> m{
            {"R3DelayGroup", [](DelayGroupMasks g) { return new R3DelayGroup(g); }},
            {"G9DelayGroup", [](DelayGroupMasks g) { return new G9DelayGroup(g); }},
            {"F5DelayGroup", [](DelayGroupMasks g) { return new F5DelayGroup(g); }},
            {"Orbi59DelayGroup", [](DelayGroupMasks g) { return new Orbi59DelayGroup(g); }},
            {"W47DelayGroup", [](DelayGroupMasks g) { return new W47DelayGroup(g); }},
            {"J35DelayGroup", [](DelayGroupMasks g) { return new J35DelayGroup(g); }},
            {"H2DelayGroup", [](DelayGroupMasks g) { return new H2DelayGroup(g); }},
            {"V7DelayGroup", [](DelayGroupMasks g) { return new V7DelayGroup(g); }},
    };
    return m;
}

// G9 has two entries here. The key G9Ainputvol does not follow the pattern of model plus family,
// so addFamilyRows() cannot form it; all() still reaches it because it walks the keys.
inline const Makers<InputVolDialog, int> &inputVolumes()
{
    static const Makers<InputVolDialog, int> m{
            {"R3InputVol", [](int s) { return new R3InputVol(s); }},
            {"G9InputVol", [](int s) { return new G9InputVol(s); }},
            {"F5InputVol", [](int s) { return new F5InputVol(s); }},
            {"Orbi59InputVol", [](int s) { return new Orbi59InputVol(s); }},
            {"W47InputVol", [](int s) { return new W47InputVol(s); }},
            {"G9Ainputvol", [](int s) { return new G9Ainputvol(s); }},
            {"J35InputVol", [](int s) { return new J35InputVol(s); }},
            {"H2InputVol", [](int s) { return new H2InputVol(s); }},
            {"V7InputVol", [](int s) { return new V7InputVol(s); }},
    };
    return m;
}

// Args is deduced from both the map and the trailing arguments, so their types must match exactly:
// a calculator needs a QString, and a bare string literal would not compile.
template<class Base, class... Args>
std::unique_ptr<Base> make(const Makers<Base, Args...> &makers, const QString &name, Args... args)
{
    // For an unknown name value() returns an empty function and adds nothing to the map. Calling
    // that would throw, so the check below ends the run with the missing name instead.
    const auto maker = makers.value(name);
    if (!maker)
        qFatal("no dialog class %s", qPrintable(name));
    return std::unique_ptr<Base>(maker(args...));
}

// One table row per model of a family named "BassSetting", "DelayCalculator"
// or "DelayGroup": the named class and its number of channels.
inline void addFamilyRows(const QString &family)
{
    // Columns have to exist before the first row is added, so this belongs in a data function that
    // has not declared these two itself. The test fetches them by the same names and types.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("channels");
    const std::pair<const char *, int> models[]
            = {{"R3", 6},  {"G9", 8},      {"V7", 9},   {"F5", 10},
               {"H2", 12}, {"Orbi59", 12}, {"J35", 14}, {"W47", 16}};
    // The row is tagged with the model alone, while the dialog column holds the joined name: R3
    // with BassSetting gives R3BassSetting and 6 channels.
    for (const auto &[model, channels] : models)
        QTest::newRow(model) << model + family << channels;
}

// Every named dialog, built with neutral arguments.
inline QMap<QString, std::function<QDialog *()>> all()
{
    // Keys must differ across the families, since inserting an equal key would replace the earlier
    // builder. The different family suffixes see to that.
    QMap<QString, std::function<QDialog *()>> out;
    // The name is captured by copy because the list returned by keys() is gone once the loop ends,
    // while the builder lives on in the result. It looks its family map up again when called, and
    // the caller owns the dialog it returns.
    for (const QString &n : bass().keys())
        out.insert(n, [n] { return bass().value(n)(0); });
    for (const QString &n : calculators().keys())
        out.insert(n, [n] { return calculators().value(n)(QString()); });
    for (const QString &n : groups().keys())
        out.insert(n, [n] { return groups().value(n)(DelayGroupMasks{}); });
    for (const QString &n : inputVolumes().keys())
        out.insert(n, [n] { return inputVolumes().value(n)(0); });
    return out;
}

} // namespace DialogCases
