#pragma once

#include "platform/core/Handler.h"

namespace mq::game {

/// Data that can be completed only once other data has loaded.
class ILinkedData {
public:
    /// Takes `finished` (no further pass is needed) and `modified` (this pass changed something).
    using LinkCallback = Handler<bool, bool>;

    virtual ~ILinkedData() = default;

    /// Links what it can, then calls back exactly once, at once or later.
    virtual void postLoad(const LinkCallback& callback) = 0;
};

} // namespace mq::game
