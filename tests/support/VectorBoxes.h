#pragma once

#include "platform/vector/Sprite.h"
#include "platform/vector/Stage.h"

namespace mq::test {

/// A filled sprite of the vector list, in `parent` or else on its stage.
inline Ref<vec::Sprite> addVectorBox(const Rectangle& place, std::uint32_t rgb = 0xFFFFFF,
                                     const Ref<vec::DisplayObjectContainer>& parent = &vec::Stage::instance())
{
    const auto box = create<vec::Sprite>();
    box->graphics().beginFill(rgb);
    box->graphics().drawRect(0, 0, place.width, place.height);
    box->setX(place.x);
    box->setY(place.y);
    if (parent)
        parent->addChild(box);
    return box;
}

} // namespace mq::test
