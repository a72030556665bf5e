#ifndef SCENENAMETEXT_H
#define SCENENAMETEXT_H

#include <QString>

// How the title bar and the scene lists show a scene's name, so that both
// show it alike: the name the device gives a slot it has no name for
// ("Preset 3") as the language's word and the number, any other name as it
// stands.
namespace SceneNameText {

// The language's word for a scene slot, with the blank that follows it.
QString presetWord();
// Whether `name` is the device's own for a slot; `number` takes its number.
bool isDeviceDefault(const QString &name, QString *number = nullptr);
QString shown(const QString &name);

} // namespace SceneNameText

#endif // SCENENAMETEXT_H
