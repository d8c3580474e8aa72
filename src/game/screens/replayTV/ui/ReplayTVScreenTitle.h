#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

class CustomButton;

/// One ordinary arena, as the replay TV names it.
struct ArenaTitleItem {
    std::string title;
    /// Carried, not shown.
    std::string altTitle;
    int id = 0;
};

/// The replay TV's heading and the arena whose replays show, with arrows to the neighbouring arenas.
class ReplayTVScreenTitle final : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int HEADING_WIDTH = 1466;
    static constexpr int ARENA_WIDTH = 1526;
    static constexpr int ARENA_HEIGHT = 84;

    /// `showArena` receives the id of each arena chosen.
    ReplayTVScreenTitle(ScreenLabels labels, Handler<int> showArena)
        : _labels(std::move(labels)), _showArena(std::move(showArena))
    {
    }

    /// Chooses the arena of an earlier visit, else the player's own, else the first.
    void load();
    int currentArenaId() const { return _arenas.empty() ? 0 : _arenas[_current].id; }

    int baseWidth() const override { return ARENA_WIDTH; }
    int baseHeight() const override;

private:
    void init() override;
    void show(std::size_t index);

    ScreenLabels _labels;
    Handler<int> _showArena;
    std::vector<ArenaTitleItem> _arenas;
    std::size_t _current = 0;
    bool _chosen = false;
    Ref<gpu::Image> _headingPlate;
    Ref<gpu::Image> _arenaPlate;
    Ref<display::NativeTextArea> _arenaTitle;
    Ref<CustomButton> _left;
    Ref<CustomButton> _right;
};

} // namespace mq::game
