#pragma once

#include "game/screens/BaseScreen.h"

namespace mq::gpu {
class Image;
}

namespace mq::game {

/// The foreman, saying what lies behind a locked tab and at which level it opens.
class BlockedScreenUI final : public BaseScreenUI {
public:
    void loadText(const std::string& text, int level);

private:
    void init() override;
    void updateLayout() override;

    Ref<gpu::Image> _picture;
    Ref<display::NativeTextArea> _text;
    Ref<display::NativeTextArea> _level;
};

/// Shown in place of a tab that the player's level does not open yet.
class BlockedScreen final : public ScreenOf<ScreenKind::Blocked, BlockedScreenUI> {
public:
    /// Does nothing for a screen that is never locked.
    void loadScreen(ScreenKind lockedScreen, int level);
};

} // namespace mq::game
