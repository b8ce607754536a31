/*
 * Switches the buttons of a screen on and off with its locks kept, and holds the one scene factory
 * that callers share. `installScenes` must run before `scenes`, which throws otherwise.
 */
#include "data/Screens.h"

#include "data/Ui.h"

#include <stdexcept>

namespace pomo {
namespace {

struct InstalledScenes {
    std::unique_ptr<SceneFactory> factory;
};

void applyLocksFrom(Node& node)
{
    if (auto* keeper = dynamic_cast<LockKeeper*>(&node))
        keeper->applyLocks();
    // A copy, because a screen may swap a button while it applies its locks.
    for (const auto& child : std::vector(node.children()))
        applyLocksFrom(*child);
}

} // namespace

void LobbyScreen::MenuStatus(bool enabled, Node& root)
{
    setButtonsEnabled(root, enabled);
    // Enabling has just switched on the locked buttons too, so the locks go on after it; disabling
    // needs none.
    if (enabled)
        applyLocksFrom(root);
}

void installScenes(std::unique_ptr<SceneFactory> factory)
{
    Singleton<InstalledScenes>::get().factory = std::move(factory);
}

SceneFactory& scenes()
{
    const auto& factory = Singleton<InstalledScenes>::get().factory;
    if (!factory)
        throw std::logic_error("a scene was asked for before installScenes");
    return *factory;
}

} // namespace pomo
