#pragma once

#include "platform/vector/Sprite.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"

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

/// The first text field under `object` that shows that text or bears that name.
inline Ref<vec::TextField> findVectorField(const Ref<vec::DisplayObject>& object, const std::string& textOrName)
{
    if (const auto field = object.as<vec::TextField>())
        return field->text() == textOrName || field->name() == textOrName ? field : nullptr;
    if (const auto container = object.as<vec::DisplayObjectContainer>()) {
        for (const Ref<vec::DisplayObject>& child : container->children()) {
            if (const auto field = findVectorField(child, textOrName))
                return field;
        }
    }
    return nullptr;
}

} // namespace mq::test
