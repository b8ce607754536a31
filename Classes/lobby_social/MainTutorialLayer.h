#pragma once

#include "data/Text.h"
#include "data/ui/CommPopup.h"

namespace pomo {

enum class Tutorial { Main = 0, GameReady = 1, OnlineBattle = 2 };

/// A guide that turns page by page and points at what lies behind it.
class MainTutorialLayer final : public CommPopup {
public:
    explicit MainTutorialLayer(Tutorial kind);
    static Ref<MainTutorialLayer> create(Tutorial kind) { return make<MainTutorialLayer>(kind); }

    Tutorial kind() const { return m_kind; }
    /// A tutorial is only left by its own buttons, so the key does nothing, press after press.
    void onClickBackKey() override { setKeyboardEventEnable(true); }

private:
    struct Pointer;

    void movePageCallBack();
    void viewDescPage();
    void viewDescGameReadyPage();
    void viewDescOnlineBattePage();
    void moveGameReadyCallBack();
    void moveOnlineBatteCallback();
    void removeLayer() { removePopupLayer(); }
    void onOpened() override { awaitPage(); }
    void onGone() override;
    void awaitPage() const;

    void addPointer(const Pointer& pointer);
    /// Takes the first circle and arrow to the new place, with the new pictures, and shows them.
    void movePointer(const Pointer& pointer);
    void hidePointer();
    /// Removes the first circle and arrow.
    void stopPointing();

    Tutorial m_kind;
    int m_page = 0;
    Ref<Sprite> m_board;
    Ref<Label> m_text;
};

} // namespace pomo
