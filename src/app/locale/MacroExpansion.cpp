/*
 * Expands one text by splicing: run() asks nextMacro for a macro, replaces it with what resolve
 * returns and scans the new text from the start, so a value may itself bring in macros. Distrusted
 * strings wait in _distrusted while the text holds numbered markers, and restoreDistrusted puts
 * them in after the last scan, which is why their braces are not expanded. Faults are collected
 * beside the result. Both lists grow during a run and are not cleared, so use a new object for
 * each text.
 */
#include "app/locale/MacroExpansion.h"

#include "app/locale/MacroError.h"
#include "platform/core/Text.h"
#include "util/HTMLUtil.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace mq::app {

namespace {

/// Far more macros than any real text has: only a value that contains its own macro gets here.
constexpr int MAX_PASSES = 256;

constexpr std::string_view MARKER_START = "<tbds";
constexpr auto NOT_FOUND = std::string_view::npos;

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// An empty text passes too, so "{}" is taken for a path macro and not left as plain braces.
bool isPath(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return isNameCharacter(c) || c == '.'; });
}

struct FunctionCall {
    std::string name;
    std::string argument;
    std::string body;
};

/// Reads "name(argument):body", where the argument and the body may be left out.
std::optional<FunctionCall> parseCall(std::string_view text)
{
    FunctionCall call;
    call.name.assign(text.begin(), std::ranges::find_if_not(text, isNameCharacter));
    text.remove_prefix(call.name.size());
    if (text.starts_with('(')) {
        // Searching for either parenthesis rejects a nested one: in "a(b(c))" the next hit is "(",
        // so this is no call.
        const auto close = text.find_first_of("()", 1);
        if (close == NOT_FOUND || text[close] != ')')
            return {};
        call.argument = text.substr(1, close - 1);
        text.remove_prefix(close + 1);
    }
    // After the name and argument the text must end or go on with a colon. "num(3):card|cards"
    // splits into "num", "3" and "card|cards", while "num(3)x" and ":x" are not calls. Later
    // colons belong to the body.
    if (call.name.empty() || (!text.empty() && !text.starts_with(':')))
        return {};
    if (!text.empty())
        call.body = text.substr(1);
    return call;
}

/// Puts the error mark in place of every macro, inner ones first, and leaves other braces alone. It takes one pass,
/// as a runaway text holds thousands of macros.
std::string markAllMacros(std::string_view text)
{
    std::string marked;
    // Positions in marked, not in the input, because each replacement changes the length of what
    // came before.
    std::vector<std::size_t> opens;
    for (const char c : text) {
        if (c == '}' && !opens.empty()) {
            const std::size_t open = opens.back();
            opens.pop_back();
            const std::string_view inside = std::string_view(marked).substr(open + 1);
            // A brace left inside means an inner pair was not a macro, and nextMacro would not
            // take the outer pair either. For "{upper:{a}}" the inner macro goes first, giving
            // "{upper:<error>}", and then the whole becomes "<error>".
            if (inside.find('}') == NOT_FOUND && (isPath(inside) || parseCall(inside))) {
                marked.replace(open, NOT_FOUND, MacroError::MARK);
                continue;
            }
        }
        if (c == '{')
            opens.push_back(marked.size());
        marked += c;
    }
    return marked;
}

} // namespace

struct MacroExpansion::Macro {
    std::size_t position;
    /// With its braces.
    std::string text;
    /// None for a path macro.
    std::optional<FunctionCall> call;
};

MacroExpansion::MacroExpansion(const MacroSolverProcessor& paths, const BaseMacroFuncProcessor& functions,
                               const IMacroSolver* solver, TextTarget target)
    : _paths(paths), _functions(functions), _solver(solver), _target(target)
{
}

std::string MacroExpansion::run(std::string text)
{
    for (int pass = 0; const auto macro = nextMacro(text); ++pass) {
        // Checked only when another macro was found, so a text that needs exactly 256 replacements
        // still finishes normally. Marking comes before restoring, so braces in distrusted strings
        // stay as they are.
        if (pass == MAX_PASSES) {
            _faults.push_back({macro->text, "endless expansion of " + macro->text});
            return restoreDistrusted(markAllMacros(text));
        }
        text.replace(macro->position, macro->text.size(), resolve(*macro));
    }
    return restoreDistrusted(text);
}

