/*
 * Parses tab-separated rows of a number, an English text and a Korean text into a map.
 * readTextTable() walks the lines and hands each row to addRow(), which splits, checks and stores
 * it. The helpers throw without knowing their position; readTextTable() adds the line number. One
 * bad row ends the whole read, so no partial table is returned.
 */
#include "TextTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace texts {
namespace {

constexpr std::string_view kPercentSign = "%%";
constexpr std::array<std::string_view, 4> kConversions = {"%d", "%s", "%.2f", kPercentSign};

// Returns the placeholders in order, so "%d of %s, 50%%" gives "%d%s". Comparing two results
// therefore also catches a changed order. A "%" that starts none of the known forms, such as
// "%5d", throws.
std::string placeholdersOf(std::string_view text)
{
    std::string placeholders;
    for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%')) {
        text.remove_prefix(at);
        const auto conversion = std::ranges::find_if(kConversions, [&](auto known) { return text.starts_with(known); });
        if (conversion == kConversions.end())
            throw std::runtime_error("unknown placeholder");
        if (*conversion != kPercentSign)
            placeholders += *conversion;
        // Skips the whole match, so the second half of "%%" is not taken for a new placeholder.
        text.remove_prefix(conversion->size());
    }
    return placeholders;
}

std::string withLineBreaks(std::string text)
{
    // The search resumes at the inserted line feed, which cannot match again, so the loop always
    // moves on.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

int parseNumber(std::string_view cell)
{
    int number = 0;
    const char* const last = cell.data() + cell.size();
    const auto [end, error] = std::from_chars(cell.data(), last, number);
    // Checking the end refuses "12a", where parsing stops at the "a". Empty and overflowing cells
    // set the error.
    if (error != std::errc{} || end != last)
        throw std::runtime_error("the first cell is not a number");
    return number;
}

void addRow(TextTable& table, const std::string& line)
{
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');)
        cells.push_back(withLineBreaks(cell));

    // A row that ends in a tab after the English text yields two cells, not an empty third, so the
    // count catches it.
    if (cells.size() != 3 || cells[1].empty() || cells[2].empty())
        throw std::runtime_error("expected a number, an English text and a Korean text");
    if (placeholdersOf(cells[1]) != placeholdersOf(cells[2]))
        throw std::runtime_error("the placeholders differ between the languages");
    // try_emplace leaves an existing entry untouched and reports false, which exposes the repeat.
    if (!table.try_emplace(parseNumber(cells[0]), Wording{cells[1], cells[2]}).second)
        throw std::runtime_error("the number is used twice");
}

} // namespace

TextTable readTextTable(std::istream& source)
{
    TextTable table;
    int lineNumber = 0;
    for (std::string line; std::getline(source, line);) {
        // Counted before the skip, so blank lines and "#" comments are included and the number
        // matches the source.
        ++lineNumber;
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            addRow(table, line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    return table;
}

} // namespace texts
