/*
 * Chooses and owns the preview of one card. `load` resolves a clone card to its copy, then builds
 * a spell or a troop view, to which `update` passes the points.
 */
#include "game/screens/battle/hud/hand/UnitDoll.h"

#include "game/GameSYS.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/logicServer/lib/UnitTypeLibrary.h"
#include "game/screens/battle/RenderInfo.h"
#include "game/screens/battle/hud/PlayerLookups.h"

namespace mq::game {

void UnitDoll::load(int cardId, const Ref<RenderInfo>& renderInfo, bool isPhantom)
{
    const battle::GameLogic& logic = *renderInfo->gameLogic;
    const battle::PlayerData& player = renderInfo->gameState->requirePlayer(GameSYS::playerId);
    const battle::CardData* owned = player.getCardById(cardId);
    Ref<const battle::CardLibItem> shown = logic.libraries.card->getItem(cardId);
    int level = owned ? trunc32(owned->level) : 0;
    if (const auto* clone = logic.libraries.unit->require(shown->unitId).ability<battle::CloneAbilityLibItem>()) {
        shown = logic.libraries.card->getItem(cardCopiedBy(*clone, player, logic));
        level = trunc32(clone->levelOfCopy(shown->rarity, level));
    }

    // Set before the early return, so that the same card can turn from phantom to real without a
    // rebuild.
    _isPhantom = isPhantom;
    if (shown == card() && level == _level)
        return;
    // Runs before the new view loads, so the old one's animations are back in AssetsByUnit when
    // the new one asks for its own.
    clear();
    _level = level;
    if (logic.libraries.unit->require(shown->unitId).type == battle::UnitTypeLibrary::NO_TARGET)
        _view = create<MagicDollState>();
    else
        _view = create<NormalDollState>();
    addChild(_view)->load(shown, level, renderInfo);
}

void UnitDoll::update(Point point)
{
    if (_view)
        _view->update(point, _isPhantom);
}

void UnitDoll::clear()
{
    // `_view` is already null during the teardown, and clearing an empty doll does nothing.
    if (const Ref<BaseDollState> view = std::exchange(_view, nullptr)) {
        view->clear();
        removeChild(view, true);
    }
}

} // namespace mq::game
