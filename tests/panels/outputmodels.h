#pragma once

// The ten output sections as the panel tests build them, and small helpers
// shared by those tests.

#include "allchannelpanel.h"
#include "ccconfirmbox.h"
#include "doublechannel.h"
#include "f5allchnpanel.h"
#include "f5chn.h"
#include "f5chnpanel.h"
#include "g9aallchnpanel.h"
#include "g9achn.h"
#include "g9achnpanel.h"
#include "g9allchnspanel.h"
#include "g9chn.h"
#include "g9chnpanel.h"
#include "h2allchnpanel.h"
#include "h2chn.h"
#include "h2chnpanel.h"
#include "j35allchnpanel.h"
#include "j35chn.h"
#include "j35chnpanel.h"
#include "orbi59allchnpanel.h"
#include "orbi59chn.h"
#include "orbi59panel.h"
#include "outputstrip.h"
#include "pairpanel.h"
#include "r3allchnpanel.h"
#include "r3chn.h"
#include "r3chnpanel.h"
#include "r3lallchnpanel.h"
#include "r3lchn.h"
#include "r3lchnpanel.h"
#include "v7allchnpanel.h"
#include "v7chn.h"
#include "v7chnpanel.h"
#include "w47allchnpanel.h"
#include "w47chn.h"
#include "w47chnpanel.h"

#include <functional>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <QVector>
#include <QtTest>

struct OutputModel
{
    const char *name;
    const OutputSectionProfile *profile;
    std::function<OutputStrip *()> strip;
    std::function<PairPanel *(bool bridgeable)> pair;
    std::function<AllChannelPanel *()> panel;
};

// Whether a source box or label row shows its text in the white of the
// playing source (grey otherwise), as the style draws it.
inline bool showsWhite(QWidget *w)
{
    w->ensurePolished();
    return w->palette().color(QPalette::WindowText) == QColor(0xFF, 0xFF, 0xFF);
}

// R3, G9, F5, ORBI59, W47, G9Ace, J35, H2, V7, R3Lite; the G9 panel in its
// G9 variant.

inline const QVector<OutputModel> &outputModels()
{
    static const QVector<OutputModel> models{
            {"R3", &OutputProfiles::r3(), [] { return new R3chn; },
             [](bool b) { return new R3ChnPanel(nullptr, b); }, [] { return new R3AllchnPanel; }},
            {"G9", &OutputProfiles::g9(), [] { return new G9chn; },
             [](bool b) { return new G9ChnPanel(nullptr, b); },
             [] { return new G9AllChnsPanel(0); }},
            {"F5", &OutputProfiles::f5(), [] { return new F5chn; },
             [](bool b) { return new F5ChnPanel(nullptr, b); }, [] { return new F5AllChnPanel; }},
            {"ORBI59", &OutputProfiles::orbi59(), [] { return new Orbi59Chn; },
             [](bool b) { return new Orbi59Panel(nullptr, b); },
             [] { return new Orbi59AllchnPanel; }},
            {"W47", &OutputProfiles::w47(), [] { return new W47Chn; },
             [](bool b) { return new W47ChnPanel(nullptr, b); }, [] { return new W47AllChnPanel; }},
            {"G9Ace", &OutputProfiles::g9ace(), [] { return new G9Achn; },
             [](bool b) { return new G9Achnpanel(nullptr, b); }, [] { return new G9Aallchnpanel; }},
            {"J35", &OutputProfiles::j35(), [] { return new J35Chn; },
             [](bool b) { return new J35ChnPanel(nullptr, b); }, [] { return new J35AllChnPanel; }},
            {"H2", &OutputProfiles::h2(), [] { return new H2chn; },
             [](bool b) { return new H2ChnPanel(nullptr, b); }, [] { return new H2AllChnPanel; }},
            {"V7", &OutputProfiles::v7(), [] { return new V7chn; },
             [](bool b) { return new V7ChnPanel(nullptr, b); }, [] { return new V7AllChnPanel; }},
            {"R3Lite", &OutputProfiles::r3lite(), [] { return new R3Lchn; },
             [](bool b) { return new R3LChnPanel(nullptr, b); }, [] { return new R3LAllchnPanel; }},
    };
    return models;
}

// A data row named after the model and `name`, its first column the model.
inline QTestData &modelRow(const OutputModel &m, const char *name)
{
    return QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(m.name, name))) << QString(m.name);
}

inline const OutputModel &outputModel(const QString &name)
{
    for (const OutputModel &m : outputModels()) {
        if (name == QLatin1String(m.name))
            return m;
    }
    qFatal("no output model %s", qPrintable(name));
    return outputModels().front();
}

// Answers every confirmation box that opens while it lives: accepts or
// cancels it and counts it; `during` runs first, with the box still open.
class BoxAnswer
{
public:
    explicit BoxAnswer(bool accept, std::function<void(CCConfirmBox *)> during = nullptr)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, accept, during] {
            auto *box = qobject_cast<CCConfirmBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            ++shown;
            text = box->textLabel()->text();
            if (during)
                during(box);
            (accept ? box->okButton() : box->cancelButton())->click();
        });
        timer.start(5);
    }
    int shown = 0;
    QString text;

private:
    QTimer timer;
};

// The colour of a link button's outline, empty when it shows no group.
inline QString linkColour(const OutputStrip *s)
{
    const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("2px solid (#[0-9A-Fa-f]{6})"))
                      .match(s->linkButton()->styleSheet());
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

// Installs the compiled translation of `language` ("de", ...) while it lives.
class Language
{
public:
    explicit Language(const QString &language)
    {
        loaded = translator.load(QStringLiteral(":/language/korvex_%1.qm").arg(language));
        QCoreApplication::installTranslator(&translator);
    }
    ~Language() { QCoreApplication::removeTranslator(&translator); }
    // Tells `w` and its children at once rather than through the event loop.
    static void announce(QWidget *w)
    {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &change);
    }
    bool loaded = false;

private:
    QTranslator translator;
};
