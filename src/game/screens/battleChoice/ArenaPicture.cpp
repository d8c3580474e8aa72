/*
 * Looks up the current arena of the player and, if it has a picture, starts it as the rearmost
 * child of the given screen.
 */
#include "game/screens/battleChoice/ArenaPicture.h"

#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/AssetLibrary.h"

namespace mq::game {

Ref<ArenaAnimationItem> addArenaPicture(gpu::DisplayObjectContainer& screen)
{
    const ArenaLibItem& arena = *Player::instance()->rate.arena();
    // Callers must expect null here.
    if (!arena.uiAnim || arena.uiAnim->title == "Main")
        return nullptr;
    auto picture = GameSYS::assets->getArenaItem(arena.id);
    picture->play();
    screen.addChildAt(picture, 0);
    return picture;
}

} // namespace mq::game
