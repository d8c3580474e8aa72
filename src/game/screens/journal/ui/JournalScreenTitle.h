#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Image.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

class CustomButton;

/// The journal's heading, with the two tab buttons at its left. The button of the tab shown is disabled.
class JournalScreenTitle final : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = 1526;
    static constexpr int HEIGHT = 84;

    explicit JournalScreenTitle(ScreenLabels labels) : _labels(std::move(labels)) {}

    /// False for the battles, true for the messages.
    Signal1<bool> onBtnClick;

    /// Chooses the battles.
    void load() { onBattleClick(); }
    void setTitle(const std::string& text);

    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override { return HEIGHT; }

private:
    void init() override;
    void onBattleClick();
    void onMessagesClick();
    void choose(bool messages);

    ScreenLabels _labels;
    Ref<gpu::Image> _plate;
    Ref<display::NativeTextArea> _title;
    Ref<gpu::Image> _battlesIcon;
    Ref<gpu::Image> _messagesIcon;
    Ref<CustomButton> _battlesButton;
    Ref<CustomButton> _messagesButton;
};

} // namespace mq::game
