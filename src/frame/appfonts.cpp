#include "appfonts.h"
#include "logging.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

namespace {
const char *const Fonts[]
        = {":/language/font/Roboto-Regular.ttf", ":/language/font/Roboto-Bold.ttf"};

// The pixel sizes the windows' texts are drawn at, the fitted ones included.
constexpr int SmallestWindowPx = 9;
constexpr int LargestWindowPx = 21;
} // namespace

void installAppFonts(QApplication &app)
{
    for (const char *path : Fonts) {
        if (QFontDatabase::addApplicationFont(QLatin1String(path)) < 0)
            qCDebug(lcFrame) << "failed to add font:" << path;
        else
            qCDebug(lcFrame) << "font added successfull:" << path;
    }
    QFont font = app.font();
    font.setStyleStrategy(QFont::PreferAntialias);
    // The bundled Roboto carries no hinting instructions: asked to hint it,
    // the font engine's own hinter moves each glyph to whole pixels, which at
    // the small sizes spreads the letters and swallows the word spaces.
    // Unhinted, every glyph stands where the font's design puts it.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setFamily(QStringLiteral("Roboto"));
    app.setFont(font);
}

void preloadWindowFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    // A font is matched and loaded for each script its texts use: digits and
    // Latin letters, and a caption of the language shown.
    const QString sample = QStringLiteral("0123456789 ABCXYZ abcxyz dB ")
            + QCoreApplication::translate("OutputStrip", "延时");
    const QFont app = QGuiApplication::font();
    QFontMetrics(app).horizontalAdvance(sample);
    for (const int weight : {int(QFont::Normal), int(QFont::Bold)}) {
        for (int px = SmallestWindowPx; px <= LargestWindowPx; ++px) {
            QFont font = app;
            font.setPixelSize(px);
            font.setWeight(weight);
            // A style sheet's "font: N px Roboto" names the family as a list.
            QFont sheet = font;
            sheet.setFamilies({QStringLiteral("Roboto")});
            QFont painter = font;
            painter.setFamily(QStringLiteral("Roboto "));
            // A painter draws in its font resolved against its widget's.
            for (const QFont &f : {font, sheet, painter, painter.resolve(app)})
                QFontMetrics(f).horizontalAdvance(sample);
        }
    }
}