std::optional<MacroExpansion::Macro> MacroExpansion::nextMacro(std::string_view text)
{
    std::optional<Macro> firstFunction;
    for (auto open = text.find('{'); open != NOT_FOUND; open = text.find('{', open + 1)) {
        // The next brace of either kind must be a closing one, so only innermost macros qualify.
        // In "{num({count}):card|cards}" this pass takes "{count}", and the function is found on a
        // later one, with the number in place.
        const auto close = text.find_first_of("{}", open + 1);
        if (close == NOT_FOUND || text[close] != '}')
            continue;
        const auto inside = text.substr(open + 1, close - open - 1);
        const auto whole = text.substr(open, close - open + 1);
        // A path wins at once, even over a function further left; the first function is only
        // remembered in case no path follows.
        if (isPath(inside))
            return Macro{open, std::string(whole), {}};
        if (auto call = firstFunction ? std::nullopt : parseCall(inside))
            firstFunction = Macro{open, std::string(whole), std::move(call)};
    }
    return firstFunction;
}

std::string MacroExpansion::resolve(const Macro& macro)
{
    // Only MacroError becomes a fault and a mark. Any other exception leaves run().
    try {
        return macro.call ? resolveFunction(macro) : resolvePath(macro);
    } catch (const MacroError& error) {
        _faults.push_back({macro.text, error.what()});
        return error.mark;
    }
}

std::string MacroExpansion::resolvePath(const Macro& macro)
{
    const MacroValue value = _paths.solveMacroPath(macro.text.substr(1, macro.text.size() - 2), _solver);
    if (value.text())
        return *value.text();
    // solveMacroPath returns a text or a distrusted string or throws, so distrusted() is not null
    // here. Each use gets its own entry, even for the same path, because resolveFunction may
    // change one entry in place. The number is the size after the push, so the first marker is 1.
    _distrusted.push_back(value.distrusted()->source);
    return fmt::format("{}{}>", MARKER_START, _distrusted.size());
}

std::string MacroExpansion::resolveFunction(const Macro& macro)
{
    if (!macro.call)
        throw Error("A path macro was read as a function");
    const auto& [name, argument, body] = *macro.call;
    // Set only when the body is a single marker and nothing else. The function then runs on the
    // stored string: for {upper:{name}} with "Ann", the entry becomes "ANN" and the marker stays
    // in the text, so the result is still not searched for macros.
    std::string* source = getDistrustedStringSource(body);
    // The catalogue's own tags go around the marker, or they would be escaped along with the player's text.
    if (!source || (_target == TextTarget::Markup && BaseMacroFuncProcessor::addsMarkup(name)))
        return _functions.processMacroFunc(name, argument, body);

    *source = _functions.processMacroFunc(name, argument, *source);
    return body;
}

std::string* MacroExpansion::getDistrustedStringSource(std::string_view marker)
{
    // An enclosing {upper:…} may have changed the marker's case.
    if (!marker.ends_with('>') || utf8::toLower(marker.substr(0, MARKER_START.size())) != MARKER_START)
        return nullptr;
    std::size_t number = 0;
    const char* digitsEnd = std::from_chars(marker.data() + MARKER_START.size(), &marker.back(), number).ptr;
    // The digits must reach right up to the ">". "<tbds>" leaves number at 0, and a number beyond
    // the list is refused too; such text is ordinary content. The returned pointer holds only
    // until _distrusted grows.
    if (digitsEnd != &marker.back() || number < 1 || number > _distrusted.size())
        return nullptr;
    return &_distrusted[number - 1];
}

std::string MacroExpansion::restoreDistrusted(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        // Without a ">" find returns npos, and adding 1 wraps to 0, so the candidate is empty and
        // one character is copied. Restored strings go straight to result and are not read again,
        // so a marker typed inside one stays literal.
        const auto candidate = text.substr(0, text.starts_with('<') ? text.find('>') + 1 : 0);
        if (const std::string* source = getDistrustedStringSource(candidate)) {
            result += _target == TextTarget::Markup ? HTMLUtil::getSafeText(*source) : *source;
            text.remove_prefix(candidate.size());
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

} // namespace mq::app
