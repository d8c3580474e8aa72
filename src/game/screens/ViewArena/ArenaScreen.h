/*
 * Hands the start and target arena of a pending change to the ladder's UI, which stores them and
 * plays the move later.
 */
#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/ViewArena/ArenasScreenUI.h"

namespace mq::game {

/// The ladder of arenas by rating.
class ArenaScreen final : public ScreenOf<ScreenKind::Arena, ArenasScreenUI>, public IArenaScreen {
public:
    void setAnimationArenas(int fromArenaId, int toArenaId) override
    {
        ui()->setAnimationArenas(fromArenaId, toArenaId);
    }
};

} // namespace mq::game
