#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

/// Like `std::erase_if`, but destroys the items only once the list is whole again: dropping a callback may drop the
/// last reference to something whose destructor uses that list.
template <class T, class Predicate>
void eraseSafely(std::vector<T>& items, Predicate ended)
{
    auto kept = std::find_if(items.begin(), items.end(), ended);
    std::vector<T> dropped;
    for (auto item = kept; item != items.end(); ++item) {
        if (ended(*item))
            dropped.push_back(std::move(*item));
        else
            *kept++ = std::move(*item);
    }
    items.erase(kept, items.end());
}

} // namespace engine
