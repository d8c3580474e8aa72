#pragma once

#include "game/screens/battleChoice/panels/FramedPanel.h"
#include "game/uiComponents/ProgressBar.h"
#include "platform/gpu/TextField.h"
#include "util/ShowingScope.h"

namespace mq::game {

class UserInfoPanel;

/// The player's level and experience, followed from load() to clear().
class PlayerInfoProgressItem final : public ShowingPanel<gpu::Sprite> {
public:
    void load();

private:
    void init() override;
    void refresh();

    Ref<ProgressBar> _bar;
    Ref<gpu::Image> _badge;
    Ref<gpu::TextField> _level;
    Ref<gpu::TextField> _experience;
};

/// The player's own card on the main screen: level, name, clan, rating and the way to the profile.
class PlayerInfoPanel final : public ShowingPanel<FramedPanel> {
public:
    void load();
    void loadPlayerClanImg();

private:
    void clearPanel() override;

    void init() override;
    void onClanJoined();
    void onClanLeft();
    void onNameChanged();

    Ref<PlayerInfoProgressItem> _progress;
    Ref<UserInfoPanel> _userInfo;
};

} // namespace mq::game
