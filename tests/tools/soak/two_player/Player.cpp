#include "Player.h"

#include "data/CommData.h"
#include "lobby/MainScene.h"
#include "match/GameMain.h"
#include "net/socket/TcpConnection.h"
#include "net/socket/TcpModule.h"
#include "net/startup/Loading.h"
#include "tests/support/MatchBot.h"

namespace pomo::soak {
namespace {

using State = TcpConnection::State;

/// Real time, and only ever used up by a fault.
constexpr std::chrono::seconds kPatience(30);
/// Signing in on the worst line, which the other device may still have before it.
constexpr double kLongestSignIn = 120;
constexpr double kLongestSetUp = 90;
constexpr double kGameClock = 300;
/// With the largest pot to count down, and the reports to the server.
constexpr double kLongestEndSequence = 60;

std::array<const TcpConnection*, 2> connections()
{
    return {TARVTcpModule::getInstance().connection().get(), PomoMultiTcpModule::getInstance().connection().get()};
}

void await(const TcpConnection& connection, const std::function<bool(const TcpConnection::Progress&)>& condition)
{
    if (!connection.waitUntil(condition, kPatience))
        throw test::DriverError("a socket did not catch up with its line");
}

Connections whatWasSent()
{
    Connections sent;
    for (auto entry = sent.begin(); const TcpConnection* connection : connections()) {
        if (connection)
            *entry = {connection->localPort(), connection->bytesSent(),
                      connection->progress().state == State::Connected};
        ++entry;
    }
    return sent;
}

void awaitDelivery(const Connections& received)
{
    for (auto entry = received.begin(); const TcpConnection* connection : connections()) {
        if (connection && connection->localPort() == entry->port) {
            await(*connection, [&](const auto& progress) {
                return progress.state != State::Connected || (entry->open && progress.received == entry->bytes);
            });
        }
        ++entry;
    }
}

} // namespace

Player::Player(const Socket& conductor, int seat, std::uint32_t seed, const std::string& dataDir)
    : m_conductor(conductor), m_run(seed),
      m_game({.language = m_run.below(2) ? Language::Korean : Language::English, .seed = seed, .dataDir = dataDir},
             kProfiles[seat]),
      m_witness(m_game, seat)
{
    m_game.useServer(conductor.receive<Ports>().value().endpoints());
    m_game.beforeFrame(*this, [this] { keepInStep(); });
}

void Player::play()
{
    try {
        m_game.beginSignIn();
        m_game.waitForScreen<MainScene>("the lobby", kLongestSignIn);
        // The calendar may have turned to a new day between the server's setting up and the sign-in.
        m_game.closeAnnouncements();
        CommData& data = CommData::sharedObject();
        data.setUserPomo(1 + m_run.below(kHats.size()));
        data.setUserPomoLevel(1 + m_run.below(kMaxPomoLevel));
        // The opponent stakes this device's side by the hat of its record, which the lobby server would keep.
        data.getPlayerDic()->set(key::kPomoType, data.getUserPomoString());

        openSearch();
        if (findOpponent())
            playMatch();
    } catch (const std::exception& error) {
        sendReport({.finished = true, .failed = true});
        m_conductor.write(error.what());
        return;
    }
    sendReport({.finished = true});
}

void Player::keepInStep()
{
    for (const TcpConnection* connection : connections()) {
        if (connection)
            await(*connection, [](const auto& progress) { return progress.state != State::Connecting; });
    }
    while (m_game.now() >= m_order.playUntil) {
        sendReport({.sent = whatWasSent(),
                    .phase = m_witness.phase(),
                    .paired = m_witness.isPaired(),
                    .inMatch = GameMain::current() != nullptr});
        m_order = m_conductor.receive<Order>().value();
        awaitDelivery(m_order.received);
    }
}

void Player::sendReport(Report report)
{
    const std::vector<std::string> turns = m_witness.takeTurns();
    report.turns = static_cast<int>(turns.size());
    report.ending = m_witness.ending();
    m_conductor.send(report);
    for (const std::string& turn : turns)
        m_conductor.write(turn);
}

const GameReady& Player::ready() const
{
    return m_game.screen<MainScene>()->gameReady();
}

void Player::openSearch()
{
    dawdle(3);
    m_game.toGameReady(ReadyMode::TwoPlayer);
}

// False when it has given the search up, for want of anybody to find.
bool Player::findOpponent()
{
    const double deadline = m_game.now() + kLongestSignIn;
    for (; m_game.screen<MainScene>() && ready().phase == ReadyPhase::Open; m_game.step()) {
        const TwoPlayerSetUp setUp = ready().twoPlayer;
        if (m_game.now() > deadline)
            throw test::DriverError(fmt::format("stuck in matching state {}", static_cast<int>(setUp.state)));

        if (m_game.button("comon_btn_ok.png")) {
            m_game.answerBox();
        } else if (takeGiveUpOrder()) {
            cancelSearch();
            openSearch();
        } else if (setUp.state == Matching::Searching && m_order.opponentGone) {
            // An answer to the first search may still be on its way.
            if (!m_game.runUntil([&] { return m_witness.isPaired(); }, 9)) {
                cancelSearch();
                return false;
            }
        } else if (setUp.state == Matching::OpponentShown && !setUp.ownReady) {
            prepare();
        }
    }
    return true;
}

// One gesture, so that the opponent may leave between any two.
void Player::prepare()
{
    if (m_run.below(5) == 0 || !m_blanketChosen) {
        m_blanketChosen = true;
        m_game.chooseBlanket(m_run.below(kBlankets.size()));
    } else if (std::ssize(ready().slotItems) < ready().openSlots && m_run.below(8) > 0) {
        m_game.equip(m_run.below(kAttackItems.size()));
    } else {
        tapIfShown("grm_buttonGo.png");
    }
}

void Player::cancelSearch()
{
    m_game.waitFor("the search to end", [&] {
        if (ready().phase == ReadyPhase::Open && ready().twoPlayer.state != Matching::Cancelling)
            m_game.pressBack();
        return ready().phase == ReadyPhase::Closed;
    });
    m_game.advance(1);
}

void Player::playMatch()
{
    m_game.waitFor(
        "the loading screen", [&] { return m_game.screen<Loading>() != nullptr; }, 60);
    // The popup's shelf holds no defense items, but another device may bring them.
    if (m_run.below(2) == 0) {
        const auto draw = [&] { return std::string(m_run.oneOf(kDefenseItems)); };
        const std::array slots{draw(), draw(), draw()};
        CommData::sharedObject().setPlayerAddSlot(slots[0], slots[1], slots[2]);
    }
    const GameMain& match = m_game.waitForScreen<GameMain>("the match");

    const test::Referee referee(m_game, m_run.tally);
    test::MatchBot bot(m_game, m_run.seed);
    bot.dragsItems = m_run.below(2) == 0;
    bot.dawdles = m_run.below(12) == 0;
    bot.stutters = m_run.below(3) == 0;
    const auto playUntil = [&](std::string_view what, const std::function<bool()>& condition, double seconds) {
        const auto obeyAndLook = [&] {
            if (!match.isGameOver() && takeGiveUpOrder())
                giveUp(match);
            return condition();
        };
        bot.playUntil(what, obeyAndLook, seconds);
    };
    playUntil(
        "the first roll", [&] { return match.state().rollCount > 0 || match.isGameOver(); }, kLongestSetUp);
    playUntil(
        "the end", [&] { return match.isGameOver(); }, kGameClock);
    bot.playUntil(
        "the result", [&] { return bot.seesResult(); }, kLongestEndSequence);
    const test::Referee::Rewards rewards = referee.checkResult();
    m_witness.noteRewards(rewards.experience, rewards.gold);

    dawdle(3);
    m_game.leaveResult();
}

void Player::giveUp(const GameMain& match)
{
    // Before the first roll there is no button, but the choice also comes up when the game is sent to the background.
    if (match.state().rollCount == 0) {
        m_game.toBackground();
        m_game.toForeground();
    } else if (m_run.below(2) == 0 || !tapIfShown("msg_giveup_bt00.png")) {
        m_game.pressBack();
    }
    dawdle(1);
    tapIfShown("msg_giveup_btn02.png");
}

bool Player::tapIfShown(std::string_view picture)
{
    const Button* button = m_game.button(picture);
    if (button)
        m_game.tap(*button);
    return button != nullptr;
}

} // namespace pomo::soak
