/*
 * Turns JSON text into a tree of Values and writes such a tree back as text. Reading is driven by
 * the nlohmann parser, which calls TreeBuilder as it meets values, keys and brackets; the builder
 * attaches what it gets to the innermost open container. Writing walks the tree recursively and
 * appends to a single string. Both directions allow MAX_VALUE_DEPTH nested containers and throw
 * JsonError beyond that.
 */
#include "platform/core/Json.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace mq {

namespace {

class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Value root;

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override
    {
        // A key arrives before its value, so it waits here until add() uses it. It stays in place
        // while a nested container is read, which lets pathStart() name that container.
        _open.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override
    {
        // The library's text starts with an id in brackets and ends with the input it last read, which may be secret.
        std::string_view reason = error.what();
        reason.remove_prefix(reason.find("] ") + 2);
        throw JsonError(
            fmt::format("Invalid JSON at byte {}: {}", position, reason.substr(0, reason.find("; last read"))));
    }

private:
    struct Level {
        Value container;
        std::string key;
    };

    bool add(Value value)
    {
        if (_open.empty())
            root = std::move(value);
        else if (Level& level = _open.back(); level.container.isArray())
            level.container.push(std::move(value));
        else
            level.container.set(level.key, std::move(value));
        return true;
    }

    bool open(const Value& container)
    {
        if (_open.size() >= MAX_VALUE_DEPTH)
            throw JsonError(
                fmt::format("Invalid JSON at {}...: nested more than {} deep", pathStart(), MAX_VALUE_DEPTH));
        // The container joins its parent while still empty and is filled afterwards through the
        // copy in _open, so this relies on copies of a container Value sharing their contents. It
        // also means that close() only has to drop the level.
        add(container);
        _open.push_back({container, {}});
        return true;
    }

    bool close()
    {
        _open.pop_back();
        return true;
    }

    // Names the way to the failure by its outermost levels, such as "/items/0/name". Reads six
    // levels unchecked, so at least that many must be open. An array's last element is the one
    // being read, hence size() - 1.
    std::string pathStart() const
    {
        constexpr std::size_t shownLevels = 6;
        std::string path;
        for (std::size_t i = 0; i < shownLevels; ++i)
            path += "/" + (_open[i].container.isArray() ? std::to_string(_open[i].container.size() - 1) : _open[i].key);
        return path;
    }

    std::vector<Level> _open;
};

class Writer {
public:
    explicit Writer(int indent) : _indent(indent) {}

    std::string text;

    void write(const Value& value, int depth)
    {
        if (value.isArray() || value.isObject())
            writeContainer(value, depth);
        else if (value.isString())
            writeString(value.toString());
        else if (value.isNumber())
            writeNumber(value.toNumber());
        else
            text += value.isBool() ? value.toString() : "null";
    }

private:
    void writeContainer(const Value& container, int depth)
    {
        // The outermost container has depth 0, so this accepts exactly the nesting that open()
        // accepts, and a container that holds itself ends here instead of recursing for ever.
        if (depth >= MAX_VALUE_DEPTH)
            throw JsonError("The value is nested too deeply to be written as JSON");
        text += container.isArray() ? '[' : '{';
        for (std::size_t i = 0; i < container.size(); ++i) {
            if (i > 0)
                text += ',';
            startLine(depth + 1);
            if (container.isObject()) {
                writeString(container.members()[i].key);
                text += _indent > 0 ? ": " : ":";
            }
            write(container.isArray() ? container[i] : container.members()[i].value, depth + 1);
        }
        // An empty container stays on one line as "[]" or "{}", even with an indent.
        if (container.size() > 0)
            startLine(depth);
        text += container.isArray() ? ']' : '}';
    }

    void startLine(int depth)
    {
        if (_indent > 0)
            text.append(1, '\n').append(static_cast<std::size_t>(depth) * static_cast<std::size_t>(_indent), ' ');
    }

    void writeNumber(double number)
    {
        if (!std::isfinite(number))
            text += "null";
        else if (number == 0 && std::signbit(number))
            text += "-0.0"; // Readers take a bare "-0" for the integer 0 and lose the sign.
        else
            text += numberToString(number);
    }

    void writeString(std::string_view string)
    {
        constexpr std::string_view special = "\"\\\b\f\n\r\t";
        constexpr std::string_view escapes = "\"\\bfnrt";
        text += '"';
        for (std::size_t position = 0; position < string.size();) {
            const std::size_t escape = special.find(string[position]);
            const char32_t character = utf8::next(string, position);
            if (escape != special.npos)
                text.append(1, '\\').append(1, escapes[escape]);
            else if (character < U' ')
                text += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
            else
                utf8::append(text, character);
        }
        text += '"';
    }

    int _indent;
};

} // namespace

Value parseJson(std::string_view text)
{
    TreeBuilder builder;
    // The result needs no check: the handlers that JSON text can reach return true or throw, and
    // syntax errors leave through parse_error().
    nlohmann::json::sax_parse(text, &builder);
    return builder.root;
}

std::string toJson(const Value& value, int indent)
{
    Writer writer(indent);
    writer.write(value, 0);
    // A member is not moved out by a plain return, so without std::move the whole text would be
    // copied.
    return std::move(writer.text);
}

} // namespace mq
