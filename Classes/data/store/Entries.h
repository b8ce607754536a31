#pragma once

#include "data/CommData.h"

namespace pomo {

/// The "photo" of everybody whose picture is downloaded.
inline constexpr char kPlayerPhoto[] = "face0.png";

/// A friend entry with every key: the given ones over those of a bare pomo that has won nothing.
Ref<Dictionary> makeFriendEntry(std::initializer_list<Dictionary::Entry> entries);
void setGiftTime(Dictionary& entry, int seconds);
/// This week's, the best week's and the best match's.
void setScores(Dictionary& entry, int score);

/// The stock characters, weakest first, numbered on from the platform friends.
Records makeStockCharacters(int platformFriendCount);
/// From Sunday's to Saturday's.
Records makeBosses();

Ref<Dictionary> makeOwnedItem(int lIdx, int hIdx, int pos, int id, int expireTime, int amount, int enhance,
                              std::string_view data);

} // namespace pomo
