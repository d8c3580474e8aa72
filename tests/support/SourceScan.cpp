/*
 * Reads C++ sources as plain text and finds calls, patterns and literals in them without parsing
 * the language. Comments are blanked first and literal spans recorded from the result, because a
 * quote inside a comment would otherwise seem to open a literal. The searches then run over the
 * blanked text and use those spans to drop hits inside literals. Offsets refer to that blanked
 * text, which keeps the length and line breaks of what was read. A found call points back into the
 * vector of sources, so the vector must outlive it and keep its elements in place.
 */
#include "tests/support/SourceScan.h"

#include "platform/core/Error.h"
#include "tests/support/Paths.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace mq::test::scan {

namespace {

bool isWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Where the literal or comment that starts at `at` ends, or `at` when none starts there.
std::size_t skipLiteral(std::string_view text, std::size_t at)
{
    // A raw string ends at its own delimiter, so one opened with R"x( runs to )x" and the quotes
    // and backslashes inside it count for nothing. A word character before the R means that it is
    // the end of a longer name.
    if (text.substr(at, 2) == "R\"" && (at == 0 || !isWordCharacter(text[at - 1]))) {
        const std::size_t open = text.find('(', at);
        const std::string close = ")" + std::string(text.substr(at + 2, open - at - 2)) + "\"";
        const std::size_t end = text.find(close, open);
        return end == std::string_view::npos ? text.size() : end + close.size();
    }
    const char quote = text[at];
    // An apostrophe after a word character is a digit separator, as in 1'000, and opens nothing.
    const bool isCharacter = quote == '\'' && (at == 0 || !isWordCharacter(text[at - 1]));
    if (quote != '"' && !isCharacter)
        return at;
    std::size_t end = at + 1;
    // A backslash takes the next character with it, so an escaped quote does not end the literal.
    // That double step can pass the end of the text, hence the clamp below.
    while (end < text.size() && text[end] != quote)
        end += text[end] == '\\' ? 2 : 1;
    return std::min(end + 1, text.size());
}

std::string blankComments(std::string_view text)
{
    std::string code(text);
    std::size_t at = 0;
    while (at < code.size()) {
        if (const std::size_t end = skipLiteral(code, at); end != at) {
            at = end;
            continue;
        }
        const std::string_view rest = std::string_view(code).substr(at);
        std::size_t end = at;
        if (rest.starts_with("//"))
            end = std::min(code.find('\n', at), code.size());
        else if (rest.starts_with("/*"))
            end = std::min(code.find("*/", at) + 2, code.size());
        if (end == at) {
            ++at;
            continue;
        }
        // Each character becomes one space and newlines stay, so offsets and line numbers still
        // fit the file.
        std::replace_if(
            code.begin() + static_cast<std::ptrdiff_t>(at), code.begin() + static_cast<std::ptrdiff_t>(end),
            [](char c) { return c != '\n'; }, ' ');
        at = end;
    }
    return code;
}

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\n");
    // Blank text leaves here, so the search from the end below is sure to find a character.
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\n") - first + 1));
}

/// The arguments of the bracket that opens at `open`.
std::vector<std::string> argumentsAt(std::string_view code, std::size_t open)
{
    std::vector<std::string> arguments;
    // Counts the brackets opened since `open`; a comma splits only at depth 0. So f(a, g(b, c))
    // gives "a" and "g(b, c)".
    int depth = 0;
    std::size_t start = open + 1;
    for (std::size_t at = open + 1; at < code.size();) {
        if (const std::size_t end = skipLiteral(code, at); end != at) {
            at = end;
            continue;
        }
        const char c = code[at];
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth-- == 0) {
            // An empty last piece counts only after a comma: f() has no arguments, while f(a, )
            // has "a" and an empty one.
            if (const std::string last = trimmed(code.substr(start, at - start)); !last.empty() || !arguments.empty())
                arguments.push_back(last);
            return arguments;
        } else if (c == ',' && depth == 0) {
            arguments.push_back(trimmed(code.substr(start, at - start)));
            start = at + 1;
        }
        ++at;
    }
    // The text ended before the bracket closed; the pieces already split off are returned without
    // the unfinished one.
    return arguments;
}

