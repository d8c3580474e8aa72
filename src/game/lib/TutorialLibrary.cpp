#include "game/lib/TutorialLibrary.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include <algorithm>
#include <fmt/format.h>

namespace mq::game {

void TutorialLibItemBotStruct::load(const DataProxy& data)
{
    cardInterval = trunc32(data.getInt("cardInterval") * 1000.0);
    level = data.getInt("level");
    name = data.getString("name", true);
    for (const DataProxy& point : data.getList("zone"))
        points.push_back({point.getNumber("x"), point.getNumber("y")});
    for (const DataProxy& entry : data.getList("deck")) {
        battle::CardData& card = cards.emplace_back();
        card.id = entry.getInt("cardId");
        card.level = entry.getInt("level");
    }
}

void TutorialLibItem::load(const DataProxy& data)
{
    id = data.getInt("id");
    step = data.getInt("order");
    const DataProxy bot = data.getChild("bot");
    if (bot.getBool("active")) {
        botStruct = create<TutorialLibItemBotStruct>();
        botStruct->load(bot);
    }
}

Ref<TutorialLibItem> TutorialLibrary::getItemByStep(int step) const
{
    if (auto item = firstItem([&](const TutorialLibItem& candidate) { return candidate.step == step; }))
        return item;
    throw Error(fmt::format("not tutorial item for step{}", step));
}

Ref<TutorialLibItem> TutorialLibrary::maxStepItem() const
{
    const auto last = std::ranges::max_element(list(), {}, [](const auto& item) { return item->step; });
    return last == list().end() ? nullptr : *last;
}

} // namespace mq::game
