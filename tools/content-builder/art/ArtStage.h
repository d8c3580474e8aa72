#pragma once

#include "pipeline/Job.h"

namespace mq::builder {

/// One job for each `<art>` file below the folder "art" of the sources: its libraries, fonts and loose pictures.
std::vector<Job> artJobs(const std::filesystem::path& sources);

} // namespace mq::builder
