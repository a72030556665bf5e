#include "ampprofile.h"
#include "modelrows.h"
#include "outputsectionprofile.h"
#include "windowfactory.h"
#include "windowprofile.h"

#include <QColor>
#include <QSet>
#include <QtTest>

// Every model's window row against what the rest of the system says of that
// model: the device's counts and pairs, the factory's window class, the output
// section's delay limit and source boxes, and a music-source table in which
// what is sent, what the heartbeat reports and what the strips light agree.
class TestWindowProfile : public QObject
{
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void musicSources_data();
    void musicSources();
};

// The output section of each model.
static const OutputSectionProfile *section(Select model)
{
    switch (model) {
    case Model::R3:
        return &OutputProfiles::r3();
    case Model::R3Plus:
        return &OutputProfiles::g9(1);
    case Model::G9:
        return &OutputProfiles::g9(0);
    case Model::QLX71:
        return &OutputProfiles::g9(2);
    case Model::F5:
        return &OutputProfiles::f5();
    case Model::ORBI59:
        return &OutputProfiles::orbi59();
    case Model::W47:
        return &OutputProfiles::w47();
    case Model::G9Ace:
        return &OutputProfiles::g9ace();
    case Model::J35:
        return &OutputProfiles::j35();
    case Model::V7:
        return &OutputProfiles::v7();
    case Model::H2:
        return &OutputProfiles::h2();
    case Model::R3Lite:
        return &OutputProfiles::r3lite();
    default:
        return nullptr;
    }
}

void TestWindowProfile::rows_data()
{
    addModelRows();
}

void TestWindowProfile::rows()
{
    QFETCH(quint32, model);
    const WindowProfile *p = WindowProfiles::forModel(model);
    QVERIFY(p);
    const AmpProfile *amp = AmpProfile::forModel(model);
    QCOMPARE(p->outputs, amp->outputs);
    QCOMPARE(p->inputs, amp->inputs);
    QCOMPARE(p->bridgePairs, amp->bridgePairs);
    QCOMPARE(QLatin1String(p->className), QLatin1String(modelWindowEntry(model)->windowClass));
    QVERIFY(p->bridgeSyncChannels >= 2 * p->bridgePairs);
    QVERIFY(p->bridgeSyncChannels <= p->outputs);
    QVERIFY(p->minimumSize.width() >= 1366 && p->minimumSize.height() >= 768);
    // Its texts fit at its minimum size: its content's is no larger.
    QVERIFY(p->contentMinimum.width() <= p->minimumSize.width()
            && p->contentMinimum.height() <= p->minimumSize.height());
    QVERIFY(p->tickMs > 0);
    QVERIFY(QColor(QLatin1String(p->background)).isValid());
    if (const OutputSectionProfile *s = section(model)) {
        QCOMPARE(p->delayLimit, s->maxDelay);
        QCOMPARE(p->bridgePairs, s->bridgeablePairs);
    }
}

void TestWindowProfile::musicSources_data()
{
    addModelRows();
}

void TestWindowProfile::musicSources()
{
    QFETCH(quint32, model);
    const WindowProfile &p = *WindowProfiles::forModel(model);
    QSet<int> codes;
    for (int entry = 0; entry < p.sourceCount; ++entry) {
        const MusicSource &s = p.sources[entry];
        const int code = p.codeOfEntry(entry);
        QVERIFY2(!codes.contains(code), s.name);
        codes.insert(code);
        QCOMPARE(p.entryOfCode(code), entry);
        // Sent and reported alike: Bluetooth is 3 and optical 2, but for
        // R3Lite's Bluetooth, which its device takes as 2.
        if (QString::fromUtf8(s.name) == QStringLiteral("蓝牙"))
            QCOMPARE(code, model == Model::R3Lite ? 2 : 3);
        if (QString::fromUtf8(s.name) == QStringLiteral("光纤"))
            QCOMPARE(code, 2);
        // The strips light this source's own inputs.
        if (const OutputSectionProfile *section = ::section(model)) {
            QVERIFY(p.stripIndexOfEntry(entry) < OutputSectionProfile::MusicSources);
            QVERIFY2(section->lit[p.stripIndexOfEntry(entry)] != 0, s.name);
        }
    }
    QCOMPARE(p.entryOfCode(7), -1);
    QCOMPARE(p.codeOfEntry(p.sourceCount), -1);
    QCOMPARE(p.stripIndexOfEntry(-1), -1);
}

QTEST_MAIN(TestWindowProfile)
#include "tst_windowprofile.moc"
