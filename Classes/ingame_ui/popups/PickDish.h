#pragma once

#include "Prelude.h"

namespace pomo {

/// A covered baking dish of the turn-order pick. It scales about the point between the two dishes.
class PickDish final : public Node {
public:
    enum class Place { Left, Right };

    explicit PickDish(Place place);

    /// An unseen, disabled button of the dish's size, in its place on the canvas.
    Ref<Button> makeButton(Callback<Button&> picked) const;
    void coRemoveNoUseBake();
    /// Lifts the lid and shows what lies under it; `done` runs when the show is over.
    void reveal(bool bread, std::function<void()> done);

private:
    const char* picture() const;
    Vec2 dishPoint() const;
    void liftLid();
    Action serveBread();
    Action showEmpty();

    const Place m_place;
    Ref<Sprite> m_lid;
};

} // namespace pomo
