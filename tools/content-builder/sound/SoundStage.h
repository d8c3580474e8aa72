#pragma once

#include "pipeline/Job.h"

namespace mq::builder {

/// Synthesises each "sound/packs/NAME.json" into "sounds/NAME.zip", which holds one MP3 entry a sound.
std::vector<Job> soundJobs(const std::filesystem::path& sources);

} // namespace mq::builder
