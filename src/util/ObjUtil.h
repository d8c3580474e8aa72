#pragma once

#include "platform/core/Value.h"

#include <limits>
#include <string>
#include <typeindex>

/// Operations on Value objects, and the names that debug logs give to classes, instances and calls.
namespace mq::ObjUtil {

/// Shallow: nested arrays and objects stay shared.
Value createObjectCopy(const Value& object);
/// Writes every key of the source into the target, replacing those it has.
void writePropsToObject(const Value& source, Value target);
/// Copies the named keys that the source has, into a new object when there is no target. Gives the target.
Value copyProperties(const Value& source, Value target, std::initializer_list<std::string_view> names);
void copyProperty(const Value& source, Value target, std::string_view name);
/// Null and absent count as empty.
bool testObjectIsEmpty(const Value& object);

template <class T> std::type_index getClass(const T& object)
{
    return typeid(object);
}

/// A subclass does not count as the same class.
template <class First, class... Others> bool testIsOfSameClass(const First& first, const Others&... others)
{
    return ((getClass(first) == getClass(others)) && ...);
}

/// Without the namespaces.
std::string getSimpleClassName(std::type_index type);
template <class T> std::string getSimpleClassName(const T& object)
{
    return getSimpleClassName(getClass(object));
}

/// Unique to the object while it lives.
std::string getDebugID(const Object& object);
/// The tag and the time, then the caller's frames, innermost first. Each has its place in the program file, from which
/// `addr2line` gives the source line, and its name where the program exports it.
std::string getCurrentStack(std::string_view tag = {}, int maxDepth = std::numeric_limits<int>::max());

/// A digest of a text that is the same in every run.
std::string stringStableHash(std::string_view text);

} // namespace mq::ObjUtil
