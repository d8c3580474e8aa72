#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/Top/TopPanel.h"

#include <optional>

namespace mq::game {

class TopContent;
class TopScreenTitle;

/// The best players and the best clans, in two tabs. Each tab asks for its list the first time it is chosen during a
/// visit; a later visit asks again for the tab on display.
class TopScreenUI final : public BaseScreenUI {
public:
    void clear() override;
    void onAnimationFinished() override;

    void goToPlayersTop();
    void goToClansTop();

    const Ref<TopScreenTitle>& title() const { return _title; }
    const Ref<TopContent>& currentContent() const { return _current; }

private:
    /// One tab's content, list and request.
    struct Tab {
        Ref<TopContent> content;
        std::optional<DataProxy::List> rows;
        const char* method;
        const char* blockTag;
        TopRowKind kind;
    };

    void init() override;
    void updateLayout() override;
    void show(Tab& tab, bool players);
    void request(Tab& tab);

    Ref<TopScreenTitle> _title;
    Ref<gpu::Sprite> _holder;
    Tab _players{nullptr, {}, "user.top", "TSUI.goToPlayersTop", &playerTopRow};
    Tab _clans{nullptr, {}, "clan.top", "TSUI.goToClansTop", &clanTopRow};
    Ref<TopContent> _current;
};

class TopScreen final : public ScreenOf<ScreenKind::Top, TopScreenUI> {};

} // namespace mq::game
