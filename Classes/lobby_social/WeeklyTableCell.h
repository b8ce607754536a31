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

    Button& getBtnAction() const { return *m_action; }

private:
    void reset(std::string_view background, const Ref<Sprite>& photo, int level);
    void chooseAction(const Dictionary& entry, bool own);
    void setAction(const std::string& picture, bool shown, std::function<void(MainScene&)> action);
    void offerGift(int serverIdx, bool shown);
    void btnAlreadyCallback(MainScene& lobby, int serverIdx);

    Ref<Sprite> m_background;
    Ref<Sprite> m_photo;
    Ref<Sprite> m_medal;
    Ref<Label> m_rank;
    Ref<Label> m_level;
    Ref<Label> m_name;
    Ref<Label> m_score;
    Ref<Button> m_action;
};

} // namespace pomo
