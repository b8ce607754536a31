#pragma once

#include "data/CommData.h"
#include "net/CommNet.h"
#include "net/Json.h"

// What the lobby client's source files share.
namespace pomo::replies {

namespace rtn = wire::rtn;

inline constexpr char kNoName[] = "No Name";

inline CommData& store()
{
    return CommData::sharedObject();
}

inline bool signedInWithGoogle()
{
    return store().getLoginTYPE() == eLoginTYPE::Google;
}

inline void post(std::string_view name, const Value& payload = {})
{
    notifications().post(name, payload);
}

inline void postRefusal(Command request)
{
    post(note::kRequestFailed, number(request));
}

/// A missing "Rtn" counts as success.
inline int result(const Dictionary& reply)
{
    return reply.getInt("Rtn", rtn::kOk);
}

/// A missing "Rtn" counts as a refusal.
inline int strictResult(const Dictionary& reply)
{
    return reply.getInt("Rtn", rtn::kRefused);
}

/// Whether a list is over: the server says so, or has sent a page with nothing on it.
bool endsList(int result, const Records& entries);

/// A list that is still going after this many pages comes from a server that will never end it, and has failed.
inline constexpr int kMostPages = 100;

/// Whether asking for this page, counted from 0, would be asking for one too many.
inline bool isPastLastPage(int page)
{
    return page >= kMostPages;
}

struct Balances {
    int ruby = 0;
    int gold = 0;
    int dice = 0;
    int diceLeftTime = 0;

    static Balances stored();
    /// With what the reply's "Point" says, be it an array or one object.
    Balances updatedBy(const Dictionary& reply) const;
};

/// Takes over the rubies and the gold, if the reply has a "Point".
void storeGoldAndRuby(const Dictionary& reply);

/// Files an "Item" entry in one of the store's owned lists.
void storeOwnedItem(ItemGroup list, const Dictionary& item);

/// Keeps the pet that a draw or a mix has made; false when the entry is no pet.
bool storeReportedPet(const Dictionary& item);

} // namespace pomo::replies
