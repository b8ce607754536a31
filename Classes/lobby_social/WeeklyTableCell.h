#pragma once

#include "Prelude.h"

namespace pomo {

class MainScene;

/// A row of the weekly ranking. Each way of filling it sets all that the other may have changed.
class WeeklyTableCell final : public TableCell {
public:
    static constexpr Size kSize{570, 116};

    WeeklyTableCell();

    void showBoss();
    void showFriend(int rank);

    Button& getBtnAction() const { return *m_btnAction; }

private:
    void reset(std::string_view background, const Ref<Sprite>& photo, int level);
    void chooseAction(const Dictionary& entry, bool own);
    void setBtnAction(const std::string& picture, bool shown, std::function<void(MainScene&)> action);
    void offerGift(bool shown);
    // The button's tag is the friend's server index.
    void btnActionCallback(MainScene& lobby) const;
    void btnAlreadyCallback(MainScene& lobby);

    Ref<Sprite> m_cellBackground;
    Ref<Sprite> m_profilePhoto;
    Ref<Sprite> m_rankSprite;
    Ref<Label> m_rankLabel;
    Ref<Label> m_levelLabel;
    Ref<Label> m_nameLabel;
    Ref<Label> m_scoreLabel;
    Ref<Button> m_btnAction;
};

} // namespace pomo
