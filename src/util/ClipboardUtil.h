#pragma once

#include "platform/runtime/Desktop.h"

namespace mq::ClipboardUtil {

/// Replaces whatever the system clipboard holds with plain text.
inline void setText(const std::string& text)
{
    runtime::setClipboardText(text);
}

} // namespace mq::ClipboardUtil
