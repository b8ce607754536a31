/*
 * Samples one running game through look() and notifications, and condenses what it sees into a
 * phase, a list of turns and an ending. look() compares the match with values kept from the last
 * sample: a changed wait restarts the stuck timer, and a changed roll count closes one turn's text
 * and begins the next. Notified acts collect in m_acts until that roll and meanwhile set the
 * phase. Once the game is over, look() fills in the ending and stops recording turns, so the
 * fields it would refresh keep their last values from play.
 */
#include "Witness.h"

#include "board/BackgroundLayer.h"
#include "data/CommData.h"
#include "ingame_ui/PopupLayer.h"
#include "lobby/MainScene.h"
#include "match/GameMain.h"
#include "net/Notifications.h"
#include "net/startup/Loading.h"
#include "tests/support/GameDriver.h"
#include "tests/support/RuleBook.h"

namespace pomo::soak {
namespace {

/// A roll left to its timer, on the worst line. The handshake gives up by itself only after a minute.
constexpr double kLongestWait = 40;

bool isTwoPlayer()
{
    return CommData::sharedObject().isMultiplayMode();
}

} // namespace

Witness::Witness(test::GameDriver& game, int seat) : m_game(game), m_seat(seat)
{
    game.beforeFrame(*this, [this] { look(); });
    notifications().observe(*this, GameMain::kTileActed, [this](const Value& name) { noteAct(name.asText()); });
    for (const char* name : {note::kMultiGiveUpResponse, note::kMultiGiveUpCheckResponse})
        notifications().observe(*this, name, [this] { noteGiveUp(); });
}

// In the lobby the matching state decides, and the mode flag in CommData is not consulted. On any
// other screen that flag is all there is to go by.
bool Witness::isPaired() const
{
    if (const auto* lobby = m_game.screen<MainScene>()) {
        const Matching state = lobby->gameReady().twoPlayer.state;
        return state == Matching::Connecting || state == Matching::OpponentShown;
    }
    return isTwoPlayer();
}

// The tests run from outside inwards and the first match wins. A match that is still loading
// therefore reports Loading although its roll count is 0, which further down would mean Placement.
Phase Witness::phase() const
{
    if (!isPaired() || m_ending.cause != Cause::None)
        return Phase::Other;
    if (const auto* lobby = m_game.screen<MainScene>())
        return lobby->gameReady().phase == ReadyPhase::Open ? Phase::Matching : Phase::Loading;
    const GameMain* match = GameMain::current();
    if (!match || m_wait == Wait::Load)
        return Phase::Loading;
    if (m_wait == Wait::Order || match->popups().child(PopupLayer::Tag::Pick))
        return Phase::Pick;
    if (m_wait == Wait::Map)
        return Phase::Map;
    if (m_rolls == 0)
        return Phase::Placement;
    // An item wait counts as Item only while nothing else has been noted since the roll. After a
    // "hit" act, for example, m_playing is Duel, and an item wait during it still reports Duel.
    if (m_playing == Phase::Roll && (m_wait == Wait::ItemRequest || m_wait == Wait::ItemResult))
        return Phase::Item;
    return m_playing;
}

void Witness::look()
{
    const GameMain* match = GameMain::current();
    if (!match)
        return;
    // Comes before the game-over return, so a match that has ended is still held to the wait
    // limit.
    checkWait(*match);
    if (match->isGameOver()) {
        noteEnd(*match);
        return;
    }
    // The match's rewards may raise the level before the pot is read; the bonus was paid at this one.
    m_level = CommData::sharedObject().getPlayerLevel();
    // The exchange stores the new count and yields the old one, so the branch runs once per change
    // of the roll count.
    if (std::exchange(m_rolls, match->state().rollCount) != match->state().rollCount) {
        // The text pushed here holds the acts since the previous roll, followed by the board as
        // this roll opens. Emptying m_acts in the same step keeps an act from being told in two
        // turns.
        if (isTwoPlayer())
            m_turns.push_back(std::exchange(m_acts, {}) + describe(*match));
        m_playing = Phase::Roll;
        m_waitingSince = m_game.now();
    }
    // Must stay below the push above: describe() prints the tiles stored by the previous look, not
    // those of this frame.
    m_tiles = {match->tileOf(Side::Player), match->tileOf(Side::Enemy)};
}

// Needs a current match, which it dereferences unchecked. The phase set here holds until another
// act or the next roll replaces it; a name other than "hit" or "fever" counts as Item.
void Witness::noteAct(const std::string& name)
{
    const GameMain& match = *GameMain::current();
    const Side side = match.state().acting();
    m_acts += fmt::format("{} {} for {} on {}\n", kActed, name, nameOf(side), match.tileOf(side));
    m_playing = name == "hit" ? Phase::Duel : name == "fever" ? Phase::Fever : Phase::Item;
}

// Observing since before the match began, this hears of it first.
void Witness::noteGiveUp()
{
    // A notice that comes after the game is over changes nothing. Otherwise the cause stays,
    // because noteEnd() fills in a cause only where there is none, and phase() reports Other from
    // now on.
    if (const GameMain* match = GameMain::current(); match && !match->isGameOver())
        m_ending.cause = Cause::GiveUp;
}

// Runs again on each look while the finished match is current, so the pot follows later changes of
// the final score, whereas the cause keeps its first value.
void Witness::noteEnd(const GameMain& match)
{
    m_ending.won = match.state().winner == Side::Player;
    if (m_ending.cause == Cause::None)
        m_ending.cause = !isTwoPlayer() ? Cause::Alone : match.state().timeOver ? Cause::Clock : Cause::Goal;
    // The pot is taken once the friend bonus has been paid.
    m_ending.pot = match.state().finalScore;
    const int opened = static_cast<int>(match.board().tiles().tilesOf(TileKind::FriendOpen).size());
    m_ending.ownBonus = opened * test::rules::friendBonus(m_level);
}

void Witness::noteRewards(int experience, int gold)
{
    m_ending.experience = experience;
    m_ending.gold = gold;
}

void Witness::checkWait(const GameMain& match)
{
    // A new roll restarts the clock too, in look(). Thirty seconds in a wait before a roll and
    // thirty in the same wait after it thus stay below the limit.
    if (std::exchange(m_wait, match.waitingFor()) != match.waitingFor())
        m_waitingSince = m_game.now();
    // Outside a two-player match a wait is an error at once. Within one, a wait that began at 100
    // throws at the first look later than 140.
    if (m_wait != Wait::None && (!isTwoPlayer() || m_game.now() - m_waitingSince > kLongestWait))
        throw test::DriverError(
            fmt::format("stuck in wait {} after roll {}\n{}", static_cast<int>(m_wait), m_rolls, m_acts));
}

std::string Witness::describe(const GameMain& match) const
{
    const MatchState& state = match.state();
    std::string text = fmt::format("{} rolls type {}\n", nameOf(state.turn), static_cast<int>(state.rollType));
    // Sides go by seat, not by Player and Enemy, so that both devices list them in the same order.
    // On seat 1, sideOf(0) is Enemy and nameOf() turns that back into profile 0, the same name
    // that seat 0 prints for its own player.
    for (const Side side : {sideOf(0), sideOf(1)}) {
        const SideState& own = state.sides[side];
        text += fmt::format("{} on {}, status {}, extra turns {}, frozen for {}, dead zone for {}\n", nameOf(side),
                            m_tiles[side], static_cast<int>(own.status), own.extraTurns, own.freezeTurns,
                            own.deadzoneTurns);
    }
    for (int tile = 1; tile <= kTileCount; ++tile) {
        const TileDic& record = match.board().tiles()[tile];
        // The qualification is needed because the member nameOf(Side) hides the namespace's
        // function. The owner below is dereferenced for item tiles alone.
        text += fmt::format("tile {} {}", tile, pomo::nameOf(record.type));
        if (record.type == TileKind::Item)
            text += fmt::format(" {} of {}", record.item, nameOf(*record.owner));
        text += '\n';
    }
    return text;
}

} // namespace pomo::soak
