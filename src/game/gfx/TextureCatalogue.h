/*
 * Lists the interface pictures as X-macros: each list calls the macro X it is given once per
 * picture and hands F through untouched. TextureNames.h passes a folder prefix as F and joins it
 * to the member and the ending, so (bg_01, ".png") under "bg/" becomes the constant
 * "bg/bg_01.png". Textures.h passes an empty F and makes a method bg_01() that asks for
 * "bg_01.png" in a folder whose path is built at run time. One entry feeds both trees; its member
 * must be a valid identifier, unique in its list.
 */
#pragma once

// The pictures of the interface library "Main", one list a folder, from which both texture trees are made.
// An entry is X(folder, member, the rest of the file name). Odd spellings are the library's and must stay.

// clang-format off
#define MQ_CLOCK_BLUE_TEXTURES(X, F) \
    X(F, Layer2_1, "") X(F, Layer2_10, "") X(F, Layer2_11, "") X(F, Layer2_12, "") X(F, Layer2_13, "") \
    X(F, Layer2_14, "") X(F, Layer2_15, "") X(F, Layer2_16, "") X(F, Layer2_17, "") X(F, Layer2_18, "") \
    X(F, Layer2_19, "") X(F, Layer2_2, "") X(F, Layer2_20, "") X(F, Layer2_21, "") X(F, Layer2_22, "") \
    X(F, Layer2_23, "") X(F, Layer2_24, "") X(F, Layer2_25, "") X(F, Layer2_26, "") X(F, Layer2_27, "") \
    X(F, Layer2_28, "") X(F, Layer2_29, "") X(F, Layer2_3, "") X(F, Layer2_30, "") X(F, Layer2_31, "") \
    X(F, Layer2_4, "") X(F, Layer2_5, "") X(F, Layer2_6, "") X(F, Layer2_7, "") X(F, Layer2_8, "") \
    X(F, Layer2_9, "")

// Numbers run from 0 to 31 here, but from 1 in the blue list: clock_red has a Layer2_0 and
// clock_blue has none, so code that walks both by number must start at 1 or treat 0 apart. The
// order is alphabetical, not numeric: Layer2_19 is followed by Layer2_2, then Layer2_20. A
// position in the list is therefore not the number; Layer2_10 comes third. The endings are empty
// because these names carry no extension, so a full name is
// "__dbTextures/__dbTmpmc/clock_red/Layer2_0".
#define MQ_CLOCK_RED_TEXTURES(X, F) \
    X(F, Layer2_0, "") X(F, Layer2_1, "") X(F, Layer2_10, "") X(F, Layer2_11, "") X(F, Layer2_12, "") \
    X(F, Layer2_13, "") X(F, Layer2_14, "") X(F, Layer2_15, "") X(F, Layer2_16, "") X(F, Layer2_17, "") \
    X(F, Layer2_18, "") X(F, Layer2_19, "") X(F, Layer2_2, "") X(F, Layer2_20, "") X(F, Layer2_21, "") \
    X(F, Layer2_22, "") X(F, Layer2_23, "") X(F, Layer2_24, "") X(F, Layer2_25, "") X(F, Layer2_26, "") \
    X(F, Layer2_27, "") X(F, Layer2_28, "") X(F, Layer2_29, "") X(F, Layer2_3, "") X(F, Layer2_30, "") \
    X(F, Layer2_31, "") X(F, Layer2_4, "") X(F, Layer2_5, "") X(F, Layer2_6, "") X(F, Layer2_7, "") \
    X(F, Layer2_8, "") X(F, Layer2_9, "")

