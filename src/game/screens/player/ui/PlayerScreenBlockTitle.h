#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

/// The ribbon with a heading that each block of the profile starts with.
class PlayerScreenBlockTitle final : public gpu::Sprite, public ILayoutMeasurable {
public:
    PlayerScreenBlockTitle(const ScreenLabels& labels, std::string_view key) : _labels(labels), _key(key) {}

    void setText(const std::string& text);

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;

    ScreenLabels _labels;
    std::string _key;
    Ref<gpu::Image> _bg;
    Ref<display::NativeTextArea> _label;
};

} // namespace mq::game
