#pragma once

namespace pomo {

struct PetBox {
    int item;
    /// The same box, bought straight after opening one.
    int oneMoreItem;
    const char* board;
    /// The first of its four numbered box pictures.
    int firstPicture;
    const char* oneMoreButton;
    float oneMorePriceRise;
    bool countsForMission;
};

inline constexpr PetBox kNormalBox{6000, 6001, "petch_board_choice02.png", 1, "petch_btn_onemoreA.png", 10, true};
inline constexpr PetBox kPremiumBox{7000, 7001, "petch_board_choice01.png", 5, "petch_btn_onemoreB.png", 15, false};

} // namespace pomo
