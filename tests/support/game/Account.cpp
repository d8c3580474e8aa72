/*
 * Builds a logged-in player from a fixed JSON account. The account and the caller's changes are
 * parsed at the current server time and merged, and the result is loaded as the `game` branch of a
 * user's data. The player is then added to the linked data before the linkage is made.
 */
#include "tests/support/game/Account.h"

#include "game/data/Server.h"
#include "game/linkedData/LinkedDataManager.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace mq::test {

using namespace game;

namespace {

constexpr std::string_view ACCOUNT = R"({
    "_id": 7, "name": "Ada", "xp": 0, "level": 1, "rate": 0,
    "currency": {"currency1": 100, "currency2": 30},
    "settings": {"nameChangedTimes": 0, "music": true, "sound": false},
    "card": [{"id": 5, "level": 1, "count": 3}, {"id": 6, "level": 1}, {"id": 12, "level": 1}],
    "deck": {"current": 0, "items": [{"cards": [{"cardId": 5, "index": 0}]}, {"cards": []}]},
    "market": {"cards": [{"id": 7, "buyed": 2}], "date": NOW, "viewStamp": 0},
    "tutorial": {"steps": [1, 2, 3, 4, 5, 6]},
    "chests": [], "freeChest": {"stamp": NOW}, "kingChest": {"stamp": NOW, "stars": 0},
    "achievement": {"storage": []},
    "clan": {"id": 0, "cardStamp": 0, "cardDonation": 0, "countDonation": 0},
    "pve": {"arena": 1, "bot": 0, "energy": 1, "isCompleted": false, "level": 0, "energyScale": 4}
})";

Value parseAtServerTime(std::string_view json)
{
    // NOW is replaced in the raw text before parsing, so it is written without quotes and becomes
    // a number.
    return parseJson(replaceAll(json, "NOW", numberToString(serverNow())));
}

} // namespace

Ref<Player> logInPlayer(std::string_view changes)
{
    Value game = parseAtServerTime(ACCOUNT);
    const Value replaced = parseAtServerTime(changes);
    for (const auto& [key, value] : replaced.members())
        game.set(key, value);

    const auto player = create<Player>();
    player->loadFromSAPI(DataProxy(
        Value::object({{"platformId", "p7"}, {"platform", Value::object()}, {"type", "user"}, {"game", game}})));
    LinkedDataManager::instance()->addItem(player);
    LinkedDataManager::instance()->makeLinkage({});
    return player;
}

} // namespace mq::test
