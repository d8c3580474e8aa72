#include "localserver/methods/Methods.h"

namespace mq::server {

namespace {

constexpr double CLOCK_TOLERANCE = 2000;
constexpr const char* CANNOT_PAY = "The player cannot pay the price";

} // namespace

void installAllMethods(Server& server)
{
    for (const auto install :
         {installSessionMethods, installCardMethods, installChestMethods, installMarketMethods, installProgressMethods,
          installSettingsMethods, installProfileMethods, installBattleMethods, installPveMethods, installReplayMethods,
          installClanMethods, installClanChatMethods, installAdministratorMethods})
        install(server);
}

bool hasCome(double stamp)
{
    return stamp <= now() + CLOCK_TOLERANCE;
}

void charge(Account& account, const game::BasePriceItem& price, std::optional<int> cardId)
{
    require(price.isAffordable(account, cardId), CANNOT_PAY);
    price.pay(account, cardId);
}

void charge(Account& account, int currencyId, double amount)
{
    require(account.currency(currencyId) >= amount, CANNOT_PAY);
    account.addCurrency(currencyId, -amount);
}

void noteLastDrop(const Call& call, Value reward)
{
    // The ticket is the client's own text, kept with the account and sent back with every reconnect: a longer one
    // than any the game makes is not kept.
    constexpr std::size_t LONGEST_TICKET = 64;
    const std::string ticket = call.params.getString("ticket", true);
    if (ticket.empty() || ticket.size() > LONGEST_TICKET) {
        call.editPlayer().lastDrop = {};
        return;
    }
    reward.set("ticket", ticket);
    call.editPlayer().lastDrop = std::move(reward);
}

} // namespace mq::server
