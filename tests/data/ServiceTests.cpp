/*
 * Exercises the text lookup with its SQLite layer, the sound player and the achievements through
 * their shared objects. Each test calls the real code and then reads what the game driver
 * recorded: reports of missing things, sounds played, or calls to the host. Reading reports or
 * unlocks also empties the record, so each check covers only what happened since the previous one,
 * and the order of checks matters. The text tests release and reopen the database on purpose, so a
 * lookup answers from whatever was opened last.
 */
#include "tests/data/DataTest.h"

#include "data/CommSnd.h"
#include "data/Settings.h"
#include "data/TrophyManager.h"
#include "data/strings/LocalizedString.h"
#include "data/strings/SqlManager.h"
#include "tests/support/GameDriver.h"

namespace pomo::test {
namespace {

constexpr char kDatabase[] = "LocalizedString.sqlite";

class Texts : public DataTest {
protected:
    // The tests below ask for missing texts and unfit formats on purpose and check the reports
    // themselves.
    Texts() : DataTest({.tolerateMissing = true}) {}
};

TEST_F(Texts, FollowTheLanguageAndComeFromTheCopy)
{
    const std::string english = text(Text::QuitGame);
    useLanguage(Language::Korean);
    EXPECT_NE(text(Text::QuitGame), english);
    useLanguage(Language::German);
    // German is expected to read exactly as English does, while Korean above has a text of its
    // own.
    EXPECT_EQ(text(Text::QuitGame), english);

    SqlManager copy;
    ASSERT_TRUE(copy.dbOpen(kDatabase));
    // SQLite fills a column added without a default with NULL in the existing rows. Text 40 must
    // then read as an empty string.
    ASSERT_TRUE(copy.execute("ALTER TABLE TB_LocalizedStr ADD COLUMN Text"));
    EXPECT_TRUE(DBManager::Instance().OpenStringDB(kDatabase));
    EXPECT_EQ(DBManager::Instance().GetStringDB(40), "") << "a NULL cell";
    useLanguage(Language::English);
    EXPECT_EQ(text(Text::QuitGame), english);
}

TEST_F(Texts, ComeFromThePackageWhenTheCopyCannotBeWritten)
{
    const std::string english = text(Text::QuitGame);
    DBManager::releaseDBManager();
    files().remove(files().writablePath() + kDatabase);
    // A file written beneath the database's name turns that name into a folder, so no copy can be
    // created there. The database is released and the old copy removed first, or the name would
    // still be taken by a file.
    files().write(files().writablePath() + kDatabase + "/a folder is in the way", "");

    EXPECT_TRUE(DBManager::Instance().loadTexts());
    EXPECT_EQ(text(Text::QuitGame), english);
}

TEST_F(Texts, AMissingOneIsEmptyAndReportedUnlessNoneIsLoaded)
{
    EXPECT_EQ(text(Text{9999}), "");
    EXPECT_EQ(game.takeMissing().size(), 1u);

    // With no texts loaded at all the lookup still gives an empty string, but files no report;
    // only a gap in a loaded table counts as missing.
    DBManager::releaseDBManager();
    EXPECT_EQ(text(Text::QuitGame), "");
    EXPECT_THAT(game.takeMissing(), IsEmpty());

    EXPECT_EQ(LocalizedString::create("no such key"), "no such key");
    EXPECT_NE(LocalizedString::create("INFO"), "INFO");
}

TEST_F(Texts, PlaceholdersAreChecked)
{
    // The first argument is itself "%d" and must come out as plain text, not be read as a
    // placeholder. The rest gives 05, 7 and 1.50.
    EXPECT_EQ(formatText("%s: %02d:%d, %.2f%%", {"%d", 5, 7L, 1.5f}), "%d: 05:7, 1.50%");
    // A surplus argument is dropped without a report.
    EXPECT_EQ(formatText("+%d%%", {5, 1}), "+5%");
    EXPECT_THAT(game.takeMissing(), IsEmpty());

    // Each of these does not suit one whole number or is malformed: a wrong type, an excessive
    // width, or a percent sign with nothing complete after it. The format comes back unchanged
    // with exactly one report.
    for (const char* unfit : {"%s", "%n", "%.2f", "%999999999d", "%1.", "100%"}) {
        EXPECT_EQ(formatText(unfit, {1}), unfit);
        EXPECT_EQ(game.takeMissing().size(), 1u) << unfit;
    }
    // Arguments that run out leave the remaining placeholders standing.
    EXPECT_EQ(formatText("%d of %d", {1}), "1 of %d");
}

TEST_F(Texts, NamesCannotChangeAStatement)
{
    // The backtick would close a quoted column name and the dashes would comment out the rest, so
    // such a name has to be refused.
    EXPECT_FALSE(DBManager::Instance().OpenStringDB(kDatabase, "Idx` From TB_LocalizedStr --"));

    SqlManager database;
    ASSERT_TRUE(database.dbOpen("main.sqlite"));
    EXPECT_FALSE(database.dbAttach("other.sqlite", "a` --"));
    // An apostrophe is legal in a file name, so it must be accepted and reach the disk unchanged.
    ASSERT_TRUE(database.dbAttach("it's.sqlite", "other"));
    ASSERT_TRUE(database.execute("CREATE TABLE other.t (word, number)"));
    EXPECT_TRUE(DBManager::IsFileExist("it's.sqlite"));

    // RETURNING hands the inserted row straight back, so the bound values can be compared without
    // a second query. Parameters are numbered from 1, columns from 0.
    ASSERT_TRUE(database.prepareQuery("INSERT INTO t VALUES (?, ?) RETURNING *"));
    EXPECT_TRUE(database.bindText(1, "'; --") && database.bindInt(2, 7));
    ASSERT_TRUE(database.getRowData());
    EXPECT_EQ(database.getText(0), "'; --");
    EXPECT_EQ(database.getInt(1), 7);
    // SQLite refuses to detach a database that a running statement still uses, so the query ends
    // first.
    database.endQuery();
    EXPECT_TRUE(database.dbDettach("other"));
}

class Sound : public DataTest {
protected:
    // Lists sounds in the order they were started, leaving out those that were stopped. A voice
    // that was cut off therefore disappears from the result.
    std::vector<std::string> audible() const
    {
        std::vector<std::string> names;
        for (const PlayedSound& played : game.sounds()) {
            if (!played.stopped)
                names.push_back(played.name);
        }
        return names;
    }

