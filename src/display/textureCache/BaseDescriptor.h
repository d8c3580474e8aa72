#pragma once

#include "platform/core/Ref.h"

namespace mq::display {

/// The key of a picture in a texture cache: it says what the picture shows.
class BaseDescriptor {
public:
    virtual ~BaseDescriptor() = default;

    virtual bool isEquals(const BaseDescriptor& other) const = 0;
    /// The same for equal descriptors.
    virtual std::size_t hash() const = 0;
    virtual Ref<BaseDescriptor> clone() const = 0;
};

} // namespace mq::display
