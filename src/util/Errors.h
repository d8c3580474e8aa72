#pragma once

#include "platform/core/Error.h"

namespace mq {

/// Thrown by an operation that the variant in use should have overridden.
class AbstractError final : public Error {
public:
    explicit AbstractError(int id = 0) : Error("Abstraction error", id) {}
};

/// Thrown by the second construction of a singleton.
class SingletonError final : public Error {
public:
    explicit SingletonError(int id = 0) : Error("Singleton error", id) {}
};

} // namespace mq