    CommSnd& sound = CommSnd::sharedObject();
};

TEST_F(Sound, AVoiceCutsOffOnlyTheVoiceBeforeIt)
{
    sound.voicePlay("vo_start_b");
    game.scriptDraws({0, 3});
    playClickSound();
    sound.voicePlayOneOf({"vo_one_d", "vo_one_e"});
    // No voice is waiting on the random list here, so vo_one_e must go on sounding; another voice
    // would have cut it off.
    sound.voiceRandomPlayAndListClear();
    EXPECT_THAT(audible(), ElementsAre("se_click_001", "vo_one_e"));
}

TEST_F(Sound, EachOptionSilencesOnlyItsKind)
{
    sound.setVoiceEnable(false);
    sound.voicePlay("vo_start_b");
    sound.addRandomList("vo_one_d");
    sound.effectPlay("se_start");

    sound.setVoiceEnable(true);
    // The hit sound and the click both count as effects: neither is in the expected list, while
    // the voice after them is. se_start began earlier and stays listed.
    sound.setEffectEnable(false);
    sound.voiceRandomPlayAndListClear();
    sound.soundPlay("sound/", "sound_hit");
    playClickSound();
    sound.voicePlay("vo_score_b");
    EXPECT_THAT(audible(), ElementsAre("se_start", "vo_score_b"));
}

TEST_F(Sound, MusicFollowsTheModeAndItsOption)
{
    sound.backgroundMusicPlay(Music::Match, kMatchMusicVolume);
    EXPECT_EQ(game.music(), "bgm_ingame");
    store().setBossPomoModeEnabled(true);
    sound.backgroundMusicPlay(Music::Match, kMatchMusicVolume);
    EXPECT_EQ(game.music(), "bgm_boss");

    sound.setBackgroundMusicEnable(false);
    sound.backgroundMusicPlay(Music::Fever, kMatchMusicVolume);
    EXPECT_EQ(game.music(), "");
    // Switching the option on starts music by itself, with no further play call.
    sound.setBackgroundMusicEnable(true);
    EXPECT_EQ(game.music(), "bgm_menu");
    EXPECT_FLOAT_EQ(game.musicVolume(), 0.1f);
}

TEST_F(Sound, ADelayedEffectBelongsToItsNode)
{
    const auto layer = game.stage(make<Layer>());
    const auto doomed = layer->add(make<Node>());
    sound.effectPlayWithDelay(*layer, "se_start", 0.5f);
    sound.effectPlayWithDelay(*doomed, "se_hell", 0.5f);
    game.advance(0.4);
    EXPECT_THAT(audible(), IsEmpty());

    doomed->removeFromParent();
    // The option goes off after the effect was requested but before it is due. se_start is still
    // heard at 0.6 seconds, while se_hell is lost with its removed node.
    sound.setEffectEnable(false);
    game.advance(0.2);
    EXPECT_THAT(audible(), ElementsAre("se_start"));
}

TEST_F(Sound, EveryPreloadedSoundIsInThePackage)
{
    sound.preLoadSoundVoice();
    sound.preLoadSoundVoice_2();
    sound.preLoadSoundEffect();
    sound.preLoadSoundEffect_2();
    EXPECT_THAT(game.takeMissing(), IsEmpty());
}

class Achievements : public testing::Test {
protected:
    Achievements() { game.start(); }

