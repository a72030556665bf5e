/*
 * Builds the one window that serves G9, R3+ and QLX71, the variant choosing the profile and the
 * output section.
 */
#include "g9window.h"
#include "logging.h"

#include <QDebug>

namespace {
int checkedVariant(int variant)
{
    if (variant >= 0 && variant <= 2)
        return variant;
    qCDebug(lcWindow) << "G9Window::G9Window" << variant << "error!!!!";
    return 0;
}

// Checks the range itself, as the base is initialized before m_variant: variant 5 gets the G9 row
// here, and checkedVariant then logs it and stores 0.
const WindowProfile &profileOf(int variant)
{
    static const Select models[] = {Model::G9, Model::R3Plus, Model::QLX71};
    return *WindowProfiles::forModel(models[variant >= 0 && variant <= 2 ? variant : 0]);
}
} // namespace

G9Window::G9Window(int variant, QWidget *parent)
    : ModelWindowOf(profileOf(variant), parent)
    , m_variant(checkedVariant(variant))
{
    // Runs after m_variant is set, which newPanel() reads.
    construct();
}

G9AllChnsPanel *G9Window::newPanel()
{
    return new G9AllChnsPanel(m_variant, this);
}
