#pragma once

#include "Prelude.h"
#include "board/TileMap.h"

namespace pomo {

class FeverStage;
class TileSprite;

/// The board: what lies on each tile, and the pictures that show it.
/// Operations take positions on the track, except where a name says `entry`. A position without a record answers
/// "not that kind" to every question.
class BackgroundLayer final : public Layer {
public:
    BackgroundLayer();
    ~BackgroundLayer() override;

    // Records

    const TileMap& tiles() const { return m_tileInfoArray; }
    TileKind getTileType(int tile) const { return m_tileInfoArray[tile].type; }
    /// The name of the item on the tile.
    const std::string& getTileData(int tile) const { return m_tileInfoArray[tile].item; }
    Item getTileItem(int tile) const { return m_tileInfoArray.itemOn(tile); }
    std::optional<Side> getTileOwner(int tile) const { return m_tileInfoArray[tile].owner; }
    int getMiniFishCount(int tile) const { return m_tileInfoArray[tile].mini; }
    bool checkNormalTileIndex(int tile) const { return m_tileInfoArray.is(tile, TileKind::Normal); }
    bool checkItemTileIndex(int tile) const { return m_tileInfoArray.is(tile, TileKind::Item); }
    bool checkLeftNormalCell() const { return m_tileInfoArray.lastOf(TileKind::Normal) != 0; }
    bool checkLeftFeverTileNumber() const { return getFeverTileNumber() != 0; }
    // These four give 0 when there is no such tile.
    int getFeverTileNumber() const { return m_tileInfoArray.lastOf(TileKind::Fever); }
    int getHellTileNumber() const { return m_tileInfoArray.lastOf(TileKind::Hell); }
    int getHellTargetTile(int excluded) const;
    int getNormalRandomToHellTile() const;
    /// The points of the opened friend tiles.
    std::vector<Vec2> getOpendFriendTileArray() const;

    // Geometry

    static constexpr Vec2 pointOf(int position)
    {
        return {getXpositionAtTileNumber(position), getYpositionAtTileNumber(position)};
    }
    /// The highest position whose picture holds the point; 0 when none does.
    int getTileIndexWithPosition(Vec2 point) const;

    // Special tiles and fish

    void drawOtherTypeTile();
    void drawNormalTypeFish();
    void updateFishOnNormal(int tile, bool withEffect, float wait);
    void changeTileToNormal(int tile);
    void changeTileToNormalWithFish(int tile);
    void changeTileToFacebook(int tile, Side opener, int friendIndex);
    void addHellTileNumber(int tile);
    // The random forms give the entry they used, or `kNoEntry`; the other device replays that with the target forms.
    int addFriendTileRandomPlace();
    void addFriendTileOnTarget(int entry);
    int addFireworksFishRandomPlace(float wait);
    void addFireworksFishOnTarget(float wait, int entry);

    // Items

    bool canPlaceItem(int tile, const std::string& name) const;
    void addEnemyItemRandomPlace(const std::string& name);
    void addPlayerItemRandomPlace(const std::string& name);
    /// Drops one of the player's items there; false unless a normal tile takes it.
    bool changeTileWithPosition(Vec2 point, const std::string& name);
    /// The player's next `count` random placements go to the other device in one message.
    void multiPlayerItemRandomPlaceSet(int count);
    /// Gives the copy's entry, or `kNoEntry`.
    int itemCopyToSameType(int source, int otherPiece);
    void itemCopyToSameTypeOnTarget(int source, int entry);
    /// Replaces a record, whatever it was, by an item and draws it. The other device is not told.
    void putItem(int tile, const std::string& name, Side owner, ItemArrival arrival = ItemArrival::Placed);

    // Overlays

    void freezeTile(Side owner);
    void removeFreezeTile(Side owner);
    /// Numbers the tiles that a roll from `position` can reach.
    void markOnNextMove(Side side, int position);
    void markOnNextMovePlayer(int position) { markOnNextMove(Side::Player, position); }
    void markOnNextMoveEnemy(int position) { markOnNextMove(Side::Enemy, position); }
    void removeMarkNextMove();
    void showOddTileOverlap(int position);
    void showEvenTileOverlap(int position);
    void unshowTileOverlap();

    // Two players

    /// Starts the exchange that leaves both devices with the master's map.
    void multiSendInformation();

    // Fever time

    void actionStartFever();
    /// Ends a running fever without a report to the match.
    void abortFever();
    void usedFeverTile(int tile);

private:
    enum class Tag { Background = 300, BackgroundTop = 301, FirstPosition = 700, Marks = 800 };
    enum class Z { Background = 0, Trim = 1, FallingFish = 99, Copy = 101, Marks = 200, Snow = 510 };

    struct LeftItems {
        int multiLeftItemCount = 0;
        Ref<Array> placed;
    };

    struct MapExchange {
        bool mapReady = false;
        bool peerMapWaiting = false;
    };

    struct Fever {
        Ref<FeverStage> stage;
        int feverCombo = 0;
    };

    void initBackground();
    void initGameTile();
    TileSprite& sprite(int position) const;

    void drawOtherTypeDraw();
    void drawOtherTypeExecute(TileKind kind, int tile, float wait);
    bool holdsFish(int tile) const;
    /// A regrown fish lies above one drawn with the tile's face.
    void drawFishAfter(int tile, float wait, bool regrown = false);
    void dropFish(int tile, float wait);

    void putFeverTile(int tile);
    void placePlayerItem(int tile, const std::string& name);
    void changeItemDataWithIndex(int tile, const std::string& name, Side owner,
                                 ItemArrival arrival = ItemArrival::Placed);
    void reportItem(int tile, std::string_view name);
    void flyCopy(int source, int target);

    void dimAllBut(int from, int parity);

    void observePeer();
    void multiplayMapWait();
    void multiplayMapInfoSend();
    void multiplayMapInfoSendCompleted();
    void multiplayMapInfoRecv();
    void finishMapExchange();
    void multiplayPlaceTileRecv(const Value& item);
    void multiplayPlaceTileRecvAll(const Value& items);
    void putPeerItem(const Dictionary& item);

    void feverScheduleStart();
    void feverScheduler();
    void flipFeverTile(int tile);
    Action closeStar(int tile);
    void touchStarsAt(Vec2 point);
    void touchStar(int tile);
    void feverStateAnimation();
    void feverTimerEnd();

    TileMap m_tileInfoArray;
    std::vector<Ref<TileSprite>> m_tileSpriteArray;
    int m_friendTileCount = 0;
    LeftItems m_leftItems;
    MapExchange m_exchange;
    Fever m_fever;
};

} // namespace pomo
