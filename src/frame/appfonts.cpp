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
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setFamily(QStringLiteral("Roboto"));
    app.setFont(font);
}
