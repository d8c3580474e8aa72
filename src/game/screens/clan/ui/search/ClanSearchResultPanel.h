#pragma once

#include "game/data/PlayerController.h"
#include "game/screens/ScreenLabels.h"
#include "util/ShowingScope.h"

namespace mq::display {
class StarMouseEvent;
}

namespace mq::game {

class ClanSearchResultItem;

/// The clans of the last search, one row each, in the order of the answer.
class ClanSearchResultPanel final : public gpu::Sprite {
public:
    static constexpr int FIRST_ROW_Y = 10;
    static constexpr int ROW_STEP = 122;

    ClanSearchResultPanel(ScreenLabels labels, Ref<gpu::RenderLayer> numbersLayer)
        : _labels(std::move(labels)), _numbersLayer(std::move(numbersLayer))
    {
    }

    /// Gives the present rows back to the pool, then fills new ones.
    void load(const PlayerController::ClanList& clans);
    void clear() {}

    const std::vector<Ref<ClanSearchResultItem>>& rows() const { return _rows; }

private:
    void onRowTap(display::StarMouseEvent& event);

    const ScreenLabels _labels;
    const Ref<gpu::RenderLayer> _numbersLayer;
    std::vector<Ref<ClanSearchResultItem>> _rows;
    /// The rows' taps, until the next list.
    ShowingScope _showing;
};

} // namespace mq::game
