// The input is both the text and the values put into it.

#include "app/locale/BaseLocale.h"
#include "fuzz/Fuzz.h"

namespace mq::fuzz {

std::vector<Bytes> seeds()
{
    return {toBytes("{count} {num({count}):карта|карты|карт} {bool(true):{name}|no} {index(1):a|b} {sex(male):he|she}"),
            toBytes("{upfirst:{lower:ЁЖ}} {bold:{italic:{size(40):{color(f80):{raw}}}}} {random:a|b} {a.b}")};
}

void consume(ByteView input)
{
    static const auto locale = create<app::BaseLocale>("ru");
    const std::string text(asText(input));
    const app::MacroValues values{{"count", 21}, {"name", app::DistrustedString{text}}, {"raw", text}};
    for (const app::TextTarget target : {app::TextTarget::Plain, app::TextTarget::Markup})
        locale->processMacro(text, &values, target);
}

} // namespace mq::fuzz
