#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

struct ChestLibItem;

/// A chest's arena, and below it the chest's name on a band.
class ChestInfoTitle final : public gpu::Sprite, public ILayoutMeasurable {
public:
    explicit ChestInfoTitle(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load(const ChestLibItem& chest);

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;

    ScreenLabels _labels;
    Ref<gpu::Image> _band;
    Ref<display::NativeTextArea> _arena;
    Ref<display::NativeTextArea> _name;
};

/// A chest's picture, and beside it what the chest holds.
class ChestInfoDescription final : public gpu::Sprite, public ILayoutMeasurable {
public:
    explicit ChestInfoDescription(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load(const ChestLibItem& chest);

    int baseWidth() const override;
    int baseHeight() const override { return _height; }

private:
    ScreenLabels _labels;
    int _height = 0;
};

} // namespace mq::game
