/*
 * Feeds small handwritten tables to the parser, good and faulty, and then checks the project's
 * real table against the numbers named in its header. A row is a number, an English text and a
 * Korean text, separated by tabs.
 */
#include "assets/texts/TextTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace texts {
namespace {

TextTable read(const std::string& source)
{
    std::istringstream stream(source);
    return readTextTable(stream);
}

TEST(TextTable, KeepsSpacesAndPlaceholdersAndBreaksLines)
{
    // The doubled backslash reaches the parser as a backslash and an n, which it turns into a line
    // break. The note and the blank line yield no row.
    const TextTable table = read("# A note\n\n7\t up\\n%d%%\t%d 위로\n");

    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at(7).english, " up\n%d%%");
    EXPECT_EQ(table.at(7).korean, "%d 위로");
}

TEST(TextTable, RefusesAFaultyRowByItsLine)
{
    for (const std::string row : {"1\ttwice\t두 번", "2\t%d\t없음", "2\t%d %s\t%s %d", "2\t%n\t%n", "2\t5%\t5%",
                                  "2\tonly English", "2\t\t한국어만", "2x\ta\t가"}) {
        try {
            read("1\tfine\t좋아요\n" + row);
            ADD_FAILURE() << "accepted: " << row;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("line 2: ")) << error.what();
        }
    }
}

TEST(TextTable, WordsEveryNamedTextAndTellsThePetsApart)
{
    std::ifstream source(POMO_SOURCE_DIR "/assets/texts/texts.tsv");
    TextTable table = readTextTable(source);
    std::set<std::string> englishPets;
    std::set<std::string> koreanPets;

    std::ifstream header(POMO_SOURCE_DIR "/Classes/data/Text.h");
    for (std::string line; std::getline(header, line);) {
        std::string name;
        char equals = 0;
        int number = 0;
        // Only lines shaped like "Name = 12," get through; reading the number stops at the comma.
        if (!(std::istringstream(line) >> name >> equals >> number) || equals != '=')
            continue;
        ASSERT_TRUE(table.contains(number)) << name;
        if (name.starts_with("PetName")) {
            englishPets.insert(table[number].english);
            koreanPets.insert(table[number].korean);
        }
    }

    // Sets drop equal entries, so two pets sharing a name would lower the count.
    EXPECT_EQ(englishPets.size(), 10u);
    EXPECT_EQ(koreanPets.size(), 10u);
}

} // namespace
} // namespace texts
