/*
 * Binds concrete classes to screen kinds, to pairs of screen kinds and to the fields of a
 * BattleModes. The three functions do not call or feed one another: what they set up goes to
 * ScreenRegistry, to ScreensAnimationManager and to the struct that the caller passes in. Screens
 * and badges are named as template arguments only, whereas animations, mode managers and the
 * report store are created here on the spot.
 */
#include "game/module/Registrations.h"

#include "game/module/modeManagers/BattleModeManager.h"
#include "game/module/modeManagers/ReplayModeManager.h"
#include "game/module/modeManagers/TutorialBattleModeManager.h"
#include "game/module/sync/SyncReportStore.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/Top/TopScreen.h"
#include "game/screens/ViewArena/ArenaScreen.h"
#include "game/screens/achievements/AchievementsScreen.h"
#include "game/screens/animation/CardInfoToArenasAnimation.h"
#include "game/screens/animation/CardsToCradsInfoAnimation.h"
#include "game/screens/animation/ChoiceToArenasAnimation.h"
#include "game/screens/animation/ChoiceToLvlUpAnimation.h"
#include "game/screens/animation/ChoiceToSearchBattleAnimation.h"
#include "game/screens/animation/SearchToBattleAnimation.h"
#include "game/screens/arenaDropInfo/ArenaDropInfoScreen.h"
#include "game/screens/badges/Stickers.h"
#include "game/screens/battleChoice/BattleChoiceScreen.h"
#include "game/screens/battleSearch/BattleSearchScreen.h"
#include "game/screens/blocked/BlockedScreen.h"
#include "game/screens/boss/BossScreen.h"
#include "game/screens/cardBuy/CardBuyScreen.h"
#include "game/screens/cardInfo/CardInfoScreen.h"
#include "game/screens/cards/CardsScreen.h"
#include "game/screens/chestInfo/ChestInfoScreen.h"
#include "game/screens/chooseClanLeader/ChooseClanLeaderScreen.h"
#include "game/screens/clan/ClanScreen.h"
#include "game/screens/clan/RequestCardsScreen.h"
#include "game/screens/clanInfo/ClanInfoScreen.h"
#include "game/screens/drop/DropScreen.h"
#include "game/screens/editor/EditorScreen.h"
#include "game/screens/journal/JournalScreen.h"
#include "game/screens/market/MarketScreen.h"
#include "game/screens/player/PlayerScreen.h"
#include "game/screens/playerLvlUp/PlayerLevelUpScreen.h"
#include "game/screens/pvp/PVEScreen.h"
#include "game/screens/replayTV/ReplayTVScreen.h"
#include "game/view/transitions/MainScreensAnimation.h"
#include "game/view/transitions/ScreensAnimationManager.h"

