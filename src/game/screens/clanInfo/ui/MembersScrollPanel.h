#pragma once

#include "game/screens/clan/chat/ChatParts.h"
#include "game/uiComponents/scroll/TBScrollerGpu.h"
#include "platform/gpu/Sprite.h"

namespace mq::display {
class HitArea;
}

namespace mq::game {

/// A list of clan members that is dragged up and down inside the area below its top, where the rows fade out toward
/// the bottom. Subclasses make and keep the rows; this places, scrolls and fades them.
class MembersScrollPanel : public gpu::Sprite, public ITBScrollerReceiver {
public:
    /// The list's area, from its top to the bottom of the screen; the list is masked to it.
    void setHitAreaSize(double width, double height);
    void updateCurrentContentAlphas();
    void onScrollerMove() override { updateCurrentContentAlphas(); }

protected:
    /// Makes the layers of `_parts`; its atlas is the subclass's.
    void init() override;
    /// The rows one under the other, centred in the area, and the list at its top.
    void placeRows(const std::vector<Ref<gpu::DisplayObject>>& rows);
    void removeRows();
    /// The window inside which the rows are dragged, from the list's top.
    virtual double scrollWindowHeight() const = 0;

    Ref<gpu::Sprite> _rowContainer;
    Ref<TBScrollerGpu> _scroller;
    ChatParts _parts;

private:
    void refreshScroller();

    Ref<display::HitArea> _hitArea;
};

} // namespace mq::game