/// A literal's text with its escapes read: "\\u0421" is the Cyrillic letter that some keys hold.
std::string unescaped(std::string_view text)
{
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A backslash that ends the text has nothing to escape and is kept.
        if (text[at] != '\\' || at + 1 == text.size()) {
            result += text[at];
            continue;
        }
        const char kind = text[++at];
        if (kind == 'u' && at + 4 < text.size()) {
            const auto code = static_cast<unsigned>(std::stoul(std::string(text.substr(at + 1, 4)), nullptr, 16));
            at += 4;
            if (code < 0x80) {
                result += static_cast<char>(code);
            } else if (code < 0x800) {
                // Two-byte UTF-8: 0x421 gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x21 = 0xA1.
                result += static_cast<char>(0xC0 | code >> 6);
                result += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                result += static_cast<char>(0xE0 | code >> 12);
                result += static_cast<char>(0x80 | (code >> 6 & 0x3F));
                result += static_cast<char>(0x80 | (code & 0x3F));
            }
        } else {
            // Other escapes stand for the character after the backslash, which suits an escaped
            // quote or backslash.
            result += kind == 'n' ? '\n' : kind == 't' ? '\t' : kind;
        }
    }
    return result;
}

/// Whether the name at `at` is a type being defined or derived from, whose body follows.
bool isTypeDefinition(std::string_view code, std::size_t at)
{
    // Looks at the single word before the name. In "struct Call {" or ": public Call {" the brace
    // opens a body, which findCalls() would otherwise take for a use with braces.
    const std::string_view before = code.substr(0, at);
    const std::size_t end = before.find_last_not_of(" \n");
    // When the word begins the text this is npos, and the unsigned arithmetic below wraps to a
    // start of 0 and a length of end + 1.
    const std::size_t start = before.find_last_of(" \n", end);
    const std::string_view word = before.substr(start + 1, end - start);
    for (const std::string_view keyword : {"class", "struct", "enum", "public", "protected", "private"}) {
        if (word == keyword)
            return true;
    }
    return false;
}

// Walks back over names and the characters of "::", "." and "->", and stops at anything else: for
// a.b->f() it gives "a.b->", but for get()->f() only "->".
std::string receiverBefore(std::string_view code, std::size_t at)
{
    std::size_t start = at;
    while (start > 0 && (isWordCharacter(code[start - 1]) ||
                         std::string_view(":.->").find(code[start - 1]) != std::string_view::npos))
        --start;
    return std::string(code.substr(start, at - start));
}

} // namespace

std::vector<SourceFile> readSources(const std::string& folder)
{
    const std::filesystem::path root = sourceFolder();
    std::vector<SourceFile> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        SourceFile& file = sources.emplace_back(entry.path().lexically_relative(root).generic_string(),
                                                blankComments(readFile(entry.path())));
        for (std::size_t at = 0; at < file.code.size();) {
            const std::size_t end = skipLiteral(file.code, at);
            if (end != at)
                file.literals.emplace_back(at, end);
            // When no literal starts here `end` equals `at`, so the step of one keeps the loop
            // moving.
            at = std::max(end, at + 1);
        }
    }
    // With an empty list a check would find nothing to object to and pass.
    if (sources.empty())
        throw Error("No sources below " + (root / folder).string());
    // Directory iteration has no specified order; sorting makes the results repeatable.
    std::ranges::sort(sources, {}, &SourceFile::path);
    return sources;
}

