#include "appvar.h"
#include "inputvoldialog.h"
#include "outputmodels.h"
#include "sourcelabelcolumn.h"

#include <iterator>
#include <memory>
#include <optional>
#include <QCheckBox>
#include <QLabel>
#include <QtTest>

namespace {

// A model's output section, the input-volume dialog its button row opens
// (none for R3Lite) and a music source it shows.
struct Place
{
    const char *model;
    std::optional<DialogModel> dialog;
    int source;
};

// ORBI59's boxes and rows name its low-level inputs under music source 4 and
// its coaxial input under 5.
const Place Places[] = {
        {"R3", DialogModel::R3, 0},         {"G9", DialogModel::G9, 0},
        {"F5", DialogModel::F5, 0},         {"ORBI59", DialogModel::Orbi59, 0},
        {"ORBI59", DialogModel::Orbi59, 4}, {"ORBI59", DialogModel::Orbi59, 5},
        {"W47", DialogModel::W47, 0},       {"G9Ace", DialogModel::G9Ace, 0},
        {"J35", DialogModel::J35, 0},       {"H2", DialogModel::H2, 0},
        {"V7", DialogModel::V7, 0},         {"R3Lite", std::nullopt, 0},
};

// Each input of the place (by its mixer input number) with the name every
// widget showing it gives it, told with that widget.
using Names = QMap<int, QList<QPair<QString, QString>>>;

Names namesAt(const Place &place)
{
    Names names;
    liveAppVar.inputSource = quint8(place.source);
    std::unique_ptr<AllChannelPanel> panel(outputModel(place.model).panel());
    OutputStrip *strip = panel->strip(0);
    strip->onMusicSrcChange(place.source);
    for (int box = 0; box < strip->sourceBoxes().size(); ++box) {
        const QCheckBox *b = strip->sourceBoxes()[box];
        if (strip->bitOfBox(box) >= 0)
            names[strip->bitOfBox(box)].append(
                    {b->text().isEmpty() ? b->toolTip() : b->text(), "strip box"});
    }
    if (const SourceLabelColumn *column = panel->labelColumn()) {
        for (int row = 0; row < column->rowLabels().size(); ++row)
            names[row].append({column->rowLabels()[row]->text(), "label column"});
    }
    if (place.dialog) {
        const InputVolDialog dialog(DialogProfiles::inputVol(*place.dialog), place.source);
        for (int row = 0; row < dialog.sourceLabels().size(); ++row)
            names[dialog.inputOfRow(row)].append(
                    {dialog.sourceLabels()[row]->text(), "input-volume row"});
    }
    return names;
}

} // namespace

// An input bears one name wherever the tool shows it: on the strips' source
// boxes (as their text or tool tip), in the W47 and J35 label columns and on
// the rows of the input-volume dialog, in every model and language.
class TestInputNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { liveAppVar = AppVar(); }
    void oneNamePerInput_data();
    void oneNamePerInput();

private:
    QVector<Names> m_chinese; // by place, in Chinese
};

void TestInputNames::initTestCase()
{
    const Language installed(QStringLiteral("cn"));
    QVERIFY(installed.loaded);
    for (const Place &place : Places)
        m_chinese << namesAt(place);
    liveAppVar = AppVar();
}

void TestInputNames::oneNamePerInput_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "fr", "it", "sp", "kr"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Against the Chinese texts, which name the inputs as the device's documents
// do: every widget of a model names an input alike, the same Chinese name
// is translated alike in every model, and translated it is.
void TestInputNames::oneNamePerInput()
{
    QFETCH(QString, language);
    QVector<Names> shown;
    {
        const Language installed(language);
        QVERIFY(installed.loaded);
        for (const Place &place : Places)
            shown << namesAt(place);
    }
    const QVector<Names> &chinese = m_chinese;
    // A Chinese name -> the name it is first shown as, and where.
    QHash<QString, QPair<QString, QString>> byChinese;
    for (int p = 0; p < int(std::size(Places)); ++p) {
        const QString model = QStringLiteral("%1 under source %2")
                                      .arg(QLatin1String(Places[p].model))
                                      .arg(Places[p].source);
        QCOMPARE(shown[p].keys(), chinese[p].keys());
        for (auto it = shown[p].cbegin(); it != shown[p].cend(); ++it) {
            const QString source = chinese[p][it.key()].first().first;
            for (const auto &[name, widget] : chinese[p][it.key()])
                QVERIFY2(name == source, qPrintable(model + ": " + widget + " " + name));
            for (const auto &[name, widget] : it.value()) {
                const QString where = QStringLiteral("%1's %2 for input %3 (%4)")
                                              .arg(model, widget)
                                              .arg(it.key())
                                              .arg(source);
                QVERIFY2(!name.contains(QRegularExpression(QStringLiteral("\\p{Han}"))),
                         qPrintable(where + " is untranslated"));
                const auto first = byChinese.constFind(source);
                if (first == byChinese.cend())
                    byChinese.insert(source, {name, where});
                else
                    QVERIFY2(name == first->first,
                             qPrintable(QStringLiteral("%1 shows \"%2\", %3 \"%4\"")
                                                .arg(where, name, first->second, first->first)));
            }
        }
    }
}

QTEST_MAIN(TestInputNames)
#include "tst_inputnames.moc"
