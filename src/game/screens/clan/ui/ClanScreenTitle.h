#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

#include <array>

namespace mq::game {

class CustomButton;

/// The clan tab's title bar: the title, the info button of the player's clan, and the tabs that choose the content.
class ClanScreenTitle final : public gpu::Sprite {
public:
    static constexpr int BG_WIDTH = 1150;
    static constexpr int BG_HEIGTH = 84;
    static constexpr int INFO_BTN_X = 1000;
    static constexpr int BTNS_X = 75;
    static constexpr int TITLE_X = 445;

    Signal onClanCreateClick;
    Signal onClanSearchClick;
    Signal onClanChatClick;

    explicit ClanScreenTitle(ScreenLabels labels) : _labels(std::move(labels)) {}

    /// The contents that the tabs lead to.
    enum class Content { Form, Search, Chat };

    /// Selects the tab of that content.
    void load(Content content);
    void setButtonsVisible();
    void searchClick();
    void chatClick();
    /// Shows any text, fitted to the bar.
    void setTitleText(const std::string& text);
    void setClanText();
    /// The player has just founded a clan.
    void clanCreated();

private:
    enum class Tab { Chat, Search, Create, Settings };
    struct TabButton {
        Ref<CustomButton> button;
        Ref<gpu::Image> icon;
        Ref<gpu::Texture> normal;
        Ref<gpu::Texture> selected;
    };

    void init() override;
    void addTab(Tab tab, const Ref<gpu::Texture>& normal, const Ref<gpu::Texture>& selected,
                void (ClanScreenTitle::*onTap)());
    void clanClick();
    void select(Tab tab);
    void centreTitle();

    const ScreenLabels _labels;
    Ref<display::NativeTextArea> _title;
    Ref<CustomButton> _infoButton;
    std::array<TabButton, 4> _tabs;
    Tab _selected = Tab::Search;
};

} // namespace mq::game
