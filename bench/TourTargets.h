#pragma once

#include "game/module/MainModeManager.h"
#include "game/screens/battleChoice/BattleChoiceScreen.h"
#include "game/screens/cards/CardsScreen.h"
#include "game/screens/cards/ui/BattleDeckCardsPanel.h"
#include "game/screens/cards/ui/MainCardsPanel.h"

namespace mq::bench {

/// What the benchmarks that tour the screens touch on their way, found through the screens that hold them.
struct TourTargets {
    static Ref<game::BattleChoiceUI> mainScreen()
    {
        return game::MainModeManager::instance()
            ->screen(game::ScreenKind::BattleChoice)
            .as<game::BattleChoiceScreen>()
            ->ui();
    }

    static auto firstDeckCard()
    {
        const auto cards =
            game::MainModeManager::instance()->screen(game::ScreenKind::Cards).as<game::CardsScreen>()->ui();
        return cards->cardsPanel()->battleDeckCardsPanel()->cards().at(0);
    }
};

} // namespace mq::bench
