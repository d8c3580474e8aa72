/*
 * Keeps one shared library of default layouts in a static slot, filled from the embedded JSON at
 * the first request and replaced by `overrideDefaults`.
 */
#include "game/logicServer/field/FieldLibrary.h"

#include "platform/core/Json.h"

namespace mq::embedded {
std::string_view fieldLayouts();
}

namespace mq::battle {

namespace {

Ref<const FieldLibrary>& defaultsSlot()
{
    static Ref<const FieldLibrary> library;
    return library;
}

const FieldLibrary& defaults()
{
    // Also the case after an override with null, so the embedded data is then parsed again. The
    // slot is set last: if loading throws, it stays empty and the next call starts over.
    if (!defaultsSlot()) {
        const Ref<FieldLibrary> library = create<FieldLibrary>();
        library->loadData(FieldLibrary::embeddedData());
        defaultsSlot() = library;
    }
    return *defaultsSlot();
}

} // namespace

Value FieldLibrary::embeddedData()
{
    return parseJson(embedded::fieldLayouts());
}

Ref<FieldLibItem> FieldLibrary::defaultField()
{
    return defaults().fieldAt(0);
}

Ref<FieldLibItem> FieldLibrary::testField()
{
    return defaults().fieldAt(1);
}

void FieldLibrary::overrideDefaults(Ref<const FieldLibrary> library)
{
    defaultsSlot() = std::move(library);
}

Ref<FieldLibItem> FieldLibrary::fieldAt(std::size_t position) const
{
    return position < list().size() ? list()[position] : nullptr;
}

} // namespace mq::battle
