#pragma once

#include "platform/vector/TextField.h"

namespace mq::app {

/// A text field that cannot be selected and grows to its text from the left.
inline Ref<vec::TextField> createPlainLabel(const vec::TextFormat& format = {})
{
    const auto label = create<vec::TextField>();
    label->setDefaultTextFormat(format);
    label->setAutoSize(vec::AutoSize::Left);
    label->setSelectable(false);
    return label;
}

/// Gives a field a border and a background: black on white, unless its colours are changed.
inline Ref<vec::TextField> framed(Ref<vec::TextField> field)
{
    field->setBorder(true);
    field->setBackground(true);
    return field;
}

} // namespace mq::app
