#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

/// The red strip over the market's chests and gold packs: a title on the plate and a line of description below it.
class MarketPanelsTitle final : public gpu::Sprite, public ILayoutMeasurable {
public:
    explicit MarketPanelsTitle(ScreenLabels labels) : _labels(std::move(labels)) {}

    /// Lays the strip out anew, with its top left corner at the origin.
    void load(const std::string& title, const std::string& description = {});

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;

    ScreenLabels _labels;
    Ref<gpu::Image> _plate;
    Ref<display::NativeTextArea> _title;
    Ref<display::NativeTextArea> _description;
};

} // namespace mq::game
