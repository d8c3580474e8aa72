#pragma once

#include "platform/text/StyledText.h"

namespace mq::text {

/// Reads the markup of text fields: `<b>`, `<i>`, `<br>`, `<font size color>` and the five XML entities, in either
/// letter case and with either kind of quotes. Other tags are dropped; whatever is malformed shows as it stands.
StyledText parseMarkup(std::string_view markup, const TextStyle& base);

} // namespace mq::text
