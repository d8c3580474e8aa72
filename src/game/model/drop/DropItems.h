#pragma once

#include "game/model/drop/IAccount.h"
#include "platform/core/Value.h"

namespace mq::game {

/// One step of a chest's reveal.
struct ShowDropStruct {
    bool isCard = false;
    /// The card's library id, or the currency.
    int id = 0;
    int count = 0;

    bool operator==(const ShowDropStruct&) const = default;
};

/// What the server has actually granted.
struct BaseDropItem {
    virtual ~BaseDropItem() = default;

    virtual void parse(const Value& record) = 0;
    virtual void apply(IAccount& account) const = 0;
    /// What opening a chest with this drop shows, in order.
    virtual std::vector<ShowDropStruct> revealSteps() const { return {}; }

    /// The kind of the record; -1 for a list.
    int id = -1;
};

/// Gold or crystals.
struct DropCurrencyItem final : BaseDropItem {
    explicit DropCurrencyItem(int currency) : currencyId(currency) {}

    void parse(const Value& record) override;
    void apply(IAccount& account) const override { account.addCurrency(currencyId, value); }
    std::vector<ShowDropStruct> revealSteps() const override { return {{false, currencyId, value}}; }

    int currencyId;
    int value = 0;
};

struct SingleCardDropItem {
    /// The card's library id.
    int id = 0;
    int count = 0;
};

struct DropCardItem final : BaseDropItem {
    void parse(const Value& record) override;
    void apply(IAccount& account) const override;
    std::vector<ShowDropStruct> revealSteps() const override;

    /// The total as the server states it; the entries decide what is added.
    int count = 0;
    std::vector<SingleCardDropItem> items;
};

struct DropXPItem final : BaseDropItem {
    void parse(const Value& record) override;
    void apply(IAccount& account) const override { account.addXP(value); }

    int value = 0;
};

/// Everything that was granted at once.
struct DropArrayItem final : BaseDropItem {
    void parse(const Value& record) override;
    void apply(IAccount& account) const override;
    /// A list inside the list is credited but not shown.
    std::vector<ShowDropStruct> revealSteps() const override;

    std::vector<Ref<BaseDropItem>> drops;
};

} // namespace mq::game
