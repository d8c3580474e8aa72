/*
 * Copies keys between Value objects and builds readable text for logs. A Value passed by value
 * still refers to the caller's object, which is how the copying functions write into their target.
 * Class names and stack frames share `demangle`, while stack frames also look up the module that
 * holds each address.
 */
#include "util/ObjUtil.h"

#include "platform/core/ScopeExit.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>

namespace mq::ObjUtil {

namespace {

constexpr int MAX_STACK_FRAMES = 128;

std::string demangle(const char* symbol)
{
    // The name is allocated with `malloc` and must be freed after the returned string has copied
    // it. It is null for a symbol that is not a mangled name, which is then returned as it is.
    char* name = abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr);
    const ScopeExit release([name] { std::free(name); });
    return name ? name : symbol;
}

std::string describeFrame(const void* address)
{
    Dl_info place{};
    if (dladdr(address, &place) == 0)
        return fmt::format("{}", address);
    // Counting from the module's base makes the offset independent of where the module was loaded.
    const std::ptrdiff_t offset = static_cast<const char*>(address) - static_cast<const char*>(place.dli_fbase);
    const std::string name = place.dli_sname ? demangle(place.dli_sname) : "?";
    return fmt::format("{}[{}+{:#x}]", name, split(place.dli_fname, "/").back(), offset);
}

} // namespace

Value createObjectCopy(const Value& object)
{
    Value copy = Value::object();
    writePropsToObject(object, copy);
    return copy;
}

void writePropsToObject(const Value& source, Value target)
{
    for (const auto& [key, value] : source.members())
        target.set(key, value);
}

Value copyProperties(const Value& source, Value target, std::initializer_list<std::string_view> names)
{
    // The new object reaches the caller only through the return value, since `target` is a local
    // handle.
    if (!target.hasValue())
        target = Value::object();
    for (const std::string_view name : names)
        copyProperty(source, target, name);
    return target;
}

void copyProperty(const Value& source, Value target, std::string_view name)
{
    if (source.has(name))
        target.set(name, source[name]);
}

bool testObjectIsEmpty(const Value& object)
{
    return object.size() == 0;
}

std::string getSimpleClassName(std::type_index type)
{
    const std::string name = demangle(type.name());
    // The search runs backwards from the first '<', so colons in template arguments do not count:
    // "mq::Pool<mq::Item>" gives "Pool<mq::Item>".
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

std::string getDebugID(const Object& object)
{
    return fmt::format("{}@{}", getSimpleClassName(object), fmt::ptr(&object));
}

std::string getCurrentStack(std::string_view tag, int maxDepth)
{
    std::array<void*, MAX_STACK_FRAMES> frames{};
    // Frame 0 is this function itself, so the listing starts at 1 and a count of 1 leaves nothing
    // to show.
    const int count = backtrace(frames.data(), MAX_STACK_FRAMES);
    if (count <= 1)
        return "error: failed to create error";
    std::vector<std::string> lines;
    for (int depth = 1; depth < count && depth <= maxDepth; ++depth)
        lines.push_back("\tat " + describeFrame(frames[depth]));
    return fmt::format("{}:   ({})\n{}", tag, runtime::getTimer(), join(lines, "\n"));
}

std::string stringStableHash(std::string_view text)
{
    constexpr int TALLY_SIZE = 8;
    std::array<int, TALLY_SIZE> multiples{};
    std::array<int, TALLY_SIZE> aboveBound{};
    // Counts the UTF-16 units divisible by 2 to 9 and those above 2, 4, 8 and so on to 256; their
    // order plays no part. For "a", which is 97, the first eight counts are 0, and the second
    // eight are six 1s and two 0s.
    for (const char16_t unit : utf8::toUtf16(text)) {
        for (int k = 0; k < TALLY_SIZE; ++k) {
            multiples[k] += unit % (k + 2) == 0;
            aboveBound[k] += unit > (2 << k);
        }
    }
    return fmt::format("{}{}", fmt::join(multiples, ";"), fmt::join(aboveBound, ";"));
}

} // namespace mq::ObjUtil
