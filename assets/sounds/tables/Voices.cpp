/*
 * Turns a table of phrases into the creature's spoken lines, and adds a few calls that play as
 * effects. Each row joins a name, a Mood and a phrase; compose() has say() render the phrase in
 * that mood and stores the clip under "voice/" plus the name. The mood sets the base pitch, pace
 * and shake, while the phrase holds only relative pitches and lengths. A line can therefore change
 * character by changing its mood alone, and retuning a mood alters all the lines that use it.
 */
#include "Sound.h"
#include "synth/Instruments.h"
#include "synth/Voice.h"

namespace synth {
namespace {

// The values follow the order of Mood's fields: pitch, beat, tremble, trembleRate. Pitches in a
// phrase count from the first, so the same "ha0" lies five semitones higher in kThrilled (74) than
// in kSad (69).
constexpr Mood kChatty{69, 0.11, 0.15, 6};
constexpr Mood kHappy{72, 0.11, 0.3, 7};
// The short beat makes long calls possible without dragging: a syllable with two "~" takes 3 *
// 0.09 = 0.27 seconds, against 0.51 in kSad.
constexpr Mood kThrilled{74, 0.09, 0.5, 9};
constexpr Mood kTeasing{72, 0.14, 0.2, 6};
constexpr Mood kStartled{75, 0.09, 0.3, 11};
// The shake of 1.1 semitones is the widest in this list, so the pitch wavers audibly even on a
// held syllable.
constexpr Mood kScared{73, 0.11, 1.1, 11};
// The lowest of these moods. At 28 shakes a second, more than twice the rate of the others here,
// the tremble is heard as roughness more than as a waver.
constexpr Mood kCross{64, 0.11, 0.7, 28};
constexpr Mood kSad{69, 0.17, 0.55, 5.5};
constexpr Mood kSleepy{65, 0.2, 0.15, 4};

// Pointers to literals let the whole table be constexpr. compose() unpacks the fields by position,
// so reordering them means changing that loop and the rows as well.
struct Line {
    const char* name;
    Mood mood;
    const char* phrase;
};

constexpr Line kLines[] = {
    // The title, and small talk in the lobby
    {"vo_title_01_b", kHappy, "po0~ mo7>9>7~~~"},
    {"vo_title_03_a", kHappy, "po0 mo4 po4 mo7>12~~"},
    {"vo_main_01_a", kChatty, "he7~ lo3>5~~"},
    {"vo_main_02_a", kTeasing, "la0 la2 la4~ la2 la0~"},
    {"vo_main_03_a", kSleepy, "hwam3>7>-2~~~ . mu-2 mu-3"},
    {"vo_main_04_a", kChatty, "po3 mo0>8~~"},
    {"vo_main_05_a", kHappy, "hi7 hi5 hi4 hi2"},
    {"vo_main_06_b", kChatty, "pu0 pi5 pu3 pa7>10~"},
    {"vo_main_07_b", kTeasing, "hum-3>0~ hum2 hum-3>-5~~"},
    // Getting ready: the greeting, four nudges, and setting off
    {"vo_setting_01_a", kHappy, "re0~ di4>9~~"},
    {"vo_setting_02_a", kChatty, "hum0>-1>5~~~"},
    {"vo_setting_03_a", kChatty, "wi3 do3 wa2>9~~"},
    {"vo_setting_04_b", kHappy, "ha4 ri2 ha4 ri2>7~"},
    {"vo_setting_05_b", kChatty, "o3>7~ . di5 so3>0~"},
    {"vo_setting_06_01_b", kThrilled, "le0~ gou5>10~~~"},
    {"vo_setting_06_02_a", kThrilled, "hi-2 wi2 gou5>10>9~~~"},
    // Upgrading: success, failure
    {"vo_develop_01_b", kThrilled, "ta2 da10>10>12~~~~"},
    {"vo_develop_02_b", kSad, "o5~ nou3>-4~~~"},
    // The turn order: waiting, first, second
    {"vo_rc_00_01_b", kSleepy, "hum2>0>7~~"},
    {"vo_rc_00_02_b", kChatty, "pi5 ka3 wan3>10~~"},
    {"vo_rc_01_01_a", kHappy, "mi4~ fe7>12~~"},
    {"vo_rc_01_02_c", kThrilled, "ye3>10>7~~~"},
    {"vo_rc_02_01_a", kSad, "au5>-2~~"},
    // Placing items, the start, rolling
    {"vo_itemset_01_b", kTeasing, "hi2 hi0 hi2>5~"},
    {"vo_itemset_02_c", kChatty, "we3 tu5 pu3>10~~"},
    {"vo_start_b", kThrilled, "re-2 di-2 . gou5>10>10~~~"},
    {"vo_myturn_01_01_a", kHappy, "mai0~ ten4>7~"},
    {"vo_myturn_01_02_a", kHappy, "o2 kei7>9~~"},
    {"vo_double_01_a", kThrilled, "wa2 hu10>12~~~"},
    {"vo_double_02_b", kThrilled, "yi5 pi10>14~~~"},
    {"vo_dzone_01_a", kStartled, "a4~ . ou0>-3~~"},
    {"vo_dzone_02_b", kScared, "u0>5~ pu0>-5~"},
    {"vo_one_d", kSad, "wan2>-3~~"},
    {"vo_one_e", kCross, "e3>9~ . hum2>0~"},
    {"vo_diceitem_swap_a", kTeasing, "swi0>7 su7>0 wi0>12~"},
    // Passing, being passed, pushing, being pushed
    {"vo_catchup_01_01_a", kTeasing, "bai7~ bai4~~"},
    {"vo_catchup_01_02_c", kTeasing, "na7 na4 na9 na7~ na4~"},
    {"vo_catchup_02_a", kStartled, "hei0>6>2~~~"},
    {"vo_catchup_02_b", kCross, "wei5>9~ mi7>3~~"},
    {"vo_catchup_03_01_b", kThrilled, "hu-2 pa7~"},
    {"vo_catchup_03_02_a", kTeasing, "so7 ri4>5~~"},
    {"vo_catchup_03_02_b", kHappy, "bi7 bi7~"},
    {"vo_catchup_04_01_a", kScared, "wa7>9>-3~~~~"},
    {"vo_catchup_04_02_a", kCross, "au12>5~ . hum3>0~"},
    // Gold cards: forward, back, fever, swap, hell, bread, blank
    {"vo_card_01_b", kThrilled, "gou0 gou3 gou7>10~~"},
    {"vo_card_02_c", kSad, "a7 o3>-2~~"},
    {"vo_card_03_a", kThrilled, "wi0>12>14~~~~"},
    {"vo_card_04_b", kTeasing, "swa0>7 pi7>0~"},
    {"vo_card_06_a", kScared, "u-5>-2>-7~~~~~"},
    {"vo_card_08_b", kHappy, "yam4>7~ yam4>9~~"},
    {"vo_card_09_c", kSad, "e0>5~ . pu-2>-5~"},
    // The friend, hell and fever tiles
    {"vo_friend_01_01_b", kHappy, "hai4>9~ de7 ya12~~"},
    {"vo_friend_01_02_b", kHappy, "ten7~ kyu4>9~~"},
    {"vo_friend_02_a", kSad, "no3 fe5>0~~"},
    {"vo_hell_01_b", kTeasing, "mu-5 ha0 ha-2 ha-3 ha-5~"},
    {"vo_hell_02_01_b", kScared, "i5>10>9>2~~~~~"},
    {"vo_fever_c", kThrilled, "fi5>7~~ va10>14~~~"},
    // The hit duel: squaring up, hitting, winning, being hit
    {"vo_hit_01_a", kCross, "ko7 mon10>14~~"},
    {"vo_hit_01_b", kThrilled, "hi0 ya7>10~~"},
    {"vo_hit_01_c", kCross, "ge7 re7 di12>15~"},
    {"vo_hit_02_01_a", kThrilled, "ta3 ta3 ta3 ya8~"},
    {"vo_hit_02_03_b", kThrilled, "pa2 pa5 pau9>5~"},
    {"vo_hit_03_a", kThrilled, "ha7>3~"},
    {"vo_hit_04_01_a", kHappy, "fyu7>0~~~"},
    {"vo_hit_04_02_c", kTeasing, "he4 he2 hen7~"},
    {"vo_hit_04_03_a", kHappy, "ya4 ta9>12~~"},
    {"vo_hit_05_01_a", kStartled, "au7>0~ au5>-2~"},
    {"vo_hit_05_02_a", kStartled, "a5 ya9>0~~"},
    {"vo_hit_06_b", kSad, "hu5 hu3 hu0>-3~"},
    // Item tiles and the score
    {"vo_item_bad_01_a", kScared, "o4 nou7>-3~~~"},
    {"vo_item_bad_02_a", kStartled, "wa2>9>-2~~~~"},
    {"vo_item_bad_03_a", kSad, "wa7>5 a5>3 an3>-2~"},
    {"vo_item_good_01_b", kHappy, "ya0 hu7>12~~"},
    {"vo_item_good_02_a", kHappy, "nai4>9>7~~"},
    {"vo_item_good_03_b", kThrilled, "hi5 hi7 hi10~"},
    {"vo_item_score_01_b", kHappy, "wau0>9>4~~~"},
    {"vo_item_score_02_a", kHappy, "ya7 mi4>9~~"},
    {"vo_item_score_03_b", kThrilled, "u-2 la5 la10~~"},
    {"vo_item_score_04_a", kThrilled, "la7~ ki10>12~~"},
    {"vo_score_b", kThrilled, "wo-2>2 wo2>5 wau5>14>10~~~"},
    // The end: won, lost; the result: won, lost; a new rank, a high score, a new level, the daily mission
    {"vo_winlose_01_a", kThrilled, "hu2 rei7>12>10~~~~"},
    {"vo_winlose_02_a", kSad, "wa7>5~ wa5>3~ wan3>-4~~"},
    {"vo_gameover_02_c", kHappy, "ai0 di4 di7 ye12>12>14~~~"},
    {"vo_gameover_03_a", kSad, "hu3 hu2 . ne0 tai3>-2~~"},
    {"vo_gameover_04_01_a", kHappy, "a0 pa4 pa7 wi9>14~~"},
    {"vo_gameover_06_a", kThrilled, "a2 mei10>12~~ sin7>10~~"},
    {"vo_gameover_07_a", kHappy, "le4 ve4 la7>12~~~"},
    {"vo_gameover_08_a", kHappy, "ta4 ra4 ta7 da12~~"},
};

} // namespace

// Names are not compared here, so a new row or call needs one that is not yet taken.
std::vector<Sound> compose()
{
    std::vector<Sound> sounds;
    // The prefix is made a std::string first because two character pointers cannot be added.
    for (const auto& [name, mood, phrase] : kLines)
        sounds.push_back(shot(std::string("voice/") + name, say(mood, phrase)));

    // Calls that play as effects, so that they cut no voice off.
    sounds.push_back(shot("snd_double", say(kThrilled, "da5~ bul10>12~~")));
    // Falls from 5 to 2 and keeps the default level, while the star calls below rise overall and
    // are kFaint.
    sounds.push_back(shot("fever_star_wrong", say(kCross, "a5 a2~")));
    sounds.push_back(shot("fever_star_more", say(kThrilled, "yei10>14~"), kFaint));
    int combo = 0;
    // The number in each name comes from the position in this list, starting at 1, so inserting or
    // moving a call renames those after it. The pitches climb from -5 to 12 relative to the mood,
    // through steps of the pentatonic scale. The seventh call starts on the sixth's 7 and slides
    // to 9; the ninth starts on 9 and slides to 12, an octave above the mood's pitch.
    for (const char* call : {"ya-5", "ho-3", "ya0", "ho2", "ya4", "ho7", "ya7>9", "ho9", "ya9>12"})
        sounds.push_back(shot(numbered("fever_star_", ++combo, 2), say(kTeasing, call), kFaint));
    return sounds;
}

} // namespace synth
