/*
 * Brings an output folder up to date with a list of jobs. Each job is identified by a key, the
 * digest of the builder's version, its name and its inputs. update() skips the job if its stamp
 * holds that key, and otherwise takes the files from the cache or builds them. The jobs run in
 * parallel; only when all have succeeded are the checksums written and leftovers deleted. After a
 * failure, finished jobs keep their stamps, so the next run skips them.
 */
#include "pipeline/Pipeline.h"

#include "pipeline/Files.h"
#include "pipeline/Parallel.h"

#include <chrono>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace mq::builder {

namespace {

using Paths = std::vector<std::string>;

// Files below this folder are left out of the checksums.
constexpr const char* PACKAGE_FOLDER = "package/";
constexpr const char* CHECKSUM_PATH = "package/checksum.json";

/// A stamp records the key of a job's inputs and the files that it made from them.
std::string stampPath(const Job& job)
{
    return ".stamps/" + job.name + ".json";
}

std::optional<Paths> upToDateFiles(const fs::path& stampFile, const std::string& key, const fs::path& output)
{
    if (!fs::exists(stampFile))
        return std::nullopt;
    // With exceptions turned off, a damaged stamp parses to a value that is no object, and the job
    // is simply built again.
    const auto stamp = nlohmann::json::parse(readFile(stampFile), nullptr, false);
    if (!stamp.is_object() || stamp.value("key", "") != key)
        return std::nullopt;
    Paths paths = stamp.at("files");
    for (const auto& path : paths) {
        // Only the existence of the files is checked, not their contents.
        if (!fs::exists(output / path))
            return std::nullopt;
    }
    return paths;
}

std::vector<Output> buildAndReport(const Job& job)
{
    const auto start = std::chrono::steady_clock::now();
    auto outputs = job.build();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("built {} in {:.1f} s\n", job.name, took.count());
    return outputs;
}

std::vector<Output> buildThroughCache(const Job& job, const fs::path& entry)
{
    std::vector<Output> outputs;
    // An entry is a folder that holds the outputs under their own paths, so listing it gives back
    // both paths and bytes.
    if (fs::exists(entry)) {
        for (const auto& path : listFiles(entry))
            outputs.push_back({path, readFile(entry / path)});
        return outputs;
    }
    outputs = buildAndReport(job);

    // An entry appears whole or not at all. Losing the race to another builder is fine: it made the same files.
    const fs::path draft = fmt::format("{}.{}", entry.string(), getpid());
    for (const auto& output : outputs)
        writeFile(draft / output.path, output.bytes);
    std::error_code lostRace;
    // Renaming onto a folder that has files in it fails, which leaves the winner's entry
    // untouched. The error is ignored because the outputs are already in memory, and the draft is
    // then removed.
    fs::rename(draft, entry, lostRace);
    fs::remove_all(draft);
    return outputs;
}

Paths update(const Job& job, const PipelineOptions& options)
{
    const std::string key = digest(options.builderVersion + '\n' + job.name + '\n' + job.inputs);
    const fs::path stampFile = options.output / stampPath(job);
    if (auto paths = upToDateFiles(stampFile, key, options.output))
        return *paths;

    // The old stamp goes before any file is written. If a build broke off halfway and the sources
    // were then changed back, the old key would match again and vouch for a mixture of files. For
    // the same reason the new stamp is written last.
    fs::remove(stampFile);
    Paths paths;
    for (const auto& output :
         options.cache.empty() ? buildAndReport(job) : buildThroughCache(job, options.cache / key)) {
        writeFile(options.output / output.path, output.bytes);
        paths.push_back(output.path);
    }
    writeFile(stampFile, nlohmann::json{{"key", key}, {"files", paths}}.dump());
    return paths;
}

void writeChecksums(const std::set<std::string>& paths, const fs::path& output)
{
    auto lengths = nlohmann::json::object();
    for (const auto& path : paths) {
        if (!path.starts_with(PACKAGE_FOLDER))
            lengths[path] = fs::file_size(output / path);
    }
    writeFile(output / CHECKSUM_PATH, lengths.dump(1));
}

void removeLeftovers(std::set<std::string> wanted, const std::vector<Job>& jobs, const fs::path& output)
{
    // No job lists the checksum file or the stamps, so they are added here to survive. Stamps of
    // jobs that no longer exist are not added and go with the other leftovers.
    wanted.insert(CHECKSUM_PATH);
    for (const auto& job : jobs)
        wanted.insert(stampPath(job));
    for (const auto& path : listFiles(output)) {
        // Paths are compared as text, so a job must spell its paths the way listFiles() does, or
        // its files are deleted.
        if (!wanted.contains(path))
            fs::remove(output / path);
    }
}

/// Leftovers get deleted, so a mistyped output folder must not be mistaken for ours.
void claimOutputFolder(const fs::path& output)
{
    if (fs::exists(output) && !fs::is_empty(output) && !fs::exists(output / ".stamps"))
        throw std::runtime_error(output.string() + " holds files that the content builder did not make");
    fs::create_directories(output / ".stamps");
}

} // namespace

void runPipeline(const std::vector<Job>& jobs, const PipelineOptions& options)
{
    claimOutputFolder(options.output);
    // Sized in advance so that each job writes only its own element, which needs no lock.
    std::vector<Paths> pathsOfJob(jobs.size());
    parallelFor(jobs.size(), [&](std::size_t index) {
        try {
            pathsOfJob[index] = update(jobs[index], options);
        } catch (const std::exception& error) {
            throw std::runtime_error(jobs[index].name + ": " + error.what());
        }
    });

    std::set<std::string> built;
    for (const auto& paths : pathsOfJob) {
        for (const auto& path : paths) {
            if (!built.insert(path).second)
                throw std::runtime_error(path + " is made twice");
        }
    }
    writeChecksums(built, options.output);
    removeLeftovers(built, jobs, options.output);
}

} // namespace mq::builder
