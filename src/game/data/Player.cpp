/*
 * Spreads the login's record over the player's parts and later brings the same parts in line with
 * the server after a reconnect. loadFromSAPI() comes first, postLoad() then links cards and offers
 * to the libraries, and only after that does resync() have an effect. It also resolves the
 * player's names for text macros.
 */
#include "game/data/Player.h"

#include "platform/core/Error.h"
#include "util/log/ILogger.h"

namespace mq::game {

void Player::init()
{
    // The player is made reachable, for the libraries too, before the controller loads.
    _instance = this;
    LibraryLinks::cards = this;
    controller.load();
}

void Player::loadFromSAPI(const DataProxy& user)
{
    if (!user.value().truthy())
        throw Error("Player data not loaded.");
    contact.loadFromSAPI(user);
    const DataProxy game = user.getChild("game");
    logger().logLibrary("PLAYER", LoggerContentType::OBJECT_LAZYPACKING, Value::object({{"PLAYER", game.value()}}));

    // The tutorial comes first: while it runs the rating leads to the training arena. Then the rating: the chests are
    // those of the arena that it leads to.
    tutorial.load(game);
    rate.load(game);
    cards.load(game);
    market.load(game);
    money.load(game);
    level.load(game);
    chests.load(game);
    achievements.load(game);
    battleAdHocData.load(game);
    // Needs the pid, which the contact has taken from the user record above.
    clan.load(game, contact.pid());
    nameData.load(game);
    pveData.load(game.getChild("pve"));
    settingsData.load(game.getChild("settings"));
}

void Player::postLoad(const LinkCallback& callback)
{
    cards.postLoad();
    market.postLoad();
    // Set before the callback, so whoever it wakes already sees cardsLoaded() as true.
    _cardsLoaded = true;
    callback(true, true);
}

void Player::resync(const DataProxy& game)
{
    // Until postLoad() the collection lacks the kinds the player did not own at login, so a card
    // won since would be skipped.
    if (!_cardsLoaded)
        return;
    money.soft.setValue(game.getInt("currency.currency1"));
    money.hard.setValue(game.getInt("currency.currency2"));
    level.level.setValue(game.getInt("level"));
    level.xp.setValue(game.getInt("xp"));
    rate.rate.setValue(game.getInt("rate"));
    // The offers first: the screens that sell a card redraw when the collection changes.
    market.resync(game);
    cards.resync(game);
    chests.resync(game);
    controller.onCardsChange.send();
    clan.resyncDonations(game);
    nameData.resync(game);
    achievements.resync(game);
    pveData.resync(game.getChild("pve"));
    // Either side is enough, which covers a clan joined or left meanwhile: none held but id 12 on
    // the server asks, and so does one held with id 0 there.
    if (clan.hasClan() || game.getValue("clan.id").toInt() > 0)
        controller.loadPlayerClanInfo();
}

app::MacroValue Player::solveMacroName(std::string_view name) const
{
    const PlatformProfile& profile = contact.profile;
    if (name == "name")
        return contact.gameName();
    if (name == "pid")
        return profile.pid;
    if (name == "platformFirstName")
        return app::DistrustedString(profile.platformFirstName);
    if (name == "platformLastName")
        return app::DistrustedString(profile.platformLastName);
    if (name == "platformName")
        return app::DistrustedString(profile.platformName());
    // An unknown macro name gives a default MacroValue.
    return {};
}

} // namespace mq::game
