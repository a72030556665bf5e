/*
 * Holds the fixed model table and the current selection, and finds a model by flag or label with a
 * linear scan of that table.
 */
#include "modelflags.h"

Select selectedModel = 0;

namespace {
const ModelInfo models[Model::Count] = {
    {Model::R3, "R3", "R3  "},
    {Model::R3Plus, "R3+", "R3+ "},
    {Model::G9, "G9", "G9  "},
    {Model::F5, "F5", "F5  "},
    {Model::QLX71, "QLX71", "QLX71"},
    {Model::ORBI59, "ORBI59", "ORBI59"},
    {Model::W47, "W47", "W47 "},
    {Model::G9Ace, "G9Ace", "G9Ace "},
    {Model::J35, "J35", "J35 "},
    {Model::H2, "H2", "H2  "},
    {Model::V7, "V7", "V7  "},
    {Model::R3Lite, "R3Lite", "R3Lite"},
};
} // namespace

// The pointer carries no length, so callers must stop after Model::Count entries.
const ModelInfo *modelTable()
{
    return models;
}

const ModelInfo *modelInfo(Select flag)
{
    for (const ModelInfo &m : models) {
        // Equality rather than a bit test, so a combination such as 0x3 matches nothing.
        if (m.flag == flag)
            return &m;
    }
    return nullptr;
}

Select modelFromLabel(const QString &label)
{
    for (const ModelInfo &m : models) {
        if (label == QLatin1String(m.label))
            return m.flag;
    }
    return 0;
}
