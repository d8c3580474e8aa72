#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/journal/JournalScreenUI.h"

namespace mq::game {

/// The journal of the player's battles and messages. It fetches the battles before each visit.
class JournalScreen final : public ScreenOf<ScreenKind::Journal, JournalScreenUI> {
public:
    void prepare(const Handler<>& onReady) override;
};

} // namespace mq::game
