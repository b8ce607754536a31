#pragma once

#include "Prelude.h"

#include <functional>
#include <optional>
#include <string>

namespace pomo {

class PQBlanketTableCell final : public TableCell {
public:
    static constexpr int kPictureTag = 77;
    static constexpr int kHighlightTag = 777;

    explicit PQBlanketTableCell(float width);

    void showBlanket(const std::string& blanket);
    void showShop();
    void setHighlighted(bool highlighted);

private:
    void show(const Ref<Sprite>& picture, std::string name);

    Ref<Sprite> m_background;
    Ref<Label> m_name;
};

/// The owned blankets, and after them a row that leads to the blanket shop.
class PQBlanketTableDataSource final : public TableSource {
public:
    static constexpr int kTableTag = 4008;

    int rowCount() override;
    Size rowSize(int row) override;
    Ref<TableCell> cellAt(TableView& table, int row) override;

    std::optional<int> selectedRow;
};

/// Adds the strip in its place. A tap on the last row opens the blanket shop; one on a blanket highlights it and calls
/// `chosen`, which is also told whether the highlight has moved.
Ref<TableView> addBlanketTable(Node& parent, std::function<void(int row, bool moved)> chosen);

} // namespace pomo
