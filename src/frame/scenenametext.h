#ifndef SCENENAMETEXT_H
#define SCENENAMETEXT_H

#include <QString>

// How the title bar and the scene lists show a scene's name, so that both
// show it alike: the name the device gives a slot it has no name for
// ("Preset 3" for slot 3) as the language's word and the number, any other
// name (a user's own "Preset 5" in slot 2 as well) as it stands.
namespace SceneNameText {

// The language's word for a scene slot, with the blank that follows it.
QString presetWord();
// Whether `name` is the device's own for slot `slot`.
bool isDeviceDefault(const QString &name, int slot);
QString shown(const QString &name, int slot);

} // namespace SceneNameText

#endif // SCENENAMETEXT_H
