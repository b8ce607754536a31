#pragma once

#include "Prelude.h"
#include "engine/Application.h"
#include "net/Endpoints.h"

namespace pomo {

/// The game, as its host application sees it.
class GameApplication final : public Application {
public:
    static constexpr char kViewName[] = "pomo";

    explicit GameApplication(Endpoints endpoints) : m_endpoints(std::move(endpoints)) {}
    /// Until `search` has an answer, the game starts on the usual settings and its sign-in waits.
    explicit GameApplication(ServerSearch& search) : m_search(&search) {}

    /// Takes effect at the next launch.
    void setEndpoints(Endpoints endpoints)
    {
        m_endpoints = std::move(endpoints);
        m_search = nullptr;
    }

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    Endpoints m_endpoints;
    ServerSearch* m_search = nullptr;
};

} // namespace pomo
