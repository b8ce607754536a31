#pragma once

#include <utility>
#include <vector>

// The ranking points of defense results are counted by one request and their posts removed by another. Between the
// two, the posts are remembered with the profile, so that a removal that fails never offers the same points again.

namespace pomo::defense {

using PostKeys = std::vector<std::pair<int, int>>;

/// Of every defense result now in the store: (lIdx, hIdx).
PostKeys storedResults();
void rememberPaidResults(const PostKeys& posts);
void forgetPaidResults(const PostKeys& posts);
/// Takes the remembered results out of the store, which holds the whole list, and gives their keys; forgets those that
/// it does not hold.
PostKeys dropPaidResults();

} // namespace pomo::defense
