#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/clan/RequestCardsUI.h"

namespace mq::game {

/// Where a clan member picks one of their common or rare cards to ask the clan mates for.
class RequestCardsScreen final : public ScreenOf<ScreenKind::RequestCards, RequestCardsUI> {};

} // namespace mq::game
