#pragma once

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

/// The game's own sources read as text, for the checks that every name the code asks for has something behind it.
/// The C++ is not parsed: the checks look for calls of functions they name, and those that cannot read an argument
/// say where it stands, so that a new way of passing a name fails a check instead of slipping past it.
namespace mq::test::scan {

struct SourceFile {
    /// Relative to the source folder, as "src/game/data/Server.cpp".
    std::string path;
    /// The text with its comments blanked out; newlines and string literals are kept.
    std::string code;
    /// Where each string or character literal of `code` begins and ends, in order.
    std::vector<std::pair<std::size_t, std::size_t>> literals;

    bool isInLiteral(std::size_t offset) const;
};

/// Every .cpp and .h below that folder of the repository, in a fixed order. Throws when it finds none.
std::vector<SourceFile> readSources(const std::string& folder = "src");

struct Call {
    const SourceFile* file;
    int line;
    /// The name's qualifiers as written before it, as "AppSYS::locale->" or "texts->"; empty for a plain call.
    std::string receiver;
    /// Where the name stands in the file's code.
    std::size_t offset;
    /// The arguments as written, trimmed; the split is at the commas outside brackets and literals.
    std::vector<std::string> arguments;

    std::string where() const { return file->path + ":" + std::to_string(line); }
};

/// The calls of that function, or uses of that type with parentheses or braces, by its unqualified name: any name
/// before it must end in "::", ".", "->" or not touch it.
std::vector<Call> findCalls(const std::vector<SourceFile>& sources, std::string_view function);

/// The text of an argument that is one string literal, or a literal in `std::string(…)`, with its escapes read.
std::optional<std::string> literal(std::string_view argument);

/// A match of a pattern, with its groups from 1 and where it starts.
struct Match {
    std::size_t offset;
    std::vector<std::string> groups;
};

/// The matches of a pattern that begin where `anchor` is written, outside literals. Whole files are too slow for
/// std::regex, so the anchor is found first.
std::vector<Match> matchesAt(const SourceFile& file, std::string_view anchor, const std::regex& pattern);

/// The literal strings of a piece of code, in order, with their escapes read.
std::vector<std::string> literalsIn(std::string_view code);

/// Whether an argument as written is a parameter's declaration ("const char* method") rather than a value.
bool isDeclaration(std::string_view argument);

} // namespace mq::test::scan
