#include "sapi/tools/Secrets.h"

#include "sapi/tools/Envelope.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace mq::sapi {

namespace {

constexpr std::string_view SECRET_KEYS[] = {"pidsig", "ssig"};
constexpr std::string_view SECRET_MASK = "***";

/// Where the first secret's name ends, if it stands as a word of its own ("assign" holds none).
std::size_t endOfFirstSecretName(std::string_view text)
{
    const auto isLetter = [&](std::size_t i) {
        return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]));
    };
    std::size_t end = text.npos;
    for (const std::string_view key : SECRET_KEYS)
        for (std::size_t at = text.find(key); at < end; at = text.find(key, at + 1))
            if ((at == 0 || !isLetter(at - 1)) && !isLetter(at + key.size()))
                end = std::min(end, at + key.size());
    return end;
}

std::optional<Value> maskedIfNeeded(const Value& value);

std::optional<Value> maskedItems(const Value& array)
{
    std::optional<Value> copy;
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (const std::optional<Value> item = maskedIfNeeded(array[i])) {
            if (!copy)
                copy = Value::array(array.items());
            copy->setItem(i, *item);
        }
    }
    return copy;
}

std::optional<Value> maskedMembers(const Value& object)
{
    std::vector<Value::Member> changes;
    for (const auto& [key, value] : object.members()) {
        if (std::ranges::count(SECRET_KEYS, key) > 0)
            changes.push_back({key, SECRET_MASK});
        else if (const std::optional<Value> member = maskedIfNeeded(value))
            changes.push_back({key, *member});
    }
    if (changes.empty())
        return std::nullopt;
    Value copy = merged(object, {});
    for (const auto& [key, value] : changes)
        copy.set(key, value);
    return copy;
}

std::optional<Value> maskedIfNeeded(const Value& value)
{
    if (value.isString() && endOfFirstSecretName(value.toString()) != std::string::npos)
        return maskSecretsInText(value.toString());
    return value.isArray() ? maskedItems(value) : maskedMembers(value);
}

} // namespace

Value maskSecrets(const Value& record)
{
    return maskedIfNeeded(record).value_or(record);
}

std::string maskSecretsInText(std::string_view text)
{
    const std::size_t end = endOfFirstSecretName(text);
    return end == text.npos ? std::string(text) : std::string(text.substr(0, end)).append(SECRET_MASK);
}

} // namespace mq::sapi
