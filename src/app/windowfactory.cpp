/*
 * Maps a model flag to its main window and runs a window's firmware update. onModelSelected looks
 * the flag up in WindowTable, and the row's create pointer leads to modelWindow, which installs
 * the shared window services before it constructs the window. Those services let a window call
 * back for the model picker or for runWindowUpdate.
 */
#include "windowfactory.h"

#include "ccframeless.h"
#include "f5window.h"
#include "g9awindow.h"
#include "g9window.h"
#include "h2window.h"
#include "j35window.h"
#include "logging.h"
#include "modelselectionpanel.h"
#include "orbi59window.h"
#include "r3lwindow.h"
#include "r3window.h"
#include "updatepanel.h"
#include "v7window.h"
#include "w47window.h"

#include <type_traits>
#include <QDebug>
#include <QTime>
#include <QWidget>

void runWindowUpdate(const QString &image)
{
    // The window's device is already identified: the panel's model picker
    // would only stand behind the progress.
    UpdatePanel panel(image, nullptr);
    panel.setProgressOnly(true);
    // Blocks in its own event loop until the panel finishes, so the panel can live on the stack;
    // progress-only mode must be set before this.
    panel.exec();
    panel.close();
}

namespace {
// What the windows run of the program above them.
void installWindowServices()
{
    WindowServices services;
    services.selectModel = [] {
        ModelSelectionPanel panel(nullptr);
        return panel.exec();
    };
    services.updateFirmware = runWindowUpdate;
    ModelWindow::setServices(services);
}

template<class Window> CCFrameless *modelWindow(const ModelWindowEntry &entry)
{
    // Runs before the constructor, so the services are already in place while the window builds
    // itself.
    installWindowServices();
    Window *window;
    // G9Window serves three models, told apart by the row's variant.
    if constexpr (std::is_constructible_v<Window, int, QWidget *>)
        window = new Window(entry.variant, nullptr);
    else
        window = new Window(nullptr);
    // The window has no parent to delete it, so closing it frees it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

const ModelWindowEntry WindowTable[] = {
        {Model::R3, "R3Window", -1, modelWindow<R3Window>},
        {Model::R3Plus, "G9Window", 1, modelWindow<G9Window>},
        {Model::G9, "G9Window", 0, modelWindow<G9Window>},
        {Model::F5, "F5Window", -1, modelWindow<F5Window>},
        {Model::QLX71, "G9Window", 2, modelWindow<G9Window>},
        {Model::ORBI59, "Orbi59Window", -1, modelWindow<Orbi59Window>},
        {Model::W47, "W47Window", -1, modelWindow<W47Window>},
        {Model::G9Ace, "g9awindow", -1, modelWindow<g9awindow>},
        {Model::J35, "J35Window", -1, modelWindow<J35Window>},
        {Model::H2, "H2Window", -1, modelWindow<H2Window>},
        {Model::V7, "V7Window", -1, modelWindow<V7Window>},
        {Model::R3Lite, "R3LWindow", -1, modelWindow<R3LWindow>},
};
// Checks the number of rows only; a duplicated flag or a changed order still compiles.
static_assert(sizeof WindowTable / sizeof WindowTable[0] == Model::Count, "one row per model");
} // namespace

const ModelWindowEntry *modelWindowTable()
{
    return WindowTable;
}

// The table's order, not the bit value, breaks ties: 0x600 has both the H2 and V7 bits and yields
// H2, whose row comes first.
const ModelWindowEntry *modelWindowEntry(Select flag)
{
    for (const ModelWindowEntry &entry : WindowTable) {
        if (flag & entry.flag)
            return &entry;
    }
    return nullptr;
}

void onModelSelected(Select flag, QWidget *selectionPanel)
{
    selectedModel = flag;
    qCDebug(lcApp) << "model selected,wait" << QTime::currentTime();
    qCDebug(lcApp) << 0;
    if (const ModelWindowEntry *entry = modelWindowEntry(flag)) {
        if (entry->flag == Model::F5)
            qCDebug(lcApp) << "model F5Window Start" << QTime::currentTime();
        CCFrameless *window = entry->create(*entry);
        window->show();
        // Takes the name from the row's flag, so it matches the window built even if several bits
        // were set.
        window->setModel(QString::fromLatin1(modelInfo(entry->flag)->display));
    }
    qCDebug(lcApp) << "model selected,wait" << QTime::currentTime();
    qCDebug(lcApp) << "model close";
    // Closed last, once the new window is showing, and also when no row matched.
    if (selectionPanel)
        selectionPanel->close();
}
