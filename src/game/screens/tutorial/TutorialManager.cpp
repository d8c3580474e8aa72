/*
 * Walks the player through the menus by handlers on the two signals of a screen switch: a finished
 * switch brings the hint for the new screen, a requested one takes the old hint down. step2()
 * picks the way in by the tutorial chest. The chest hints lead to the chest's screen and on to
 * waiting for it to open; the card hints lead over the collection to the card's screen and end in
 * completeStep(). They all draw on one shared overlay.
 */
#include "game/screens/tutorial/TutorialManager.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/gfx/GFXAssets.h"
#include "game/lib/TutorialLibrary.h"
#include "game/module/MainModeManager.h"
#include "game/screens/battleChoice/BattleChoiceUI.h"
#include "game/screens/battleChoice/chests/ChestsOpenPanel.h"
#include "game/screens/chestInfo/ButtonPanel.h"
#include "game/screens/chestInfo/ChestInfoScreen.h"
#include "game/screens/tutorial/HintTargets.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"
#include "game/view/overlays/TutorialBlockManager.h"

#include <algorithm>

namespace mq::game {

namespace {

// The script's only state is which of the functions below listen to the two signals of a screen switch.
// Each wait removes itself once what it waits for has come: the script spans many showings, so none of their ends
// may end it.

using Screen = const Ref<IScreenView>&;
using Target = const Ref<gpu::DisplayObject>&;

// Weak, so the script keeps no closed screen alive. step2() sets mainUI; the others are set by the
// hint on their screen and read by the handlers that follow it.
Weak<BattleChoiceUI> mainUI;
Weak<IDeckHintTarget> cardsUI;
Weak<IUpgradeHintTarget> cardInfoUI;
Weak<gpu::DisplayObject> hintedCard;

auto& switchFinished()
{
    return GameView::instance()->onScreenChanged;
}

auto& switchRequested()
{
    return MainModeManager::instance()->onScreenChange;
}

TutorialBlockManager& overlay()
{
    return *GameSYS::tutorialBlockManager;
}

bool isMainScreenCurrent()
{
    return isScreen(MainModeManager::instance()->currentScreen(), ScreenKind::BattleChoice);
}

const Ref<BaseScreenUI>& uiOf(Screen screen)
{
    return screen.as<BaseScreen>()->ui();
}

// Drawing.

/// Where a hint lies on its target, in the target's units.
struct Hint {
    Point size;
    // Members are initialised in order, so size has to stay first: 200 x 100 alone gives a hole of
    // 200 x 100, a center of (100, 50) and a cursor at (200, -100).
    Point hole = size;
    Point center{size.x / 2, size.y / 2};
    Point cursor{size.x, -100};
};

Point baseSizeOf(const ILayoutMeasurable& target)
{
    return {static_cast<double>(target.baseWidth()), static_cast<double>(target.baseHeight())};
}

void cutHole(Target target, Point size)
{
    overlay().addBlock(TutorialAnchor(target, {}), size.x, size.y);
}

/// `drop` is in pixels of the stage.
void showCursor(Target target, Point place, double drop = 0)
{
    // The hand is drawn pointing up and to the left; here it hangs above its target, so it is turned over.
    const auto cursor = create<gpu::Sprite>();
    DesignHelper::rotateImageV(cursor->addChild(GameSYS::assets->tutorialLib->createImage("imgs/tutor_cur_01.png")));
    overlay().showSimpleCursor(cursor, TutorialAnchor(target, place, {0, drop}), place.x);
}

void showHint(Target target, const Hint& hint)
{
    cutHole(target, hint.hole);
    overlay().showDark(TutorialAnchor(target, hint.center), hint.size.x, hint.size.y);
    showCursor(target, hint.cursor);
    overlay().showWithBlock();
}

void hideBlock()
{
    // Serves a single switch, so that later ones leave the hints of other screens alone.
    switchRequested().removeHandler(hideBlock);
    overlay().hide();
}

void hideFromBattleChoiseBlock(Screen screen)
{
    // A request for the main screen itself is no departure: the hint stays and the handler keeps
    // waiting.
    if (isScreen(screen, ScreenKind::BattleChoice))
        return;
    switchRequested().removeHandler(hideFromBattleChoiseBlock);
    overlay().hide();
}

// Upgrading a card, from the last hint to the first.

void completeStep()
{
    PlayerTutorialData& tutorial = Player::instance()->tutorial;
    // Read before setLastCompleteStep(), while nextStep() still names the step being finished.
    const int id = TutorialLibrary::instance()->getItemByStep(tutorial.nextStep())->id;
    sendRequest("tutorial.step", Value::object({{"id", id}}));
    tutorial.setLastCompleteStep();
    overlay().hide();
}

void onUpgradePressed()
{
    cardInfoUI->cardUpgradeClickSignal().removeHandler(onUpgradePressed);
    completeStep();
}

void openCardsScreen(Screen screen);

void openCardInfoScreen(Screen screen)
{
    if (!isScreen(screen, ScreenKind::CardInfo))
        return;
    switchFinished().removeHandler(openCardInfoScreen);
    const auto ui = uiOf(screen).as<IUpgradeHintTarget>();
    // A card reached past the hint may not be upgradable, and its screen would then hold the player for good without
    // a way back: the hint waits on the collection again instead.
    if (!Player::instance()->canUpgrade(*ui->shownCard()))
        return switchFinished().addHandler(openCardsScreen);
    // Done only after canUpgrade() has passed, since the player is now held here until the upgrade
    // is sent.
    uiOf(screen)->backButton()->setIsDisabled(true);
    cardInfoUI = ui;

    const Ref<CustomButton> button = cardInfoUI->upgrateBtn();
    const Point size = baseSizeOf(*button);
    showHint(button, {.size = size, .center = {size.x / 2, button->height() / 2 - 20}, .cursor = {size.x - 40, -100}});
    cardInfoUI->cardUpgradeClickSignal().addHandlerIfNotExists(onUpgradePressed);
}

Hint hintOnCard(const gpu::DisplayObject& tile)
{
    return {.size = {tile.width(), tile.height()}, .cursor = {tile.width() - 40, -70}};
}

void onCardTapped()
{
    constexpr int TOWARD_THE_BUTTON = 70;
    // The cursor is about to point into the open panel, so the touch that would close it is
    // switched off first.
    cardsUI->removeSelectedCardListeners();
    cardsUI->useCardShowSignal().removeHandler(onCardTapped);
    const auto tile = hintedCard.lock();
    // The same place as the first cursor, but 70 stage pixels lower. Hole and dark are not set
    // anew.
    showCursor(tile, hintOnCard(*tile).cursor, TOWARD_THE_BUTTON);
    switchFinished().addHandler(openCardInfoScreen);
    switchRequested().addHandler(hideBlock);
}

void openCardsScreen(Screen screen)
{
    if (!isScreen(screen, ScreenKind::Cards))
        return;
    switchFinished().removeHandler(openCardsScreen);
    overlay().hide();
    cardsUI = uiOf(screen).as<IDeckHintTarget>();
    cardsUI->clearScroll();

    const Player& player = *Player::instance();
    const CardList deck = player.cards.currentDeck()->cards();
    // Takes the first upgradable card in deck order. The iterator points into the local deck,
    // which must outlive it.
    const auto card = std::ranges::find_if(deck, [&](const auto& held) { return player.canUpgrade(*held); });
    // With nothing to upgrade the step could never end, and no battle could start.
    if (card == deck.end())
        return completeStep();

    const auto tile = cardsUI->deckTileOf(*card);
    hintedCard = tile;
    showHint(tile, hintOnCard(*tile));
    cardsUI->useCardShowSignal().addHandlerIfNotExists(onCardTapped);
}

void onStartShowCardUpgrade(Screen screen)
{
    if (!isScreen(screen, ScreenKind::BattleChoice))
        return;
    switchFinished().removeHandler(onStartShowCardUpgrade);
    const auto& tab = GameView::instance()->getMainButtonsPanel()->getButtonContainer(MainButtonsPanel::CARDS);
    const Point size{tab->width(), tab->height()};
    // A tab of 240 x 200 gets a hole of 190 x 200, a dark centered on (90, 55) and a cursor at
    // (100, -70).
    showHint(tab, {.size = size,
                   .hole = {size.x - 50, size.y},
                   .center = {(size.x - 60) / 2, (size.y - 90) / 2},
                   .cursor = {size.x - 140, -70}});
    switchFinished().addHandler(openCardsScreen);
    switchRequested().addHandler(hideFromBattleChoiseBlock);
}

// Unlocking and opening the chest.

void startOpeningChest(Screen screen);

/// None when the main screen is gone, or does not show a tutorial chest.
Ref<PlayerChestView> tutorialChestTile()
{
    // The chest's index starts at FIRST_SLOT, that of the tiles at 0: a chest at FIRST_SLOT + 2 is
    // tile 2. mainUI is read only once the main screen is known to be current.
    const auto chest = Player::instance()->chests.getTutorChest();
    if (!isMainScreenCurrent() || !chest || chest->index < ChestsOpenPanel::FIRST_SLOT)
        return nullptr;
    return mainUI->chestsOpenPanel()->getChestAt(chest->index - ChestsOpenPanel::FIRST_SLOT);
}

void awaitChestTap()
{
    switchFinished().addHandler(startOpeningChest);
    switchRequested().addHandler(hideFromBattleChoiseBlock);
}

// Leaves two ways on, the chest and the play button, with neither dark nor cursor. Without a tile
// nothing is shown and nothing awaited.
void startShowOpeningChestParth()
{
    const auto tile = tutorialChestTile();
    if (!tile)
        return;
    cutHole(tile, baseSizeOf(*tile));
    cutHole(mainUI->playButton(), baseSizeOf(*mainUI->playButton()));
    overlay().showWithBlock();
    awaitChestTap();
}

void hideBlockFromGameView()
{
    // Runs at the first finished switch after the unlock hint. If that led elsewhere than the main
    // screen, no tile is found and the script rests until the next step2().
    switchFinished().removeHandler(hideBlockFromGameView);
    startShowOpeningChestParth();
}

void startOpeningChest(Screen screen)
{
    // Removed before the check, unlike the handlers that wait on for their screen: going elsewhere
    // drops this hint, and step2() arms the script again.
    switchFinished().removeHandler(startOpeningChest);
    if (!isScreen(screen, ScreenKind::ChestInfo))
        return;
    overlay().hide();
    const auto panel = screen.as<ChestInfoScreen>()->ui()->buttonPanel()->statrUnlockPanel();
    if (!panel)
        return;
    showHint(panel->unlockBtn(), {.size = baseSizeOf(*panel->unlockBtn())});
    switchRequested().addHandler(hideBlock);
    switchFinished().addHandler(hideBlockFromGameView);
}

void pointAtClosedChest()
{
    const auto tile = tutorialChestTile();
    // The main screen may have been left during the pause; the bare block must then come down.
    if (!tile)
        return overlay().hide();
    showHint(tile, {.size = baseSizeOf(*tile)});
    awaitChestTap();
}

void startShowOCloseChestParth()
{
    constexpr double TIME_TO_LOOK_AROUND = 1.5;
    overlay().showWithBlock();
    tween::delayedCall(TIME_TO_LOOK_AROUND, pointAtClosedChest);
}

void onScreenChangeChestChek(Screen screen)
{
    if (!isScreen(screen, ScreenKind::BattleChoice))
        return;
    switchFinished().removeHandler(onScreenChangeChestChek);
    // Read afresh, since the chest may have changed since step2(). If it is gone, the card hint
    // follows at once on this same screen; if its unlocking has begun, the unlock hint is skipped.
    const auto chest = Player::instance()->chests.getTutorChest();
    if (!chest)
        onStartShowCardUpgrade(screen);
    else if (chest->isStarted())
        startShowOpeningChestParth();
    else
        startShowOCloseChestParth();
}

} // namespace

// Draws nothing itself: the handlers wait until the switch to the main screen has finished.
void TutorialManager::step2(const Ref<BattleChoiceUI>& mainScreen)
{
    mainUI = mainScreen;
    if (Player::instance()->chests.checkHaveTutorChest())
        switchFinished().addHandler(onScreenChangeChestChek);
    else
        switchFinished().addHandler(onStartShowCardUpgrade);
}

} // namespace mq::game
