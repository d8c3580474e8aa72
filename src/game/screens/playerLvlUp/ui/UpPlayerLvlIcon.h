#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

/// The player's new level on the level badge, with the caption below it. Its pivot is its centre, so that its
/// position is the point that the level-up's wings carry.
class UpPlayerLvlIcon final : public gpu::Sprite {
public:
    explicit UpPlayerLvlIcon(ScreenLabels labels) : _labels(std::move(labels)) {}

    /// Shows the player's level as it is now.
    void load();
    void updateLayout();

private:
    void init() override;

    const ScreenLabels _labels;
    Ref<gpu::Image> _picture;
    Ref<display::NativeTextArea> _level;
    Ref<display::NativeTextArea> _caption;
};

} // namespace mq::game