namespace mq::game {

// Battle and Default have no entry here: the start flow takes the battle screen from
// BattleScreen::instance() and creates a DefaultScreen itself. A screen class given a kind of its
// own needs a line in this function.
void registerScreens()
{
    ScreenRegistry::add<BattleChoiceScreen>(ScreenKind::BattleChoice);
    ScreenRegistry::add<BattleSearchScreen>(ScreenKind::BattleSearch);
    ScreenRegistry::add<ChestInfoScreen>(ScreenKind::ChestInfo);
    ScreenRegistry::add<ArenaDropInfoScreen>(ScreenKind::ArenaDropInfo);
    // A badge is registered apart from its screen but under the same kind, so Cards, Clan and
    // Market each appear twice in this function: here and in the list below.
    ScreenRegistry::addBadge<CardsStiker>(ScreenKind::Cards);
    ScreenRegistry::addBadge<ClansSticker>(ScreenKind::Clan);
    ScreenRegistry::addBadge<MarketSticker>(ScreenKind::Market);

    ScreenRegistry::add<BlockedScreen>(ScreenKind::Blocked);
    ScreenRegistry::add<CardInfoScreen>(ScreenKind::CardInfo);
    ScreenRegistry::add<CardsScreen>(ScreenKind::Cards);
    ScreenRegistry::add<ArenaScreen>(ScreenKind::Arena);
    ScreenRegistry::add<PVEScreen>(ScreenKind::PVE);
    ScreenRegistry::add<BossScreen>(ScreenKind::Boss);
    ScreenRegistry::add<ClanInfoScreen>(ScreenKind::ClanInfo);
    ScreenRegistry::add<ChooseClanLeaderScreen>(ScreenKind::ChooseClanLeader);
    ScreenRegistry::add<PlayerScreen>(ScreenKind::Player);
    ScreenRegistry::add<DropScreen>(ScreenKind::Drop);
    ScreenRegistry::add<PlayerLevelUpScreen>(ScreenKind::PlayerLevelUp);
    ScreenRegistry::add<MarketScreen>(ScreenKind::Market);
    ScreenRegistry::add<CardBuyScreen>(ScreenKind::CardBuy);
    ScreenRegistry::add<JournalScreen>(ScreenKind::Journal);
    ScreenRegistry::add<AchievementsScreen>(ScreenKind::Achievements);
    ScreenRegistry::add<TopScreen>(ScreenKind::Top);
    ScreenRegistry::add<ReplayTVScreen>(ScreenKind::ReplayTV);
    ScreenRegistry::add<ClanScreen>(ScreenKind::Clan);
    ScreenRegistry::add<RequestCardsScreen>(ScreenKind::RequestCards);
    ScreenRegistry::add<EditorScreen>(ScreenKind::Editor);
}

// An entry consists of an animation, the kind left and the kind entered, with an optional flag at
// the end. The animation objects are made once, during registration, and not anew for a switch of
// screens, so whatever one of them keeps in its fields has to be reset by the animation itself.
void registerTransitions()
{
    ScreensAnimationManager::addAnimation(create<ChoiceToSearchBattleAnimation>(), ScreenKind::BattleChoice,
                                          ScreenKind::BattleSearch, true);
    // ANY_SCREEN takes the place of the kind left, so this one entry does for the level-up screen
    // without a line per screen that can lead to it.
    ScreensAnimationManager::addAnimation(create<ChoiceToLvlUpAnimation>(), ScreensAnimationManager::ANY_SCREEN,
                                          ScreenKind::PlayerLevelUp);
    ScreensAnimationManager::addAnimation(create<CardsToCradsInfoAnimation>(), ScreenKind::Cards, ScreenKind::CardInfo,
                                          true);
    ScreensAnimationManager::addAnimation(create<SearchToBattleAnimation>(), ScreenKind::BattleSearch,
                                          ScreenKind::Battle);
    // One object serves all the pairs of tabs, so it must not hold anything that is true of one
    // pair alone.
    const auto tabSlide = create<MainScreensAnimation>();
    // The inner loop begins one past the outer one, so a pair is added once, with the earlier tab
    // first, and no position is paired with itself. Tabs A, B, C give A-B, A-C and B-C; five tabs
    // would give ten entries. For the last tab the inner loop has nothing to do, and an empty list
    // adds nothing.
    for (auto from = TAB_SCREENS.begin(); from != TAB_SCREENS.end(); ++from) {
        for (auto to = from + 1; to != TAB_SCREENS.end(); ++to)
            ScreensAnimationManager::addAnimation(tabSlide, *from, *to, true);
    }
    ScreensAnimationManager::addAnimation(create<ChoiceToArenasAnimation>(), ScreenKind::BattleChoice,
                                          ScreenKind::Arena, true);
    ScreensAnimationManager::addAnimation(create<CardInfoToArenasAnimation>(), ScreenKind::CardInfo, ScreenKind::Arena,
                                          true);
}

// Assigns the fields of the caller's struct, replacing what they held. A second call would put
// fresh objects there, and a flow queued in the former battle manager would not carry over.
void registerBattleModes(BattleModes& modes)
{
    modes.battle = create<BattleModeManager>();
    modes.replay = create<ReplayModeManager>();
    modes.tutorialBattle = create<TutorialBattleModeManager>();
    modes.syncReports = create<SyncReportStore>();
}

} // namespace mq::game
