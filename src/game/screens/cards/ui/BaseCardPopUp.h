#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"

namespace mq::display {
class BitmapTextArea;
class NativeTextArea;
class TBArmature;
} // namespace mq::display

namespace mq::game {

class CardData;
struct EnterFrameEvent;

/// What the pop-ups over card tiles share: the card with its cost and name, and the opening, played once by an
/// armature whose slots carry the pop-up's parts.
class BaseCardPopUp : public gpu::Sprite {
public:
    /// The picture with its cost and name.
    const Ref<gpu::Sprite>& content() const { return _cardPlace; }

protected:
    void init() override;
    void showCard(const CardData& card);
    /// The armature's slots must carry their parts already.
    void startShow(const Ref<display::TBArmature>& armature);
    /// Takes the playing armature off and empties its slots, as another armature may need the same parts.
    void stopShow();

private:
    void advance(const EnterFrameEvent& frame);

    Ref<gpu::Sprite> _cardPlace;
    Ref<gpu::Image> _picture;
    Ref<gpu::Image> _manaIcon;
    Ref<display::BitmapTextArea> _mana;
    Ref<display::NativeTextArea> _name;
    Ref<display::TBArmature> _armature;
    /// While the pop-up's animation plays.
    ShowingScope _playing;
};

} // namespace mq::game
