// The referee's watch over the board, the popups that offer something, and the end: which tile may change into what
// and why, what an item leaves behind and for how long, and who is offered a roll, a chance item, a shield or a hit
// card on whose turn.

#include "tests/support/Referee.h"

#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "data/CommData.h"
#include "data/Items.h"
#include "ingame_ui/PopupLayer.h"
#include "ingame_ui/roll/RollParts.h"
#include "match/GameMain.h"
#include "tests/support/RuleBook.h"

#include <fmt/format.h>

#include <algorithm>

namespace pomo::test {
namespace {

/// Stars open from a second after fever time begins, every fifth of a second, until 9.6 s.
constexpr double kFirstStar = 1.2;
constexpr double kLastStar = 9.6;
constexpr double kStarSlack = 0.05;
constexpr int kFriendItemTiles = 5;
constexpr int kFireworksTiles = 5;

std::string_view kindName(TileKind kind)
{
    return kind == TileKind::None ? "nothing" : nameOf(kind);
}

bool isStar(TileKind kind)
{
    return kind == TileKind::FeverOpen || kind == TileKind::FeverTouched;
}

/// Whether the node or any node under it, shown or not, shows the picture.
bool holds(const Node& node, std::string_view picture)
{
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->pictureName().ends_with(picture))
        return true;
    return std::ranges::any_of(node.children(), [&](const auto& child) { return holds(*child, picture); });
}

bool offersItem(const Node& panel)
{
    for (const roll::Part part :
         {roll::Part::DoubleButton, roll::Part::ChangeButton, roll::Part::OddButton, roll::Part::EvenButton}) {
        const Node* button = panel.child(part);
        if (button && button->isVisible() && button->opacity() > 0)
            return true;
    }
    return false;
}

std::map<TileKind, int> countKinds(const BackgroundLayer& board)
{
    std::map<TileKind, int> counts;
    for (int tile = 1; tile <= kTileCount; ++tile)
        ++counts[board.getTileType(tile)];
    return counts;
}

int count(const std::map<TileKind, int>& counts, TileKind kind)
{
    const auto found = counts.find(kind);
    return found == counts.end() ? 0 : found->second;
}

int itemsLike(const BackgroundLayer& board, const TileDic& record)
{
    int found = 0;
    for (int tile = 1; tile <= kTileCount; ++tile) {
        const TileDic& other = board.tiles()[tile];
        found += other.type == TileKind::Item && other.item == record.item && other.owner == record.owner;
    }
    return found;
}

int rowAway(const BackgroundLayer& board, int tile, double rows)
{
    return board.getTileIndexWithPosition(BackgroundLayer::pointOf(tile) +
                                          Vec2{0, static_cast<float>(rows * rules::kRowHeight)});
}

/// A hell tile can be added on a normal tile of the last rows, off the turns, with no slip on the tile above it.
bool canAddHell(const BackgroundLayer& board)
{
    for (int tile = rules::kFirstAddedHellTile; tile <= kTileCount; ++tile) {
        if (!board.checkNormalTileIndex(tile) || !rules::isStraight(tile))
            continue;
        const int above = rowAway(board, tile, 1);
        if (above < 1 || above > kTileCount || board.getTileItem(above) != Item::Slip)
            return true;
    }
    return false;
}

/// A copy goes on a normal tile ahead of the other piece while there is one, anywhere otherwise, and a slip never
/// onto a tile above a balloon or hell.
bool canCopy(const BackgroundLayer& board, const TileDic& record, int otherPiece)
{
    bool ahead = false;
    for (int tile = otherPiece + 1; tile <= kTileCount; ++tile)
        ahead = ahead || board.checkNormalTileIndex(tile);
    for (int tile = ahead ? otherPiece + 1 : 1; tile <= kTileCount; ++tile) {
        if (!board.checkNormalTileIndex(tile))
            continue;
        const int below = rowAway(board, tile, -1);
        const bool blocked = record.item == item::kSlip && below >= 1 && below <= kTileCount &&
                             (board.getTileItem(below) == Item::Balloon || board.getTileType(below) == TileKind::Hell);
        if (!blocked)
            return true;
    }
    return false;
}

} // namespace

