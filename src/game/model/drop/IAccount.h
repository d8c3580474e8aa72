#pragma once

namespace mq::game {

/// The values of `currencyId`.
inline constexpr int CURRENCY_GOLD = 1;
inline constexpr int CURRENCY_CRYSTAL = 2;

/// The balances that prices are paid from and rewards are added to. A negative amount takes away.
class IAccount {
public:
    virtual ~IAccount() = default;

    virtual double currency(int currencyId) const = 0;
    virtual void addCurrency(int currencyId, double amount) = 0;
    virtual int cardCopies(int cardId) const = 0;
    virtual void addCardCopies(int cardId, int count) = 0;
    virtual void addXP(int amount) = 0;
};

} // namespace mq::game
