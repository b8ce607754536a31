#include "tests/support/Referee.h"

#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "match/GameMain.h"

#include <algorithm>

namespace pomo::test {
namespace {

/// Longer than anything that lies between one roll or tile and the next, so that the game clock hides no stuck turn.
constexpr double kLongestSilence = 45;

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
    driver.beforeFrame(*this, [this] { look(); });
    notifications().observe(*this, GameMain::kTileActed, [this, &tally](const Value& name) {
        ++tally[name.asText()];
        m_lastProgress = m_driver.now();
    });
}

void Referee::look()
{
    const GameMain* match = GameMain::current();
    if (!match)
        return;

    const PerSide<int> tiles{match->tileOf(Side::Player), match->tileOf(Side::Enemy)};
    for (const Side side : kSides)
        expect(tiles[side] >= kStartTile && tiles[side] <= kGoalTile, "a piece left the track");

    if (match->isGameOver()) {
        m_finalTiles = m_finalTiles.value_or(tiles);
        expect(tiles.player == m_finalTiles->player && tiles.enemy == m_finalTiles->enemy,
               "a piece moved after the end");
        return;
    }

    const int rolls = match->state().rollCount;
    if (rolls != m_rolls) {
        for (int tile = 1; tile <= kTileCount; ++tile)
            expect(match->board().getTileType(tile) != TileKind::None, "a tile lost its record");
        for (const Side side : kSides)
            checkSettled(*match, side);
    }
    if (rolls == 0 || rolls != m_rolls || director().isPaused())
        m_lastProgress = m_driver.now();
    m_rolls = rolls;
    expect(m_driver.now() - m_lastProgress < kLongestSilence, "the turn is stuck");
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

void Referee::checkResult() const
{
    expect(m_finalTiles.has_value(), "the match has not ended");
    const bool won = m_finalTiles->player > m_finalTiles->enemy;
    expect(m_driver.sprite(won ? "win_cha.png" : "win_lose_cha.png"), "the result contradicts the positions");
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
