/*
 * Makes one job for each pack file; when run, the job reads the scores, renders and encodes the
 * sounds in parallel, and zips them.
 */
#include "sound/SoundStage.h"

#include "pipeline/Files.h"
#include "pipeline/Parallel.h"
#include "platform/codec/Zip.h"
#include "sound/Mixdown.h"
#include "sound/Mp3.h"

namespace mq::builder {

namespace {

Output buildPack(const std::string& name, const std::string& pack, const std::string& instruments)
{
    const std::map<std::string, Score> scores = readScores(pack, instruments);
    // Sized in advance so that each parallel call writes only its own slot, without a lock, and
    // the entries keep the name order of the map.
    std::vector<codec::ZipEntry> entries(scores.size());
    parallelFor(scores.size(), [&](std::size_t index) {
        const auto& [soundName, score] = *std::next(scores.begin(), static_cast<std::ptrdiff_t>(index));
        entries[index] = {soundName + ".mp3", encodeMp3(mixDown(score))};
    });
    return {"sounds/" + name + ".zip", std::string(asText(codec::writeZip(entries)))};
}

} // namespace

std::vector<Job> soundJobs(const std::filesystem::path& sources)
{
    const std::filesystem::path folder = sources / "sound";
    std::vector<Job> jobs;
    for (const std::filesystem::path file : listFiles(folder / "packs")) {
        const std::string name = file.stem();
        const std::string pack = readFile(folder / "packs" / file);
        const std::string instruments = readFile(folder / "instruments.json");
        // The job captures its texts by value, as it may run after this loop has ended.
        jobs.push_back(
            {"sound/" + name, instruments + pack, [=] { return std::vector{buildPack(name, pack, instruments)}; }});
    }
    return jobs;
}

} // namespace mq::builder
