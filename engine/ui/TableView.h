#pragma once

#include "engine/scene/Node.h"

namespace engine {

class TableView;

/// One row. Its children are placed from the row's bottom-left corner.
class TableCell : public Node {
public:
    /// -1 while it waits to be reused.
    int index() const { return m_index; }

private:
    friend class TableView;
    int m_index = -1;
};

class TableSource : public Object {
public:
    virtual int rowCount() = 0;
    virtual Size rowSize(int index) = 0;
    /// Fills and returns `table.reusableCell<T>()`.
    virtual Ref<TableCell> cellAt(TableView& table, int index) = 0;
};

/// A clipped, scrolling list, placed by its bottom-left corner. Row 0 is the top or the left one.
/// The content offset is the place of the content's bottom-left corner in the view: a vertical list shows its top at
/// y = view height - content height and its end at 0; a horizontal one shows its start at x = 0.
class TableView final : public Node {
public:
    enum class Direction { Horizontal, Vertical };

    /// Loads the rows and shows the first. Keeps its source alive.
    TableView(Ref<TableSource> source, Size viewSize, Direction direction);

    /// A tap, as opposed to a drag, on a row.
    void onRowTapped(std::function<void(TableCell&)> tapped) { m_tapped = std::move(tapped); }
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);
    Direction direction() const { return m_direction; }
    TableSource& source() const { return *m_source; }

    /// Asks the source for everything again and keeps the place, as far as the rows still reach.
    /// Safe from a cell's own callback.
    void reloadData();
    /// Refills one row if it is in view.
    void reloadRow(int index);
    int rowCount() const { return static_cast<int>(m_rowStarts.size()) - 1; }
    /// Where a row starts along the list, counted from row 0; 0 for a row out of range.
    float rowStart(int index) const;
    /// Null for a row that is not in view.
    TableCell* cell(int index) const;
    /// A cell that has left the view, or else a new one made from the arguments.
    template <class T, class... Args>
    Ref<T> reusableCell(Args&&... args)
    {
        if (T* spare = dynamic_cast<T*>(takeSpareCell()))
            return spare;
        return make<T>(std::forward<Args>(args)...);
    }

    Vec2 contentOffset() const { return m_content->position(); }
    /// Goes exactly there, also beyond the rows; animated, it takes 0.15 s.
    void setContentOffset(Vec2 offset, bool animated = false);

private:
    struct Motion {
        bool dragging = false;
        bool moved = false;
        float speed = 0;
        float dragged = 0;
        std::optional<float> target;
        float secondsToTarget = 0;
    };

    void onEnter() override;
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    bool wheelTurned(Vec2 location, float points);
    void advance(float seconds);
    void glideTo(float offset);

    float along(Vec2 v) const { return m_direction == Direction::Vertical ? v.y : v.x; }
    float offset() const { return along(contentOffset()); }
    float clamped(float offset) const;
    void scrollTo(float offset);
    float contentLength() const { return m_rowStarts.back(); }
    int rowAt(float inContent) const;
    void showVisibleRows();
    void addRow(int index);
    void recycle(Ref<TableCell> cell);
    TableCell* takeSpareCell();

    Ref<TableSource> m_source;
    Direction m_direction;
    Ref<Node> m_content;
    std::vector<float> m_rowStarts{0}; // and the end of the last row
    std::vector<Ref<TableCell>> m_cells;
    std::vector<Ref<TableCell>> m_spare;
    Ref<TableCell> m_lent;
    std::function<void(TableCell&)> m_tapped;
    Motion m_motion;
    bool m_touchEnabled = true;
};

} // namespace engine
