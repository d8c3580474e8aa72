#pragma once

#include <stdexcept>
#include <string>

namespace mq {

/// The base of everything the game throws. Whatever escapes a frame ends in the uncaught-error listeners.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int id = 0) : std::runtime_error(message), _id(id) {}

    int errorID() const { return _id; }
    /// The type name shown in logs and reports.
    virtual const char* name() const { return "Error"; }

private:
    int _id;
};

} // namespace mq
