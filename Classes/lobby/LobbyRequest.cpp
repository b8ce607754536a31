/*
 * Runs one network exchange as a child node of the screen that asked for it. start subscribes to
 * the possible outcomes, arms a time limit and sends; a reply, an error or a failure then ends the
 * request and runs the matching callback. Requests that show the loading indicator share one
 * count, so it stays up until the last of them lets go.
 */
#include "lobby/LobbyRequest.h"

#include "data/Screens.h"
#include "data/Ui.h"
#include "data/ui/CommLoading.h"

#include <algorithm>

namespace pomo {

namespace {

struct IndicatorUse {
    int requests = 0;
};

bool isTelling(const Node& host, const std::string& message)
{
    return std::ranges::any_of(host.children(), [&](const Ref<Node>& child) {
        const auto* box = dynamic_cast<const CommAlertMsg*>(child.get());
        // A box that is already closing does not count, so a new failure still gets its own
        // message.
        return box && !box->isClosing() && box->message() == message;
    });
}

void tellFailure(Node& screen, Text message, std::function<void()> onDismiss)
{
    Node* lobby = runningLobby();
    // A screen inside the lobby may close before its message is read, so the lobby hosts the box
    // instead.
    Node& host = lobby && screen.isWithin(*lobby) ? *lobby : screen;
    if (onDismiss) {
        // The box can outlive the screen that asked, hence the check before its callback runs.
        showRetry(host, message, [alive = screen.watch(), onDismiss = std::move(onDismiss)] {
            if (alive)
                onDismiss();
        });
    } else if (!isTelling(host, text(message))) { // A lost connection fails every waiting request at once.
        showMessage(host, message);
    }
}

} // namespace

Weak<LobbyRequest> request(Node& screen, Exchange exchange)
{
    const auto waiting = screen.add(make<LobbyRequest>(std::move(exchange)));
    const Weak<LobbyRequest> handle = waiting;
    waiting->start();
    return handle;
}

// Shown on entering, so that it also stills a popup that asks while it is being built.
void LobbyRequest::onEnter()
{
    if (m_exchange.indicator == Indicator::None)
        return;
    m_holdsIndicator = true;
    ++Singleton<IndicatorUse>::get().requests;
    CommLoading::showLoading();
}

void LobbyRequest::onExit()
{
    releaseIndicator(true);
}

void LobbyRequest::releaseIndicator(bool close)
{
    // Both a reply and onExit come through here. Clearing the flag on the first call keeps one
    // request from lowering the count twice.
    if (!std::exchange(m_holdsIndicator, false))
        return;
    // With two requests waiting, the first release leaves 1 and the indicator stays; the second
    // reaches 0 and closes it, unless the caller wants it kept.
    if (--Singleton<IndicatorUse>::get().requests == 0 && close)
        CommLoading::closeLoading();
}

void LobbyRequest::start()
{
    // The observers are in place before anything is sent, so that no answer can slip by.
    observe(m_exchange.reply, [this](const Value& payload) { replied(payload); });
    if (m_exchange.error)
        observe(m_exchange.error, [this] { refused(); });
    observe(note::kRelogin, [this] { fail(); });
    observe(note::kRequestFailed, [this](const Value& payload) {
        if (std::ranges::count(m_exchange.commands, failedCommand(payload)) > 0)
            fail();
    });
    armGuard();
    m_exchange.send(CommNet::sharedObject());
}

void LobbyRequest::armGuard()
{
    after("guard", m_exchange.guardSeconds, [this] { fail(); });
}

void LobbyRequest::replied(const Value& payload)
{
    // While the condition does not hold the request goes on waiting, and each such reply starts
    // the time limit afresh.
    if (m_exchange.until && !m_exchange.until()) {
        armGuard();
        return;
    }
    // This has to come before cancel: a release through onExit would close an indicator that is
    // meant to be kept.
    releaseIndicator(m_exchange.indicator != Indicator::Kept);
    cancel();
    if (m_exchange.onReply)
        m_exchange.onReply(payload);
}

void LobbyRequest::refused()
{
    // Without a handler of its own, an error is treated like any other failure, message included.
    if (!m_exchange.onError) {
        fail();
        return;
    }
    cancel();
    m_exchange.onError();
}

void LobbyRequest::fail()
{
    // The screen is looked up while the request is still attached to it, because the message needs
    // it after cancel.
    Node& screen = *parent();
    cancel();
    if (m_exchange.message)
        tellFailure(screen, *m_exchange.message, m_exchange.onDismiss);
    if (m_exchange.onFailure)
        m_exchange.onFailure();
}

} // namespace pomo
