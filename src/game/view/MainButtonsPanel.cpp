/*
 * Builds the tabs of the bottom menu from one table and restyles them when the current screen
 * changes. init creates the tabs in table order, adds badges, and ends with identifyCurrentButton,
 * which also moves the shared background, so GameView must have its background before a panel is
 * created. A touch on a tab goes to MainModeManager; the mark on the tab changes only through
 * identifyCurrentButton.
 */
#include "game/view/MainButtonsPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/gfx/Textures.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenRegistry.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/GameView.h"
#include "game/view/MainBackground.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

namespace {

// The icon is a pointer to a getter and the skin an address, so the table can be constexpr and no
// texture is asked for until init runs.
struct TabLook {
    const char* captionKey;
    Ref<gpu::Texture> (ImgsTextureFolder::*icon)() const;
    const ButtonSkin* skin;
    void (*open)();
};

// The order of rows is the order on screen and must match the constants MARKET to PVP, by which
// init finds the raised tab and those with badges.
constexpr TabLook TAB_LOOKS[] = {
    {"MainButtons.Market", &ImgsTextureFolder::ico_btn_04a_market, &ButtonSkin::ROUND_BLUE_BOTTON_BUTTON,
     [] { MainModeManager::instance()->gotoMarket(); }},
    {"MainButtons.Cards", &ImgsTextureFolder::ico_btn_04a_cards, &ButtonSkin::ROUND_BLUE_BOTTON_BUTTON,
     [] { MainModeManager::instance()->gotoCardsManagement(); }},
    {"MainButtons.Battle", &ImgsTextureFolder::ico_btn_05a_battle, &ButtonSkin::ROUND_BIG_RED_BOTTON_BUTTON,
     [] { MainModeManager::instance()->gotoBattleChoice(); }},
    {"MainButtons.Clans", &ImgsTextureFolder::ico_btn_04a_clans, &ButtonSkin::ROUND_BLUE_BOTTON_BUTTON,
     [] { MainModeManager::instance()->goToClan(); }},
    {"MainButtons.PvP", &ImgsTextureFolder::ico_btn_04a_pvp, &ButtonSkin::ROUND_BLUE_BOTTON_BUTTON,
     [] { MainModeManager::instance()->gotoPVP(); }},
};

constexpr int BUTTON_GAP = 20;
constexpr int BATTLE_TAB_Y = -13;
constexpr int BADGE_X = 100;

/// From the button's bottom to its caption's top. The bigger button and the bigger caption each sit higher.
int captionOffset(bool isBattleTab, bool isCurrent)
{
    // Example: when the battle tab becomes current, its caption's top goes from 8 above the
    // button's bottom to 26 above it; another tab's goes from 5 below to 12 above.
    if (isBattleTab)
        return isCurrent ? -26 : -8;
    return isCurrent ? -12 : 5;
}

} // namespace

MainButtonsPanel::MainButtonsPanel(Ref<gpu::RenderLayer> labelLayer, Ref<display::TextureCache> cache)
    : _labelLayer(std::move(labelLayer)), _cache(std::move(cache))
{
}

void MainButtonsPanel::init()
{
    for (const TabLook& look : TAB_LOOKS) {
        // This reference is good only until the next emplace_back, which may move the tabs in
        // memory.
        Tab& tab = _tabs.emplace_back(addChild(create<gpu::Sprite>()));
        tab.button = tab.container->addChild(
            CustomButton::withIcon((GameSYS::textures->imgs.*look.icon)(), look.open, *look.skin));
        tab.caption = display::VivarLabelFactory::getDefaultLabel(_cache);
        tab.caption->setText(AppSYS::locale->text(look.captionKey));
        tab.caption->setRenderLayer(_labelLayer);
        tab.container->addChild(tab.caption->display());
    }
    _tabs[BATTLE].container->setY(BATTLE_TAB_Y);

    for (const int index : {CARDS, CLANS, MARKET}) {
        if (const auto badge = ScreenRegistry::createBadge(TAB_SCREENS[index])) {
            badge->setX(BADGE_X);
            // The badge shares the container with the button and must not take touches meant for
            // it.
            badge->setTouchable(false);
            _tabs[index].container->addChild(badge);
        }
    }
    // No tab is current yet, but this call also gives the tabs their places, colours and font
    // sizes.
    identifyCurrentButton(nullptr);
}

int MainButtonsPanel::getScreenIndex(const Ref<IScreenView>& screen)
{
    return screen ? tabIndexOf(screen->kind()) : -1;
}

void MainButtonsPanel::identifyCurrentButton(const Ref<IScreenView>& screen)
{
    const int currentIndex = getScreenIndex(screen);
    GameView::instance()->getBackground()->setSegmentX(currentIndex);
    // From left to right, because a tab's x is reckoned from the tab before it.
    for (int index = 0; index < totalButtons(); ++index)
        layOutTab(index, currentIndex);
}

void MainButtonsPanel::layOutTab(int index, int currentIndex)
{
    const Tab& tab = _tabs[index];
    const bool isCurrent = index == currentIndex;
    tab.caption->setColor(isCurrent ? 0xFFFFFF : 0xCCCCCC);
    tab.caption->setFontSize(isCurrent ? 62 : 42);
    tab.button->setIsDisabled(isCurrent);

    if (index > 0) {
        const Tab& previous = _tabs[index - 1];
        tab.container->setX(previous.container->x() + previous.button->baseWidth() + BUTTON_GAP);
    }
    // Only after the font size is set, since that changes the caption's measures.
    LayoutUtil::moveBelow(tab.caption, tab.button, captionOffset(index == BATTLE, isCurrent));
    LayoutUtil::moveToSameCenterX(tab.caption, tab.button);
}

int MainButtonsPanel::baseWidth() const
{
    // The right edge of the last button, captions left out. Needs the tabs that init makes: back()
    // on an empty vector is undefined.
    return MeasureUtil::getLeft(_tabs.back().container) + MeasureUtil::getRight(_tabs.back().button);
}

} // namespace mq::game
