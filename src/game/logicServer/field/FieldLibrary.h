#pragma once

#include "game/logicServer/field/FieldLibItem.h"
#include "game/logicServer/lib/ItemLibrary.h"

namespace mq::battle {

/// The field layouts: the arena first, then the empty test field. The game carries its own; a replay may bring others.
class FieldLibrary : public ItemLibrary<FieldLibItem> {
public:
    explicit FieldLibrary(std::string name = "field") : ItemLibrary(std::move(name)) {}

    /// The game's own layouts, as loadData() takes them.
    static Value embeddedData();

    /// The first and the second layout of the embedded library, or of the one given to overrideDefaults(). The views
    /// draw from these; the rules only ever use their battle's own library.
    static Ref<FieldLibItem> defaultField();
    static Ref<FieldLibItem> testField();
    /// For the length of a replay that brings its own layouts. Loading a library does not do this by itself, or the
    /// next live battle would be drawn with the replay's outlines.
    static void overrideDefaults(Ref<const FieldLibrary> library);
    static void restoreDefaults() { overrideDefaults(nullptr); }

    /// The layout at that position of this library; empty when there is none.
    Ref<FieldLibItem> fieldAt(std::size_t position) const;
};

} // namespace mq::battle
