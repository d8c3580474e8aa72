#pragma once

#include "util/DataProxy.h"

namespace mq::game {

/// One named table of the game's static data: a member of the server's "lib" answer.
class ILibrary {
public:
    virtual ~ILibrary() = default;

    /// The library's key in the answer.
    virtual const std::string& name() const = 0;
    /// Replaces all that the library holds.
    virtual void load(const DataProxy& data) = 0;
};

/// Gives a library class its `instance()`: the first one made by create(). One that is held by value, as the local
/// server holds its own, never becomes the instance.
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): libraries derive from it through ItemLibrary too
template <class Self> class SharedLibrary : public Object {
public:
    static const Ref<Self>& instance() { return _instance; }

protected:
    void init() override
    {
        if (!_instance)
            _instance = static_cast<Self*>(this);
    }

private:
    static inline Ref<Self> _instance;
};

} // namespace mq::game
