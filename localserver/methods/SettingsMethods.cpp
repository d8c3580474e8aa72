// The settings window: sound, name, and moving an account to another device.

#include "localserver/methods/Methods.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace mq::server {

namespace {

constexpr std::size_t MAX_NAME_UNITS = 14;

/// By uid: the one code that an account has asked for last.
constexpr const char* LINKS = "link";
constexpr double LINK_LIFETIME = 120'000;
constexpr std::size_t LINK_CODE_LENGTH = 8;
/// Without the characters that are mistaken for each other.
constexpr std::string_view LINK_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr std::size_t MAX_DEVICES = 4;

void switchMusic(Call& call)
{
    call.editPlayer().music = !call.player().music;
}

void switchSound(Call& call)
{
    call.editPlayer().sound = !call.player().sound;
}

void setAppRate(Call& call)
{
    const double timer = call.params.getNumber("timer");
    require(std::isfinite(timer), "The timer is no moment");
    call.editPlayer().appRateTimer = timer;
    call.editPlayer().appRateStars = call.params.getInt("stars");
}

void setName(Call& call)
{
    call.editPlayer().name = utf8::cutToUtf16Units(plainText(call.params.getString("name")), MAX_NAME_UNITS);
}

void changeName(Call& call)
{
    require(call.player().nameChangedTimes < call.server.content.control.maxNameChangedTimes,
            "The name cannot be changed again");
    setName(call);
    ++call.editPlayer().nameChangedTimes;
}

Value generateLink(Call& call)
{
    const Value link = Value::object(
        {{"code", randomToken(LINK_CODE_LENGTH, LINK_ALPHABET)}, {"uid", call.uid}, {"end", now() + LINK_LIFETIME}});
    call.server.store.put(LINKS, std::to_string(call.uid), link);
    return link;
}

/// Uses the code up, and gives the uid of its account.
int redeem(Store& store, const std::string& code)
{
    for (const Value& link : store.all(LINKS)) {
        if (link["code"] == code && now() <= link["end"].toNumber()) {
            store.remove(LINKS, link["uid"].toString());
            return link["uid"].toInt();
        }
    }
    throw ApiError("UserError.LinkNotFound", "The code is wrong or has expired");
}

/// From its next login on, the device plays the account of the code.
void linkDevice(Call& call)
{
    Accounts& accounts = call.server.accounts;
    Account& target = accounts.edit(redeem(call.server.store, utf8::toUpper(trim(call.params.getString("code")))));
    std::erase(accounts.edit(accounts.findByPid(call.pid)->uid).devices, call.pid);
    if (target.devices.size() >= MAX_DEVICES)
        throw ApiError("UserError.DeviceMaxCountLinked", "The account cannot have more devices");
    target.devices.push_back(call.pid);
}

} // namespace

void installSettingsMethods(Server& server)
{
    server.methods.insert({
        {"settings.switchMusic", {Access::Player, switchMusic}},
        {"settings.switchSound", {Access::Player, switchSound}},
        {"settings.changeName", {Access::Player, changeName}},
        {"settings.generateLink", {Access::Player, generateLink}},
        {"settings.link", {Access::Player, linkDevice}},
        {"appRate.set", {Access::Player, setAppRate}},
        {"user.changeName", {Access::Administrator, setName}},
    });
}

} // namespace mq::server