std::vector<Call> findCalls(const std::vector<SourceFile>& sources, std::string_view function)
{
    std::vector<Call> calls;
    for (const SourceFile& file : sources) {
        const std::string_view code = file.code;
        int line = 1;
        // `line` is the line number at the offset `counted`. Both move on together at each call
        // found, so the newlines are counted once per file and not from its start for every call.
        std::size_t counted = 0;
        for (std::size_t at = code.find(function); at != std::string_view::npos; at = code.find(function, at + 1)) {
            std::size_t open = at + function.size();
            // The name must stand alone: with the function "text", neither "texts" nor "context"
            // is a hit.
            if ((at > 0 && isWordCharacter(code[at - 1])) || (open < code.size() && isWordCharacter(code[open])) ||
                file.isInLiteral(at))
                continue;
            while (open < code.size() && (code[open] == ' ' || code[open] == '\n'))
                ++open;
            if (open == code.size() || (code[open] != '(' && code[open] != '{') || isTypeDefinition(code, at))
                continue;
            line += static_cast<int>(std::count(code.begin() + static_cast<std::ptrdiff_t>(counted),
                                                code.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
            counted = at;
            calls.push_back({&file, line, receiverBefore(code, at), at, argumentsAt(code, open)});
        }
    }
    return calls;
}

bool SourceFile::isInLiteral(std::size_t offset) const
{
    // Finds the first literal that starts after the offset. The spans are sorted and do not
    // overlap, so only the one before it can hold the offset. Ends are exclusive: a span from 10
    // to 15 holds 10 and 14, but not 15.
    const auto after = std::ranges::upper_bound(literals, offset, {}, &std::pair<std::size_t, std::size_t>::first);
    return after != literals.begin() && offset < std::prev(after)->second;
}

std::optional<std::string> literal(std::string_view argument)
{
    // The group takes no unescaped quote, so two adjacent literals such as "a" "b" are refused.
    static const std::regex ONE_LITERAL(R"re((?:std::string\()?"((?:[^"\\]|\\.)*)"\)?)re");
    std::cmatch match;
    if (!std::regex_match(argument.begin(), argument.end(), match, ONE_LITERAL))
        return std::nullopt;
    // "std::string(" without its ")" or the other way round is not one literal.
    if (argument.starts_with("std::string(") != argument.ends_with(")"))
        return std::nullopt;
    return unescaped(match[1].str());
}

std::vector<Match> matchesAt(const SourceFile& file, std::string_view anchor, const std::regex& pattern)
{
    std::vector<Match> matches;
    const std::string& code = file.code;
    for (std::size_t at = code.find(anchor); at != std::string::npos; at = code.find(anchor, at + 1)) {
        std::smatch match;
        // match_continuous ties the match to the anchor's own position; without it the regex would
        // search on through the rest of the file.
        if (file.isInLiteral(at) || !std::regex_search(code.begin() + static_cast<std::ptrdiff_t>(at), code.end(),
                                                       match, pattern, std::regex_constants::match_continuous))
            continue;
        std::vector<std::string> groups;
        // A group that took no part in the match adds an empty string, so groups[0] is always
        // group 1.
        for (std::size_t group = 1; group < match.size(); ++group)
            groups.push_back(match[group].str());
        matches.push_back({at, std::move(groups)});
    }
    return matches;
}

std::vector<std::string> literalsIn(std::string_view code)
{
    std::vector<std::string> literals;
    for (std::size_t at = 0; at < code.size();) {
        const std::size_t end = skipLiteral(code, at);
        if (end == at) {
            ++at;
            continue;
        }
        // Only spans that begin with a double quote are collected; character literals and raw
        // strings are stepped over whole.
        if (code[at] == '"')
            literals.push_back(unescaped(code.substr(at + 1, end - at - 2)));
        at = end;
    }
    return literals;
}

bool isDeclaration(std::string_view argument)
{
    static const std::regex DECLARATION(R"re((const )?[\w:<>]+( const)?[\s*&]+\w+(\s*=.*)?)re");
    // The pattern alone would also accept a*b, so a space is required as well.
    return std::regex_match(argument.begin(), argument.end(), DECLARATION) &&
           argument.find(' ') != std::string_view::npos;
}

} // namespace mq::test::scan
