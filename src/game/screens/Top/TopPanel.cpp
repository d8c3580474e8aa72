/*
 * Keeps a pool of rows in which position i always shows record i. load reuses the rows it has,
 * creates missing ones at the end and hides the surplus, and items returns only the part in use.
 * init must have filled the layers before the first load, since every new row receives them.
 */
#include "game/screens/Top/TopPanel.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/HitArea.h"
#include "platform/gpu/RenderLayer.h"

namespace mq::game {

namespace {

constexpr int ROW_GAP = 10;
constexpr Point SPACER_SIZE{100, 700};

} // namespace

Ref<TopListItem> playerTopRow(const TopRowLayers& layers)
{
    return create<TopListItem>(layers);
}

Ref<TopListItem> clanTopRow(const TopRowLayers& layers)
{
    return create<ClansTopListItem>(layers);
}

void TopPanel::init()
{
    _rows = addChild(create<gpu::Sprite>());
    _spacer = addChild(create<display::HitArea>(SPACER_SIZE.x, SPACER_SIZE.y));
    _layers = {.texts = create<gpu::RenderLayer>("texts"),
               .numbers = create<gpu::RenderLayer>("numbers"),
               .badges = create<gpu::RenderLayer>("badges"),
               .cache = _cache};
    // The layers are added after the rows' sprite, so badges, texts and numbers are drawn above
    // the plates.
    addChild(_layers.badges);
    addChild(_layers.texts);
    addChild(_layers.numbers);
}

void TopPanel::load(TopRowKind kind, const DataProxy::List& records)
{
    _cache->pauseSyncWithGPU();
    // Kinds are compared as function pointers: the same factory means the rows can be reused.
    if (kind != _kind) {
        // Rows of the other kind cannot be refilled.
        for (const auto& item : _items)
            item->removeFromParent(true);
        _items.clear();
        _kind = kind;
    }
    double y = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i == _items.size())
            _items.push_back(_rows->addChild(kind(_layers)));
        const Ref<TopListItem>& item = _items[i];
        item->load(records[i], static_cast<int>(i));
        item->setVisible(true);
        item->setPosition(0, y);
        y += item->baseHeight() + ROW_GAP;
    }
    for (std::size_t i = records.size(); i < _items.size(); ++i)
        _items[i]->setVisible(false);
    _shown = records.size();
    // Rows lie 115 + 10 apart, so after three of them the spacer starts at 375.
    _spacer->setY(records.empty() ? 0 : y);
    _cache->resumeSyncWithGPU();
}

std::vector<Ref<TopListItem>> TopPanel::items() const
{
    return {_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(_shown)};
}

} // namespace mq::game
