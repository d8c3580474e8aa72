#pragma once

#include "game/model/drop/IAccount.h"
#include "platform/core/Value.h"

#include <optional>

namespace mq::game {

/// What an action costs. `cardId` is the card that the price is paid for, where there is one.
struct BasePriceItem {
    virtual ~BasePriceItem() = default;

    virtual void parse(const Value& record) = 0;
    virtual bool isAffordable(const IAccount& account, std::optional<int> cardId = {}) const = 0;
    virtual void pay(IAccount& account, std::optional<int> cardId = {}) const = 0;

    /// The kind of the record; -1 for a list.
    int id = -1;
};

/// Copies of the card being upgraded.
struct PriceCardItem final : BasePriceItem {
    void parse(const Value& record) override;
    bool isAffordable(const IAccount& account, std::optional<int> cardId = {}) const override;
    void pay(IAccount& account, std::optional<int> cardId = {}) const override;

    int count = 0;
};

/// Gold or crystals.
struct PriceCurrencyItem final : BasePriceItem {
    explicit PriceCurrencyItem(int currency) : currencyId(currency) {}

    void parse(const Value& record) override;
    bool isAffordable(const IAccount& account, std::optional<int> cardId = {}) const override;
    void pay(IAccount& account, std::optional<int> cardId = {}) const override;

    int currencyId;
    int count = 0;
};

/// Several prices that are paid together.
struct PriceArrayItem final : BasePriceItem {
    void parse(const Value& record) override;
    bool isAffordable(const IAccount& account, std::optional<int> cardId = {}) const override;
    void pay(IAccount& account, std::optional<int> cardId = {}) const override;

    /// The first element of that class, or none.
    template <class Item> Ref<Item> getPrice() const
    {
        for (const auto& price : prices) {
            if (auto item = price.template as<Item>())
                return item;
        }
        return nullptr;
    }

    std::vector<Ref<BasePriceItem>> prices;
};

} // namespace mq::game
