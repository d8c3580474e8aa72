/*
 * Gives each clan error code of the server one named constant and builds from these a list per
 * kind of clan request. The codes are plain text, so a constant has to match the server's spelling
 * exactly. Putting a code into a list makes it a refusal for that request alone.
 */
#pragma once

#include <string_view>

/// The server's clan errors, and those that each clan request takes as an ordinary refusal. Any other is fatal.
namespace mq::game::ClanSAPIErrorCodes {

inline constexpr std::string_view UNDEFINED_RANK = "ClanError.UndefinedClanRank";
inline constexpr std::string_view RANK_ACCESS = "ClanError.RankAccessError";
inline constexpr std::string_view NOT_FOUND = "ClanError.ClanNotFound";
inline constexpr std::string_view ALREADY_EXISTS = "ClanError.ClanAlreadyExist";
inline constexpr std::string_view NOT_A_MEMBER = "ClanError.UserNotAMember";
inline constexpr std::string_view SETTINGS_FAILED = "ClanError.ClanSettingChangeFailed";
/// No request tolerates this one.
inline constexpr std::string_view WRONG_MESSAGE_TYPE = "ClanError.WrongClanMessageType";

// A list names just what its request tolerates: ALREADY_EXISTS is a refusal when creating a clan,
// but fatal when kicking a member.
inline constexpr std::string_view CLAN_CREATE_ERRORS[] = {ALREADY_EXISTS};
inline constexpr std::string_view CLAN_GET_ERRORS[] = {NOT_FOUND};
inline constexpr std::string_view CLAN_SETTINGS_ERRORS[] = {RANK_ACCESS, NOT_A_MEMBER, SETTINGS_FAILED};
inline constexpr std::string_view CLAN_JOIN_ERRORS[] = {NOT_FOUND};
// Narrower than CLAN_JOIN_ERRORS: NOT_FOUND is a refusal for the join itself, but not for
// accepting or rejecting one.
inline constexpr std::string_view CLAN_JOIN_ACCEPT_ERRORS[] = {RANK_ACCESS};
inline constexpr std::string_view CLAN_JOIN_REJECT_ERRORS[] = {RANK_ACCESS};
inline constexpr std::string_view CLAN_KICK_ERRORS[] = {RANK_ACCESS, NOT_FOUND, NOT_A_MEMBER};
inline constexpr std::string_view CLAN_RANK_CHANGE_ERRORS[] = {UNDEFINED_RANK, RANK_ACCESS, NOT_FOUND, NOT_A_MEMBER};
inline constexpr std::string_view CLAN_MESSAGE_ERRORS[] = {RANK_ACCESS, NOT_FOUND, NOT_A_MEMBER};
inline constexpr std::string_view CLAN_SEND_CARD_ERRORS[] = {NOT_A_MEMBER};
inline constexpr std::string_view CLAN_CANCEL_BATTLE_ERRORS[] = {NOT_A_MEMBER};

} // namespace mq::game::ClanSAPIErrorCodes
