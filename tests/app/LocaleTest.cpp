/*
 * Checks how BaseLocale stores texts and expands the macros in braces inside them, with Russian
 * plural rules unless a test picks English. expand hands a text and the caller's values to
 * processMacro; reports reads the error records from the log. Those records add up within a test,
 * so a count covers all faults so far.
 */
#include "app/locale/BaseLocale.h"
#include "platform/core/Json.h"
#include "tests/support/Logged.h"

#include <gmock/gmock.h>

namespace mq::app {
namespace {

class Locale : public testing::Test {
protected:
    std::string expand(std::string_view text, const MacroValues& values = {}, TextTarget target = TextTarget::Plain)
    {
        return locale->processMacro(text, &values, target);
    }

    static std::vector<Value> reports()
    {
        std::vector<Value> records;
        for (const auto& note : test::loggedNotes("LOCALE ERROR!"))
            records.push_back(note->unpackedContent());
        return records;
    }

    Ref<ILocale> locale = create<BaseLocale>("ru");
};

TEST_F(Locale, StoresTheTextsOfATreeUnderDottedKeys)
{
    // Strings alone become texts: null, numbers and inner nodes are absent, while an empty string
    // is present. List entries go by their index, as in p.e.0.
    locale->loadSourcesFromObject(parseJson(R"({"a":{"b":"x","c":null,"d":5},"e":["y",""]})"), "p");
    EXPECT_EQ(locale->getText("p.a.b"), "x");
    EXPECT_EQ(locale->getText("p.e.0"), "y");
    EXPECT_EQ(locale->getText("p.e.1"), "");
    for (const char* absent : {"p.a", "p.a.c", "p.a.d", "a.b"})
        EXPECT_EQ(locale->getText(absent), std::nullopt) << absent;

    // A child writes into the same store under its full key, so p.a.b changes for the parent too.
    const auto child = locale->getChild("p")->getChild("a");
    child->loadSource("b", "{n} new");
    EXPECT_EQ(locale->getSourceText("p.a.b"), "{n} new");
    EXPECT_EQ(child->text("b", {{"n", 2}}), "2 new");
    EXPECT_TRUE(reports().empty());
}

TEST_F(Locale, ExpandsValuesAndFunctions)
{
    const MacroValues values{{"count", 5},           {"half", 2.5},
                             {"won", true},          {"again", "{count}!"},
                             {"error", Error("no")}, {"a", create<MacroValues>(MacroValues{{"b", "c"}})}};
    // Russian takes the first form for 21, the second for 3 and -2, the third for 11, 112 and 0,
    // which gives ABCCBC; with two variants, 5 falls back to the last. index reads 0x1px as 1.
    // Colour f80 is widened to ff8800, and 00ff00 loses its leading zeros. An empty body yields
    // nothing, even beside size(-1).
    const std::pair<const char*, const char*> cases[] = {
        {"{count} {half} {won} {again} {error} {a.b}", "5 2.5 true 5! no c"},
        {"{num({count}):card|cards}", "cards"},
        {"{num(21):A|B|C}{num(3):A|B|C}{num(11):A|B|C}{num(112):A|B|C}{num(-2):A|B|C}{num(0):A|B|C}", "ABCCBC"},
        {"{sex(female):he|she} {sex(unknown):he|she}", "she he"},
        {"{bool({won}):yes}/{bool(false):yes}/{bool(false):yes|no}", "yes//no"},
        {"{index(0x1px):a|b (c): d|e}", "b (c): d"},
        {"{upper:луна} {lower:ЛУНА} {upfirst:ёж ёж}", "ЛУНА луна Ёж ёж"},
        {"{bold:{italic:x}}", "<b><i>x</i></b>"},
        {"{color(f80):x}{color(00ff00):y}", "<font color='#ff8800'>x</font><font color='#ff00'>y</font>"},
        {"{size(20):x}", "<font size='20'>x</font>"},
        {"{upper:}{bold:}{size(-1):}{sex(male)}{random:same|same}", "same"},
        {"{not a macro} {f(a(b)):c} {:x} } { <tbds1>", "{not a macro} {f(a(b)):c} {:x} } { <tbds1>"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(expand(text, values), expected);
    EXPECT_TRUE(reports().empty());

    locale = create<BaseLocale>("en");
    // English knows two forms, so 21 takes B, where Russian takes A.
    EXPECT_EQ(expand("{num(1):A|B}{num(0):A|B}{num(21):A|B}"), "ABB");
}

TEST_F(Locale, GlobalSolversAndFunctionsComeSecond)
{
    locale->setGlobalMacroSolver("me", create<MacroValues>(MacroValues{{"level", 3}, {"gold", 9}}));
    locale->addGlobalMacroFunc("wrap", [](const auto& argument, const auto& body) { return argument + body; });
    locale->addGlobalMacroFunc("upper", [](const auto&, const auto&) { return "replaced"; });
    // The caller's level 4 hides the global 3, while gold, missing there, comes from the global 9.
    // The built-in upper also wins over the one added here.
    EXPECT_EQ(
        expand("{me.level} {me.gold} {wrap(#):x} {upper:x}", {{"me", create<MacroValues>(MacroValues{{"level", 4}})}}),
        "4 9 #x X");
}

TEST_F(Locale, EachFaultIsReportedAndMarked)
{
    const struct {
        const char* macro;
        const char* message;
        const char* mark = "<error>";
    } cases[] = {
        {"{}", "wrong macro: {}"},
        {"{a..b}", "wrong macro: {a..b}"},
        {"{a.}", "wrong macro: {a.}"},
        {"{a.b}", "failed to resolve {a.b}"},
        {"{a}", "wrong result type: {a} resolved to [object Object]"},
        {"{shout:x}", "unknown macro-func: shout"},
        {"{num(x):A|B}", "num macro-func failed: x is not number"},
        {"{num(7):A}", "num macro-func needs at least 2 variants of text: text=A"},
        {"{sex(female):he}", "sex macro-func needs 2 variants of text: text=he"},
        {"{bool(1):}", "bool macro-func failed: 1 is not boolean"},
        {"{index(-1):a}", "index macro-func failed: -1 is not valid index"},
        {"{index(2):a|b}", "index macro-func failed: index is not match variant count: index=2, text=a|b"},
        {"{size(-1):x}", "size macro-func failed: -1 is not valid size", "&lt;error&gt;"},
        {"{color(ff00):x}", "color macro-func failed: wrong color parameter ff00", "&lt;error&gt;"},
    };
    // The second macro shows that a fault does not stop the rest of the text. For size and color
    // the mark comes out escaped.
    for (const auto& [macro, message, mark] : cases) {
        const std::string text = std::string(macro) + " {upper:ok}";
        EXPECT_EQ(expand(text, {{"a", create<MacroValues>()}}), std::string(mark) + " OK");
        EXPECT_EQ(reports().back(), Value::object({{"sourceText", text}, {"error", message}, {"failedMacros", macro}}));
    }
    EXPECT_EQ(reports().size(), std::size(cases));

    locale->loadSource("some.key", "{x}");
    locale->getText("some.key");
    EXPECT_EQ(reports().back()["sourcePath"], "some.key");
}

TEST_F(Locale, AValueThatHoldsItsOwnMacroEndsInOneReport)
{
    EXPECT_EQ(expand("Hi {name}", {{"name", "{name}"}}), "Hi <error>");
    // Each expansion doubles the macros, so the number of marks depends on where it stops. It
    // still makes one report, and so does the next call with its two faulty macros: three in all.
    EXPECT_THAT(expand("{name}", {{"name", "{name}{name}"}}), testing::MatchesRegex("(<error>)+"));
    // Braces that hold no macro stay as they are, also when the expansion is cut short.
    EXPECT_EQ(expand("{name} {a b} {upper:{x}}", {{"name", "{name}"}, {"x", "{x}"}}), "<error> {a b} <error>");
    EXPECT_EQ(reports().size(), 3u);
}

TEST_F(Locale, APlayersTextIsNeitherExpandedNorObeyed)
{
    const MacroValues values{{"name", DistrustedString{"<i>{n}<tbds2>"}}, {"n", DistrustedString{"a&b"}}};
    EXPECT_EQ(expand("{name}, {upper:{n}}", values), "<i>{n}<tbds2>, A&B");
    // upper changes a player's text when that is its whole body, as above; mixed with other words,
    // just those are changed and a&b stays.
    EXPECT_EQ(expand("{upper:to {n}}", values), "TO a&b");
    // In markup the player's own angle brackets and ampersands are escaped, while the tags from
    // bold and italic stay.
    EXPECT_EQ(expand("{bold:{name}}, {italic:{upper:{n}}}", values, TextTarget::Markup),
              "<b>&lt;i&gt;{n}&lt;tbds2&gt;</b>, <i>A&amp;B</i>");
}

} // namespace
} // namespace mq::app
