#pragma once

#include <iosfwd>
#include <map>
#include <string>

namespace texts {

struct Wording {
    std::string english;
    std::string korean;
};

using TextTable = std::map<int, Wording>;

/// Reads the format of texts.tsv. Throws std::runtime_error, naming the line, for a malformed row, a repeated number
/// or placeholders that differ between the languages.
TextTable readTextTable(std::istream& source);

} // namespace texts
