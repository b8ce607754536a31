#pragma once

#include "data/CommData.h"

#include <algorithm>

// Searching the store's lists. A miss is null, and a field of null is 0 or empty.

namespace pomo {

inline auto having(std::string_view key, int value)
{
    return [=](const Ref<Dictionary>& record) { return record->getInt(key) == value; };
}

inline auto havingServerIndex(int lIdx, int hIdx)
{
    return [=](const Ref<Dictionary>& record) {
        return record->getInt(key::kLowIdx) == lIdx && record->getInt(key::kHighIdx) == hIdx;
    };
}

/// An item is reported twice when a late answer crosses a repeated request; the newer record holds.
inline void putOwnedItem(std::vector<Ref<Dictionary>>& items, Ref<Dictionary> item)
{
    std::erase_if(items, havingServerIndex(item->getInt(key::kLowIdx), item->getInt(key::kHighIdx)));
    items.push_back(std::move(item));
}

inline Ref<Dictionary> recordAt(const Records& records, int index)
{
    return index >= 0 && index < std::ssize(records) ? records[index] : nullptr;
}

/// -1 when nothing matches.
template <class Match>
int firstIndex(const Records& records, Match match)
{
    const auto found = std::find_if(records.begin(), records.end(), match);
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

template <class Match>
int lastIndex(const Records& records, Match match)
{
    return static_cast<int>(records.rend() - std::find_if(records.rbegin(), records.rend(), match)) - 1;
}

template <class Match>
Ref<Dictionary> firstRecord(const Records& records, Match match)
{
    return recordAt(records, firstIndex(records, match));
}

template <class Match>
Ref<Dictionary> lastRecord(const Records& records, Match match)
{
    return recordAt(records, lastIndex(records, match));
}

inline int intOf(const Ref<Dictionary>& record, std::string_view key)
{
    return record ? record->getInt(key) : 0;
}

inline std::string textOf(const Ref<Dictionary>& record, std::string_view key)
{
    return record ? record->getText(key) : std::string();
}

/// Whether there was a record to write to.
inline bool assign(const Ref<Dictionary>& record, std::initializer_list<Dictionary::Entry> entries)
{
    if (!record)
        return false;
    for (const auto& [key, value] : entries)
        record->set(key, value);
    return true;
}

/// The first record that matches; a new, empty one at the end when none does.
template <class Match>
Ref<Dictionary> findOrAppend(Records& records, Match match)
{
    const auto found = firstRecord(records, match);
    return found ? found : records.emplace_back(make<Dictionary>());
}

} // namespace pomo
