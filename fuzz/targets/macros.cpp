// The input is the text, a line break and the value put into it, both as the catalogue's own {raw} and as a player's
// {name}. Were the value the whole input, nearly every input would hold itself and run the expansion to its last pass,
// and the fuzzing would crawl; the fuzzer still reaches that case when it writes {raw} after the line break.

#include "app/locale/BaseLocale.h"
#include "fuzz/Fuzz.h"

namespace mq::fuzz {

std::vector<Bytes> seeds()
{
    return {toBytes("{count} {num({count}):карта|карты|карт} {bool(true):{name}|no} {index(1):a|b} {sex(male):he|she}"
                    "\n<b>{a.b}</b> {count}"),
            toBytes("{upfirst:{lower:ЁЖ}} {bold:{italic:{size(40):{color(f80):{raw}}}}} {random:a|b} {a.b}"
                    "\n{upper:{name}} {num(2):x|y} {color(00ff00):&}")};
}

void consume(ByteView input)
{
    static const auto locale = create<app::BaseLocale>("ru");
    const std::string_view whole = asText(input);
    const std::size_t lineEnd = std::min(whole.find('\n'), whole.size());
    const std::string text(whole.substr(0, lineEnd));
    const std::string value(whole.substr(std::min(lineEnd + 1, whole.size())));
    const app::MacroValues values{{"count", 21}, {"name", app::DistrustedString{value}}, {"raw", value}};
    for (const app::TextTarget target : {app::TextTarget::Plain, app::TextTarget::Markup})
        locale->processMacro(text, &values, target);
}

} // namespace mq::fuzz
