#pragma once

#include "Prelude.h"

#include <functional>
#include <string>

namespace pomo {

/// One pack of the gold or the ruby shop.
struct PackBar {
    std::string barPicture;
    std::string buttonPicture;
    Ref<Label> amount;
    /// The two labels start this far right of the bar's centre.
    float amountX;
    float bonusX;
    std::string bonus;
    std::string price;
    std::function<void()> buy;
};

/// Adds the bar `y` above the centre of the canvas, and returns its button.
Ref<Button> addPackBar(Node& content, float y, PackBar pack);

} // namespace pomo
