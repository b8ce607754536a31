#pragma once

#include "engine/core/Singleton.h"

namespace engine {
class Node;
}

namespace pomo {

/// The indicator that keeps the lobby still while it waits for the server. There is at most one, and only in the lobby.
class CommLoading final {
public:
    static constexpr int kTag = 1000;

    static CommLoading& sharedObject() { return engine::Singleton<CommLoading>::get(); }

    static void showLoading(bool animated = true);
    /// Enables every button of the lobby, after which its screens apply their own locks again.
    static void closeLoading();
    static void removePopupLayer() { closeLoading(); }
    static bool isShown();

private:
    static void makeLoadingAnimation(engine::Node& indicator);
};

} // namespace pomo
