/*
 * Holds the texts by which parts of the game tell each other what happened, grouped by area. Each
 * text is its constant's name without the k, and most start with a small letter. As inline
 * constants they can be included in many sources and still be one object each. `ImageDownloader`
 * shows the use: it picks the name that fits its batch and posts it. The texts have to stay
 * distinct, or two events would become one.
 */
#pragma once

/// The names that pass through the notification centre. They carry no payload unless one is described.
namespace pomo::note {

// Lobby connection and account
inline constexpr char kChangeToGameServer[] = "changeToGameServer";
// Success and failure have separate names here and in many groups below. Whoever waits for an
// outcome has to observe both, or it would go on waiting after a failure.
inline constexpr char kErrorChangeToGameServer[] = "errorChangeToGameServer";
inline constexpr char kErrorUnregiToGameServer[] = "errorUnregiToGameServer";
/// Payload: the store page's address.
inline constexpr char kVerCheckByServer[] = "verCheckByServer";
/// Payload: until when the account is blocked.
inline constexpr char kUserBlockByServer[] = "userBlockByServer";
inline constexpr char kCompletedGameServerConnect[] = "completedGameServerConnect";
inline constexpr char kErrorGameServerConnect[] = "errorGameServerConnect";
inline constexpr char kCreateGameReadyDissconnect[] = "createGameReadyDissconnect";
// This text and the next start with a capital, unlike their neighbours. Code that spells the text
// out instead of using the constant has to match that.
inline constexpr char kMessageBlockCompleted[] = "MessageBlockCompleted";
inline constexpr char kMessageBlockError[] = "MessageBlockError";
inline constexpr char kDropOutGameServerSuccess[] = "dropOutGameServerSuccess";
inline constexpr char kDropOutGameServerFailed[] = "dropOutGameServerFailed";
/// A refusal that has no error name of its own. Payload: the request's `Command`; see `failedCommand`.
inline constexpr char kRequestFailed[] = "requestFailed";
/// A lost connection was signed in again. Requests that were waiting will never be answered.
inline constexpr char kRelogin[] = "relogin";

// Friends, ranking and mail
inline constexpr char kCompletedFriendList[] = "completedFriendList";
inline constexpr char kErrorFriendList[] = "errorFriendList";
inline constexpr char kCompletedRankingListFetch[] = "completedRankingListFetch";
/// The server began a new ranking week; see `CommNet::rankingWasReset`.
inline constexpr char kRankingWasReset[] = "rankingWasReset";
// The failure side of `kCompletedRankingListFetch`; the two names do not follow one pattern, so
// look the partner up rather than derive it.
inline constexpr char kErrorRankingList[] = "errorRankingList";
// Has no error name beside it. A refusal of such a request is what `kRequestFailed` is for, whose
// payload tells which command was refused.
inline constexpr char kRankingPointUpdateCompleted[] = "rankingPointUpdateCompleted";
inline constexpr char kUserInfoFetchCompleted[] = "userInfoFetchCompleted";
inline constexpr char kGiftBuddyCompleted[] = "GiftBuddyCompleted";
inline constexpr char kGiftBuddyError[] = "GiftBuddyError";
inline constexpr char kCompletedPostList[] = "completedPostList";
inline constexpr char kErrorPostList[] = "errorPostList";
// Also without an error name; a screen that waits for the deletion needs `kRequestFailed` as well.
inline constexpr char kCompletedDeletePost[] = "completedDeletePost";

// Balances and prices
inline constexpr char kCheckPointInfoCompleted[] = "checkPointInfoCompleted";
inline constexpr char kPointBuyCompleted[] = "pointBuyCompleted";
inline constexpr char kPointBuyFailed[] = "pointBuyFailed";
// The kinds of price list each have their own completion name, so a screen that shows several
// kinds has to wait for several notifications, in whatever order they come.
inline constexpr char kCompletedIngamePriceFetch[] = "completedIngamePriceFetch";
inline constexpr char kErrorIngamePriceFetch[] = "errorIngamePriceFetch";
inline constexpr char kCompletedChancePriceFetch[] = "completedChancePriceFetch";
inline constexpr char kErrorChancePriceFetch[] = "errorChancePriceFetch";
// From here to the end of the group there are no error names, unlike for the ingame and chance
// prices above.
inline constexpr char kCompletedDefPriceFetch[] = "completedDefPriceFetch";
inline constexpr char kCompletedBlanketPriceFetch[] = "completedBlanketPriceFetch";
inline constexpr char kCompletedPomoPriceFetch[] = "completedPomoPriceFetch";
inline constexpr char kCompletedBlanketKeyPriceFetch[] = "completedBlanketKeyPriceFetch";
inline constexpr char kCompletedPetPriceFetch[] = "completedPetPriceFetch";

// Owned items
inline constexpr char kCompletedIngameDataFetch[] = "completedIngameDataFetch";
inline constexpr char kErrorIngameDataFetch[] = "errorIngameDataFetch";
inline constexpr char kCompleteChanceDataFetch[] = "completeChanceDataFetch";
inline constexpr char kErrorChanceDataFetch[] = "errorChanceDataFetch";
// Reads "complete" where the next name reads "completed". The compiler catches a mix-up in the
// constant, but not in a text written out by hand.
inline constexpr char kCompleteDefDataFetch[] = "completeDefDataFetch";
inline constexpr char kCompletedBlanketDataFetch[] = "completedBlanketDataFetch";
// The failure side of `kCompletedBlanketDataFetch`, though it speaks of a list.
inline constexpr char kErrorBlanketList[] = "errorBlanketList";
inline constexpr char kCompletedPomoList[] = "completedPomoList";
inline constexpr char kErrorPomoList[] = "errorPomoList";
inline constexpr char kCompletedPetList[] = "completedPetList";
inline constexpr char kErrorPetList[] = "errorPetList";
// The purchase names differ by the kind of item and carry no payload: an observer learns from the
// name what kind was bought, but has to look elsewhere for which item it was.
inline constexpr char kCompletedItemBuyIngame[] = "completedItemBuyIngame";
inline constexpr char kCompletedItemBuyChance[] = "completedItemBuyChance";
inline constexpr char kCompletedItemBuyDef[] = "completedItemBuyDef";
inline constexpr char kCompletedItemBuyBlanket[] = "completedItemBuyBlanket";
inline constexpr char kCompletedItemBuyPomo[] = "completedItemBuyPomo";
inline constexpr char kCompletedItemBuyBlanketKey[] = "completedItemBuyBlanketKey";
// Tells of the purchase alone. Code that shows the pet has to wait for `kPetDrawn`, as only that
// one says that the pet is in the store.
inline constexpr char kCompletedItemBuyPetBox[] = "completedItemBuyPetBox";
/// The pet out of the box just bought is in the store.
inline constexpr char kPetDrawn[] = "petDrawn";
inline constexpr char kCompletedItemUse[] = "completedItemUse";
inline constexpr char kErrorItemUse[] = "errorItemUse";
// Unlike `kCompletedItemUse`, the updates of an item and of its position have no error name next
// to them.
inline constexpr char kCompletedItemUpdate[] = "completedItemUpdate";
inline constexpr char kCompletedItemPosUpdate[] = "completedItemPosUpdate";
inline constexpr char kCompletedPetMix[] = "completedPetMix";
inline constexpr char kCompletedPomoEnchant[] = "completedPomoEnchant";

// Missions and quests
inline constexpr char kMissionListComplete[] = "missionListComplete";
inline constexpr char kMissionUpdateComplete[] = "missionUpdateComplete";
inline constexpr char kCompletedQuestList[] = "completedQuestList";
inline constexpr char kCompleteAcceptQuest[] = "completeAcceptQuest";
// Starts with a capital, while its counterpart `kFailedQuestUpdate` does not.
inline constexpr char kCompleteQuestUpdate[] = "CompleteQuestUpdate";
inline constexpr char kFailedQuestUpdate[] = "failedQuestUpdate";
inline constexpr char kCompleteGetQuestGift[] = "CompleteGetQuestGift";

// Starting, finding and ending a match
inline constexpr char kStartInGameLoadingScene[] = "StartInGameLoadingScene";
inline constexpr char kStartInGameFailed[] = "StartInGameFailed";
inline constexpr char kCompletedGameEndCheck[] = "completedGameEndCheck";
inline constexpr char kErrorGameEndCheck[] = "errorGameEndCheck";
inline constexpr char kMultiplayMatchingSuccess[] = "multiplayMatchingSuccess";
inline constexpr char kMultiplayMatchingFailed[] = "multiplayMatchingFailed";
// A third outcome besides success and failure, with a name of its own. An observer that handles
// only the other two would miss it. The cancel name below differs again: it is posted for both
// results, so its payload has to be read before the search is taken as ended.
inline constexpr char kMultiplayMatchingError[] = "multiplayMatchingError";
/// Payload: 1 when the search was cancelled, -1 when not.
inline constexpr char kMultiplayMatchingCancel[] = "multiplayMatchingCancel";

// Relay: before play
inline constexpr char kMultiplayDoneConnect[] = "multiplayDoneConnect";
inline constexpr char kMultiplayFailConnect[] = "multiplayFailConnect";
inline constexpr char kMultiplayResponseEnemyBasicInfo[] = "multiplayResponseEnemyBasicInfo";
inline constexpr char kMultiplayResponseEnemyReadyInfo[] = "multiplayResponseEnemyReadyInfo";
inline constexpr char kDoneChoiceOrderReady[] = "doneChoiceOrderReady";
inline constexpr char kFailedChoiceOrderReady[] = "failedChoiceOrderReady";
// This name and the next two carry the result of the choice in the name itself, as there is no
// payload to tell them apart; an observer needs all three.
inline constexpr char kMultiplayChocieDefineMaster[] = "multiplayChocieDefineMaster";
inline constexpr char kMultiplayChocieDefineSecond[] = "multiplayChocieDefineSecond";
inline constexpr char kMultiplayChocieDefineFailed[] = "multiplayChocieDefineFailed";
inline constexpr char kMultiplayMapWait[] = "multiplayMapWait";
inline constexpr char kMultiplayMapInfoRecv[] = "multiplayMapInfoRecv";
inline constexpr char kMultiplayMapInfoSendCompleted[] = "multiplayMapInfoSendCompleted";
inline constexpr char kMultiplayPlaceTileRecv[] = "multiplayPlaceTileRecv";
// Begins with the whole text of `kMultiplayPlaceTileRecv`, so names have to be compared in full
// and not by their beginning.
inline constexpr char kMultiplayPlaceTileRecvAll[] = "multiplayPlaceTileRecvAll";
inline constexpr char kMultiPlaceItemManager[] = "multiPlaceItemManager";

// Relay: play. The payloads are described with the senders, in CommMulti.h
inline constexpr char kMultiRollEnemy[] = "multiRollEnemy";
// Names in this group may carry a payload. Sender and observer have to agree on its type, so
// change both together with the description.
inline constexpr char kMultiItemActionResponse[] = "multiItemActionResponse";
inline constexpr char kMultiItemActionManager[] = "multiItemActionManager";
inline constexpr char kMultiActionHitType[] = "multiActionHitType";
inline constexpr char kMultiActionHitTouch[] = "multiActionHitTouch";
inline constexpr char kMultiActionHitEnd[] = "multiActionHitEnd";
inline constexpr char kMultiFeverResponse[] = "multiFeverResponse";
inline constexpr char kMultiGiveUpResponse[] = "multiGiveUpResponse";
inline constexpr char kMultiGiveUpCheckResponse[] = "multiGiveUpCheckResponse";

// The store and the lobby
inline constexpr char kMainReloadRankCompleted[] = "mainReloadRankCompleted";
// Last week's ranking has its own name, so a view that shows both weeks has to observe both.
inline constexpr char kMainReloadRankLastWeekCompleted[] = "mainReloadRankLastWeekCompleted";
inline constexpr char kReloadRankNotification[] = "reloadRankNotification";
inline constexpr char kCompletedChanceItemRemove[] = "completedChanceItemRemove";
inline constexpr char kErrorChanceItemRemove[] = "errorChanceItemRemove";

// The opening video's end: from the host to the bridge, and from there to the logo scene
inline constexpr char kAndroidCloseIntro[] = "androidCloseIntro";
// The second leg of the same event. Separate names keep the bridge from receiving its own post as
// if it came from the host.
inline constexpr char kCloseIntroInLoginScene[] = "closeIntroInLoginScene";

// Picture downloads
inline constexpr char kProcessLoadingGameFriends[] = "processLoadingGameFriends";
// Ends a batch of type `PictureBatch::GameFriends`; the name above ends one of type `Player`. It
// says that the expected answers are in, not that the files were stored, since failed downloads
// count too.
inline constexpr char kCompletedFetchImgGameFriends[] = "completedFetchImgGameFriends";
// Ends a batch of type `PictureBatch::NonPlayFriends`, under the same terms.
inline constexpr char kCompletedFetchImgNonPlayFriends[] = "completedFetchImgNonPlayFriends";

} // namespace pomo::note
