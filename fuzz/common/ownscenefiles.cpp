/*
 * Produces both scene files by running the tool's own link-up, fetch and save against an emulated
 * amplifier.
 */
#include "ownscenefiles.h"

#include "appvar.h"
#include "linkharness.h"
#include "scenefile.h"

#include <QSignalSpy>

bool writeOwnSceneFiles(Select model, const QString &scenes, const QString &scene)
{
    LinkHarness link(model);
    if (!link.linkUp())
        return false;
    // The spy must exist before the fetch starts, or an early signal would be missed.
    QSignalSpy fetch(&link.comm(), &DSPCommunicator::fetchPrefsUpdated);
    if (!link.comm().dsp_fetch_prefs(scenes))
        return false;
    // A signal carrying false does not end the wait; only a last one carrying true does.
    if (!link.pump([&] { return !fetch.isEmpty() && fetch.last().at(0).toBool(); }))
        return false;
    return saveSingleSceneFile(scene, liveAppVar);
}
