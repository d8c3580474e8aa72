#pragma once

#include "pipeline/Job.h"

namespace mq::builder {

struct PipelineOptions {
    std::filesystem::path output;
    /// Keeps results by their inputs, for several build folders to share; may be empty.
    std::filesystem::path cache;
    /// Counts as an input of every job, so that a changed builder rebuilds everything.
    std::string builderVersion;
};

/// Runs the jobs whose inputs changed, removes what no job makes any more and writes "package/checksum.json", the
/// lengths of all files that the game downloads.
void runPipeline(const std::vector<Job>& jobs, const PipelineOptions& options);

} // namespace mq::builder
