/*
 * Runs the clan screen's title bar, where a tab sets the title, marks itself selected and sends a
 * signal for the content to be shown. Opening the bar through load takes the same path as a tap,
 * so the signals are sent then too. Which tabs are visible follows from the player's clan and
 * rank, and select refreshes that before it updates the icons. All titles pass through
 * setTitleText, which fits them into the space before the info button.
 */
#include "game/screens/clan/ui/ClanScreenTitle.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/DesignHelper.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/clan/ClanMembership.h"
#include "game/utils/TextUtil.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int TITLE_SIZE = 52;
constexpr int MIN_TITLE_SIZE = 10;
constexpr int TAB_GAP = 12;
constexpr double INFO_ICON_SCALE = 0.8;

bool isLeader()
{
    // Membership is checked first, so the clan is not dereferenced for a player without one. Any
    // rank from RANK_LEADER upwards counts.
    const auto member = isInClan() ? playersClan()->pidToMember(Player::instance()->pid()) : nullptr;
    return member && member->rank >= ClanMember::RANK_LEADER;
}

} // namespace

void ClanScreenTitle::init()
{
    const auto& textures = *GameSYS::textures;
    addPlate(*this, textures.bg.clan_main_bg_01(), BG_WIDTH, BG_HEIGTH);
    // The entries are indexed by the Tab enum, and the placing below uses the bare numbers 1 to 3,
    // so reordering the enum would move the wrong buttons.
    addTab(Tab::Chat, textures.imgs.ico_btn_01a_chat(), textures.imgs.ico_btn_01d_chat(), &ClanScreenTitle::chatClick);
    addTab(Tab::Search, textures.imgs.ico_btn_01a_search(), textures.imgs.ico_btn_01d_search(),
           &ClanScreenTitle::searchClick);
    addTab(Tab::Create, textures.imgs.ico_btn_02a_clans(), textures.imgs.ico_btn_02d_clans(),
           &ClanScreenTitle::clanClick);
    addTab(Tab::Settings, textures.imgs.ico_btn_03a_clans(), textures.imgs.ico_btn_03d_clans(),
           &ClanScreenTitle::clanClick);
    // Create and settings share a place: only one of them is ever shown.
    _tabs[1].button->setX(BTNS_X + _tabs[0].button->baseWidth() + TAB_GAP);
    // Each place follows from the button before it. With buttons 64 wide, chat stands at 75,
    // search at 75 + 64 + 12 = 151, and both of these at 227.
    for (const int tab : {2, 3})
        _tabs[tab].button->setX(_tabs[1].button->x() + _tabs[1].button->baseWidth() + TAB_GAP);
    for (const auto& tab : _tabs)
        LayoutUtil::moveToCenterY(tab.button, LayoutUtil::halfOf(BG_HEIGTH));

    const auto infoIcon = create<gpu::Image>(textures.imgs.ico_btn_01a_info());
    infoIcon->setScale(INFO_ICON_SCALE);
    // The clan's id is read at the tap, not here, so the button leads to the clan the player is in
    // at that time.
    _infoButton = addChild(CustomButton::withIcon(
        infoIcon, [] { MainModeManager::instance()->goToClanInfo(membership().clanId); },
        ButtonSkin::SMALL_BLUE_ROUND_BUTTON));
    _infoButton->setX(INFO_BTN_X);
    LayoutUtil::moveToCenterY(_infoButton, LayoutUtil::halfOf(BG_HEIGTH));

    _title = _labels.add(*this, "", TITLE_SIZE);
    _title->setX(TITLE_X);
}

void ClanScreenTitle::addTab(Tab tab, const Ref<gpu::Texture>& normal, const Ref<gpu::Texture>& selected,
                             void (ClanScreenTitle::*onTap)())
{
    TabButton& entry = _tabs[static_cast<int>(tab)];
    entry.icon = create<gpu::Image>(normal);
    entry.normal = normal;
    entry.selected = selected;
    entry.button = addChild(CustomButton::withIcon(entry.icon, {this, onTap}, ButtonSkin::SPECIAL_ROUND_BUTTON));
    entry.button->setX(BTNS_X);
}

void ClanScreenTitle::load(Content content)
{
    if (content == Content::Form)
        clanClick();
    else if (content == Content::Chat)
        chatClick();
    else
        searchClick();
    // setTitleText centres the title only when the font size changes. A first title that fits at
    // full size would otherwise stay uncentred.
    centreTitle();
    setButtonsVisible();
}

// A member who is not a leader sees neither create nor settings, and a player without a clan sees
// search and create.
void ClanScreenTitle::setButtonsVisible()
{
    const bool inClan = isInClan();
    _tabs[static_cast<int>(Tab::Chat)].button->setVisible(inClan);
    _tabs[static_cast<int>(Tab::Search)].button->setVisible(true);
    _tabs[static_cast<int>(Tab::Create)].button->setVisible(!inClan);
    _tabs[static_cast<int>(Tab::Settings)].button->setVisible(inClan && isLeader());
}

void ClanScreenTitle::searchClick()
{
    // The key's second word begins with a Cyrillic Es, as the catalogue has it.
    setTitleText(DesignHelper::textOf("screens.Сlans.clanSearch"));
    select(Tab::Search);
    onClanSearchClick.send();
}

void ClanScreenTitle::chatClick()
{
    setTitleText(isInClan() ? membership().clan->title : "");
    select(Tab::Chat);
    onClanChatClick.send();
}

void ClanScreenTitle::clanClick()
{
    select(isInClan() ? Tab::Settings : Tab::Create);
    onClanCreateClick.send();
    // Set after the signal, so this title stands even if a listener has set another one meanwhile.
    setClanText();
}

void ClanScreenTitle::select(Tab tab)
{
    _selected = tab;
    _infoButton->setVisible(tab == Tab::Chat);
    // Must come before the loop, which skips hidden buttons. After a clan is founded, for example,
    // the settings tab has only now become visible and gets its icon here.
    setButtonsVisible();
    for (int i = 0; i < std::ssize(_tabs); ++i) {
        TabButton& entry = _tabs[i];
        if (!entry.button->visible())
            continue;
        const bool isSelected = static_cast<Tab>(i) == tab;
        entry.icon->setTexture(isSelected ? entry.selected : entry.normal);
        // The selected tab is disabled, so a second tap on it does not send its signal again.
        entry.button->setIsDisabled(isSelected);
    }
}

void ClanScreenTitle::setTitleText(const std::string& text)
{
    // The size is worked out from the full 52 each time, so a short title grows back after a long
    // one. The room is 1000 - 445 = 555.
    const int size = TextUtil::getCurrentSize(text, TITLE_SIZE, INFO_BTN_X - TITLE_X, true);
    _title->setText(text);
    if (size != _title->fontSize()) {
        // A computed size below 10 is raised to 10, so a very long title may take more than its
        // room.
        _title->setFontSize(std::max(size, MIN_TITLE_SIZE));
        centreTitle();
    }
}

void ClanScreenTitle::setClanText()
{
    setTitleText(DesignHelper::textOf(isInClan() ? "screens.Clans.settings" : "screens.Clans.createClan"));
}

void ClanScreenTitle::clanCreated()
{
    // The player's clan data must already be up to date here, as both the tabs and the title are
    // read from it.
    setButtonsVisible();
    chatClick();
}

void ClanScreenTitle::centreTitle()
{
    LayoutUtil::moveToCenterY(_title, LayoutUtil::halfOf(BG_HEIGTH));
}

} // namespace mq::game
