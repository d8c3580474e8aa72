#pragma once

#include "platform/gpu/Sprite.h"

namespace mq::display {
class TextureCache;
}

namespace mq::game {

class ClanScreenUI;

/// One of the clan tab's contents: the chat, the search, or the create and settings form. The screen shows one at a
/// time under its title bar, and builds each once.
class BaseClanScreenContent : public gpu::Sprite {
public:
    BaseClanScreenContent(ClanScreenUI& screen, Ref<display::TextureCache> cache)
        : _screen(screen), _cache(std::move(cache))
    {
    }

    /// About to be shown: subscribes and fills itself from the player's state.
    virtual void load() {}
    /// Left, or the screen hidden: lets go of subscriptions, timers and scrollers, and keeps what it built.
    virtual void clear() {}
    /// The screen's layout has run; the content sizes its touch areas, masks and scroll windows and lays itself out.
    virtual void setHitAreaSize() {}

protected:
    // The bottom menu, which the pickers of the forms take the place of.
    static void hideMainButtonsPanel();
    static void showMainButtonsPanel();

    /// The screen outlives its contents.
    ClanScreenUI& _screen;
    const Ref<display::TextureCache> _cache;
};

} // namespace mq::game
