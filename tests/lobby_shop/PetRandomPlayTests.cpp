/*
 * Plays 600 random moves on the pet screens, with refusals and delays thrown in, then lets
 * everything settle and compares the game's pets and balances with the server's, before and after
 * a restart. A move answers an open box first, reopens a closed popup next, and otherwise follows
 * the dice.
 */
#include "tests/lobby_shop/PetTest.h"

#include <random>

namespace pomo::test {
namespace {

class PetRandomPlayTest : public PetTest, public testing::WithParamInterface<int> {
protected:
    // The range must not be 0, hence the check for empty buttons in play.
    int below(std::size_t range) { return static_cast<int>(m_random() % range); }

    void makeTrouble()
    {
        const Command commands[]{Command::BuyItem, Command::MixItem, Command::UnpackItem, Command::UpdateItem};
        // Refusals hit just the first two commands, buying and mixing; delays of 1 to 3 s hit any
        // of the four.
        if (below(3) == 0)
            server.refuse(commands[below(2)]);
        else
            server.delay(commands[below(4)], 1 + below(3));
    }

    void play()
    {
        const auto popups = game.findAll<CommPopup>();
        const auto buttons = game.buttons("", popups.empty() ? nullptr : popups.front());
        const int choice = below(20);
        if (game.button("comon_btn_ok.png"))
            game.answerBox();
        else if (popups.empty())
            openPets(game);
        else if (choice == 0)
            game.pressBack();
        else if (choice == 1)
            makeTrouble();
        else if (choice < 7)
            game.tap(fromCentre(below(500) - 250, -190)); // In either strip.
        else if (!buttons.empty())
            game.tap(*buttons[below(buttons.size())]);
        game.step(below(40));
    }

private:
    // Seeded from the parameter, so a failing seed replays the same moves.
    std::mt19937 m_random{static_cast<unsigned>(GetParam())};
};

TEST_P(PetRandomPlayTest, NothingIsLostOrDoubled)
{
    setBalance(server::gold(900000));
    setBalance(server::rubies(9000));
    open({{0}, {0}, {1}, {1}, {2}, {2}, {3, 0}, {3}});
    for (int move = 0; move < 600; ++move)
        play();
    game.waitFor(
        "the home panel",
        [&] {
            // Outlasts the longest delay of 3 s, so each pass sees the last one's outcome.
            game.advance(4);
            if (game.button("comon_btn_ok.png"))
                game.answerBox();
            else if (popup())
                game.pressBack();
            else
                return true;
            return false;
        },
        300);
    game.advance(14);

    const Pets pets = shownPets();
    expectOwned(pets);
    game.restart();
    game.toHome();
    expectOwned(pets);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PetRandomPlayTest, testing::Values(20, 31, 42));

} // namespace
} // namespace pomo::test