// Do not assume ".png": bg_txt_02 and topShade have an empty ending, and item_rem_chat_02 has two
// dots, giving "bg/item_rem_chat_02..png". The ending stands beside the member because a dot
// cannot be part of an identifier. The member's text is used in the lookup at run time, so
// correcting a spelling such as card_info_uniqe_bg_01 would compile once its users were changed,
// yet would ask for another name. item_rem_chat_01 and item_rem_chat_02 are also in the imgs list;
// they do not clash, since each folder is a type of its own and the prefixes keep the full names
// apart.
#define MQ_BG_TEXTURES(X, F) \
    X(F, achivement_bg_01_01, ".png") X(F, achivement_bg_01_02, ".png") X(F, battleShade, ".png") \
    X(F, battle_01_dialog_01, ".png") X(F, battle_01_dialog_02, ".png") X(F, battle_bg_01, ".png") \
    X(F, battle_bg_02, ".png") X(F, battle_bg_08, ".png") X(F, battle_bg_09, ".png") X(F, bg_01, ".png") \
    X(F, bg_02, ".png") X(F, bg_ability_txt_02, ".png") X(F, bg_chest_01, ".png") X(F, bg_item_01, ".png") \
    X(F, bg_message_02, ".png") X(F, bg_shadow_01, ".png") X(F, bg_shadow_02, ".png") X(F, bg_top_01_00, ".png") \
    X(F, bg_top_01_01, ".png") X(F, bg_top_01_02, ".png") X(F, bg_top_01_03, ".png") X(F, bg_top_01_04, ".png") \
    X(F, bg_top_01_main_crop, ".png") X(F, bg_txt_01, ".png") X(F, bg_txt_02, "") X(F, bg_txt_03, ".png") \
    X(F, card_01, ".png") X(F, card_02, ".png") X(F, card_02_battle, ".png") X(F, card_bg_use_01, ".png") \
    X(F, card_br_00, ".png") X(F, card_br_01, ".png") X(F, card_br_01_small, ".png") X(F, card_br_02, ".png") \
    X(F, card_br_02_small, ".png") X(F, card_br_03, ".png") X(F, card_br_03_small, ".png") X(F, card_br_04, ".png") \
    X(F, card_br_04_small, ".png") X(F, card_br_05, ".png") X(F, card_br_05_small, ".png") X(F, card_br_06, ".png") \
    X(F, card_info_common_bg_01, ".png") X(F, card_info_legend_bg_01, ".png") X(F, card_info_rare_bg_01, ".png") \
    X(F, card_info_uniqe_bg_01, ".png") X(F, card_request_shine, ".png") X(F, card_tint_time, ".png") \
    X(F, card_tint_time_battle, ".png") X(F, cards_01_item_01, ".png") X(F, cards_item_01, ".png") \
    X(F, chest_bg_close, ".png") X(F, chest_bg_none, ".png") X(F, chest_bg_open, ".png") \
    X(F, chest_bg_opening, ".png") X(F, chest_open_bg_01, ".png") X(F, chest_open_bg_02, ".png") \
    X(F, clan_bg_01, ".png") X(F, clan_bg_02_01, ".png") X(F, clan_bg_02_02, ".png") X(F, clan_bg_03_01, ".png") \
    X(F, clan_bg_03_02, ".png") X(F, clan_bg_04, ".png") X(F, clan_bg_05, ".png") X(F, clan_bg_blue_01, ".png") \
    X(F, clan_bg_red_01, ".png") X(F, clan_info_line_01, ".png") X(F, clan_input_bg_01, ".png") \
    X(F, clan_main_bg_01, ".png") X(F, clan_main_bg_02, ".png") X(F, clan_message_bg_01, ".png") \
    X(F, clan_message_bg_01_01, ".png") X(F, clan_message_bg_01_02, ".png") X(F, clan_message_bg_02, ".png") \
    X(F, clan_message_bg_02_01, ".png") X(F, clan_message_bg_03, ".png") X(F, clan_message_bg_04, ".png") \
    X(F, clan_message_bg_05, ".png") X(F, currency_bg_01, ".png") X(F, hint_01_01, ".png") X(F, hint_01_02, ".png") \
    X(F, hint_bg_01, ".png") X(F, item_rem_chat_01, ".png") X(F, item_rem_chat_02, "..png") \
    X(F, main_01_bg_02, ".png") X(F, main_05_bg, ".png") X(F, market_01_bg, ".png") X(F, market_01_bg_03, ".png") \
    X(F, market_01_bg_04, ".png") X(F, market_01_bg_05, ".png") X(F, pb_01_bg, ".png") X(F, pb_01_blue, ".png") \
    X(F, pb_01_emp, ".png") X(F, pb_01_full, ".png") X(F, pb_01_red, ".png") X(F, pb_02_bg, ".png") \
    X(F, pb_02_bg_cut, ".png") X(F, pb_02_blue, ".png") X(F, pb_02_red, ".png") X(F, pb_03, ".png") \
    X(F, pb_03_emp, ".png") X(F, pb_card_01_emp, ".png") X(F, pb_card_01_ful_02l, ".png") \
    X(F, pb_card_01_full_01, ".png") X(F, pb_card_lvl_01_bg, ".png") X(F, pb_card_lvl_01_full, ".png") \
    X(F, pb_card_lvl_02_full, ".png") X(F, pb_card_lvl_03_full, ".png") X(F, pb_exp_01_bg, ".png") \
    X(F, pb_exp_01_full, ".png") X(F, pb_mana_01_01_bg, ".png") X(F, pb_mana_01_01_full, ".png") \
    X(F, pb_mana_01_bg, ".png") X(F, pb_mana_01_full, ".png") X(F, pb_mana_02_01_full, ".png") \
    X(F, pb_mana_02_bg, ".png") X(F, pb_mana_02_full, ".png") X(F, pb_mana_glow_blue_play_01, ".png") \
    X(F, pb_mana_glow_blue_play_02, ".png") X(F, pb_mana_glow_blue_replay_01, ".png") \
    X(F, pb_mana_glow_blue_replay_02, ".png") X(F, pb_mana_glow_red_replay_01, ".png") \
    X(F, pb_mana_glow_red_replay_02, ".png") X(F, pb_mana_grey_play_01, ".png") X(F, pb_mana_grey_play_02, ".png") \
    X(F, pb_mana_grey_replay_01, ".png") X(F, pb_mana_grey_replay_02, ".png") \
    X(F, pb_mana_light_blue_play_01, ".png") X(F, pb_mana_light_blue_play_02, ".png") \
    X(F, pb_mana_light_blue_replay_01, ".png") X(F, pb_mana_light_blue_replay_02, ".png") \
    X(F, pb_mana_light_red_replay_01, ".png") X(F, pb_mana_light_red_replay_02, ".png") \
    X(F, pb_progress_01_bg, ".png") X(F, pb_progress_01_blue, ".png") X(F, pb_progress_01_orange, ".png") \
    X(F, pb_train_01_01, ".png") X(F, pb_train_01_02, ".png") X(F, player_bg_01, ".png") X(F, replay_bg_01, ".png") \
    X(F, replay_bg_blue_01, ".png") X(F, replay_bg_blue_02, ".png") X(F, replay_bg_red_01, ".png") \
    X(F, replay_bg_red_02, ".png") X(F, settings_bg_02, ".png") X(F, textfield_01, ".png") X(F, title_bg_01, ".png") \
    X(F, title_bg_01_a, ".png") X(F, title_bg_01_b, ".png") X(F, title_bg_02, ".png") X(F, title_bg_02_a, ".png") \
    X(F, title_bg_02_b, ".png") X(F, topShade, "") X(F, tshirt1, ".png") X(F, tshirt2, ".png") X(F, tshirt3, ".png") \
    X(F, tshirt4, ".png") X(F, vfx_battle_01_02, ".png") X(F, vfx_battle_01_03, ".png") X(F, window_bg_01, ".png") \
    X(F, window_bg_02, ".png")