bool Referee::actedInRoll(std::string_view name) const
{
    return std::ranges::any_of(m_acts, [&](const Act& act) { return act.name == name; });
}

bool Referee::shieldUsable() const
{
    return !m_playerShielded && CommData::sharedObject().ingameChanceItemCount(itemId::kShield) > 0;
}

void Referee::recordAct(const GameMain& match, const std::string& name)
{
    const BackgroundLayer& board = match.board();
    const Side lander = match.state().acting();
    const int tile = match.tileOf(lander);
    const TileDic record = board.tiles()[tile];
    const bool automatic = m_driver.sprite("ingame_btn_auto_on.png", &match) != nullptr;

    // The player is asked before the other side's harmful item or hell acts on it, while a shield is left. The
    // automatic choice may answer within the frame that asks, so only a player who plays by hand is held to it.
    const bool threat = name == "hell" || (record.type == TileKind::Item && record.item == name &&
                                           rules::kindOf(name) == rules::Kind::Harmful && record.owner != lander);
    if (threat && lander == Side::Player && m_ledger && !automatic)
        expect(m_shieldOffered || !shieldUsable(),
               fmt::format("{} acted on the player, who holds an unused shield and was not offered it", name));
    if (name == "shield" && lander == Side::Player)
        m_playerShielded = true;
    m_shieldOffered = false;

    const auto counts = countKinds(board);
    m_acts.push_back({name, lander, tile, m_clock, -1, record, counts, itemsLike(board, record), canAddHell(board),
                      canCopy(board, record, match.tileOf(other(lander)))});
}

void Referee::watchBoard(const GameMain& match, const PerSide<int>& tiles)
{
    for (Act& act : m_acts) {
        if (act.atLatest < 0)
            act.atLatest = m_clock;
    }
    if (actedInRoll("fever"))
        m_longestFeverFrame = std::max(m_longestFeverFrame, m_clock - m_clockBefore);
    const BackgroundLayer& board = match.board();
    m_swapped = m_swapped || match.isSwapping();
    // The side that is not rolling moves only when something pushes or carries it.
    const Side resting = other(m_rollStart.turn);
    m_pushed = m_pushed || tiles[resting] != m_lastTiles[resting];
    // The board is laid out, exchanged and filled before play; from the first roll on every change has a reason.
    const bool watched = std::exchange(m_boardWatched, match.state().rollCount > 0);
    for (int tile = 1; tile <= kTileCount; ++tile) {
        const TileDic& now = board.tiles()[tile];
        if (watched && !(now == m_lastBoard[tile]))
            checkTileChange(tile, m_lastBoard[tile], now, tiles);
        m_lastBoard[tile] = now;
    }
}

