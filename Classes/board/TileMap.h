#pragma once

#include "board/Items.h"
#include "board/Track.h"
#include "data/Side.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomo {

/// `None` is the kind of every position without a record.
enum class TileKind {
    None,
    Normal,
    Friend,
    Hit,
    Gold,
    Fever,
    Hell,
    Item,
    OnFish,
    FriendOpen,
    UsedFever,
    FeverOpen,
    FeverTouched,
};

/// The kind as the relay spells it.
std::string_view nameOf(TileKind kind);
TileKind tileKindNamed(std::string_view name);

inline constexpr int kMaxFish = 3;
/// One fish more after a piece passes, up to three; a count that cannot be starts again at one.
int nextFishCount(int count);

/// How an item came onto its tile, which decides how it is drawn.
enum class ItemArrival {
    Placed,
    /// The computer side's items lie a little above what else the tile shows.
    PlacedByComputer,
    /// The icon lands with the flying copy, and the warning marks can be found again.
    Copied,
};

struct TileDic {
    TileKind type = TileKind::None;
    /// A serial number that only the map exchange reads.
    int data = 0;
    /// The fish on a normal tile.
    int mini = 0;
    std::string item{};
    std::optional<Side> owner{};

    bool operator==(const TileDic&) const = default;
};

/// The records of tiles 1 to 61. Any other position reads as an empty record and cannot be written.
class TileMap final {
public:
    const TileDic& operator[](int tile) const;
    void set(int tile, TileDic record);
    void setKind(int tile, TileKind kind);
    void setFish(int tile, int count);
    void exchange(int tile, int otherTile);

    bool is(int tile, TileKind kind) const { return (*this)[tile].type == kind; }
    Item itemOn(int tile) const;
    /// In the order of the track.
    std::vector<int> tilesOf(TileKind kind) const;
    /// 0 when there is none.
    int lastOf(TileKind kind) const;

    bool operator==(const TileMap&) const = default;

private:
    std::array<TileDic, kTileCount> m_records;
};

} // namespace pomo
