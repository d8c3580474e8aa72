#pragma once

#include "game/screens/battle/RenderInfo.h"
#include "platform/gpu/Touch.h"

namespace mq::game {

/// The administrator's select mode: pointing at a unit selects it, and a click fixes it and copies its data.
class UnitSelector final : public Object {
public:
    UnitSelector(Ref<RenderInfo> renderInfo, Ref<gpu::Sprite> arenaLayer);

    bool isOn() const { return _isOn; }
    /// Switching it off drops the selection.
    void setOn(bool on);
    /// Takes the touches of the whole screen.
    void onTouch(const gpu::TouchEvent& event);

private:
    Ref<battle::Unit> unitNear(const battle::Dot& place) const;
    void copySelection();

    Ref<RenderInfo> _renderInfo;
    Ref<gpu::Sprite> _arenaLayer;
    bool _isOn = false;
};

} // namespace mq::game
