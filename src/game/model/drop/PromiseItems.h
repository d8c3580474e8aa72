#pragma once

#include "game/model/drop/IAccount.h"
#include "platform/core/Value.h"

namespace mq::game {

/// A reward as the libraries describe it in advance.
struct BasePromiseItem {
    virtual ~BasePromiseItem() = default;

    virtual void parse(const Value& record) = 0;
    /// Cards and energy are left alone: the server sends those separately.
    virtual void apply(IAccount&) const {}

    /// The kind of the record; -1 for a list.
    int id = -1;
};

/// Gold or crystals: `value`, give or take `delta`.
struct PromiseCurrencyItem final : BasePromiseItem {
    explicit PromiseCurrencyItem(int currency) : currencyId(currency) {}

    void parse(const Value& record) override;
    void apply(IAccount& account) const override { account.addCurrency(currencyId, value); }

    int currencyId;
    double value = 0;
    double delta = 0;
    double probability = 1;
};

/// One rarity's share of a card promise.
struct SingleCardPromiseItem {
    int rarity = 0;
    int minCount = 0;
    int maxCount = 0;
    int weight = 0;
};

struct PromiseCardItem final : BasePromiseItem {
    void parse(const Value& record) override;

    int count = 0;
    std::vector<SingleCardPromiseItem> items;
};

struct PromiseXPItem final : BasePromiseItem {
    void parse(const Value& record) override;
    void apply(IAccount& account) const override { account.addXP(value); }

    int value = 0;
};

struct PromiseEnergyItem final : BasePromiseItem {
    void parse(const Value& record) override;

    int value = 0;
};

/// Several promises. The getters give the first element of their kind, or none.
struct PromiseArrayItem final : BasePromiseItem {
    void parse(const Value& record) override;
    void apply(IAccount& account) const override;

    Ref<PromiseCurrencyItem> getGoldPromise() const;
    Ref<PromiseCurrencyItem> getCrystalPromise() const;
    Ref<PromiseCardItem> getCardPromise() const;
    Ref<PromiseXPItem> getXPPromise() const;

    std::vector<Ref<BasePromiseItem>> promises;

private:
    Ref<BasePromiseItem> firstOfKind(int kind) const;
};

} // namespace mq::game
