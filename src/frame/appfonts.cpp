#include "appfonts.h"
#include "logging.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>

namespace {
const char *const Fonts[]
        = {":/language/font/Roboto-Regular.ttf", ":/language/font/Roboto-Bold.ttf"};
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
