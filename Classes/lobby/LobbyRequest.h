#pragma once

#include "Prelude.h"
#include "data/Text.h"
#include "net/CommNet.h"

#include <functional>
#include <optional>
#include <vector>

namespace pomo {

/// What a request does with the loading indicator. A failure always takes it down.
enum class Indicator {
    None,
    /// Up while waiting, and down before the reply's handler runs.
    Shown,
    /// Still up after the reply, for the next request of a chain to take over.
    Kept,
};

/// One request to the lobby server, and what becomes of each outcome. Exactly one outcome happens.
struct Exchange {
    std::function<void(CommNet&)> send;
    /// The requests whose `note::kRequestFailed` is a failure of this exchange.
    std::vector<Command> commands{};
    const char* reply = nullptr;
    /// May take the payload.
    Callback<const Value&> onReply{};
    /// For a reply that comes in several pieces: the wait goes on, with a fresh guard, until this holds.
    std::function<bool()> until{};
    /// The request's own error notification. It is a failure like any other unless there is an `onError`.
    const char* error = nullptr;
    std::function<void()> onError{};
    Indicator indicator = Indicator::Shown;
    /// What a failure tells the player; `std::nullopt` fails quietly.
    std::optional<Text> message = Text::ServerError;
    /// Runs on a refusal, a renewed sign-in or silence, after the indicator has gone.
    std::function<void()> onFailure{};
    /// Runs when the failure's box is closed, by its button or by the back key.
    std::function<void()> onDismiss{};
    float guardSeconds = 15;
};

/// The wait for one exchange. It is a child of the screen that asked, so no handler runs once that screen has gone,
/// and handlers may capture it. Any number may wait at once; the indicator stays until the last of them ends.
class LobbyRequest final : public Node {
public:
    explicit LobbyRequest(Exchange exchange) : m_exchange(std::move(exchange)) {}

    /// Stops waiting without running any handler.
    void cancel() { removeFromParent(); }

private:
    friend Weak<LobbyRequest> request(Node& screen, Exchange exchange);

    void onEnter() override;
    void onExit() override;

    void start();
    void armGuard();
    void replied(const Value& payload);
    void refused();
    void fail();
    void releaseIndicator(bool close);

    Exchange m_exchange;
    bool m_holdsIndicator = false;
};

/// Observes the outcomes, sends, and forgets them all at the first. The result turns null when the wait is over.
///
///     request(*this, {.send = [](CommNet& net) { net.requestPriceList(ItemGroup::Pomo); },
///                     .commands = {Command::PriceList},
///                     .reply = note::kCompletedPomoPriceFetch,
///                     .onReply = [this] { showPrices(); }});
Weak<LobbyRequest> request(Node& screen, Exchange exchange);

} // namespace pomo
