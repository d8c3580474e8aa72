/*
 * Loads an XML source with its includes merged in, then expands its small template language into
 * plain elements. expandNode picks a handler for each node, and most handlers come back to
 * expandChildren with a new target, scope or call. Scopes carry names inwards, while the chain of
 * Call records tells what a content element stands for. Both live on the stack of the running
 * expansion, and templates are handles into the source, which must outlive it.
 */
#include "language/Expander.h"

#include "language/Expression.h"
#include "pipeline/Files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <set>

namespace fs = std::filesystem;

namespace mq::builder {

namespace {

pugi::xml_document loadWithIncludes(const fs::path& folder, const fs::path& file, std::set<std::string>& included)
{
    const std::string text = readFile(folder / file);
    pugi::xml_document document;
    if (const auto parsed = document.load_string(text.c_str()); !parsed) {
        const auto line = 1 + std::count(text.begin(), text.begin() + parsed.offset, '\n');
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, parsed.description()));
    }
    auto includes = document.select_nodes("//include");
    // Document order decides which of several includes of the same file receives its content, as
    // only the first one does.
    includes.sort();
    for (const auto& match : includes) {
        const pugi::xml_node include = match.node();
        // The set is shared by the whole recursion and filled before the file is loaded, so files
        // that include each other do not recurse forever. Paths are compared as written and
        // resolved against the folder, not the including file.
        if (const std::string path = include.attribute("file").value(); included.insert(path).second) {
            const auto part = loadWithIncludes(folder, path, included);
            // The part arrives with its own includes resolved. Its root element is dropped, and
            // the children are copied because the part's document ends with this block.
            for (const auto child : part.document_element())
                include.parent().insert_copy_before(child, include);
        }
        include.parent().remove_child(include);
    }
    return document;
}

/// The words of a loop's list, with each range such as "1..4" spelled out.
std::vector<Datum> cellsOf(const std::string& list)
{
    std::vector<Datum> cells;
    for (const auto& word : split(list)) {
        const auto dots = word.find("..");
        // Only words made of digits, dots and minus signs are ranges, so a text such as "a..b"
        // stays one cell.
        if (dots == word.npos || word.find_first_not_of("-.0123456789") != word.npos) {
            cells.emplace_back(word);
            continue;
        }
        const long last = std::lround(Datum(word.substr(dots + 2)).number());
        // Both ends are rounded and included: "1..4" gives 1, 2, 3 and 4, and "3..1" gives
        // nothing.
        for (long value = std::lround(Datum(word.substr(0, dots)).number()); value <= last; ++value)
            cells.emplace_back(static_cast<double>(value));
    }
    return cells;
}

/// The template call being expanded: what `<content/>` stands for, and where that was written.
struct Call {
    pugi::xml_node element;
    const Scope& scope;
    const Call* outer;
};

class Expander {
public:
    void expandChildren(pugi::xml_node source, pugi::xml_node target, Scope& scope, const Call* call)
    {
        for (const auto node : source) {
            try {
                expandNode(node, target, scope, call);
            } catch (const std::runtime_error& error) {
                // Each level adds a line while the exception travels up, so the message lists the
                // nodes from the innermost to the outermost.
                const std::string name = node.attribute("name").value();
                throw std::runtime_error(fmt::format("{}\n  in <{}> {}", error.what(), node.name(), name));
            }
        }
    }

private:
    void expandNode(pugi::xml_node node, pugi::xml_node target, Scope& scope, const Call* call)
    {
        const std::string_view tag = node.name();
        // This test has to come first: text nodes have an empty name, and the look at its first
        // character further down needs one.
        if (node.type() != pugi::node_element)
            target.append_child(pugi::node_pcdata).set_value(interpolate(node.value(), scope).text().c_str());
        else if (tag == "let")
            assign(node, scope, scope);
        else if (tag == "template")
            define(node);
        else if (tag == "for")
            repeat(node, target, scope, call);
        else if (tag == "if" || tag == "else")
            branch(node, target, scope, call);
        else if (tag == "content")
            insertContent(node, target, scope, call);
        else if (tag == "call")
            invoke(interpolate(node.attribute("template").value(), scope).text(), node, target, scope, call);
        else if (std::isupper(static_cast<unsigned char>(tag[0])))
            invoke(node.name(), node, target, scope, call);
        else
            copy(node, target, scope, call);
    }

    // A let passes the same scope twice, so a later attribute can use an earlier one. For content
    // the values come from the template but land in a scope for the caller's nodes.
    static void assign(pugi::xml_node node, const Scope& from, Scope& to)
    {
        for (const auto attribute : node.attributes())
            to.set(attribute.name(), interpolate(attribute.value(), from));
    }

    static void copyAttribute(pugi::xml_attribute attribute, pugi::xml_node target, const Scope& scope)
    {
        target.append_attribute(attribute.name()) = interpolate(attribute.value(), scope).text().c_str();
    }

