#pragma once

namespace pomo::wire {

/// The "Cmd" of a lobby request or of a message that the server sends unasked. A reply has its request's number plus 1.
enum class Command {
    Authenticate = 0,
    Logout = 2,
    SignedInElsewhere = 4,
    DropOut = 6,
    Heartbeat = 8,
    Login = 9,
    UpdateProfile = 11,
    BuddyList = 13,
    InsertBuddy = 15,
    GiftToBuddy = 19,
    PointList = 21,
    PointShopList = 23,
    BuyPoints = 25,
    RankingList = 29,
    BuddyRankingList = 31,
    UpdateRanking = 33,
    RankingReward = 35,
    RankingWasReset = 37,
    UserInfo = 38,
    ItemList = 43,
    UseItem = 47,
    UpdateItem = 49,
    UpdateItemPos = 51,
    PriceList = 53,
    BuyItem = 55,
    PostList = 59,
    TakePost = 62,
    QuestInit = 64,
    QuestList = 66,
    AcceptQuest = 68,
    UpdateQuest = 70,
    CompleteQuest = 72,
    MissionList = 74,
    MissionsWereReset = 77,
    UpdateMission = 78,
    UnpackItem = 88,
    EnhanceItem = 90,
    MixItem = 92,
    MergeItem = 94,
    StartGame = 96,
    EndGame = 98,
    CancelGame = 100,
    FindMatch = 102,
    CancelMatch = 104,
    /// Asks a server what it is, before any sign-in. Only ours answers.
    Hello = 200,
};

/// The "Cmd" of a message on a relay connection. From `BasicInfo` on they pass between the two players.
enum class RelayCommand {
    OpponentLeft = 4,
    Heartbeat = 8,
    Join = 9,
    Joined = 10,
    BasicInfo = 118,
    ReadyInfo = 119,
    OrderDefine = 121,
    MapData = 123,
    MapWaiting = 124,
    MapNextPage = 125,
    PlaceItem = 126,
    PlaceLeftItems = 127,
    PlaceTurnEnd = 128,
    DiceResult = 129,
    ItemAction = 130,
    ItemStart = 131,
    HitType = 132,
    HitAction = 133,
    HitEnd = 134,
    FeverScore = 135,
    GiveUp = 136,
    GiveUpCheck = 137,
    SceneLoaded = 138,
};

constexpr int number(Command command)
{
    return static_cast<int>(command);
}

constexpr int number(RelayCommand command)
{
    return static_cast<int>(command);
}

constexpr int replyTo(Command request)
{
    return number(request) + 1;
}

/// The "Rtn" of a reply.
namespace rtn {
inline constexpr int kOk = 0;
inline constexpr int kNothingFound = 1;
inline constexpr int kNoMoreData = 2;
inline constexpr int kDatabaseProblem = -1;
inline constexpr int kRefused = -2;

inline constexpr int kAuthServerError = -1;
inline constexpr int kWrongPassword = -3;
inline constexpr int kNotRegistered = -100;
inline constexpr int kBlocked = -101;

inline constexpr int kNotSignedIn = -9;
inline constexpr int kEarlierGameOpen = -2;
inline constexpr int kNoDice = -3;
} // namespace rtn

} // namespace pomo::wire