// State pictures follow two patterns. The battle_button, btn_01, btn_02 and btn_03 sets have a
// plain picture and the same name with _down and _over, letter by letter: btn_01a, btn_01a_down,
// btn_01a_over. For btn_04 and btn_05 the _active, _down and _over pictures carry no letter:
// btn_04a and btn_04b exist, btn_04a_down does not. btn_03_disable has no letter either, and the
// round and square ones have no state pictures here. A suffix belongs before the ending: appending
// "_down" to the full name "buttons/btn_01a.png" would not give "buttons/btn_01a_down.png".
#define MQ_BUTTONS_TEXTURES(X, F) \
    X(F, battle_button, ".png") X(F, battle_button_down, ".png") X(F, battle_button_over, ".png") \
    X(F, btn_01a, ".png") X(F, btn_01a_down, ".png") X(F, btn_01a_over, ".png") X(F, btn_01b, ".png") \
    X(F, btn_01b_down, ".png") X(F, btn_01b_over, ".png") X(F, btn_01c, ".png") X(F, btn_01c_down, ".png") \
    X(F, btn_01c_over, ".png") X(F, btn_01d, ".png") X(F, btn_01d_down, ".png") X(F, btn_01d_over, ".png") \
    X(F, btn_02a, ".png") X(F, btn_02a_down, ".png") X(F, btn_02a_over, ".png") X(F, btn_02b, ".png") \
    X(F, btn_02b_down, ".png") X(F, btn_02b_over, ".png") X(F, btn_02c, ".png") X(F, btn_02c_down, ".png") \
    X(F, btn_02c_over, ".png") X(F, btn_03_disable, ".png") X(F, btn_03a, ".png") X(F, btn_03a_down, ".png") \
    X(F, btn_03a_over, ".png") X(F, btn_03b, ".png") X(F, btn_03b_down, ".png") X(F, btn_03b_over, ".png") \
    X(F, btn_03c, ".png") X(F, btn_03c_down, ".png") X(F, btn_03c_over, ".png") X(F, btn_03d, ".png") \
    X(F, btn_03d_down, ".png") X(F, btn_03d_over, ".png") X(F, btn_03e, ".png") X(F, btn_03e_down, ".png") \
    X(F, btn_03e_over, ".png") X(F, btn_04_active, ".png") X(F, btn_04_down, ".png") X(F, btn_04_over, ".png") \
    X(F, btn_04a, ".png") X(F, btn_04b, ".png") X(F, btn_05_active, ".png") X(F, btn_05_down, ".png") \
    X(F, btn_05_over, ".png") X(F, btn_05a, ".png") X(F, btn_round_b, ".png") X(F, btn_round_g, ".png") \
    X(F, btn_round_r, ".png") X(F, btn_round_y, ".png") X(F, btn_square_b, ".png") X(F, btn_square_g, ".png") \
    X(F, btn_square_r, ".png") X(F, btn_square_y, ".png")

