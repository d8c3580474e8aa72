#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Image.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

class CustomButton;

/// The leaderboard's heading with its two tab buttons. The chosen tab's button is disabled, which marks it.
class TopScreenTitle final : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 1150;
    static constexpr int HEIGHT = 84;

    explicit TopScreenTitle(ScreenLabels labels) : _labels(std::move(labels)) {}

    Signal onPlayersTopClick;
    Signal onClansTopClick;

    bool clansChosen() const { return _clansChosen; }

    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override { return HEIGHT; }

private:
    void init() override;
    void choose(bool clans);

    ScreenLabels _labels;
    Ref<gpu::Image> _plate;
    Ref<display::NativeTextArea> _heading;
    Ref<gpu::Image> _playersIcon;
    Ref<gpu::Image> _clansIcon;
    Ref<CustomButton> _playersButton;
    Ref<CustomButton> _clansButton;
    bool _clansChosen = false;
};

} // namespace mq::game