void Referee::checkTileChange(int tile, const TileDic& was, const TileDic& now, const PerSide<int>& tiles)
{
    const auto complain = [&](std::string_view why) {
        expect(false, fmt::format("tile {} turned from {} {} of {} into {} {} of {}, {}", tile, kindName(was.type),
                                  was.item, was.owner ? sideName(*was.owner) : "nobody", kindName(now.type), now.item,
                                  now.owner ? sideName(*now.owner) : "nobody", why));
    };
    const auto actedHere = [&](std::string_view name) {
        return std::ranges::any_of(m_acts, [&](const Act& act) { return act.name == name && act.tile == tile; });
    };
    const TileKind from = was.type;
    const TileKind to = now.type;

    if (from == to) {
        // Fish grow one at a time up to three; nothing else about a tile changes in place.
        if (from == TileKind::Normal && was.item == now.item && was.owner == now.owner &&
            now.mini == nextFishCount(was.mini))
            return;
        if (isStar(from) || (from == TileKind::Normal && was.mini == now.mini && was.item == now.item))
            return;
        complain("in place");
        return;
    }
    // A star may be touched in the frame that opens it.
    if (from == TileKind::Normal && isStar(to)) {
        const auto fever = std::ranges::find_if(m_acts, [](const Act& act) { return act.name == "fever"; });
        if (fever == m_acts.end())
            complain("which only fever time opens");
        // Neither moment is known closer than its frame, and a timer made during a frame starts counting at its end,
        // so that long frames delay the stars; the first one never comes early, and the last as long after it as
        // the stars are open.
        const double longest = m_clock - fever->at;
        expect(longest + kStarSlack >= kFirstStar,
               fmt::format("a star opened on tile {} {:.2f} s into fever time", tile, longest));
        if (!m_firstStar)
            m_firstStar = m_clockBefore;
        const double sinceFirst = m_clockBefore - *m_firstStar;
        expect(sinceFirst <= kLastStar - kFirstStar + 2 * m_longestFeverFrame + kStarSlack,
               fmt::format("a star opened on tile {} {:.2f} s after the first", tile, sinceFirst));
        expect(rules::isStraight(tile), fmt::format("a star opened on tile {}, at a turn of the track", tile));
        expect(tile != tiles.player && tile != tiles.enemy,
               fmt::format("a star opened under a piece on tile {}", tile));
        return;
    }
    if (isStar(from) && (to == TileKind::Normal || isStar(to)) && actedInRoll("fever"))
        return;
    if (from == TileKind::Fever && to == TileKind::UsedFever && actedHere("fever"))
        return;
    if (from == TileKind::Friend && to == TileKind::FriendOpen && actedHere("friend"))
        return;
    if (from == TileKind::Item && to == TileKind::Normal && actedHere("itemRemove"))
        return;
    if (from == TileKind::OnFish && to == TileKind::Normal) {
        // Eaten by a piece that walks over it.
        const bool passed = m_walkKinds[tile] == TileKind::Normal || std::ranges::any_of(kSides, [&](Side side) {
                                return m_lastTiles[side] < tile && tile <= tiles[side];
                            });
        if (!passed)
            complain("with no piece passing");
        return;
    }
    if (from == TileKind::Normal && to == TileKind::Item) {
        // A copy of the item that its owner stopped on. The other device's copy of a two-player match may come a
        // roll late.
        const auto copies = [&](const std::vector<Act>& acts) {
            return std::ranges::any_of(acts, [&](const Act& act) {
                return act.name == "itemCopy" && act.record.item == now.item && act.record.owner == now.owner;
            });
        };
        if (!copies(m_acts) && (m_ledger || !copies(m_lastActs)))
            complain("which only a copy of that item does");
        return;
    }
    const std::pair<TileKind, const char*> made[]{
        {TileKind::Friend, "facebook"}, {TileKind::OnFish, "fireworks"}, {TileKind::Hell, "goldCard7"}};
    for (const auto& [kind, act] : made) {
        if (from == TileKind::Normal && to == kind) {
            if (!actedInRoll(act))
                complain(fmt::format("which only {} does", act));
            return;
        }
    }
    complain("which nothing in the rules does");
}

void Referee::checkRollLeft(const GameMain& match)
{
    const BackgroundLayer& board = match.board();
    const auto counts = countKinds(board);
    expect(count(counts, TileKind::FeverOpen) + count(counts, TileKind::FeverTouched) == 0,
           "a fever star is still open when the next roll opens");
    for (auto act = m_acts.begin(); act != m_acts.end(); ++act) {
        // A piece that is moved on may land on the tile again, and its last visit is what the tile shows.
        const bool visitedAgain =
            std::any_of(act + 1, m_acts.end(), [&](const Act& later) { return later.tile == act->tile; });
        const auto left = [&](TileKind wanted, std::string_view what) {
            if (visitedAgain)
                return;
            expect(board.getTileType(act->tile) == wanted,
                   fmt::format("{} on tile {} left it {}, not {}", act->name, act->tile,
                               kindName(board.getTileType(act->tile)), what));
        };
        if (act->name == "fever")
            left(TileKind::UsedFever, "used up");
        else if (act->name == "friend")
            left(TileKind::FriendOpen, "an open friend tile");
        else if (act->name == "itemRemove")
            left(TileKind::Normal, "a normal tile");
        else if (act->record.type == TileKind::Item && act->record.item == act->name)
            left(TileKind::Item, fmt::format("the item {} of {}", act->name, sideName(act->record.owner.value())));
        else if (act->name == "hit" || act->name == "hell" || act->name.starts_with("goldCard"))
            left(act->record.type, "as it was");

        const auto grew = [&](TileKind kind, int wanted, std::string_view what) {
            const int grown = count(counts, kind) - count(act->counts, kind);
            expect(grown == wanted,
                   fmt::format("{} of {} added {} {}, not {}", act->name, sideName(act->lander), grown, what, wanted));
        };
        const int normals = count(act->counts, TileKind::Normal);
        if (act->name == "facebook")
            grew(TileKind::Friend, std::min(kFriendItemTiles, normals), "friend tiles");
        else if (act->name == "fireworks")
            grew(TileKind::OnFish, std::min(kFireworksTiles, normals), "fish tiles");
        else if (act->name == "goldCard7")
            grew(TileKind::Hell, act->newHellPossible ? 1 : 0, "hell tiles");
        else if (act->name == "itemCopy")
            expect(itemsLike(board, act->record) == act->itemsLikeIt + (act->copyPossible ? 1 : 0),
                   fmt::format("{}'s copy of its {} holds {} tiles with it, not {}", sideName(act->lander),
                               act->record.item, itemsLike(board, act->record),
                               act->itemsLikeIt + (act->copyPossible ? 1 : 0)));
    }
    checkStatusesLasted();
    checkIce(match);
}

