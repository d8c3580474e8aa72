#pragma once

#include "game/lib/ILibrary.h"

namespace mq::game {

/// Libraries that are requested and loaded together.
class BaseLibraryList {
public:
    virtual ~BaseLibraryList() = default;

    /// A library that is also linked data joins the linking.
    void addLibrary(Ref<ILibrary> library, bool requested = true);
    const std::vector<Ref<ILibrary>>& libraries() const { return _libraries; }

    /// The "filter" of the "lib" request: `{}` under each wanted key.
    const Value& getFilterForMainRequest() const { return _filter; }
    /// Loads each library from its member of the answer, in the order they were added. One that the answer lacks
    /// keeps what it holds.
    void load(const DataProxy& data);

private:
    Value _filter = Value::object({{"locale", Value::object()}});
    std::vector<Ref<ILibrary>> _libraries;
};

/// All the game's libraries. Making it creates their instances and loads the field layouts, which are built in.
class LibraryList final : public BaseLibraryList {
public:
    LibraryList();
};

} // namespace mq::game
