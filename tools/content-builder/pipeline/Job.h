#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mq::builder {

/// A built file. Its path, relative to the content folder, is also the URL that the game asks for.
struct Output {
    std::string path;
    std::string bytes;
};

/// A unit of work that is rebuilt as a whole or not at all. A stage is a function that lists the jobs of its sources.
struct Job {
    /// Unique among all jobs, such as "art/main/library".
    std::string name;
    /// Everything that the outputs depend on, usually the text of the sources. Equal inputs are never built twice.
    std::string inputs;
    /// Runs on any thread and throws on failure.
    std::function<std::vector<Output>()> build;
};

} // namespace mq::builder