// A roll in which no tile acted, no piece was pushed and nobody swapped leaves every status to the turn's own rules:
// the mover's pop bread, speed or return goes with the move, a casket may break, and a freeze counts down once. The
// other side keeps what it had.
void Referee::checkStatusesLasted() const
{
    if (!m_acts.empty() || m_pushed || m_swapped || m_rolls == 0)
        return;
    const Side mover = m_rollStart.turn;
    const SideState& was = m_rollStart.sides[mover];
    const SideState& now = m_last.sides[mover];
    const SideState& otherWas = m_rollStart.sides[other(mover)];
    const SideState& otherNow = m_last.sides[other(mover)];
    expect(otherWas.status == otherNow.status && otherWas.freezeTurns == otherNow.freezeTurns &&
               otherWas.deadzoneTurns == otherNow.deadzoneTurns,
           fmt::format(
               "{}'s status {} ({} freeze turns, {} dead-zone rolls) became {} ({}, {}) on the other's quiet roll",
               sideName(other(mover)), static_cast<int>(otherWas.status), otherWas.freezeTurns, otherWas.deadzoneTurns,
               static_cast<int>(otherNow.status), otherNow.freezeTurns, otherNow.deadzoneTurns));
    SideState wanted = was;
    switch (was.status) {
    case Status::PopBread:
    case Status::Speed:
    case Status::Return: wanted.status = Status::None; break;
    case Status::Casket:
        if (now.status == Status::None)
            wanted.status = Status::None;
        break;
    case Status::Freeze:
        wanted.freezeTurns = was.freezeTurns - 1;
        if (wanted.freezeTurns == 0)
            wanted.status = Status::None;
        break;
    default: break;
    }
    // The roll that opens may take a blind roll's status or a dead-zone roll; the state before it is read here.
    expect(now.status == wanted.status && now.freezeTurns == wanted.freezeTurns &&
               now.deadzoneTurns == wanted.deadzoneTurns,
           fmt::format("after a quiet roll of {} with status {} ({} freeze turns, {} dead-zone rolls) it has {} ({}, "
                       "{}), not {} ({}, {})",
                       sideName(mover), static_cast<int>(was.status), was.freezeTurns, was.deadzoneTurns,
                       static_cast<int>(now.status), now.freezeTurns, now.deadzoneTurns,
                       static_cast<int>(wanted.status), wanted.freezeTurns, wanted.deadzoneTurns));
}

// Ice covers a frozen side's items for as long as the freeze lasts, and nobody else's. Its coming and going take a
// moment, so it is held only to sides that were, and still are, frozen or not at two rolls in a row.
void Referee::checkIce(const GameMain& match) const
{
    const BackgroundLayer& board = match.board();
    std::vector<int> iced;
    for (const Sprite* sprite : m_driver.findAll<Sprite>(&board)) {
        if (sprite->pictureName().find("TileFreeze") != std::string_view::npos && sprite->parent())
            iced.push_back(board.getTileIndexWithPosition(sprite->parent()->position()));
    }
    for (const Side side : kSides) {
        const bool frozen = match.state().sides[side].status == Status::Freeze;
        if (frozen != m_frozenAtRoll[side])
            continue;
        for (int tile = 1; tile <= kTileCount; ++tile) {
            if (!board.checkItemTileIndex(tile) || board.getTileOwner(tile) != side)
                continue;
            const bool hasIce = std::ranges::count(iced, tile) > 0;
            if (frozen && std::ranges::count(m_iceAtRoll[side], tile) > 0)
                expect(hasIce, fmt::format("{} is frozen, but its item on tile {} has no ice", sideName(side), tile));
            else if (!frozen)
                expect(!hasIce, fmt::format("{} is not frozen, but its item on tile {} has ice", sideName(side), tile));
        }
    }
}

