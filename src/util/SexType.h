/*
 * Represents one of three values as an index into a table of server names, usable at compile time.
 * The constructor that takes an index is private, so other code gets its values from the
 * constants, the default constructor or a lookup by name. Names, constants and `LIST` share one
 * order, which the lookup and `compare` depend on.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace mq {

/// A user's sex, with the name that the server has for it.
class SexType {
public:
    static const SexType UNKNOWN;
    static const SexType MALE;
    static const SexType FEMALE;
    // `VALID_LIST` differs from this list by leaving out `UNKNOWN`.
    static const std::array<SexType, 3> LIST;
    static const std::array<SexType, 2> VALID_LIST;

    static constexpr std::optional<SexType> getBySAPIName(std::string_view name);
    static constexpr SexType getBySAPIName(std::string_view name, SexType fallback);
    /// Negative when `a` comes before `b` in `LIST`.
    static constexpr int compare(SexType a, SexType b) { return a._index - b._index; }

    /// `UNKNOWN`.
    constexpr SexType() = default;

    constexpr std::string_view sapiName() const { return SAPI_NAMES[_index]; }
    constexpr bool isUnknown() const { return *this == UNKNOWN; }
    constexpr bool isMale() const { return *this == MALE; }
    constexpr bool isFemale() const { return *this == FEMALE; }
    constexpr SexType opposite() const
    {
        if (isUnknown())
            return UNKNOWN;
        return isMale() ? FEMALE : MALE;
    }

    constexpr bool operator==(const SexType&) const = default;

private:
    // The position of a name must equal the index of its constant, because `sapiName` reads the
    // table by `_index`.
    static constexpr std::array<std::string_view, 3> SAPI_NAMES{"unknown", "male", "female"};

    constexpr explicit SexType(int index) : _index(index) {}

    int _index = 0;
};

// Defined after the class, since a constexpr member of the class's own type needs the complete
// type.
inline constexpr SexType SexType::UNKNOWN{0};
inline constexpr SexType SexType::MALE{1};
inline constexpr SexType SexType::FEMALE{2};
inline constexpr std::array<SexType, 3> SexType::LIST{UNKNOWN, MALE, FEMALE};
inline constexpr std::array<SexType, 2> SexType::VALID_LIST{MALE, FEMALE};

constexpr std::optional<SexType> SexType::getBySAPIName(std::string_view name)
{
    // The match is exact, so "Male" finds nothing, while "unknown" finds `UNKNOWN` and counts as a
    // result.
    const auto found = std::ranges::find(LIST, name, &SexType::sapiName);
    return found == LIST.end() ? std::nullopt : std::optional(*found);
}

constexpr SexType SexType::getBySAPIName(std::string_view name, SexType fallback)
{
    // The fallback serves only names that are not in the table; "unknown" still gives `UNKNOWN`.
    return getBySAPIName(name).value_or(fallback);
}

} // namespace mq
