/*
 * Reads and writes the libraries of a battle as one object with a key for each. Both directions
 * walk the same list in forEachLibrary, so a library added there is both parsed and written.
 */
#include "game/logicServer/lib/BattleLibs.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

namespace {

template <class Libs, class Visitor> void forEachLibrary(Libs& libs, Visitor visit)
{
    visit("balance", libs.balance);
    visit("unit", libs.unit);
    visit("speedClass", libs.speedClass);
    visit("card", libs.card);
    visit("field", libs.field);
}

struct LibsReader {
    BattleLibs libs;

    void describe(FieldTable& table)
    {
        forEachLibrary(libs, [&]<class Library>(const char* name, Ref<Library>& library) {
            // Made before its key is looked at, so a library without data is empty but not null.
            library = create<Library>(name);
            table.input(name, [&](const Value& raw) { library->loadData(raw); });
        });
    }
};

} // namespace

BattleLibs BattleLibs::parse(const Value& record)
{
    return readAs<LibsReader>(record).libs;
}

Value BattleLibs::toJSON() const
{
    Value record = Value::object();
    forEachLibrary(*this, [&](const char* name, const auto& library) { record.set(name, library->toJSON()); });
    return record;
}

} // namespace mq::battle
