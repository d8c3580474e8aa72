#pragma once

#include "platform/core/Error.h"

namespace mq::app {

/// A fault in one macro. It never leaves the expansion, which reports it and puts `mark` in the macro's place.
class MacroError : public Error {
public:
    static constexpr const char* MARK = "<error>";

    explicit MacroError(const std::string& message, std::string shown = MARK) : Error(message), mark(std::move(shown))
    {
    }

    std::string mark;
};

} // namespace mq::app
