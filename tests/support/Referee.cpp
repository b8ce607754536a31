#include "tests/support/Referee.h"

#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "data/CommData.h"
#include "data/Items.h"
#include "ingame_ui/PopupLayer.h"
#include "match/GameMain.h"
#include "match/effects/ScoreEffects.h"
#include "tests/support/RuleBook.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <functional>

namespace pomo::test {
namespace {

/// Longer than anything that lies between one roll or tile and the next, so that the game clock hides no stuck turn.
constexpr double kLongestSilence = 45;
/// The computer's hit card counts for a while before its fish flies.
constexpr double kComputerHitWithin = 12;
/// The friend bonus flies in at the end, one fish after another.
constexpr double kFriendBonusWithin = 30;
constexpr double kGameClock = 300;
constexpr double kNoDeadline = 1e9;
/// Labels that fly together may land in the same frame, above all when the frames are long.
constexpr int kMostLabelsInAFrame = 8;
constexpr int kMostStepsInAFrame = 3;
/// The referee starts a few frames after the clock, and a stuttering bot steps half a second at a time.
constexpr double kClockSlack = 2;
/// Sweep rows start at these tile-list entries, top row first; entry 0 and entries from 60 on are never swept.
/// Each row's sum reaches the pot when its fish have flown: the sweep starts 0.8 s after the item acts, and a row
/// waits its delay, jumps for 0.12 s and flies for its flight time.
struct SweepRow {
    int firstEntry;
    double wait;
    double flight;
};
constexpr std::array kSweepRows{SweepRow{54, 0.8, 0.24},  SweepRow{45, 0.96, 0.36}, SweepRow{36, 1.12, 0.44},
                                SweepRow{27, 1.28, 0.52}, SweepRow{18, 1.44, 0.6},  SweepRow{9, 1.6, 0.6},
                                SweepRow{0, 1.76, 0.6}};
constexpr int kLastSweptEntry = 59;
constexpr double kSweepStart = 0.8;
constexpr double kSweptFishJump = 0.12;
/// A frame ends a little after the moment that it stands for.
constexpr double kFrameSlack = 0.1;

std::string_view iconOf(Status status)
{
    switch (status) {
    case Status::PopBread: return "item_popBread.png";
    case Status::Speed: return "item_speed.png";
    case Status::Return: return "item_return.png";
    case Status::DeadZone: return "item_deadZone.png";
    case Status::Freeze: return "item_freeze.png";
    case Status::Blind: return "item_blind.png";
    default: return {};
    }
}

int statusCode(Status status)
{
    return static_cast<int>(status);
}

/// The roll that a side's status gives it when its roll opens, from the status it had just before.
RollType expectedRoll(const SideState& before, Parity parity)
{
    switch (before.status) {
    case Status::Casket: return parity == Parity::Odd ? RollType::CasketOdd : RollType::CasketEven;
    case Status::Blind: return RollType::Blind;
    case Status::DeadZone:
        switch (before.deadzoneTurns - 1) {
        case 2: return RollType::DeadZone3;
        case 1: return RollType::DeadZone2;
        case 0: return RollType::DeadZone1;
        default: return RollType::Normal;
        }
    default: return RollType::Normal;
    }
}

/// The streak of a fever star by the sound of its touch: coins up to 10, then gems, the tenth gem from 20 on.
std::optional<int> comboOf(std::string_view sound)
{
    constexpr std::string_view kCoin = "se_fever_01_coin_";
    constexpr std::string_view kGem = "se_fever_01_Gem_";
    const auto number = [&](std::string_view prefix) { return std::stoi(std::string(sound.substr(prefix.size()))); };
    if (sound.starts_with(kCoin))
        return number(kCoin);
    if (sound.starts_with(kGem))
        return 10 + number(kGem);
    return std::nullopt;
}

std::string withCommas(int number)
{
    std::string digits = std::to_string(number);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

} // namespace

void addEveryAct(Tally& tally)
{
    for (const char* name : {"friend", "hit", "fever", "hell", "itemCopy", "itemRemove", "shield"})
        tally.try_emplace(name);
    for (int item = static_cast<int>(Item::Orange); item <= static_cast<int>(Item::Blind); ++item)
        tally.try_emplace(std::string(nameOf(static_cast<Item>(item))));
    for (int card = 0; card < kGoldCardCount; ++card)
        tally.try_emplace(fmt::format("goldCard{}", card));
}

Referee::Referee(Driver& driver, Tally& tally) : m_driver(driver)
{
    addEveryAct(tally);
    m_lastFrame = driver.now();
    m_soundsHeard = driver.sounds().size();
    // Two devices keep one pot between them by messages, which the comparison of the two holds instead.
    m_ledger = !CommData::sharedObject().isMultiplayMode();
    if (m_ledger) {
        // Both are paid before the first roll, however long the pick and the placement take.
        owe(stakeOf(Side::Player), "the player's stake", kNoDeadline);
        owe(stakeOf(Side::Enemy), "the enemy's stake", kNoDeadline);
    }
    driver.beforeFrame(*this, [this] { look(); });
    notifications().observe(*this, GameMain::kTileActed, [this, &tally](const Value& name) {
        ++tally[name.asText()];
        m_lastProgress = m_driver.now();
        onAct(name.asText());
    });
}

int Referee::stakeOf(Side side) const
{
    const CommData& data = CommData::sharedObject();
    if (side == Side::Enemy)
        return rules::stake(data.getEnemyLevel(), false, 0);
    return rules::stake(data.getPlayerLevel(), data.getUserPomoString() == hat::kPirate, data.getUserPomoLevel());
}

// The scores that rise from tiles along a walk fly for as long as their tile is far from the pot, so that a later
// one may overtake an earlier one; none can land sooner than this.
double Referee::tileScoreFlight(int tile)
{
    return tileScoreSeconds(BackgroundLayer::pointOf(tile), 0) - Driver::kFrame;
}

void Referee::owe(int amount, std::string what, double seconds, double notBefore)
{
    if (m_ledger && amount > 0)
        m_owed.push_back({amount, std::move(what), seconds, m_driver.now() + notBefore});
}

void Referee::look()
{
    const double dt = m_driver.now() - m_lastFrame;
    m_lastFrame = m_driver.now();
    const GameMain* match = GameMain::current();
    if (!match)
        return;
    m_clockBefore = m_clock;
    if (!director().isPaused())
        m_clock += dt;

    const PerSide<int> tiles{match->tileOf(Side::Player), match->tileOf(Side::Enemy)};
    for (const Side side : kSides)
        expect(tiles[side] >= kStartTile && tiles[side] <= kGoalTile, "a piece left the track");

    listen();
    watchPot(*match);
    if (match->isGameOver())
        checkEnd(*match);
    if (!director().isPaused()) {
        for (Owed& owed : m_owed) {
            owed.secondsLeft -= dt;
            expect(
                owed.secondsLeft > 0 || m_potTaken,
                fmt::format("{} for {} was never added to the pot (it stands at {})", owed.amount, owed.what, m_score));
        }
        checkItems(*match, dt);
    }

    watchOffers(*match);
    if (match->isGameOver()) {
        m_finalTiles = m_finalTiles.value_or(tiles);
        expect(tiles.player == m_finalTiles->player && tiles.enemy == m_finalTiles->enemy,
               "a piece moved after the end");
        m_last = match->state();
        return;
    }
    watchSteps(*match);
    watchBoard(*match, tiles);

    const int rolls = match->state().rollCount;
    if (rolls != m_rolls) {
        for (int tile = 1; tile <= kTileCount; ++tile)
            expect(match->board().getTileType(tile) != TileKind::None, "a tile lost its record");
        for (const Side side : kSides)
            checkSettled(*match, side);
        if (rolls > m_rolls) {
            if (m_rolls > 0)
                checkRollLeft(*match);
            onRoll(*match);
        }
    }
    if (rolls == 0 || rolls != m_rolls || director().isPaused())
        m_lastProgress = m_driver.now();
    m_rolls = rolls;
    expect(m_driver.now() - m_lastProgress < kLongestSilence, "the turn is stuck");

    m_last = match->state();
    m_lastTiles = tiles;
}

void Referee::onRoll(const GameMain& match)
{
    const MatchState& state = match.state();
    const Side roller = state.turn;
    if (!m_stakesDue) {
        m_stakesDue = true;
        for (Owed& owed : m_owed)
            owed.secondsLeft = std::min(owed.secondsLeft, 0.0);
        expect(m_owed.empty(), fmt::format("the first roll opened before the pot had {}", owedList()));
    }
    m_fever = false;
    m_duel.reset();
    m_lastActs = std::exchange(m_acts, {});
    m_firstStar.reset();
    m_longestFeverFrame = 0;
    m_pushed = false;
    m_swapped = false;
    m_rollStart = state;
    for (const Side side : kSides) {
        // Ice covers the items that a side had when it froze; a copy that it makes while frozen comes bare.
        m_frozenAtRoll[side] = state.sides[side].status == Status::Freeze;
        if (m_frozenAtRoll[side])
            continue;
        m_iceAtRoll[side].clear();
        for (int tile = 1; tile <= kTileCount; ++tile) {
            if (match.board().checkItemTileIndex(tile) && match.board().getTileOwner(tile) == side)
                m_iceAtRoll[side].push_back(tile);
        }
    }
    // Pop bread makes the next move of its side one of hops, and is gone as the move starts.
    m_hopping = state.sides[roller].status == Status::PopBread ? std::optional(roller) : std::nullopt;
    m_walking = {};
    m_rollWalks = true;
    m_doubleExtra.reset();
    for (int tile = 1; tile <= kTileCount; ++tile) {
        m_walkKinds[tile] = match.board().getTileType(tile);
        m_walkFish[tile] = match.board().getMiniFishCount(tile);
    }

    // The opponent of a two-player match rolls on its own device, whatever its status shows here.
    if (roller == Side::Enemy && !m_ledger)
        return;
    const SideState& before = m_last.sides[roller];
    const RollType wanted = expectedRoll(before, m_last.casketParity);
    expect(state.rollType == wanted,
           fmt::format("{}'s roll is of type {}, but its status {} (dead-zone rolls {}) gives type {}",
                       sideName(roller), static_cast<int>(state.rollType), statusCode(before.status),
                       before.deadzoneTurns, static_cast<int>(wanted)));
    if (before.status == Status::Blind || (before.status == Status::DeadZone && before.deadzoneTurns == 1))
        expect(state.sides[roller].status == Status::None,
               fmt::format("{}'s status {} outlived its last roll", sideName(roller), statusCode(before.status)));
    // A hammered side stays flat through its own extra turns, and gets up at its first roll without one.
    if (before.status == Status::Hammer)
        expect(state.sides[roller].status == (before.extraTurns > 0 ? Status::Hammer : Status::None),
               fmt::format("{} rolls with {} extra turns left and status {} after a hammer", sideName(roller),
                           before.extraTurns, statusCode(state.sides[roller].status)));
}

void Referee::onAct(const std::string& name)
{
    const GameMain* match = GameMain::current();
    if (!match)
        return;
    recordAct(*match, name);
    const MatchState& state = match->state();
    const Side lander = state.acting();
    m_walking = {};
    m_hopping.reset(); // The hops ended with the move; what walks on walks plainly.
    // A shield against glue lets the walk go on with the steps that were left, and two gold cards walk on.
    m_rollWalks = (m_rollWalks && name == "shield") || name == "goldCard0" || name == "goldCard1";
    const int turnStake = stakeOf(state.turn);

    if (name == "friend") {
        owe(rules::friendTile(stakeOf(lander)), fmt::format("{}'s friend tile", sideName(lander)));
    } else if (name == "giantBread" || name == "goldCard8") {
        owe(rules::giantBread(turnStake), fmt::format("{} on {}'s turn", name, sideName(state.turn)));
    } else if (name == "sweep") {
        for (const SweepRow& row : kSweepRows) {
            int counted = 0;
            for (int entry = std::max(row.firstEntry, 1); entry <= std::min(row.firstEntry + 8, kLastSweptEntry);
                 ++entry) {
                const int tile = entry + 1;
                const TileKind kind = match->board().getTileType(tile);
                counted += kind == TileKind::OnFish || kind == TileKind::Normal ||
                           (kind == TileKind::Item && match->board().getTileData(tile) == item::kGiantBread);
            }
            const double arrives = kSweepStart + row.wait + kSweptFishJump + row.flight;
            owe(counted * rules::sweptTile(turnStake),
                fmt::format("the sweep of the row from tile {}", row.firstEntry + 1), arrives + kPayWithin,
                arrives - kFrameSlack);
        }
    } else if (name == "fever") {
        m_fever = true;
    } else if (name == "hit") {
        m_duel = Duel{state.turn};
        if (state.turn == Side::Enemy)
            owe(rules::computerHit(CommData::sharedObject().getPlayerLevel()), "the computer's hit",
                kComputerHitWithin);
    }

    const int tile = match->tileOf(lander);
    if (match->board().getTileType(tile) != TileKind::Item || match->board().getTileData(tile) != name)
        return;
    const std::optional<Side> owner = match->board().getTileOwner(tile);
    const rules::Kind kind = rules::kindOf(name);
    const bool copied = kind == rules::Kind::Harmful && owner == lander;
    const bool removed = kind == rules::Kind::OwnerOnly && owner != lander;
    if (const auto outcome = rules::outcomeOf(name, state.sides[lander].status); outcome && !copied && !removed)
        m_itemChecks.push_back({name, lander, state, outcome->settlesIn, true});
    else if (copied || removed)
        m_itemChecks.push_back({name, lander, state, rules::Outcome{}.settlesIn, false});
}

void Referee::checkItems(const GameMain& match, double dt)
{
    for (auto check = m_itemChecks.begin(); check != m_itemChecks.end();) {
        if (std::exchange(check->counting, true))
            check->secondsLeft -= dt;
        if (check->secondsLeft > 0) {
            ++check;
            continue;
        }
        const Side lander = check->lander;
        const Side rival = other(lander);
        const SideState& was = check->before.sides[lander];
        const SideState& now = match.state().sides[lander];
        const SideState& rivalWas = check->before.sides[rival];
        const SideState& rivalNow = match.state().sides[rival];
        const auto complain = [&](std::string_view what, int wanted, int seen) {
            expect(wanted == seen,
                   fmt::format("after {}'s {} {} is {}, not {}", sideName(lander), check->item, what, seen, wanted));
        };
        // An own harmful item is copied, another's owner-only item removed: neither changes a side.
        const rules::Outcome wanted =
            check->acts ? *rules::outcomeOf(check->item, was.status) : rules::Outcome{.landerStatus = was.status};
        complain("the lander's status", statusCode(wanted.landerStatus), statusCode(now.status));
        complain("the lander's extra turns", wanted.landerExtraCleared ? 0 : was.extraTurns + wanted.landerExtra,
                 now.extraTurns);
        complain("the other side's extra turns", rivalWas.extraTurns + wanted.otherExtra, rivalNow.extraTurns);
        complain("the other side's status", statusCode(rivalWas.status), statusCode(rivalNow.status));
        if (wanted.freezeTurns >= 0)
            complain("the lander's freeze turns", wanted.freezeTurns, now.freezeTurns);
        if (wanted.deadzoneTurns >= 0)
            complain("the lander's dead-zone rolls", wanted.deadzoneTurns, now.deadzoneTurns);
        check = m_itemChecks.erase(check);
    }
}

void Referee::watchSteps(const GameMain& match)
{
    const MatchState& state = match.state();
    const PerSide<int> tiles{match.tileOf(Side::Player), match.tileOf(Side::Enemy)};
    // A swap of places walks no tile. A step onto the other piece's tile, next to it, that pushes it back looks
    // the same, but the pieces are not swapping then.
    if (tiles.player != m_lastTiles.player && tiles.player == m_lastTiles.enemy && tiles.enemy == m_lastTiles.player &&
        match.isSwapping()) {
        m_walking = {};
        return;
    }
    for (const Side side : kSides) {
        const int tile = tiles[side];
        const int steps = tile - m_lastTiles[side];
        // A long frame may hold more than one step of a walk. Only the side that rolled, or the one that a tile acts
        // on, walks, and only until a tile acts: a pushed piece, or one that an item lifts or drops by a row, may
        // land on the next tile without walking it.
        const bool mover = m_rollWalks && (side == state.turn || side == state.acting());
        const bool walked = mover && (steps == 1 || (steps > 1 && steps <= kMostStepsInAFrame && m_walking[side]));
        if (m_rollWalks && !mover && steps < 0 && tiles[other(side)] == m_lastTiles[side]) {
            // Pushed off its tile by the walker, it has lost its status with the counters.
            m_pushed = true;
            const SideState& pushed = state.sides[side];
            expect(pushed.status == Status::None && pushed.freezeTurns == 0 && pushed.deadzoneTurns == 0,
                   fmt::format("{} was pushed, and kept status {} with {} freeze turns and {} dead-zone rolls",
                               sideName(side), statusCode(pushed.status), pushed.freezeTurns, pushed.deadzoneTurns));
        }
        if (!walked) {
            m_walking[side] = m_walking[side] && steps == 0;
            continue;
        }
        // A step forward. The hop of pop bread pays for every step, and every tile of a walk for what lay on it
        // before the piece came: the tile it starts from as well as those it passes and the one it ends on.
        const int stake = stakeOf(state.turn);
        if (!std::exchange(m_walking[side], true))
            owePassing(m_lastTiles[side], stake, side);
        for (int passed = m_lastTiles[side] + 1; passed <= tile; ++passed) {
            if (m_hopping == side)
                owe(rules::popBreadStep(stake), fmt::format("a hop from tile {}", passed - 1), kPayWithin,
                    tileScoreFlight(passed - 1));
            if (passed < kGoalTile)
                owePassing(passed, stake, side);
        }
    }
    if (m_doubleExtra && match.tileOf(m_doubleExtra->first) != m_lastTiles[m_doubleExtra->first]) {
        const auto [roller, before] = *m_doubleExtra;
        expect(state.sides[roller].extraTurns == before + 1,
               fmt::format("a double of {} left {} extra turns, not {}", sideName(roller),
                           state.sides[roller].extraTurns, before + 1));
        m_doubleExtra.reset();
    }
}

void Referee::owePassing(int tile, int stake, Side side)
{
    if (tile == kStartTile)
        return;
    // The board as it was when the roll opened: the tile a walk starts from pays, and grows its fish, before the
    // piece takes its first step.
    TileKind& kind = m_walkKinds[tile];
    int& fish = m_walkFish[tile];
    if (kind == TileKind::Normal) {
        owe(rules::fishOnTile(stake, fish), fmt::format("{} fish of tile {}, passed by {}", fish, tile, sideName(side)),
            kPayWithin, tileScoreFlight(tile));
        fish = std::min(fish + 1, rules::kMostFish);
    } else if (kind == TileKind::OnFish) {
        owe(rules::fireworksFish(stake), fmt::format("the fireworks fish of tile {}", tile), kPayWithin,
            tileScoreFlight(tile));
        kind = TileKind::Normal;
        fish = 1;
    }
}

void Referee::watchPot(const GameMain& match)
{
    const bool doubleShown = m_driver.sprite("double_bg.png", &match.popups()) != nullptr;
    if (doubleShown && !m_doubleShown && !match.isGameOver()) {
        const Side roller = match.state().turn;
        owe(rules::doubleBonus(stakeOf(roller)), fmt::format("{}'s double", sideName(roller)));
        m_doubleExtra = std::pair(roller, match.state().sides[roller].extraTurns);
    }
    m_doubleShown = doubleShown;

    const int score = match.getCurrentScore();
    if (!m_ledger || m_potTaken || score == m_score)
        return;
    if (score < m_score) {
        expect(match.isGameOver(), fmt::format("the pot fell from {} to {} during play", m_score, score));
        expect(match.state().finalScore == m_score,
               fmt::format("the match ended with a pot of {}, but takes {}", m_score, match.state().finalScore));
        m_potTaken = true;
        return;
    }
    const int rise = score - m_score;
    m_score = score;
    settle(rise);
}

void Referee::settle(int rise)
{
    // Labels that fly at once may land in one frame, so the rise may pay several at a time; the fewest first, and
    // of equal amounts the oldest.
    std::vector<std::size_t> chosen;
    const std::function<bool(int, std::size_t, int)> pay = [&](int left, std::size_t from, int depth) {
        if (left == 0)
            return true;
        if (depth == 0 || left < 0)
            return false;
        std::vector<int> tried;
        for (std::size_t at = from; at < m_owed.size(); ++at) {
            const int amount = m_owed[at].amount;
            if (m_owed[at].notBefore > m_driver.now() || std::ranges::count(tried, amount) > 0)
                continue;
            tried.push_back(amount);
            chosen.push_back(at);
            if (pay(left - amount, at + 1, depth - 1))
                return true;
            chosen.pop_back();
        }
        return false;
    };
    for (int depth = 1; depth <= kMostLabelsInAFrame; ++depth) {
        chosen.clear();
        if (pay(rise, 0, depth)) {
            std::ranges::sort(chosen, std::greater{});
            for (const std::size_t at : chosen)
                m_owed.erase(m_owed.begin() + static_cast<std::ptrdiff_t>(at));
            return;
        }
    }
    expect(false,
           fmt::format("the pot rose by {} to {}, which pays nothing owed; owed: {}", rise, m_score, owedList()));
}

void Referee::listen()
{
    // Every tap of the player's duel sounds a hit, and every star of fever time the coin or gem of its streak.
    const std::vector<PlayedSound>& sounds = m_driver.sounds();
    for (; m_soundsHeard < sounds.size(); ++m_soundsHeard) {
        const std::string& name = sounds[m_soundsHeard].name;
        if (name == "se_end_win" || name == "se_end_lose")
            m_endSoundWon = name == "se_end_win";
        if (m_duel && m_duel->hitter == Side::Player && name == "sound_hit") {
            const int tap = ++m_duel->taps;
            owe(rules::duelTap(stakeOf(Side::Player), tap), fmt::format("tap {} of the player's duel", tap));
        } else if (const std::optional<int> combo = m_fever ? comboOf(name) : std::nullopt) {
            const int level = CommData::sharedObject().getPlayerLevel();
            owe(rules::feverStar(level, *combo),
                fmt::format("a star of streak {} in fever time, at player level {}", *combo, level));
        }
    }
}

std::string Referee::owedList() const
{
    std::vector<std::string> items;
    for (const Owed& owed : m_owed)
        items.push_back(fmt::format("{} for {}", owed.amount, owed.what));
    return items.empty() ? "nothing" : fmt::format("{}", fmt::join(items, "; "));
}

void Referee::checkEnd(const GameMain& match)
{
    if (m_endSeen)
        return;
    m_endSeen = true;
    m_levelAtEnd = CommData::sharedObject().getUserLevel();
    // The end closes the roll panel, with a double's bonus that has not flown yet, and the clock may stop a piece in
    // mid-step or a tile in mid-act: what was under way may still land, or never.
    for (Owed& owed : m_owed)
        owed.secondsLeft = kNoDeadline;
    // The end lifts every status, so an item that acted just before it has nothing left to show.
    m_itemChecks.clear();
    const MatchState& state = match.state();
    const PerSide<int> tiles{match.tileOf(Side::Player), match.tileOf(Side::Enemy)};
    const Side ahead = tiles.player > tiles.enemy ? Side::Player : Side::Enemy;
    expect(state.winner == ahead,
           fmt::format("the winner is {}, but the positions are {} and {}",
                       state.winner ? sideName(*state.winner) : "nobody", tiles.player, tiles.enemy));
    expect(!m_endSoundWon || *m_endSoundWon == (state.winner == Side::Player),
           fmt::format("the end sounds a {} for the {}", m_endSoundWon.value_or(false) ? "win" : "loss",
                       state.winner == Side::Player ? "winner" : "loser"));
    const bool atGoal = tiles.player == kGoalTile || tiles.enemy == kGoalTile;
    if (state.timeOver)
        expect(std::abs(m_clock - kGameClock) < kClockSlack,
               fmt::format("the clock ran out after {:.2f} s of play", m_clock));
    else if (m_ledger)
        expect(atGoal && m_clock < kGameClock + kClockSlack,
               fmt::format("the match ended after {:.2f} s with no piece at the goal and no time over", m_clock));

    int opened = 0;
    for (int tile = 1; tile <= kTileCount; ++tile)
        opened += match.board().getTileType(tile) == TileKind::FriendOpen;
    for (int tile = 0; tile < opened; ++tile)
        owe(rules::friendBonus(CommData::sharedObject().getPlayerLevel()), "the friend bonus", kFriendBonusWithin);
}

void Referee::checkSettled(const GameMain& match, Side side) const
{
    const PomoLayer& piece = match.piece(side);
    const Vec2 offset = piece.position() - BackgroundLayer::pointOf(piece.currentTile());
    expect(std::abs(offset.x) < 8 && std::abs(offset.y) < 15, "a piece is not drawn on its tile");

    const Status status = match.state().sides[side].status;
    expect(iconOf(status).empty() || m_driver.sprite(iconOf(status), &piece), "a status has no icon");

    const auto balloons = m_driver.sprites("ingame_casket_balloon.png", &match);
    const bool casket = std::ranges::any_of(balloons, [&](const Sprite* balloon) {
        const Node& bubble = *balloon->parent();
        return bubble.scaleX() > 0 && (bubble.parent()->position() - piece.position()).length() < 15;
    });
    const bool shared = match.tileOf(side) == match.tileOf(other(side));
    expect(shared || casket == (status == Status::Casket), "a casket and its status have parted");
}

Referee::Rewards Referee::checkResult() const
{
    expect(m_finalTiles.has_value(), "the match has not ended");
    const bool won = m_finalTiles->player > m_finalTiles->enemy;
    expect(m_driver.sprite(won ? "win_cha.png" : "win_lose_cha.png"), "the result contradicts the positions");

    const GameMain* match = GameMain::current();
    const Node* result = match ? match->popups().child(PopupLayer::Tag::Result) : nullptr;
    if (!result)
        return {};
    const CommData& data = CommData::sharedObject();
    // The rewards are those of the level that the match was played at; the result raises it only as it shows them.
    const int level = m_levelAtEnd;
    const int score = match->state().finalScore;
    const std::string hat = data.getUserPomoString();
    const float factor = rules::hatFactor(data.getUserPomoLevel());
    const int exp = rules::experience(level, won, score, hat == hat::kGlass ? std::optional(factor) : std::nullopt);
    const int gold = rules::gold(level, won, score, hat == hat::kCrown ? std::optional(factor) : std::nullopt);
    const std::vector<std::string> shown = m_driver.labels(result);
    const auto shows = [&](const std::string& text) { return std::ranges::count(shown, text) > 0; };
    const std::string scoreText = won ? withCommas(score) : fmt::format("-{}", level * 100);
    expect(shows(scoreText) && shows(std::to_string(exp)) && shows(std::to_string(gold)),
           fmt::format("the result of a {} with a pot of {} at level {} should show {}, {} experience and {} gold; it "
                       "shows {}",
                       won ? "win" : "loss", score, level, scoreText, exp, gold, fmt::join(shown, " | ")));
    return {exp, gold, won ? rules::rankScore(score, data.GetPetBonus()) : -level * 100};
}

void Referee::expect(bool holds, std::string_view complaint) const
{
    if (holds)
        return;
    const GameMain* match = GameMain::current();
    throw DriverError(fmt::format("{} (at {:.2f} s, roll {}, tiles {} and {})", complaint, m_driver.now(), m_rolls,
                                  match ? match->tileOf(Side::Player) : 0, match ? match->tileOf(Side::Enemy) : 0));
}

} // namespace pomo::test