void Referee::watchOffers(const GameMain& match)
{
    const PopupLayer& popups = match.popups();
    const MatchState& state = match.state();

    // The end text says how the match ended.
    if (match.isGameOver() && !m_endTextSeen) {
        const bool timeOver = m_driver.sprite("ingame_textTimeOver.png", &match) != nullptr;
        const bool goal = m_driver.sprite("ingame_textGoal.png", &match) != nullptr;
        m_endTextSeen = timeOver || goal;
        expect(!m_endTextSeen || (timeOver == state.timeOver && goal != state.timeOver),
               fmt::format("the end shows the {} text, but the match ended {}", timeOver ? "time-over" : "goal",
                           state.timeOver ? "with the clock" : "without it"));
    }
    if (match.isGameOver())
        return;

    // A roll panel is the player's own exactly on the player's turn, or for the hypnosis die that the player throws;
    // only the player's own plain or blind roll offers chance items.
    const Node* panel = popups.child(PopupLayer::Tag::Roll);
    if (panel && panel != m_rollPanel) {
        const bool own = !holds(*panel, "roll_back_vs.png");
        const bool hypnosis = holds(*panel, "roll_backHypnosis.png");
        if (m_ledger || !hypnosis) {
            expect(own == (hypnosis || state.turn == Side::Player),
                   fmt::format("{}'s {}roll opened the panel of {}", sideName(state.turn), hypnosis ? "hypnosis " : "",
                               own ? "the player" : "the opponent"));
        }
        const bool free = own && !hypnosis && (state.rollType == RollType::Normal || state.rollType == RollType::Blind);
        expect(!offersItem(*panel) || free,
               fmt::format("a roll of type {} by {} offers chance items", static_cast<int>(state.rollType),
                           own ? "the player" : "the opponent"));
    }
    m_rollPanel = panel;

    // A shield is offered to the player alone, against the other side's harmful item or hell, and only while one is
    // left.
    const Node* shield = popups.child(PopupLayer::Tag::Shield);
    if (shield && shield != m_shieldPopup) {
        const Side lander = state.acting();
        const int tile = match.tileOf(lander);
        const BackgroundLayer& board = match.board();
        const bool hell = board.getTileType(tile) == TileKind::Hell;
        const bool threat =
            hell || (board.checkItemTileIndex(tile) && rules::kindOf(board.getTileData(tile)) == rules::Kind::Harmful &&
                     board.getTileOwner(tile) == other(lander));
        expect(lander == Side::Player && threat,
               fmt::format("a shield is offered when {} stands on {} {} of {}", sideName(lander),
                           kindName(board.getTileType(tile)), board.getTileData(tile),
                           board.getTileOwner(tile) ? sideName(*board.getTileOwner(tile)) : "nobody"));
        expect(shieldUsable(), "a shield is offered when none is left to use");
        m_shieldOffered = true;
    }
    m_shieldPopup = shield;

    // The hitter's card: the player's counts the seconds of its duel, the computer's its score. A two-player match
    // shows the seconds on both devices.
    const Node* card = popups.child(PopupLayer::Tag::HitCard);
    if (card && card != m_hitCard) {
        // An opponent who leaves hands its hits to the computer, and may leave as its card opens.
        const bool players = CommData::sharedObject().isMultiplayMode() || state.turn == Side::Player;
        expect(holds(*card, players ? "RandomCardA.png" : "RandomCardMEA.png") ||
                   (!m_ledger && holds(*card, "RandomCardA.png")),
               fmt::format("{}'s hit tile shows the other side's card", sideName(state.turn)));
    }
    m_hitCard = card;
}

} // namespace pomo::test
