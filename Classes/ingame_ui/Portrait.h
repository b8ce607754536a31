#pragma once

#include "Prelude.h"
#include "data/Side.h"

namespace pomo {

/// A side's pomo as the HUD and the turn-order pick show it: blanket, body and hat, or the boss's one picture.
class Portrait final : public Node {
public:
    Portrait(Side side, const std::string& blanket, const std::string& pomo);

    bool isBoss() const { return m_layers.front().name.empty(); }
    void setColor(Color color) override;

    // The boss has no frames, so these leave it as it is.
    void playMyTurn();
    void playStandBy();
    void showCheer();

private:
    struct PictureLayer {
        Ref<Sprite> sprite;
        std::string name; ///< As the names of its frames spell it.
    };

    void addLayer(Side side, const std::string& sheet, const std::string& name);
    void play(const std::function<Action(const std::string& name)>& animation);

    std::vector<PictureLayer> m_layers;
};

} // namespace pomo
