#pragma once

#include "game/screens/playerLvlUp/ui/PlayerLvlUpItem.h"

namespace mq::game {

/// The main tower above the support tower, with what the new level has given each.
class UpPlayerLvlPanel final : public gpu::Sprite {
public:
    explicit UpPlayerLvlPanel(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load();

    /// The main tower first.
    const std::vector<Ref<PlayerLvlUpItem>>& items() const { return _items; }

private:
    void init() override;

    const ScreenLabels _labels;
    std::vector<Ref<PlayerLvlUpItem>> _items;
};

} // namespace mq::game
