/*
 * Holds the names of the sounds to load ahead, as four constant arrays: two of voices and two of
 * effects. There is no logic here; the compiler takes the length of each array from its list, so a
 * name can be added or dropped without changing a count. The names are bare, with neither folder
 * nor file ending, and no name stands in two arrays. Being views of string literals, they stay
 * valid for the whole run.
 */
#pragma once

#include <string_view>

// The sounds that start-up loads ahead, in four batches so that no screen stalls for long.

namespace pomo {

// clang-format off
inline constexpr std::string_view kFirstVoices[]{
    "vo_hit_03_a", "vo_hit_04_01_a", "vo_hit_04_02_c", "vo_hit_04_03_a", "vo_hit_05_01_a", "vo_hit_05_02_a",
    "vo_hit_06_b", "vo_item_bad_01_a", "vo_item_bad_02_a", "vo_item_bad_03_a", "vo_item_good_01_b", "vo_item_good_02_a",
    "vo_item_good_03_b", "vo_item_score_01_b", "vo_item_score_02_a", "vo_item_score_03_b", "vo_item_score_04_a",
    "vo_itemset_01_b", "vo_itemset_02_c", "vo_main_01_a", "vo_main_02_a", "vo_main_03_a", "vo_main_04_a",
    "vo_main_05_a", "vo_main_06_b", "vo_main_07_b", "vo_myturn_01_01_a", "vo_myturn_01_02_a", "vo_one_d", "vo_one_e",
    "vo_rc_00_01_b", "vo_rc_00_02_b", "vo_rc_01_01_a", "vo_rc_01_02_c", "vo_rc_02_01_a", "vo_score_b",
    "vo_setting_01_a", "vo_setting_02_a", "vo_setting_03_a", "vo_setting_04_b", "vo_setting_05_b", "vo_setting_06_01_b",
    "vo_setting_06_02_a", "vo_start_b", "vo_title_01_b", "vo_title_03_a", "vo_winlose_01_a", "vo_winlose_02_a",
};

// The lower hit numbers are here: the vo_hit_01 and vo_hit_02 names close this batch, while 03 to
// 06 stand at the head of the first one. The letter at the end is part of the name: vo_hit_01
// comes as a, b and c, three separate entries, so a name without its letter matches none of them.
inline constexpr std::string_view kSecondVoices[]{
    "vo_card_01_b", "vo_card_02_c", "vo_card_03_a", "vo_card_04_b", "vo_card_06_a", "vo_card_08_b", "vo_card_09_c",
    "vo_catchup_01_01_a", "vo_catchup_01_02_c", "vo_catchup_02_a", "vo_catchup_02_b", "vo_catchup_03_01_b",
    "vo_catchup_03_02_a", "vo_catchup_03_02_b", "vo_catchup_04_01_a", "vo_catchup_04_02_a", "vo_develop_01_b",
    "vo_develop_02_b", "vo_diceitem_swap_a", "vo_double_01_a", "vo_double_02_b", "vo_dzone_01_a", "vo_dzone_02_b",
    "vo_fever_c", "vo_friend_01_01_b", "vo_friend_01_02_b", "vo_friend_02_a", "vo_gameover_02_c", "vo_gameover_03_a",
    "vo_gameover_04_01_a", "vo_gameover_06_a", "vo_gameover_07_a", "vo_gameover_08_a", "vo_hell_01_b",
    "vo_hell_02_01_b", "vo_hit_01_a", "vo_hit_01_b", "vo_hit_01_c", "vo_hit_02_01_a", "vo_hit_02_03_b",
};

// The se_item names run over into the next batch: the numbered ones end here with se_item_19, and
// se_item_all opens the other.
inline constexpr std::string_view kFirstEffects[]{
    "se_calculate", "se_card_01", "se_card_02", "se_catch_01", "se_catch_02", "se_click_001", "se_click_002",
    "se_develop_bad", "se_develop_good", "se_dice_01", "se_dice_02", "se_dice_04", "se_diceitem_swap", "se_end_lose",
    "se_end_win", "se_fever_02", "se_friend", "se_gameover_03", "se_gameover_05", "se_gameover_06", "se_gameover_07",
    "se_gameover_08", "se_goback", "se_guard", "se_pomo_01", "se_pomo_02", "se_hell", "se_hellvoice", "se_hit_01",
    "se_hit_02", "se_hit_03", "se_item_01", "se_item_02", "se_item_03", "se_item_04", "se_item_05", "se_item_06",
    "se_item_06_01", "se_item_07", "se_item_08", "se_item_09", "se_item_10", "se_item_11", "se_item_12",
    "se_item_12_01", "se_item_13", "se_item_14", "se_item_15_01", "se_item_16", "se_item_17", "se_item_18_01",
    "se_item_19",
};

// Seven names at the end begin with sound_ instead of se_, so a test for the se_ prefix would miss
// some effects.
inline constexpr std::string_view kSecondEffects[]{
    "se_item_all", "se_itemcopy_01", "se_itemcopy_02", "se_itemremove", "se_itemset_01", "se_itemset_02",
    "se_message_002", "se_pet_01_001", "se_pet_01_002", "se_pet_02", "se_pet_03", "se_pet_04", "se_pet_05_bad",
    "se_pet_05_good", "se_pet_06", "se_pet_07", "se_pet_jump_01", "se_pet_jump_02", "se_pet_jump_05", "se_pet_jump_10",
    "se_pick_01", "se_pick_02", "se_pick_03", "se_popup_01_001", "se_popup_01_002", "se_popup_02_001",
    "se_popup_02_002", "se_popupingame", "se_roll_01", "se_roll_02", "se_score_01", "se_setting_01", "se_setting_02",
    "se_setting_03", "se_setting_04", "se_setting_05", "se_setting_06", "se_setting_07", "se_start", "sound_fever",
    "sound_friend_score", "sound_gamelose", "sound_gamewin", "sound_rollgage", "sound_rollresult", "sound_selected",
};
// clang-format on

} // namespace pomo