// One picture, yet still a folder: its full name is "dups/ico_count_01.png". A further entry goes
// on a new line, after a backslash is added to the line before it. No // comment may stand inside
// a list, because lines are joined before comments are removed and the rest of the list would
// vanish into it. A further list also needs a struct and a member in both headers. The prefix is
// written "dups/" in TextureNames.h but "dups" in Textures.h, where the TextureFolder constructor
// adds the slash.
#define MQ_DUPS_TEXTURES(X, F) \
    X(F, ico_count_01, ".png")

// Many names are near twins, so copy an entry whole. ico_messages_01_ ends in an underscore that
// belongs to the file name, "imgs/ico_messages_01_.png"; the speed icons are spelled ico_bnt, not
// ico_btn; and item_rem_chat_02 has the double dot here as well. Numbered families have gaps:
// battle_pic_01 and battle_pic_02 have a plain and a _prv picture, battle_pic_03 and battle_pic_04
// just the _prv one, and ico_clan starts at 02. A missing combination is a compile error when used
// as a member, but a name pieced together from strings gets no such check.
#define MQ_IMGS_TEXTURES(X, F) \
    X(F, achivement_crystal_ico_01, ".png") X(F, achivement_ico_01_01, ".png") X(F, achivement_ico_01_02, ".png") \
    X(F, achivement_player_ico_01, ".png") X(F, arrow_right, ".png") X(F, battle_pic_01, ".png") \
    X(F, battle_pic_01_prv, ".png") X(F, battle_pic_02, ".png") X(F, battle_pic_02_prv, ".png") \
    X(F, battle_pic_03_prv, ".png") X(F, battle_pic_04_prv, ".png") X(F, bg_chest_02, ".png") \
    X(F, card_crystal_01, ".png") X(F, card_gold_01, ".png") X(F, cards_01, ".png") X(F, cards_ico_01_02, ".png") \
    X(F, char_01_03, ".png") X(F, energy_ico, ".png") X(F, hint_bg_01_arrow, ".png") X(F, ico_arrow_01_01, ".png") \
    X(F, ico_arrow_01_02, ".png") X(F, ico_arrow_left_01, ".png") X(F, ico_arrow_right_01, ".png") \
    X(F, ico_battle_01, ".png") X(F, ico_bnt_02a_speed_01, ".png") X(F, ico_bnt_02a_speed_02, ".png") \
    X(F, ico_bnt_02a_speed_03, ".png") X(F, ico_bnt_02a_speed_04, ".png") X(F, ico_btn_01_mybattles, ".png") \
    X(F, ico_btn_01_post_03, ".png") X(F, ico_btn_01a_achievements, ".png") X(F, ico_btn_01a_chat, ".png") \
    X(F, ico_btn_01a_clans, ".png") X(F, ico_btn_01a_deck_01, ".png") X(F, ico_btn_01a_deck_02, ".png") \
    X(F, ico_btn_01a_deck_03, ".png") X(F, ico_btn_01a_friends, ".png") X(F, ico_btn_01a_info, ".png") \
    X(F, ico_btn_01a_message, ".png") X(F, ico_btn_01a_mybattles, ".png") X(F, ico_btn_01a_options, ".png") \
    X(F, ico_btn_01a_player, ".png") X(F, ico_btn_01a_post, ".png") X(F, ico_btn_01a_replay, ".png") \
    X(F, ico_btn_01a_search, ".png") X(F, ico_btn_01a_top, ".png") X(F, ico_btn_01a_training, ".png") \
    X(F, ico_btn_01b_plus, ".png") X(F, ico_btn_01c_back, ".png") X(F, ico_btn_01c_close, ".png") \
    X(F, ico_btn_01c_close_01, ".png") X(F, ico_btn_01d_chat, ".png") X(F, ico_btn_01d_clans, ".png") \
    X(F, ico_btn_01d_friends, ".png") X(F, ico_btn_01d_player, ".png") X(F, ico_btn_01d_search, ".png") \
    X(F, ico_btn_02a_clans, ".png") X(F, ico_btn_02a_player, ".png") X(F, ico_btn_02b_copydeck, ".png") \
    X(F, ico_btn_02d_clans, ".png") X(F, ico_btn_03a_clans, ".png") X(F, ico_btn_03d_clans, ".png") \
    X(F, ico_btn_04a_cards, ".png") X(F, ico_btn_04a_clans, ".png") X(F, ico_btn_04a_market, ".png") \
    X(F, ico_btn_04a_pvp, ".png") X(F, ico_btn_04b_close, ".png") X(F, ico_btn_05a_battle, ".png") \
    X(F, ico_card_01_01, ".png") X(F, ico_card_01_02, ".png") X(F, ico_card_01_03, ".png") \
    X(F, ico_cardrequest_01, ".png") X(F, ico_cards_01, ".png") X(F, ico_clan_02, ".png") X(F, ico_clan_03, ".png") \
    X(F, ico_clan_04, ".png") X(F, ico_clock_01, ".png") X(F, ico_coin_01, ".png") X(F, ico_coin_02, ".png") \
    X(F, ico_crystal_01, ".png") X(F, ico_crystal_02, ".png") X(F, ico_emptyclans_01, ".png") \
    X(F, ico_emptyclans_big_01, ".png") X(F, ico_fb_01, ".png") X(F, ico_lvl_player_01, ".png") \
    X(F, ico_lvl_player_01_60x60, ".png") X(F, ico_lvl_player_02, ".png") X(F, ico_lvl_player_03, ".png") \
    X(F, ico_mana_01_01, ".png") X(F, ico_mana_01_02, ".png") X(F, ico_mana_01_03, ".png") \
    X(F, ico_mana_02_01, ".png") X(F, ico_mana_02_02, ".png") X(F, ico_mana_02_03, ".png") X(F, ico_mana_04, ".png") \
    X(F, ico_message_02, ".png") X(F, ico_messages_01_, ".png") X(F, ico_newmessage_01, ".png") \
    X(F, ico_orb_01, ".png") X(F, ico_pause_01, ".png") X(F, ico_place_01, ".png") X(F, ico_place_02, ".png") \
    X(F, ico_place_03, ".png") X(F, ico_play_01, ".png") X(F, ico_rank_01, ".png") X(F, ico_rank_02, ".png") \
    X(F, ico_rank_03, ".png") X(F, ico_rate_01, ".png") X(F, ico_settings_01, ".png") \
    X(F, ico_stat_count_01, ".png") X(F, ico_stat_damage_01, ".png") X(F, ico_stat_damage_area_01, ".png") \
    X(F, ico_stat_damage_death_01, ".png") X(F, ico_stat_damage_per_second_01, ".png") \
    X(F, ico_stat_deck_01, ".png") X(F, ico_stat_deplov_time_01, ".png") X(F, ico_stat_donate_01, ".png") \
    X(F, ico_stat_favorite_01, ".png") X(F, ico_stat_flawless, ".png") X(F, ico_stat_freeze_01, ".png") \
    X(F, ico_stat_freezetime_01, ".png") X(F, ico_stat_health_01, ".png") X(F, ico_stat_hit_speed_01, ".png") \
    X(F, ico_stat_life_time_01, ".png") X(F, ico_stat_mana, ".png") X(F, ico_stat_movement_speed_01, ".png") \
    X(F, ico_stat_radius_01, ".png") X(F, ico_stat_rage_01, ".png") X(F, ico_stat_range_01, ".png") \
    X(F, ico_stat_rate_01, ".png") X(F, ico_stat_shield, ".png") X(F, ico_stat_spawn, ".png") \
    X(F, ico_stat_spheredam, ".png") X(F, ico_stat_target_01, ".png") X(F, ico_stat_troop_lvl_01, ".png") \
    X(F, ico_stat_victory, ".png") X(F, ico_time_01, ".png") X(F, ico_time_02, ".png") X(F, ico_tower_01, ".png") \
    X(F, ico_tower_02, ".png") X(F, ico_training_01, ".png") X(F, item_rem_chat_01, ".png") \
    X(F, item_rem_chat_02, "..png") X(F, item_reminder_bg_01_01, ".png") X(F, item_reminder_bg_01_02, ".png") \
    X(F, item_reminder_bg_01_03, ".png") X(F, item_reminder_bg_02_01, ".png") X(F, item_reminder_bg_02_02, ".png") \
    X(F, item_reminder_bg_02_03, ".png") X(F, messages_01_ico_01, ".png") X(F, pic_battle_01, ".png") \
    X(F, wifi, ".png")

