#pragma once

#include "game/screens/battle/hud/HudLabels.h"
#include "platform/tween/DelayedCall.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::battle {
class ClientLogger;
struct SmileCommand;
} // namespace mq::battle
namespace mq::skeletal {
class Armature;
}

namespace mq::game {

class ChatAnimItem;
struct EnterFrameEvent;

/// One side's speech bubble. It shows that side's messages as the battle processes them, and drops those that come
/// within the cooldown.
class ChatAnimPanel final : public gpu::Sprite, public ILayoutMeasurable {
public:
    /// `place` is called whenever the bubble has appeared, with a new size.
    ChatAnimPanel(bool isOwn, const Handler<>& place) : _isOwn(isOwn), _place(place) {}

    void update(const battle::ClientLogger& log);
    /// For a new battle, whose commands count from 0 again. A rollback must not call it: it repeats messages.
    void reset();
    /// Longer phrases are cut.
    void setMaxWidth(int width) { _maxWidth = width; }

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;
    void show(const battle::SmileCommand& message);
    void showEmote(int number);
    void showPhrase(const std::string& text);
    void hide();
    void advance(const EnterFrameEvent& frame);

    const bool _isOwn;
    const Handler<> _place;
    Ref<ChatAnimItem> _bubble;
    Ref<display::NativeTextArea> _phrase;
    Ref<skeletal::Armature> _emote;
    tween::DelayedCall _phraseEnd;
    int _maxWidth = 0;
    double _lastId = -1;
    /// The server's second at which the last bubble appeared.
    std::int64_t _lastShown = -5;
};

} // namespace mq::game
