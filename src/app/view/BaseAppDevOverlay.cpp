/*
 * Formats the developer record from the launch parameters into a one-line coloured label, which
 * removes itself from its parent when clicked.
 */
#include "app/view/BaseAppDevOverlay.h"

#include <fmt/format.h>

namespace mq::app {

void BaseAppDevOverlay::init()
{
    setBorder(true);
    setBorderColor(0xFFFF00);
    setBackground(true);
    setBackgroundColor(0x404000);
    setTextColor(0xC0C000);
    setAutoSize(vec::AutoSize::Left);
    setSelectable(false);

    // A lib that is not truthy is shown as prod, so that part of the label is never blank.
    const Value& lib = _clientDev["value"]["lib"];
    setText(fmt::format("try.{} (by {}) lib={} // {}", _clientDev["tag"].toString(), _clientDev["devId"].toString(),
                        lib.truthy() ? lib.toString() : "prod", _clientDev["comment"].toString()));
    onMouse(vec::Mouse::Click).addHandler({this, &BaseAppDevOverlay::removeFromParent});
}

} // namespace mq::app
