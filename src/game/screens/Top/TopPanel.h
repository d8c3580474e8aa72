#pragma once

#include "game/screens/Top/TopListItem.h"

namespace mq::display {
class HitArea;
}

namespace mq::game {

/// Makes a row of one kind of list.
using TopRowKind = Ref<TopListItem> (*)(const TopRowLayers& layers);

Ref<TopListItem> playerTopRow(const TopRowLayers& layers);
Ref<TopListItem> clanTopRow(const TopRowLayers& layers);

/// The rows of a leaderboard, one under the other. Rows are kept by index and refilled by every load.
class TopPanel final : public gpu::Sprite {
public:
    explicit TopPanel(Ref<display::TextureCache> cache) : _cache(std::move(cache)) {}

    void load(TopRowKind kind, const DataProxy::List& records);
    /// The rows shown, by index.
    std::vector<Ref<TopListItem>> items() const;

private:
    void init() override;

    Ref<display::TextureCache> _cache;
    TopRowLayers _layers;
    Ref<gpu::Sprite> _rows;
    std::vector<Ref<TopListItem>> _items;
    std::size_t _shown = 0;
    TopRowKind _kind = nullptr;
    /// Lets the last row be scrolled clear of the bottom fade.
    Ref<display::HitArea> _spacer;
};

} // namespace mq::game
