#pragma once

#include "display/components/BaseHBox.h"
#include "display/components/displaySupport/NativeDisplaySupport.h"
#include "platform/vector/Sprite.h"

namespace mq::display::nat {

/// A row of components on the vector list.
class HBox : public BaseHBox {
public:
    explicit HBox(int spacing = 0, Align vAlign = Align::NONE)
        : BaseHBox(NativeDisplaySupport::instance(), spacing, vAlign)
    {
    }

    Ref<vec::Sprite> display() const { return baseDisplay().as<vec::Sprite>(); }
};

} // namespace mq::display::nat
