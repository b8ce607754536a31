#pragma once

#include "engine/core/Value.h"

namespace engine {

/// Null unless the text is a whole XML property list with a dictionary at its root.
Ref<Dictionary> parsePropertyList(std::string_view xml);
std::string formatPropertyList(const Dictionary& root);

} // namespace engine
