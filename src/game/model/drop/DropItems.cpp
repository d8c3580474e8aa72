/*
 * Reads granted drops, credits them to an account and lists what a chest's reveal shows. A list
 * has its elements built by DropFactory and then hands the crediting and the showing on to them.
 */
#include "game/model/drop/DropItems.h"

#include "game/model/drop/DropFactory.h"

namespace mq::game {

void DropCurrencyItem::parse(const Value& record)
{
    value = record["value"].toInt();
}

void DropCardItem::parse(const Value& record)
{
    // Checked before anything is stored, so a record without a list of cards throws and leaves the
    // item empty.
    if (!record["value"].isArray())
        DropFactory::failToParse("drop", record);

    count = record["total"].toInt();
    for (const Value& entry : record["value"].items())
        items.push_back({entry["id"].toInt(), entry["count"].toInt()});
}

void DropCardItem::apply(IAccount& account) const
{
    for (const auto& item : items)
        account.addCardCopies(item.id, item.count);
}

std::vector<ShowDropStruct> DropCardItem::revealSteps() const
{
    std::vector<ShowDropStruct> steps;
    steps.reserve(items.size());
    for (const auto& item : items)
        steps.push_back({true, item.id, item.count});
    return steps;
}

void DropXPItem::parse(const Value& record)
{
    value = record["value"].toInt();
}

void DropArrayItem::parse(const Value& record)
{
    for (const Value& element : record.items())
        drops.push_back(DropFactory::parseDrop(element));
}

void DropArrayItem::apply(IAccount& account) const
{
    for (const auto& drop : drops)
        drop->apply(account);
}

std::vector<ShowDropStruct> DropArrayItem::revealSteps() const
{
    std::vector<ShowDropStruct> steps;
    for (const auto& drop : drops) {
        // For gold, a nested list with a card, and XP, apply() credits all three, but only the
        // gold is shown: the list is skipped here, and XP has no steps of its own.
        if (drop.is<DropArrayItem>())
            continue;
        const auto more = drop->revealSteps();
        steps.insert(steps.end(), more.begin(), more.end());
    }
    return steps;
}

} // namespace mq::game
