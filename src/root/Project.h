#pragma once

namespace mq::app {

struct KVRProject {
    static constexpr const char* name = "kavra";
};

/// The platform as the launcher names it.
struct Dev {
    static constexpr const char* code = "and";
};

/// The platform as the application names it. The launcher refuses an application whose code is not its own.
struct And {
    static constexpr const char* code = "and";
};

} // namespace mq::app
