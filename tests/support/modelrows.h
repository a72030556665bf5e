#pragma once

// One data row per model, in the fixed model order, named by its label, with
// the model's flag in the column "model" (quint32).
void addModelRows();
