#pragma once

#include "appvar.h"
#include "modelflags.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVector>

// Scenes as JSON: one scene object per image, and the two file forms
// {"prefs": [six scenes] | scene, "ProductModel": text}.

QJsonObject appVarToJson(const AppVar &image);

// A crossover frequency of a scene that was brought into the device's range
// as it was read.
struct CrossoverChange
{
    int channel; // output, from 0
    bool highPass;
    int held; // what the scene holds, Hz
    int taken; // what the image takes
};

// A scene object read into a zeroed image; missing keys read as 0, false or
// the empty text.  Call sceneJsonProblem first: this reads whatever it finds.
// `present`: the image the scene replaces (null: none), whose scene and
// channel names the file's names are stored over (fileNameField), so that
// a name the file holds as they read keeps their bytes.  `changes` (null:
// not asked) gains each crossover brought into range.
AppVar jsonToAppVar(const QJsonObject &scene, const AppVar *present = nullptr,
                    QVector<CrossoverChange> *changes = nullptr);

// What a scene file must fit: the running model's channel counts and the
// longest delay its editors set.
struct SceneLimits
{
    int outputs;
    int inputs;
    int delaySamples;
};
// The delay limit of a model: 600 samples on R3, 500 on R3Lite, 1000 on every
// other model.
int delayLimit(Select model);

// The largest scene file read: far above anything the tool writes, and small
// enough to be refused before it is read, not after seconds of parsing.
constexpr qint64 MaxSceneFileBytes = 16 * 1024 * 1024;

// Why a scene object cannot be loaded (a key missing or of the wrong type, an
// array not of the length the tool writes, a value that does not fit its field
// of the image, an EQ gain or an output delay the tool never sends, other channel
// counts than the model's), or an empty text when it can.  Whatever image the
// device reports, the tool's own file of it passes.
QString sceneJsonProblem(const QJsonObject &scene, const SceneLimits &limits);

// The "ProductModel" text of a 20-byte device model field: its text up to
// the first zero byte, bytes that are not UTF-8 as U+FFFD, at most 19 UTF-8
// bytes.  The loader's model check takes the device's field through the same
// rule, so a file the tool writes loads on the device it came from.
QString productModelText(const char *deviceModel);

// Writes {"prefs": prefs, "ProductModel": productModelText of liveAppVar} as
// indented UTF-8 JSON.  An existing file is replaced only
// once the new one is complete; false (logged) when it cannot be written.
bool writeSceneFile(const QString &fileName, const QJsonValue &prefs);

// The single-scene file of an image (the windows write liveAppVar).
bool saveSingleSceneFile(const QString &fileName, const AppVar &image);

// Text to field: at most `maxBytes` bytes stored as fileNameField stores them
// over `present` (the `width` bytes the text replaces; null: none), the rest
// of the `width`-byte field zero.
void storeText(char *field, int width, int maxBytes, const QString &text,
               const char *present = nullptr);

// The device id as a file carries it.  Single-digit bytes keep the two-digit
// form "12"; larger bytes are written "12.3" so they read back the same.
QString deviceIdText(const quint8 id[2]);
void parseDeviceId(const QString &text, quint8 id[2]);
