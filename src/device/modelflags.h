#pragma once

#include <QString>
#include <QtGlobal>

// Model flags: one bit per amplifier model.  Every value the system produces
// has exactly one bit set, except 0 from a selection with nothing ticked.
using Select = quint32;

namespace Model {
constexpr Select R3 = 0x1;
constexpr Select R3Plus = 0x2;
constexpr Select G9 = 0x4;
constexpr Select F5 = 0x8;
constexpr Select QLX71 = 0x10;
constexpr Select ORBI59 = 0x20;
constexpr Select W47 = 0x40;
constexpr Select G9Ace = 0x80;
constexpr Select J35 = 0x100;
constexpr Select V7 = 0x200;
constexpr Select H2 = 0x400;
constexpr Select R3Lite = 0x800;
constexpr int Count = 12;
} // namespace Model

struct ModelInfo {
    Select flag;
    const char *label;   // button label of the selection and update panels
    const char *display; // display string passed to the window, trailing blanks exact
};

// The twelve models in the order used wherever all of them are walked:
// 0x1 .. 0x100, then H2 (0x400) before V7 (0x200), then R3Lite.
const ModelInfo *modelTable();

// Null for 0 or a value that is not exactly one known bit.
const ModelInfo *modelInfo(Select flag);
// 0 for an unknown label.  Labels compare exactly ("W47", "R3+").
Select modelFromLabel(const QString &label);

// The running model, written by the window factory; 0 until one is chosen.
extern Select selectedModel;
