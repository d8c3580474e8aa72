#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

/// The face of an Upgrade button: the caption over the price in gold.
class AbilityPanelUpgradeBtnContent final : public gpu::Sprite {
public:
    explicit AbilityPanelUpgradeBtnContent(ScreenLabels labels = {}) : _labels(std::move(labels)) {}

    /// The price is red when the player cannot pay it now.
    void setUpdatePrice(int price);

private:
    void init() override;

    ScreenLabels _labels;
    Ref<display::NativeTextArea> _caption;
    Ref<gpu::Image> _coin;
    Ref<display::NativeTextArea> _price;
};

} // namespace mq::game
