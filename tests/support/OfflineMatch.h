#pragma once

#include "data/Items.h"
#include "ingame_ui/PopupLayer.h"
#include "match/GameMain.h"
#include "tests/support/GameDriver.h"

namespace pomo::test {

struct Lineup {
    enum class Mode { Guest, Single, Boss, TwoPlayer };

    Mode mode = Mode::Single;
    int level = 1;
    std::string hatName = hat::kNone;
    std::string blanket = item::kOrange;
    std::array<std::string, kItemSlotCount> slots{item::kLock, item::kLock, item::kLock};
    /// Of each kind.
    int chanceItems = 0;
    /// Each is worth 1 per cent.
    int pets = 0;
};

/// A match set up straight from the store, with nobody on the other end of the lobby or the relay: it notes what the
/// game sends, and a test answers by posting notifications. The networked opponent brings three bombs, "feveradd" and
/// "glue".
class OfflineMatch final {
public:
    OfflineMatch(GameDriver& game, const Lineup& lineup = {});
    ~OfflineMatch();

    GameMain& operator*() const { return *GameMain::current(); }
    GameMain* operator->() const { return GameMain::current(); }
    Node* popup(PopupLayer::Tag tag) const { return (*this)->popups().child(tag); }
    double waitForPopup(PopupLayer::Tag tag);
    double waitUntilClosed(PopupLayer::Tag tag);

    // Each road takes the ones before it. In a two-player match the side that goes first is the master.

    /// Until the dishes can be tapped.
    void toPick(Side first = Side::Player);
    void toPlacement(Side first = Side::Player);
    /// Until the player's first roll is open, with only plain tiles within its reach.
    void toRoll();
    /// Makes the throw that is under way, or the next, fall so, unless an item or the gold zone has a say.
    /// The waiting piece draws a mood every 2 s, so use it early in the first turn.
    void loadDice(int a, int b);
    /// Sends the side home to the goal with that pot, and waits for the result or its report.
    void finish(Side winner, int pot);

    /// The messages with that "Cmd", to either server.
    std::vector<Ref<Dictionary>> sent(int command) const;

private:
    GameDriver& m_game;
    std::vector<std::string> m_sent;
};

} // namespace pomo::test
