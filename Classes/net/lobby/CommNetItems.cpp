/*
 * Loads the player's owned items page by page and applies the server's answers on using, placing,
 * mixing and enchanting them. A list request empties the stored list, then each answered page is
 * stored and the next one asked for, until endsList reports the end or the page limit is reached.
 * The list and page are taken from m_answered, while the kind of a used or moved item is
 * remembered in a member between request and reply.
 */
#include "net/lobby/Replies.h"

namespace pomo {

using namespace replies;

namespace {

// The notices for one list; a null name means that there is none of that sort.
struct ListNames {
    const char* completed = nullptr;
    const char* failed = nullptr;
};

ListNames namesOf(ItemGroup list)
{
    switch (list) {
    case ItemGroup::Attack: return {note::kCompletedIngameDataFetch, note::kErrorIngameDataFetch};
    case ItemGroup::Chance: return {note::kCompleteChanceDataFetch, note::kErrorChanceDataFetch};
    // The failed name stays null here, so a failure of the defense list goes through postRefusal
    // instead.
    case ItemGroup::Defense: return {note::kCompleteDefDataFetch};
    case ItemGroup::Blanket: return {note::kCompletedBlanketDataFetch, note::kErrorBlanketList};
    case ItemGroup::Pomo: return {note::kCompletedPomoList, note::kErrorPomoList};
    case ItemGroup::Pet: return {note::kCompletedPetList, note::kErrorPetList};
    default: return {};
    }
}

void clearOwnedList(ItemGroup list)
{
    switch (list) {
    case ItemGroup::Blanket: return store().serverInitBlanketList();
    case ItemGroup::Pomo: return store().serverInitPomoList();
    case ItemGroup::Pet: return store().serverInitPetList();
    default: return store().serverInitItemList(list);
    }
}

} // namespace

void CommNet::requestItemList(ItemGroup type)
{
    restartList(Command::ItemList, type);
    // Pages only add to the stored list, so it has to be empty before page 0 is asked for.
    clearOwnedList(type);
    requestItemListWithPage(type, 0);
}

void CommNet::requestItemListWithPage(ItemGroup type, int page)
{
    send({Command::ItemList, type, page},
         fmt::format(R"({{"Cmd":{},"Page":{},"Type":{}}})", number(Command::ItemList), page, static_cast<int>(type)));
}

void CommNet::responseItemList(Reply reply)
{
    // Without the answered request neither the list nor the page is known, so the reply is
    // dropped.
    if (!m_answered)
        return;
    const ItemGroup type = m_answered->group;
    const int outcome = result(reply);
    const Records items = recordsAt(reply, "Item");
    const ListNames names = namesOf(type);
    // Tested before the outcome is judged as an error, since endsList looks at the outcome itself.
    // Blankets are sorted only here, once all their pages are stored.
    if (endsList(outcome, items)) {
        if (type == ItemGroup::Blanket)
            store().serverBlanketItemSort();
        if (names.completed)
            post(names.completed);
        return;
    }
    // Tests the page that would come next: after page 4 it asks about page 5. If that is past the
    // limit, the list ends as failed and the records of page 4 are not stored.
    const bool tooLong = isPastLastPage(m_answered->page + 1);
    if (outcome != rtn::kOk || tooLong) {
        // Only a database problem or an overlong list uses the list's own failure notice; other
        // outcomes are posted as a refusal of the command.
        const bool failed = outcome == rtn::kDatabaseProblem || tooLong;
        return failed && names.failed ? post(names.failed) : postRefusal(Command::ItemList);
    }

    for (const auto& item : items)
        storeOwnedItem(type, *item);
    requestItemListWithPage(type, m_answered->page + 1);
}

void CommNet::requestItemUse(ItemGroup kind, int lIdx, int hIdx)
{
    // The reply handler takes the kind from here, not from the reply. One kind is held at a time.
    m_useKind = kind;
    request(Command::UseItem, R"({{"Cmd":{},"lIdx":{},"hIdx":{},"Amount":1}})", lIdx, hIdx);
}

void CommNet::responseItemUse(Reply reply)
{
    // Taking the kind also clears it, so a reply with no request before it changes nothing.
    const auto kind = std::exchange(m_useKind, std::nullopt);
    if (!kind)
        return;
    const auto outcome = findInt(reply, "Rtn");
    if (!outcome)
        return post(note::kErrorItemUse);
    if (*outcome < rtn::kOk)
        return post(note::kCompletedItemUse);

    const auto hIdx = findInt(reply, "hIdx");
    const auto lIdx = findInt(reply, "lIdx");
    if (!hIdx || !lIdx)
        return postRefusal(Command::UseItem);
    store().reduceServerItemDicAtServerIndex(*kind, *hIdx, *lIdx);
    // The item is reduced first, so the stored amount is already new when the notice goes out on
    // the main thread.
    runOnMainThread(*this, [] { post(note::kCompletedItemUse); });
}

void CommNet::requestItemUpdate(int lIdx, int hIdx, std::string_view data)
{
    // The format puts no quotes around Data, so jsonString has to supply them along with any
    // escaping.
    request(Command::UpdateItem, R"({{"Cmd":{},"lIdx":{},"hIdx":{},"Data":{}}})", lIdx, hIdx, jsonString(data));
}

void CommNet::responseItemUpdate(Reply)
{
    post(note::kCompletedItemUpdate);
}

void CommNet::requestItemPosUpdate(ItemGroup kind, int lIdx, int hIdx, int pos)
{
    m_posKind = kind;
    request(Command::UpdateItemPos, R"({{"Cmd":{},"lIdx":{},"hIdx":{},"Pos":{}}})", lIdx, hIdx, pos);
}

void CommNet::responseItemPosUpdate(Reply reply)
{
    const auto hIdx = findInt(reply, "hIdx");
    const auto lIdx = findInt(reply, "lIdx");
    const auto pos = findInt(reply, "Pos");
    // A missing field counts as a refusal, so the store is not changed with a made-up index or
    // position.
    if (strictResult(reply) < rtn::kOk || !hIdx || !lIdx || !pos)
        return postRefusal(Command::UpdateItemPos);
    store().updateServerPosAtServerIndex(m_posKind, *hIdx, *lIdx, *pos);
    post(note::kCompletedItemPosUpdate);
}

void CommNet::requestPetMix(int lIdx, int hIdx, int materialLIdx, int materialHIdx, int prob)
{
    constexpr int kCertain = 100;
    // The chance is sent as all or nothing: a prob of 100 or more goes as 100, and 99 goes as 0.
    request(Command::MixItem, R"({{"Cmd":{},"lIdx":{},"hIdx":{}, "Item":{{"lIdx":{},"hIdx":{},"Prob":{}}},"Prob":0}})",
            lIdx, hIdx, materialLIdx, materialHIdx, prob >= kCertain ? kCertain : 0);
}

void CommNet::responsePetMix(Reply reply)
{
    if (result(reply) != rtn::kOk)
        return postRefusal(Command::MixItem);
    logDebug("mix succes");
    storeGoldAndRuby(reply);
    // Result and pet are both stored before the notice, so its handlers can read them.
    store().setPetResultData(reply.getInt("Result"));
    storeReportedPet(reply);
    post(note::kCompletedPetMix);
}

void CommNet::requestPomoEnchant(int lIdx, int hIdx, bool blockFail, bool recover)
{
    // The d format writes the flags as 1 and 0; plain braces would write true and false.
    request(Command::EnhanceItem, R"({{"Cmd":{},"lIdx":{},"hIdx":{},"BlockFail":{:d},"Recover":{:d}}})", lIdx, hIdx,
            blockFail, recover);
}

void CommNet::responsePomoEnchant(Reply reply)
{
    if (strictResult(reply) != rtn::kOk)
        return postRefusal(Command::EnhanceItem);
    store().setPomoServerData(reply.getInt("Result"));
    post(note::kCompletedPomoEnchant);
}

} // namespace pomo
