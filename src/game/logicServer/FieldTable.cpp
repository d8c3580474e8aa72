#include "game/logicServer/FieldTable.h"

#include <algorithm>
#include <cmath>

namespace mq::battle {

FieldTable::FieldTable(const Value& source) : _object(source), _isReading(true)
{
    if (!source.isObject())
        throw Error("Expected a record, got " + source.toString());
}

void FieldTable::factor(std::string_view key, double& field)
{
    input(key, [&](const Value& value) {
        if (const double number = value.toNumber(); number != 0 && !std::isnan(number))
            field = number;
    });
}

void FieldTable::output(std::string_view key, const Value& value)
{
    if (_isReading)
        _namedKeys.push_back(key);
    else
        _object.set(key, value);
}

void FieldTable::finishReading()
{
    if (_ignoresOtherKeys)
        return;
    for (const auto& [key, value] : _object.members()) {
        if (std::ranges::find(_namedKeys, key) != _namedKeys.end() || (_ignoresMarks && key.starts_with("__")))
            continue;
        if (!_others)
            throw Error("Unknown key \"" + key + "\" in a battle record");
        if (!_others->isObject())
            *_others = Value::object();
        _others->set(key, value);
    }
}

Value FieldTable::finishWriting()
{
    if (_others) {
        for (const auto& [key, value] : _others->members())
            _object.set(key, value);
    }
    return _object;
}

const std::vector<Value>& itemsOfList(const Value& list)
{
    if (list.hasValue() && !list.isArray())
        throw Error("Expected a list, got " + list.toString());
    return list.items();
}

Value Codec<double>::write(double field)
{
    return std::isfinite(field) ? Value(field) : Value(nullptr);
}

} // namespace mq::battle
