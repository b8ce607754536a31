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

    /// Takes effect at the next launch.
    void setEndpoints(Endpoints endpoints) { m_endpoints = std::move(endpoints); }

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    Endpoints m_endpoints;
};

} // namespace pomo
