#pragma once

#include "game/data/ShortReplay.h"
#include "game/screens/journal/ui/JournalContent.h"
#include "util/ShowingScope.h"

namespace mq::display {
class TextureCache;
}

namespace mq::game {

class ReplayViewItem;

/// The journal's tab of the player's own battles. Its items stay from visit to visit and are matched to each new list
/// by battle id.
class BattlesContent final : public ShowingPanel<BaseJournalMessageContent> {
public:
    explicit BattlesContent(Ref<display::TextureCache> cache) : _cache(std::move(cache)) {}

    /// Shows the battles in the reverse of the server's order, the newest on top.
    void loadReplays(ReplayList list);
    void load() override;

    const std::vector<Ref<ReplayViewItem>>& replayItems() const { return _replayItems; }
    std::vector<Ref<gpu::DisplayObject>> items() const override;
    int baseHeight() const override { return _height; }

private:
    void init() override;
    void dropGoneItems();
    void addNewItems();
    void layOut();
    void checkVisibleButtons();
    void checkEnabledButtons();

    Ref<display::TextureCache> _cache;
    Ref<gpu::Sprite> _holder;
    Ref<gpu::RenderLayer> _cardLayer;
    Ref<gpu::RenderLayer> _cardContentLayer;
    Ref<gpu::RenderLayer> _labelLayer;
    Ref<gpu::RenderLayer> _clanIconLayer;

    std::vector<Ref<ReplayViewItem>> _replayItems;
    std::vector<std::string> _shownIds;
    ReplayList _list;
    int _height = 0;
};

} // namespace mq::game
