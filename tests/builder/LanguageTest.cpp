/*
 * Checks the content language from single expressions up to whole documents. Expressions are
 * interpolated against a hand-filled scope and compared as text. Loops, conditions and templates
 * are expanded from XML and compared with the exact XML expected.
 */
#include "language/Attributes.h"
#include "language/Expander.h"
#include "language/Expression.h"

#include <gmock/gmock.h>

namespace mq::builder {
namespace {

std::string expanded(const std::string& source)
{
    pugi::xml_document document;
    // Parsing drops text that is only white space, so the line breaks between elements in the
    // sources do not show up in the results.
    EXPECT_TRUE(document.load_string(source.c_str()));
    return xmlText(expand(document));
}

TEST(ContentLanguage, EvaluatesExpressions)
{
    Scope scope;
    scope.set("w", {"10"});
    scope.set("order", {"blue"});
    // Fractions keep four decimals. Text that is not empty counts as true, so !order is 0. keys
    // takes a time, then pairs of time and value, and holds the end values outside them. pick
    // wraps round: 4 among three choices is index 1, 'b'.
    const std::pair<const char*, const char*> cases[] = {
        {"{2 + 3 * -w / 4 - 1}", "-6.5"},
        {"a{1 / 3}b{(1 + 2) * .5}", "a0.3333b1.5"},
        {"{w > 20 ? 'far' : w >= 10 and order == 'blue' ? 'near' : 'none'}", "near"},
        {"{0 or !order}", "0"},
        {"{sin(30)} {cos(270)} {mod(-1, 4)} {pad(7, 3)}", "0.5 0 3 007"},
        {"{keys(-1, 0, 4, 2, 8)} {keys(1, 0, 4, 2, 8)} {keys(3, 0, 4, 2, 8)}", "4 6 8"},
        {"{pick(4, 'a', 'b', 'c')}", "b"},
        {"{alpha(mix(#000000, #2040ff, .5), .2)}", "#10208033"},
    };
    for (const auto& [source, result] : cases)
        EXPECT_EQ(interpolate(source, scope).text(), result) << source;
    // text() belongs inside the check, so an error counts whether it comes from interpolating or
    // from reading the result.
    for (const char* wrong :
         {"{h}", "{1 +}", "{1 2}", "{order * 2}", "{sin(1, 2)}", "{1 / 0}", "{dark('red', 1)}", "{w"})
        EXPECT_THROW(interpolate(wrong, scope).text(), std::runtime_error) << wrong;
}

TEST(ContentLanguage, RunsTablesAndConditions)
{
    // The list becomes a, 1, 2, 3 and fills two names a row: a1, then 23. The index starts at 0,
    // which is false, so the first row takes the else branch.
    EXPECT_EQ(
        expanded(
            R"(<for each="n v" in="a 1..3"><if test="index"><y n="{n}{v}"/></if><else><x n="{n}{v}"/></else></for>)"),
        R"(<x n="a1"/><y n="23"/>)");
}

TEST(ContentLanguage, ContentSeesItsCallersNamesNotTheTemplates)
{
    // The caller's r of 5 replaces the default before d is worked out, hence 10. The content still
    // sees the outer r of 1, and gets t from the template. 'at' is no parameter, so it lands on
    // the group.
    EXPECT_EQ(expanded(R"(<let r="1"/>
                          <template id="Box" r="2" d="{r * 2}"><b d="{d}"><content t="{r}"/></b></template>
                          <Box r="5" at="3"><c r="{r}" t="{t}"/></Box>)"),
              R"(<g at="3"><b d="10"><c r="1" t="5"/></b></g>)");
}

TEST(ContentLanguage, ErrorsSayWhereTheyAre)
{
    using namespace testing;
    EXPECT_THAT([] { expanded(R"(<picture name="coin"><Missing/></picture>)"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("unknown template 'Missing'"), HasSubstr("coin"))));
    // Three values cannot fill rows of two.
    EXPECT_THROW(expanded(R"(<for each="a b" in="1 2 3"/>)"), std::runtime_error);
}

} // namespace
} // namespace mq::builder
