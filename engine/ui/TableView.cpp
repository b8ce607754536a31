/*
 * A scrolling list that keeps cells only for the rows in view, on a content node whose position is
 * the scroll offset. Touches and the wheel record what should happen in `m_motion`; a drag moves
 * the list directly, while `advance` carries out glides and flings frame by frame. Each change of
 * offset goes through `scrollTo`, which recycles cells that left the view and asks the source for
 * those that came in. Row positions come from `m_rowStarts`, so `reloadData` must follow a change
 * in the source's rows or their sizes.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {

namespace {

/// A finger that travels less than this taps.
constexpr float kDragThreshold = 12;
/// Past the ends, the list follows this share of the finger.
constexpr float kOverscrollShare = 0.4f;
constexpr float kGlideSeconds = 0.15f;
/// A flung list loses this many times its speed in a second.
constexpr float kFriction = 4;
// A fling slower than this stops instead of creeping on.
constexpr float kRestingSpeed = 20;

} // namespace

TableView::TableView(Ref<TableSource> source, Size viewSize, Direction direction)
    : m_source(std::move(source)), m_direction(direction), m_content(add(make<Node>()))
{
    setSize(viewSize);
    clipChildren();
    listenToTouches({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch& touch) { touchEnded(touch); },
        .cancelled = [this](const Touch&) { glideTo(clamped(offset())); },
        .wheel = [this](Vec2 location, float points) { return wheelTurned(location, points); },
    });
    // Places the still empty list, so that the correction in `reloadData` starts from the right
    // offset. A vertical view of 400 begins at 400; loading 1000 of rows gives 400 - 1000 = -600,
    // which shows the first row at the top.
    scrollTo(clamped(0));
    reloadData();
}

void TableView::onEnter()
{
    everyFrame("scroll", [this](float seconds) { advance(seconds); });
}

void TableView::setTouchEnabled(bool enabled)
{
    m_touchEnabled = enabled;
    if (!enabled && m_motion.dragging)
        glideTo(clamped(offset()));
}

void TableView::reloadData()
{
    // Old cells go back first, so that the source can reuse them for the new rows.
    for (auto& cell : std::exchange(m_cells, {}))
        recycle(std::move(cell));

    const float oldLength = contentLength();
    // Holds one entry more than there are rows: lengths of 50, 70 and 30 give 0, 50, 120 and 150,
    // the last being the end of the list.
    m_rowStarts = {0};
    for (int row = 0, count = m_source->rowCount(); row < count; ++row) {
        const Size size = m_source->rowSize(row);
        m_rowStarts.push_back(m_rowStarts.back() + along({size.width, size.height}));
    }
    // A vertical offset counts from the last row, but it is the first that should stay put.
    const float growth = m_direction == Direction::Vertical ? contentLength() - oldLength : 0;
    // A glide under way was aimed using the old length, so its target moves along with the offset.
    if (m_motion.target)
        *m_motion.target -= growth;
    scrollTo(clamped(offset() - growth));
}

void TableView::reloadRow(int index)
{
    const Ref<TableCell> shown = cell(index);
    if (!shown)
        return;
    // The cell must leave the list before `addRow`, both to avoid two cells for one row and to let
    // the source reuse it.
    std::erase(m_cells, shown);
    recycle(shown);
    addRow(index);
}

float TableView::rowStart(int index) const
{
    return index >= 0 && index < rowCount() ? m_rowStarts[index] : 0;
}

TableCell* TableView::cell(int index) const
{
    const auto found = std::ranges::find(m_cells, index, [](const Ref<TableCell>& cell) { return cell->index(); });
    return found != m_cells.end() ? found->get() : nullptr;
}

void TableView::setContentOffset(Vec2 offset, bool animated)
{
    // Ends a drag, glide or fling, which would otherwise go on moving the list away from the new
    // offset.
    m_motion = {};
    if (animated)
        glideTo(along(offset));
    else
        scrollTo(along(offset));
}

float TableView::clamped(float offset) const
{
    // With a view of 400 and 1000 of rows, offsets run from -600 to 0. With only 300 of rows there
    // is nothing to scroll: a vertical list rests at 100, which puts its rows at the top, and a
    // horizontal one at 0.
    const float slack = along({size().width, size().height}) - contentLength();
    if (slack >= 0)
        return m_direction == Direction::Vertical ? slack : 0;
    return std::clamp(offset, slack, 0.0f);
}

bool TableView::touchBegan(const Touch& touch)
{
    if (!m_touchEnabled || !isHit(touch.location))
        return false;
    // Replacing the whole motion also stops a running glide or fling under the finger.
    m_motion = {.dragging = true};
    return true;
}

void TableView::touchMoved(const Touch& touch)
{
    if (!m_motion.dragging)
        return;
    // Once set, this stays set for the touch, so a drag that returns to where it began does not
    // count as a tap.
    m_motion.moved = m_motion.moved || (touch.location - touch.start).length() >= kDragThreshold;
    if (!m_motion.moved)
        return;
    // Measured in the list's own space, so that the rows keep up with the finger when the list is
    // scaled.
    const float distance = along(toLocal(touch.location) - toLocal(touch.previous));
    m_motion.dragged += distance;
    // Beyond an end, 10 points of finger move the list by 4, on the way back too.
    scrollTo(offset() + distance * (offset() == clamped(offset()) ? 1 : kOverscrollShare));
}

void TableView::touchEnded(const Touch& touch)
{
    // The drag may have been ended in mid-touch by `setTouchEnabled` or `setContentOffset`;
    // lifting the finger then does nothing.
    if (!std::exchange(m_motion.dragging, false))
        return;
    const bool isTap = !m_motion.moved && isHit(touch.location);
    // A touch beside the rows yields an index that no shown cell has. The reference keeps the cell
    // alive if the callback reloads the list.
    const Ref<TableCell> tapped = isTap ? cell(rowAt(along(m_content->toLocal(touch.location)))) : nullptr;
    if (offset() != clamped(offset()))
        glideTo(clamped(offset()));
    if (tapped && m_tapped)
        m_tapped(*tapped);
}

bool TableView::wheelTurned(Vec2 location, float points)
{
    if (!m_touchEnabled || m_motion.dragging || !isHit(location))
        return false;
    // Steps add to the target, not to the present offset, so quick turns are not lost: with a
    // vertical target of -100 and the list only at -40, 30 more points aim at -130.
    glideTo(clamped(m_motion.target.value_or(offset()) + (m_direction == Direction::Vertical ? -points : points)));
    return true;
}

void TableView::glideTo(float offset)
{
    m_motion = {.target = offset, .secondsToTarget = kGlideSeconds};
}

void TableView::advance(float seconds)
{
    // `touchMoved` does the moving; here only the speed for a later fling is gathered. From rest,
    // 10 points in 0.02 s is 500 a second and averages to 250. Each frame without movement halves
    // the speed, so a finger that pauses before lifting does not fling the list.
    if (m_motion.dragging) {
        // Averaged, because a mouse does not report in every frame.
        if (seconds > 0)
            m_motion.speed = (m_motion.speed + std::exchange(m_motion.dragged, 0) / seconds) / 2;
    } else if (m_motion.target) {
        const float target = *m_motion.target;
        // Dividing by the time left gives equal steps: with 0.15 s to go and frames of 0.05 s the
        // shares are 1/3 and 1/2, and the third frame lands on the target. Ending when less than
        // half a frame would remain avoids a tiny last step and a share above 1.
        const float share = seconds / m_motion.secondsToTarget;
        m_motion.secondsToTarget -= seconds;
        if (m_motion.secondsToTarget < seconds / 2)
            m_motion = {};
        scrollTo(m_motion.target ? std::lerp(offset(), target, share) : target);
    } else if (std::abs(m_motion.speed) > kRestingSpeed) {
        const float wanted = offset() + m_motion.speed * seconds;
        // The exponential makes the slowdown independent of the frame rate. Reaching an end stops
        // the fling dead.
        m_motion.speed *= wanted == clamped(wanted) ? std::exp(-kFriction * seconds) : 0;
        scrollTo(clamped(wanted));
    }
}

// Does not clamp, because a drag may go past the ends; callers that must stay inside clamp first.
void TableView::scrollTo(float offset)
{
    m_content->setPosition(m_direction == Direction::Vertical ? Vec2{0, offset} : Vec2{offset, 0});
    showVisibleRows();
}

// Vertical coordinates rise from the last row, so they are turned round first. With starts of 0,
// 50, 120 and 150, a position of 20 is row 0 in a horizontal list, but row 2 in a vertical one,
// being 130 from the top. Before the first row the result is -1, and at or past the end it is the
// row count.
int TableView::rowAt(float inContent) const
{
    const float fromFirst = m_direction == Direction::Vertical ? contentLength() - inContent : inContent;
    return static_cast<int>(std::ranges::upper_bound(m_rowStarts, fromFirst) - m_rowStarts.begin()) - 1;
}

void TableView::showVisibleRows()
{
    // These are the view's two edges in content coordinates. In a vertical list the near edge is
    // the bottom and has the higher row, hence the sorting below. An empty list gives 0 to -1, and
    // no row is added.
    const int near = rowAt(-offset());
    const int far = rowAt(along({size().width, size().height}) - offset());
    const int first = std::max(std::min(near, far), 0);
    const int last = std::min(std::max(near, far), rowCount() - 1);

    // Walks a copy, because the loop erases from `m_cells`; the copy also keeps each cell alive
    // until it is recycled.
    for (const auto& shown : std::vector(m_cells)) {
        if (shown->index() < first || shown->index() > last) {
            std::erase(m_cells, shown);
            recycle(shown);
        }
    }
    for (int row = first; row <= last; ++row) {
        if (!cell(row))
            addRow(row);
    }
}

void TableView::addRow(int index)
{
    // The source may have lost rows since the last reload.
    const Ref<TableCell> made = index < m_source->rowCount() ? m_source->cellAt(*this, index) : nullptr;
    // A cell lent by `takeSpareCell` needed this reference while the source filled it in. By now
    // `made` owns it if the source returned it.
    m_lent = nullptr;
    if (!made)
        return;
    made->m_index = index;
    made->setSize(m_source->rowSize(index));
    // A row that is taller than a horizontal list hangs from its top edge.
    const Vec2 place = m_direction == Direction::Vertical
                           ? Vec2{0, contentLength() - m_rowStarts[index + 1]}
                           : Vec2{m_rowStarts[index], size().height - made->size().height};
    // In a vertical list `place` is the row's bottom edge: of 150 in all, a first row of 50 stands
    // at y = 100.
    m_content->addAt(made, place, index);
    m_cells.push_back(made);
}

void TableView::recycle(Ref<TableCell> cell)
{
    cell->detach();
    // No row has this index, so a spare cell cannot be mistaken for a shown one.
    cell->m_index = -1;
    // A source that never asks for a spare cell must not pile them up.
    if (m_spare.size() <= m_rowStarts.size())
        m_spare.push_back(std::move(cell));
}

TableCell* TableView::takeSpareCell()
{
    if (m_spare.empty())
        return nullptr;
    // The caller gets a bare pointer, so `m_lent` owns the cell between leaving the spares and
    // being returned to `addRow`.
    m_lent = m_spare.back();
    m_spare.pop_back();
    return m_lent.get();
}

} // namespace engine
