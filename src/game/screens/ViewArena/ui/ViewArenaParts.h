#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

class CustomButton;
struct ArenaLibItem;

/// The ribbon with an arena's title.
class ViewArenaTitle final : public gpu::Sprite {
public:
    explicit ViewArenaTitle(ScreenLabels labels) : _labels(std::move(labels)) {}

    void setText(const std::string& text);

private:
    void init() override;

    ScreenLabels _labels;
    Ref<gpu::Image> _background;
    Ref<display::NativeTextArea> _label;
};

/// The trophy and the rating at which an arena opens.
class ViewArenaRateItem final : public gpu::Sprite {
public:
    explicit ViewArenaRateItem(ScreenLabels labels) : _labels(std::move(labels)) {}

    void setText(const std::string& text);

private:
    void init() override;

    ScreenLabels _labels;
    Ref<gpu::Image> _icon;
    Ref<display::NativeTextArea> _label;
};

/// A caption with a round button to the arena's drop info.
class ViewArenaInfoPanel final : public gpu::Sprite {
public:
    explicit ViewArenaInfoPanel(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load(Ref<ArenaLibItem> arena);

private:
    void init() override;
    void openDropInfo();

    ScreenLabels _labels;
    Ref<gpu::Image> _strip;
    Ref<display::NativeTextArea> _label;
    Ref<CustomButton> _button;
    Ref<ArenaLibItem> _arena;
};

} // namespace mq::game
