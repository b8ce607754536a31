#pragma once

#include "board/TileMap.h"
#include "data/Side.h"
#include "match/MatchState.h"
#include "tests/support/Driver.h"

#include <array>
#include <map>
#include <optional>

namespace pomo {
class GameMain;
}

namespace pomo::test {

/// How often each special tile, item and gold card acted.
using Tally = std::map<std::string, int>;

/// So that a tally also names what has never acted.
void addEveryAct(Tally& tally);

/// Watches one match frame by frame, and throws from the driver's step when it breaks a rule or stands still.
///
/// It keeps its own account of the pot: every tile, item, card, duel tap, fever star and double that it sees or
/// hears owes an amount written from the rules, and every rise of the score must pay some of them. An item that sets a
/// status or a turn is held to what it must leave behind, and each roll to the kind that the roller's status gives it.
///
/// It also holds every change of a tile to a cause (a copy, a removal, a friend or fever tile used up, the stars of
/// fever time, the tiles that an item or a card adds), each roll to what it leaves on the board and to how long a
/// status lasts, and each popup that offers something to the side it belongs to: roll panels and their chance items,
/// shields and hit cards. At the end, the text and the sound must agree with the positions.
class Referee final : private Owner {
public:
    Referee(Driver& driver, Tally& tally);

    /// -1 where no result screen showed them.
    struct Rewards {
        int experience = -1;
        int gold = -1;
        /// What the match adds to the week's ranking score: the pot raised by the pet bonus on a win, less the
        /// player's stake on a loss.
        int rankChange = 0;
    };

    /// With the result screen open: it names the side that was ahead when the match ended, and the rewards of the
    /// pot that the match ended with, which it gives.
    Rewards checkResult() const;

private:
    struct Owed {
        int amount;
        std::string what;
        double secondsLeft;
        double notBefore; ///< The driver's time before which it cannot have been paid.
    };
    struct Duel {
        Side hitter;
        int taps = 0;
    };
    struct ItemCheck {
        std::string item;
        Side lander;
        MatchState before;
        double secondsLeft;
        bool acts;             ///< Otherwise it is copied or removed, and changes no side.
        bool counting = false; ///< The frame in which the item acted counts nothing: it may have ended just after.
    };

    void look();
    void onAct(const std::string& name);
    void onRoll(const GameMain& match);
    void watchSteps(const GameMain& match);
    void owePassing(int tile, int stake, Side side);
    static double tileScoreFlight(int tile);
    void watchPot(const GameMain& match);
    void settle(int rise);
    void listen();
    void checkItems(const GameMain& match, double dt);
    void checkEnd(const GameMain& match);
    void checkSettled(const GameMain& match, Side side) const;
    // What the board and the popups do, and for whom (RefereeBoard.cpp).
    void watchBoard(const GameMain& match, const PerSide<int>& tiles);
    void checkTileChange(int tile, const TileDic& was, const TileDic& now, const PerSide<int>& tiles);
    void watchOffers(const GameMain& match);
    void recordAct(const GameMain& match, const std::string& name);
    void checkRollLeft(const GameMain& match);
    void checkStatusesLasted() const;
    void checkIce(const GameMain& match) const;
    bool actedInRoll(std::string_view name) const;
    bool shieldUsable() const;
    void owe(int amount, std::string what, double seconds = kPayWithin, double notBefore = 0);
    int stakeOf(Side side) const;
    std::string owedList() const;
    void expect(bool holds, std::string_view complaint) const;

    static constexpr double kPayWithin = 6;

    Driver& m_driver;
    bool m_ledger = false;
    int m_rolls = 0;
    double m_lastProgress = 0;
    double m_lastFrame = 0;
    double m_clock = 0;       ///< Match seconds, less those spent paused.
    double m_clockBefore = 0; ///< As the frame before this one left it.
    std::optional<PerSide<int>> m_finalTiles;

    // The pot as the referee reckons it.
    int m_score = 0;
    std::vector<Owed> m_owed;
    bool m_stakesDue = false;
    bool m_fever = false;
    std::size_t m_soundsHeard = 0;
    std::optional<Duel> m_duel;
    bool m_doubleShown = false;
    std::optional<std::pair<Side, int>> m_doubleExtra; ///< The roller and its extra turns before the double.
    bool m_potTaken = false;
    bool m_endSeen = false;
    int m_levelAtEnd = 0;

    // What the last frame showed.
    MatchState m_last;
    PerSide<int> m_lastTiles{};
    std::array<TileKind, 64> m_walkKinds{}; ///< The board that the walk of this roll passes, as the walk changes it.
    std::array<int, 64> m_walkFish{};
    std::optional<Side> m_hopping;
    PerSide<bool> m_walking{};
    /// Steps belong to the walk of the roll: no tile has acted since it opened, save a shield or a gold card that
    /// walks.
    bool m_rollWalks = false;
    std::vector<ItemCheck> m_itemChecks;

    // The board and the offers.
    struct Act {
        std::string name;
        Side lander;
        int tile;
        double at;       ///< The match clock at the start of the frame in which it acted,
        double atLatest; ///< and at its end.
        TileDic record;  ///< What lay on the lander's tile.
        std::map<TileKind, int> counts;
        int itemsLikeIt = 0; ///< Tiles that hold the same item for the same owner.
        bool newHellPossible = false;
        bool copyPossible = false;
    };
    std::vector<Act> m_acts;           ///< Since the roll opened.
    std::vector<Act> m_lastActs;       ///< Of the roll before.
    std::optional<double> m_firstStar; ///< When the first star of this roll's fever time opened, at the latest.
    double m_longestFeverFrame = 0;
    std::array<TileDic, kGoalTile> m_lastBoard{};
    bool m_boardWatched = false;
    MatchState m_rollStart;
    PerSide<std::vector<int>> m_iceAtRoll; ///< Each side's item tiles at the last roll that it opened unfrozen.
    PerSide<bool> m_frozenAtRoll{};
    bool m_pushed = false;
    bool m_swapped = false;
    const Node* m_rollPanel = nullptr;
    const Node* m_shieldPopup = nullptr;
    const Node* m_hitCard = nullptr;
    bool m_shieldOffered = false; ///< Since the last tile acted.
    bool m_playerShielded = false;
    std::optional<bool> m_endSoundWon;
    bool m_endTextSeen = false;
};

} // namespace pomo::test
