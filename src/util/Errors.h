#pragma once

#include "platform/core/Error.h"

namespace mq {

/// Thrown by an operation that the variant in use should have overridden.
class AbstractError final : public Error {
public:
    explicit AbstractError(int id = 0) : Error("Abstraction error", id) {}

    const char* name() const override { return "AbstractError"; }
};

/// Thrown by the second construction of a singleton.
class SingletonError final : public Error {
public:
    explicit SingletonError(int id = 0) : Error("Singleton error", id) {}

    const char* name() const override { return "SingletonError"; }
};

} // namespace mq
