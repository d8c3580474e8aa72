/*
 * Runs the clan tab as one place that holds a single content at a time: chat, search or form.
 * load() chooses one and hands the choice to the title bar, whose signals lead to the methods that
 * show contents; joining, leaving and losing rank go through the same bar. The friendly battle
 * wait and the text input are built once in init() and count as shown while they have a parent.
 * clear() ends the content, the input and the wait.
 */
#include "game/screens/clan/ClanScreenUI.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/HitArea.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/data/Player.h"
#include "game/module/MainModeManager.h"
#include "game/screens/clan/ClanMembership.h"
#include "game/screens/clan/chat/ChatTitle.h"
#include "game/screens/clan/chat/ClanChatContent.h"
#include "game/screens/clan/chat/FriendlyBattleWait.h"
#include "game/screens/clan/chat/InputTextPanel.h"
#include "game/screens/clan/ui/ClanScreenTitle.h"
#include "game/screens/clan/ui/create/ClanContent.h"
#include "game/screens/clan/ui/search/ClanSearchContent.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "game/utils/TextUtil.h"
#include "game/view/GameView.h"
#include "game/view/SwapController.h"
#include "platform/gpu/Stage.h"

namespace mq::game {

using display::TextureCache;

namespace {

constexpr int CACHE_SIDE = 2048;
constexpr int CACHE_SPACING = 2;
/// Below the currency panel.
constexpr int TITLE_Y = 150;
/// The content tucks under the bar's lower edge.
constexpr int CONTENT_OVERLAP = 4;

} // namespace

void ClanScreenUI::init()
{
    _cache = TextureCache::create(CACHE_SIDE, CACHE_SIDE, TextureCache::UNKNOWN_ELEMENT_SIZE,
                                  TextureCache::UNKNOWN_ELEMENT_SIZE, CACHE_SPACING, true);
    // Prepared under the start's splash for a player who may never open it.
    _cache->packWhileNotShown();
    TextureCache::suspendAllCaches();
    // Added before the title, so that the content's top edge is drawn beneath the bar it tucks
    // under.
    _contentPlace = addChild(create<gpu::Sprite>());
    _labelLayer = create<gpu::RenderLayer>("clan title layer");
    _title = addChild(create<ClanScreenTitle>(ScreenLabels{_labelLayer, _cache}));
    addChild(_labelLayer);
    // Neither the wait nor the input panel is added here; showBlock() and showInputArea() do that
    // on demand.
    _wait = create<FriendlyBattleWait>(_cache, CustomButton::ClickHandler{this, [this] { removeBlock(); }});
    _inputPanel = create<InputTextPanel>(_cache);
    _swapController = create<SwapController>(
        display::StarSYS::stage, [] { MainModeManager::instance()->gotoPVP(); },
        [] { MainModeManager::instance()->gotoBattleChoice(); });
    addBackButton();
    setVisibleBackBtn(false);
    TextureCache::resumeAllCaches();
}

void ClanScreenUI::load()
{
    if (_current)
        _contentPlace->removeChild(_current);
    TextureCache::suspendAllCaches();
    using Content = ClanScreenTitle::Content;
    Content content = membership().hasClan() ? Content::Chat : Content::Search;
    // The exchange comes first in the condition, so the request is used up even when the player's
    // rank turns it down. Without a clan, or below leader, the usual content is shown.
    if (std::exchange(showSettings, false) && membership().hasClan() && playersRank() >= ClanMember::RANK_LEADER)
        content = Content::Form;
    // The handlers have to be in place before the title loads, since load() itself shows no
    // content and relies on the title's signals.
    subscribe();
    _title->load(content);
    TextureCache::resumeAllCaches();

    showSettingsButton();
    showMainButtonsPanel();
    showCurrencyPanel();
    _swapController->activate(showing());
}

void ClanScreenUI::subscribe()
{
    showing().on(_title->onClanCreateClick, {this, &ClanScreenUI::showForm});
    showing().on(_title->onClanSearchClick, {this, &ClanScreenUI::showSearch});
    showing().on(_title->onClanChatClick, {this, &ClanScreenUI::showChat});
    showing().on(membership().onRankChange, {this, &ClanScreenUI::onRankChange});
    showing().on(membership().onClanJoined, {this, &ClanScreenUI::onClanJoined});
    showing().on(membership().onPlayerLeaveClan, {this, &ClanScreenUI::onPlayerLeaveClan});
}

// Swaps the current content for the given one, which is created on first use and then kept in the
// caller's reference. A content may be cleared twice in a row, once when the screen hides and once
// here, so its clear() has to allow that. Asking for the content already shown clears and loads it
// afresh.
template <class Content> void ClanScreenUI::showContent(Ref<Content>& content)
{
    if (_current) {
        _current->clear();
        _contentPlace->removeChild(_current);
    }
    if (!content)
        content = create<Content>(*this, _cache);
    _current = content;
    content->load();
    _contentPlace->addChild(content);
    updateLayout();
}

void ClanScreenUI::clear()
{
    // A request for the settings does not outlast the visit.
    showSettings = false;
    if (_current)
        _current->clear();
    hideInputArea();
    // Hiding the screen takes the wait away but does not call off the battle.
    if (isBlockShown())
        removeBlock(true);
}

bool ClanScreenUI::tryBack()
{
    // Only the form has a say in going back; with other contents the answer is always true.
    if (_current && _current == _form)
        return _form->tryBack();
    return true;
}

int ClanScreenUI::titleY() const
{
    return trunc32(_title->y());
}

void ClanScreenUI::updateLayout()
{
    if (_current)
        _current->setHitAreaSize();
    // The contents lay themselves out on the bar's width; parts that span the screen reach out of it.
    const double left = (baseWidth() - ClanScreenTitle::BG_WIDTH) / 2.0;
    _title->setPosition(left, TITLE_Y);
    _contentPlace->setPosition(left, TITLE_Y + ClanScreenTitle::BG_HEIGTH - CONTENT_OVERLAP);
    // The input panel is sized only while it is on the screen, so showInputArea() calls this
    // method right after adding it.
    if (_inputPanel->parent()) {
        _inputPanel->setSize(baseWidth(), baseHeight());
        _inputPanel->setPosition(0, 0);
    }
    BaseScreenUI::updateLayout();
    // The wait is laid out around the chat's title, so it needs the chat to exist.
    if (isBlockShown() && _chat)
        _wait->layOutOver(*this, {static_cast<double>(baseWidth()), static_cast<double>(baseHeight())},
                          *_chat->title());
}

void ClanScreenUI::onPlayerLeaveClan()
{
    // Form and chat belong to a clan, so they give way to the search; a player already searching
    // stays there.
    if (_current && (_current == _form || _current == _chat)) {
        // The wait goes while the chat is still current, and this also cancels the battle that was
        // called.
        if (_current == _chat && isBlockShown())
            removeBlock();
        _title->searchClick();
    }
    _title->setButtonsVisible();
}

void ClanScreenUI::onClanJoined()
{
    _title->chatClick();
}

void ClanScreenUI::onRankChange(const RankChange& change)
{
    if (change.uid != Player::instance()->uid())
        return;
    // A player who drops below leader may not stay in the settings. Any other change only affects
    // which buttons the bar shows.
    if (_current && _current == _form && playersRank() < ClanMember::RANK_LEADER)
        _title->chatClick();
    else
        _title->setButtonsVisible();
}

// Needs the chat to have been created, as its title is used unchecked. The chat's scroller takes
// touches through the wait's own area until removeBlock() gives the zone back.
void ClanScreenUI::showBlock(const Ref<TBScrollerGpu>& chatScroller)
{
    _chat->title()->battleBtn()->setVisible(false);
    // With no id set yet, removing the wait has nothing to cancel.
    _battleMesssageID.clear();
    GameView::instance()->topUILayer()->addChild(_wait);
    chatScroller->setTouchZone(_wait->scrollArea());
    chatScroller->refresh();
    // Has to follow the addChild() above, because the wait is laid out only once it has a parent.
    updateLayout();
    // This flag is shared by all swap controllers and stays set until removeBlock(), so the wait
    // must not be taken away by other means.
    SwapController::globalBlock = true;
}

void ClanScreenUI::removeBlock(bool isCancelSuppressed)
{
    // The id is emptied before the cancel call, so a second removal during it cannot cancel the
    // same battle again.
    const std::string id = std::exchange(_battleMesssageID, {});
    if (!isCancelSuppressed && !id.empty())
        Player::instance()->controller.cancelClanBattle(id);
    _wait->removeFromParent();
    if (_chat) {
        _chat->title()->battleBtn()->setVisible(true);
        _chat->backScrollTouchZone();
    }
    SwapController::globalBlock = false;
}

bool ClanScreenUI::isBlockShown() const
{
    return _wait->parent() != nullptr;
}

const Ref<CustomButton>& ClanScreenUI::removeFriendBattleButton() const
{
    return _wait->cancelButton();
}

void ClanScreenUI::showInputArea()
{
    addChild(_inputPanel);
    // Focus is followed in a scope of its own, which hideInputArea() can close while the screen's
    // other subscriptions go on.
    _inputShown.on(_inputPanel->onFocusOut, {this, &ClanScreenUI::onFocusOut});
    updateLayout();
    _inputPanel->load({this, &ClanScreenUI::messageSend});
}

void ClanScreenUI::hideInputArea()
{
    // clear() calls this on every hide, whether or not the input is open.
    if (!_inputPanel->parent())
        return;
    _inputPanel->clear();
    _inputShown.close();
    _inputPanel->removeFromParent();
}

void ClanScreenUI::messageSend(const std::string& text)
{
    // A text that fails the check is dropped without a message to the player.
    if (TextUtil::checkEnabledString(text))
        Player::instance()->controller.sendUsualMessage(text);
}

} // namespace mq::game
