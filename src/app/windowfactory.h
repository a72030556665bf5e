#pragma once

#include "modelflags.h"

class CCFrameless;
class QString;
class QWidget;

// One row per model, in the order the factory tests the bits: which window
// class serves it and how it is built.  Swapping in a model's window class
// means changing its `create` here and nothing else.
struct ModelWindowEntry
{
    Select flag;
    const char *windowClass; // the class the model's window is (G9Window serves three)
    int variant; // G9Window's variant number, -1 for the other classes
    CCFrameless *(*create)(const ModelWindowEntry &entry);
};

// The twelve rows in the fixed order 0x1 .. 0x100, 0x400 (H2) before 0x200 (V7), 0x800.
const ModelWindowEntry *modelWindowTable();
// The row that decides for `flag`: its first set bit in the table's order; null
// when no model bit is set.
const ModelWindowEntry *modelWindowEntry(Select flag);

// The window factory: stores the flag in selectedModel, builds and shows the
// model's main window and closes the selection panel that chose it.  The
// window is top-level and owns itself; nothing keeps a reference to it.
void onModelSelected(Select flag, QWidget *selectionPanel = nullptr);

// The firmware update a model window hands over once its device has left for
// update mode: the transfer with its progress box alone, in front.
void runWindowUpdate(const QString &image);
