#pragma once

#include "app/locale/MacroValue.h"

#include <functional>
#include <optional>

namespace mq {
class Value;
}

namespace mq::app {

/// Where an expanded text is going. In markup, distrusted strings are escaped so that their tags are not obeyed.
enum class TextTarget { Plain, Markup };

using MacroFunc = std::function<std::string(const std::string& argument, const std::string& body)>;

/// The catalogue of every text the player reads, by dotted key. content/texts/README.md describes the macros.
///
///     label->setText(AppSYS::locale->text("time.second", {{"value", 5}}));
class ILocale {
public:
    virtual ~ILocale() = default;

    virtual const std::string& code() const = 0;

    /// An empty key is ignored.
    virtual void loadSource(std::string_view key, std::string text) = 0;
    /// Stores every text in the tree under its dotted path.
    void loadSourcesFromObject(const Value& tree, std::string_view prefix = {});
    /// The text as stored, with its macros unexpanded.
    virtual std::optional<std::string> getSourceText(std::string_view key) const = 0;

    /// Makes `{name.member}` available to every text. A call's own solver is asked first.
    virtual void setGlobalMacroSolver(std::string name, Ref<const IMacroSolver> solver) = 0;
    /// Built-in functions cannot be replaced.
    virtual void addGlobalMacroFunc(std::string name, MacroFunc function) = 0;

    /// A faulty macro is reported and becomes "<error>"; nothing is thrown.
    virtual std::string processMacro(std::string_view text, const IMacroSolver* solver = nullptr,
                                     TextTarget target = TextTarget::Plain) const = 0;
    /// The key's text with its macros expanded; nothing for an absent key.
    virtual std::optional<std::string> getText(std::string_view key, const IMacroSolver* solver = nullptr,
                                               TextTarget target = TextTarget::Plain) const = 0;

    /// A view that puts `prefix` and a dot in front of every key.
    virtual Ref<ILocale> getChild(std::string_view prefix) = 0;

    /// getText for a label that draws plain text; an absent key gives "".
    std::string text(std::string_view key, const MacroValues& values = {}) const;
    /// The same for a label that draws markup.
    std::string markup(std::string_view key, const MacroValues& values = {}) const;
};

} // namespace mq::app
