#include "platform/storage/LocalStore.h"

#include "platform/codec/Url.h"
#include "platform/core/Json.h"
#include "platform/storage/Files.h"

namespace mq::storage {

LocalStore::LocalStore(std::string_view name) : _file(storageFolder() / "stores" / (codec::urlEncode(name) + ".json"))
{
}

Value LocalStore::get(std::string_view key) const
{
    return load()[key];
}

void LocalStore::set(std::string_view key, Value value) const
{
    Value values = load();
    values.set(key, std::move(value));
    writeFile(_file, asBytes(toJson(values)));
}

Value LocalStore::load() const
{
    try {
        if (const Value values = parseJson(asText(readFile(_file))); values.isObject())
            return values;
    } catch (const Error&) {
        // Missing or damaged: the stores hold only conveniences, so starting afresh is right for both.
        return Value::object();
    }
    return Value::object();
}

} // namespace mq::storage
