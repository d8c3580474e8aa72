/*
 * Hands out shared services that are built on first use: the clipboard, the music player and the
 * label atlases. Each sits in a function-local static, so later calls return the same object.
 */
#include "game/GameSYS.h"

#include "display/textureCache/TextureCache.h"
#include "game/audio/Audio.h"
#include "game/gfx/TextureNames.h"
#include "sapi/tools/DebugClipboard.h"

namespace mq {

namespace {

using display::TextureCache;

enum class DrawnSmall : bool { No, Yes };

// The atlas is 2048 by 2048 with a gap of 2, and its element sizes are left unknown. Only No turns
// the reduced copies off.
Ref<TextureCache> createLabelAtlas(DrawnSmall drawnSmall = DrawnSmall::Yes)
{
    constexpr int SIDE = 2048;
    constexpr int GAP = 2;
    const Ref<TextureCache> atlas =
        TextureCache::create(SIDE, SIDE, TextureCache::UNKNOWN_ELEMENT_SIZE, TextureCache::UNKNOWN_ELEMENT_SIZE, GAP);
    if (drawnSmall == DrawnSmall::No)
        atlas->sendWithoutReducedCopies();
    return atlas;
}

} // namespace

const Ref<sapi::DebugClipboard>& GameSYS::clipboard()
{
    static const auto clipboard = create<sapi::DebugClipboard>();
    return clipboard;
}

const game::RootTextureFolder_name& GameSYS::textureNames()
{
    return game::TEXTURE_NAMES;
}

const Ref<game::Audio>& GameSYS::musicAudio()
{
    // Id 0 makes play() do nothing, so an id has to be set first; setId() by itself starts only a
    // player that was playing.
    static const auto music = create<game::Audio>(0, game::AudioType::MUSIC);
    return music;
}

const Ref<TextureCache>& GameSYS::timersCachPack()
{
    // The list items' timers and counters are only ever shown at their size.
    static const auto atlas = createLabelAtlas(DrawnSmall::No);
    return atlas;
}

const Ref<TextureCache>& GameSYS::firstScreensCachPack()
{
    static const auto atlas = createLabelAtlas();
    return atlas;
}

const Ref<TextureCache>& GameSYS::secondScreensCachPack()
{
    // So are the labels of the screens that share this one, the side screens that are seldom visited.
    static const auto atlas = [] {
        const Ref<TextureCache> labels = createLabelAtlas(DrawnSmall::No);
        // Done inside the initializer, so it is set once, before a caller gets the atlas.
        labels->packWhileNotShown();
        return labels;
    }();
    return atlas;
}

const Ref<TextureCache>& GameSYS::thirdScreensCachPack()
{
    static const auto atlas = createLabelAtlas();
    return atlas;
}

const Ref<TextureCache>& GameSYS::fourthScreensCachPack()
{
    static const auto atlas = createLabelAtlas();
    return atlas;
}

} // namespace mq
