#pragma once

#include "game/screens/BaseScreenUI.h"

namespace mq::game {

class BaseClanScreenContent;
class ClanChatContent;
class ClanContent;
class ClanScreenTitle;
class ClanSearchContent;
class CustomButton;
class FriendlyBattleWait;
class InputTextPanel;
class SwapController;
class TBScrollerGpu;
struct RankChange;

/// The clan tab: a title bar with tabs over one content at a time (the chat, the search, or the create and settings
/// form), the wait while the player's friendly-battle offer is open, and the chat's input bar.
class ClanScreenUI final : public BaseScreenUI {
public:
    static constexpr int BTN_WIDTH = 260;
    static constexpr int BTN_HEIGTH = 130;

    /// Open the settings form at the next load(), if the player may change them.
    bool showSettings = false;

    void load() override;
    void clear() override;
    bool tryBack() override;

    // For the contents.
    const Ref<ClanScreenTitle>& title() const { return _title; }
    void update() { updateLayout(); }
    int screenWidth() const { return baseWidth(); }
    int screenHeight() const { return baseHeight(); }
    int titleY() const;
    const Ref<ClanSearchContent>& clanSearchContent() const { return _search; }
    const Ref<BaseClanScreenContent>& currentContent() const { return _current; }
    const Ref<ClanChatContent>& chatContent() const { return _chat; }
    const Ref<ClanContent>& formContent() const { return _form; }

    /// The friendly-battle wait, over the chat that `chatScroller` scrolls.
    void showBlock(const Ref<TBScrollerGpu>& chatScroller);
    /// Without `isCancelSuppressed` the open offer is withdrawn.
    void removeBlock(bool isCancelSuppressed = false);
    bool isBlockShown() const;
    const Ref<CustomButton>& removeFriendBattleButton() const;
    const std::string& battleMesssageID() const { return _battleMesssageID; }
    void setBattleMesssageID(std::string id) { _battleMesssageID = std::move(id); }

    void showInputArea();
    void hideInputArea();
    void onFocusOut() { hideInputArea(); }
    void messageSend(const std::string& text);
    const Ref<InputTextPanel>& inputPanel() const { return _inputPanel; }

protected:
    void updateLayout() override;

private:
    void init() override;
    template <class Content> void showContent(Ref<Content>& content);
    void showForm() { showContent(_form); }
    void showSearch() { showContent(_search); }
    void showChat() { showContent(_chat); }
    void subscribe();

    void onPlayerLeaveClan();
    void onClanJoined();
    void onRankChange(const RankChange& change);

    Ref<ClanScreenTitle> _title;
    Ref<gpu::Sprite> _contentPlace;
    Ref<ClanContent> _form;
    Ref<ClanSearchContent> _search;
    Ref<ClanChatContent> _chat;
    Ref<BaseClanScreenContent> _current;
    Ref<FriendlyBattleWait> _wait;
    std::string _battleMesssageID;
    Ref<InputTextPanel> _inputPanel;
    Ref<SwapController> _swapController;
    /// While the input area is shown.
    ShowingScope _inputShown{showing()};
};

} // namespace mq::game