// Twenty-four pictures, a0001 to a0024, without gaps and counted from 1, so a zero-based index
// needs one added: index 0 is a0001 and index 23 is a0024. Four digits with leading zeros make
// alphabetical and numeric order agree, unlike in the Layer2 lists. The letter in front lets the
// name serve as an identifier, which cannot begin with a digit. The endings are empty, and the
// folder is nested: mc has no pictures of its own, and pic below it gives "mc/pic/a0001".
#define MQ_PIC_TEXTURES(X, F) \
    X(F, a0001, "") X(F, a0002, "") X(F, a0003, "") X(F, a0004, "") X(F, a0005, "") X(F, a0006, "") X(F, a0007, "") \
    X(F, a0008, "") X(F, a0009, "") X(F, a0010, "") X(F, a0011, "") X(F, a0012, "") X(F, a0013, "") X(F, a0014, "") \
    X(F, a0015, "") X(F, a0016, "") X(F, a0017, "") X(F, a0018, "") X(F, a0019, "") X(F, a0020, "") X(F, a0021, "") \
    X(F, a0022, "") X(F, a0023, "") X(F, a0024, "")

// card_03 is found here, not beside card_01 and card_02 in the bg list, so its full name is
// "misc/card_03.png" and it is read as misc.card_03. eu32, eu42 and eu52 each have a second
// picture with _test, a separate entry with its own member. The last line of a list has no
// backslash; one there would draw the next line into the macro. Nothing here is compared with the
// library when compiling: an entry states a name, and whether the picture exists shows when it is
// asked for.
#define MQ_MISC_TEXTURES(X, F) \
    X(F, card_03, ".png") X(F, eu32, ".png") X(F, eu32_test, ".png") X(F, eu42, ".png") X(F, eu42_test, ".png") \
    X(F, eu52, ".png") X(F, eu52_test, ".png") X(F, glitchTexture, ".png")
// clang-format on