    void define(pugi::xml_node node)
    {
        // A template inside a loop is reached more than once, which is fine as long as it is the
        // same node. Templates become callable only once the expansion has reached them.
        if (_templates.emplace(node.attribute("id").value(), node).first->second != node)
            throw std::runtime_error(fmt::format("the template '{}' is defined twice", node.attribute("id").value()));
    }

    void repeat(pugi::xml_node node, pugi::xml_node target, const Scope& scope, const Call* call)
    {
        const auto columns = split(node.attribute("each").value());
        const auto cells = cellsOf(interpolate(node.attribute("in").value(), scope).text());
        // The test for no columns must come first, as the remainder would otherwise divide by
        // zero. Columns "x y" with the list "1 2 3 4" make two rows, (1, 2) and (3, 4).
        if (columns.empty() || cells.size() % columns.size() != 0)
            throw std::runtime_error(fmt::format("the list does not fill the columns '{}'", fmt::join(columns, " ")));
        for (std::size_t row = 0; row < cells.size() / columns.size(); ++row) {
            // Each row has a fresh scope, so what a let sets in one row is gone in the next. The
            // index counts from 0, and a column of the same name replaces it.
            Scope inner(&scope);
            inner.set("index", static_cast<double>(row));
            for (std::size_t column = 0; column < columns.size(); ++column)
                inner.set(columns[column], cells[row * columns.size() + column]);
            expandChildren(node, target, inner, call);
        }
    }

    void branch(pugi::xml_node node, pugi::xml_node target, Scope& scope, const Call* call)
    {
        // An else met in the normal walk yields nothing, since its if has already expanded it
        // where needed; here only its position is checked. Neither branch opens a scope, so a let
        // inside stays visible after it.
        if (node.name() == std::string_view("else")) {
            if (node.previous_sibling().name() != std::string_view("if"))
                throw std::runtime_error("<else> must follow an <if>");
        } else if (evaluate(node.attribute("test").value(), scope).isTrue()) {
            expandChildren(node, target, scope, call);
        } else if (node.next_sibling().name() == std::string_view("else")) {
            expandChildren(node.next_sibling(), target, scope, call);
        }
    }

    void insertContent(pugi::xml_node node, pugi::xml_node target, const Scope& scope, const Call* call)
    {
        if (!call)
            throw std::runtime_error("<content> belongs in a template");
        Scope inner(&call->scope);
        assign(node, scope, inner);
        // The caller's nodes see the caller's names plus the attributes of this content element.
        // Passing the outer call matters: a content element among those nodes belongs to the
        // template around the caller, and with the current call it would insert itself without
        // end.
        expandChildren(call->element, target, inner, call->outer);
    }

    void invoke(const std::string& id, pugi::xml_node node, pugi::xml_node target, const Scope& scope, const Call* call)
    {
        const auto found = _templates.find(id);
        if (found == _templates.end())
            throw std::runtime_error(fmt::format("unknown template '{}'", id));
        const pugi::xml_node definition = found->second;

        Scope inner(&scope);
        for (const auto parameter : definition.attributes()) {
            const auto given = node.attribute(parameter.name());
            // Given values are read in the caller's scope, but defaults in the new one, so a
            // default can build on parameters listed before it. The id of the definition is
            // treated as a parameter too.
            inner.set(parameter.name(),
                      given ? interpolate(given.value(), scope) : interpolate(parameter.value(), inner));
        }
        pugi::xml_node group;
        for (const auto attribute : node.attributes()) {
            if (definition.attribute(attribute.name()) || attribute.name() == std::string_view("template"))
                continue;
            // Attributes that the template does not declare go onto a group around its output. The
            // group is made only when the first such attribute turns up, so a plain call adds no
            // extra element.
            if (!group)
                group = target.append_child("g");
            copyAttribute(attribute, group, scope);
        }
        // Keeps the caller's scope, not the template's, for the nodes that content will bring in.
        const Call thisCall{node, scope, call};
        expandChildren(definition, group ? group : target, inner, &thisCall);
    }

    void copy(pugi::xml_node node, pugi::xml_node target, const Scope& scope, const Call* call)
    {
        const pugi::xml_node element = target.append_child(node.name());
        for (const auto attribute : node.attributes())
            copyAttribute(attribute, element, scope);
        // Names set inside an element end with it and do not reach its siblings.
        Scope inner(&scope);
        expandChildren(node, element, inner, call);
    }

    std::map<std::string, pugi::xml_node> _templates;
};

} // namespace

pugi::xml_document loadSource(const fs::path& folder, const fs::path& file)
{
    std::set<std::string> included;
    return loadWithIncludes(folder, file, included);
}

pugi::xml_document expand(pugi::xml_node source)
{
    pugi::xml_document result;
    Scope scope;
    // The source node itself is not copied, only what its children expand to. Starting without a
    // call makes a content element outside any template an error.
    Expander().expandChildren(source, result, scope, nullptr);
    return result;
}

} // namespace mq::builder
