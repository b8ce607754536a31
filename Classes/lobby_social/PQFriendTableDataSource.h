/*
 * A table source hands out reusable cells that each show one friend, and converts between table
 * rows and friend-list indices, which part ways from the player's own position onwards.
 */
#pragma once

#include "Prelude.h"

#include <optional>

namespace pomo {

/// An opponent on an ice board.
class PQFriendTableCell final : public TableCell {
public:
    static constexpr int kPomoTag = 1;
    static constexpr int kMarkTag = 777;

    PQFriendTableCell();

    // May be called again on the same cell: the earlier pomo and mark are taken off first.
    void show(const Dictionary& entry, bool chosen);

    Label& getNameLabel() const { return *m_name; }
    Button& getInfoBtn() const { return *m_info; }

private:
    Ref<Sprite> m_background;
    Ref<Label> m_level;
    Ref<Label> m_name;
    Ref<Sprite> m_photo;
    Ref<Button> m_info;
};

/// The friend list without the player.
class PQFriendTableDataSource final : public TableSource {
public:
    static int friendInRow(int row);
    static int rowOfFriend(int friendIndex);

    int rowCount() override;
    Size rowSize(int row) override;
    Ref<TableCell> cellAt(TableView& table, int row) override;

    /// In the friend list.
    std::optional<int> selectedIndex;

private:
    static void btnInfoViewCallBack(int friendIndex);
};

} // namespace pomo
