/*
 * Stores one record for each tile and guards access by position, so callers may pass a position
 * off the track: reads then give a shared empty record and writes do nothing. The searches by kind
 * and by item go through that guarded read. Kinds and their names are translated both ways through
 * one table.
 */
#include "board/TileMap.h"

#include <algorithm>
#include <utility>

namespace pomo {
namespace {

using KindName = std::pair<TileKind, std::string_view>;

// `TileKind::None` has no row, so an unknown name, or one in the wrong case, comes back as `None`.
constexpr auto kKindNames = std::to_array<KindName>({
    {TileKind::Normal, "normal"},
    {TileKind::Friend, "friend"},
    {TileKind::Hit, "hit"},
    {TileKind::Gold, "gold"},
    {TileKind::Fever, "fever"},
    {TileKind::Hell, "hell"},
    {TileKind::Item, "item"},
    {TileKind::OnFish, "onfish"},
    {TileKind::FriendOpen, "fbopen"},
    {TileKind::UsedFever, "usedFever"},
    {TileKind::FeverOpen, "feverOpen"},
    {TileKind::FeverTouched, "feverTouched"},
});

// `operator[]` returns a reference, so the empty record must outlive the call.
const TileDic kNoRecord;

} // namespace

std::string_view nameOf(TileKind kind)
{
    const auto found = std::ranges::find(kKindNames, kind, &KindName::first);
    return found == kKindNames.end() ? "" : found->second;
}

TileKind tileKindNamed(std::string_view name)
{
    const auto found = std::ranges::find(kKindNames, name, &KindName::second);
    return found == kKindNames.end() ? TileKind::None : found->first;
}

const TileDic& TileMap::operator[](int tile) const
{
    return isTile(tile) ? m_records[entryOf(tile)] : kNoRecord;
}

void TileMap::set(int tile, TileDic record)
{
    if (isTile(tile))
        m_records[entryOf(tile)] = std::move(record);
}

// Item, owner and fish stay in the record, so `itemOn` has to test the kind before it reads the
// item name.
void TileMap::setKind(int tile, TileKind kind)
{
    if (isTile(tile))
        m_records[entryOf(tile)].type = kind;
}

// 1 gives 2, 2 and 3 give 3, and 0 or 4 gives 1.
int nextFishCount(int count)
{
    if (count < 1 || count > kMaxFish)
        return 1;
    return std::min(count + 1, kMaxFish);
}

void TileMap::setFish(int tile, int count)
{
    if (isTile(tile))
        m_records[entryOf(tile)].mini = count;
}

// `settleSpecialTiles` relies on this doing nothing when a draw has yielded 0.
void TileMap::exchange(int tile, int otherTile)
{
    if (isTile(tile) && isTile(otherTile))
        std::swap(m_records[entryOf(tile)], m_records[entryOf(otherTile)]);
}

Item TileMap::itemOn(int tile) const
{
    return is(tile, TileKind::Item) ? itemNamed((*this)[tile].item) : Item::None;
}

std::vector<int> TileMap::tilesOf(TileKind kind) const
{
    std::vector<int> tiles;
    for (int tile = 1; tile <= kTileCount; ++tile) {
        if (is(tile, kind))
            tiles.push_back(tile);
    }
    return tiles;
}

int TileMap::lastOf(TileKind kind) const
{
    const std::vector<int> tiles = tilesOf(kind);
    return tiles.empty() ? 0 : tiles.back();
}

} // namespace pomo