    static TrophyManager& trophies() { return TrophyManager::Instance(); }

    // Plays the host's answer: state 1 for each locked number, 0 for the others, then the closing
    // load call. The loop runs one past both ends, so numbers outside the range must be harmless.
    static void receiveList(const std::vector<int>& locked)
    {
        for (int number = -1; number <= kAchievementCount; ++number)
            trophies().setArchievementState(number, static_cast<int>(std::ranges::count(locked, number)));
        trophies().loadArchievementINFO();
    }

    // Picks the unlock calls out of the host's record and empties it, so "openAchievement 7"
    // yields 7 once.
    std::vector<int> takeUnlocks()
    {
        constexpr std::string_view kUnlock = "openAchievement ";
        std::vector<int> numbers;
        for (const std::string& call : std::exchange(game.host().calls, {})) {
            if (call.starts_with(kUnlock))
                numbers.push_back(std::stoi(call.substr(kUnlock.size())));
        }
        return numbers;
    }

    GameDriver game;
};

TEST_F(Achievements, EachUnlocksOnceAtItsGoalAndTheLastBringsTheMaster)
{
    receiveList({2, 3, 4, 5, 6, 7, 8, 9});
    // Progress adds up: for goal 10 the calls bring 9, then 10, and the last must change nothing.
    // The stored value stays at the goal, and unlocking 8, the last one open, brings 9 with it.
    for (const auto& [number, goal] : {std::pair{2, 10}, {3, 5}, {4, 1}, {5, 2}, {6, 2}, {7, 2}, {8, 1}}) {
        const auto achievement = static_cast<Achievement>(number);
        trophies().checkArchievementComplete(achievement, goal - 1);
        EXPECT_THAT(takeUnlocks(), IsEmpty()) << number;

        trophies().checkArchievementComplete(achievement, 1);
        trophies().checkArchievementComplete(achievement, 1);
        EXPECT_EQ(takeUnlocks(), (number == 8 ? std::vector{8, 9} : std::vector{number}));
        EXPECT_EQ(settings().getInt(setting::achievement(number)), goal);
    }
}

TEST_F(Achievements, ProgressCountsFromTheHostsListOn)
{
    saveSetting("Archievement_3", 4);
    saveSetting("Archievement_7", 2);
    // Until the host's list has arrived, progress is not counted, so the saved 4 stays 4.
    store().ingameUseChanceItem(itemId::kShield);
    EXPECT_EQ(settings().getInt("Archievement_3"), 4);

    store().serverFetchUserInfo(1, 0, 1, 5, 0, 0, 0, 0, "me");
    receiveList({0, 1, 3, 7, 8, 9});
    // Number 7 was already at its goal of 2 in the settings and unlocks as soon as the list is in.
    // Number 3 stands at 4 of 5, so the next shield completes it.
    EXPECT_THAT(takeUnlocks(), ElementsAre(0, 1, 7));
    store().ingameUseChanceItem(itemId::kShield);
    EXPECT_THAT(takeUnlocks(), ElementsAre(3));
}

TEST_F(Achievements, LevelsAreNotAddedUp)
{
    receiveList({1, 8, 9});
    // Two reports of level 4 would pass the goal of 5 if they were summed; only the level itself
    // may count.
    trophies().checkArchievementComplete(Achievement::Level5, 4);
    trophies().checkArchievementComplete(Achievement::Level5, 4);
    EXPECT_THAT(takeUnlocks(), IsEmpty());
    trophies().checkArchievementComplete(Achievement::Level5, 5);
    EXPECT_THAT(takeUnlocks(), ElementsAre(1));
}

} // namespace
} // namespace pomo::test
