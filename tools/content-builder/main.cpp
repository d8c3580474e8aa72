/*
 * Reads the command line, gathers the jobs of the art and sound stages, runs them through the
 * pipeline and, if asked, writes contact sheets from the result.
 */
#include "art/ArtStage.h"
#include "art/ContactSheets.h"
#include "pipeline/Files.h"
#include "pipeline/Pipeline.h"
#include "sound/SoundStage.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace mq::builder;

namespace {

using Stage = std::vector<Job> (*)(const std::filesystem::path& sources);

// The order here is the order of the jobs in the list, though the pipeline may run them side by
// side.
constexpr Stage STAGES[] = {artJobs, soundJobs};

std::vector<Job> listJobs(const std::filesystem::path& sources)
{
    std::vector<Job> jobs;
    for (const Stage stage : STAGES)
        std::ranges::move(stage(sources), std::back_inserter(jobs));
    return jobs;
}

} // namespace

int main(int argc, char** argv)
{
    // Whatever goes wrong, setting up the flags included, ends in one line on the error stream.
    try {
        std::string sources, output, cache, sheets, sheetFilter;
        CLI::App app("Builds the game's art, fonts and sound from their sources. See content/README.md.");
        app.add_option("sources", sources, "The folder content/")->required()->check(CLI::ExistingDirectory);
        app.add_option("output", output, "The folder to build into")->required();
        // Without the flag or the variable this stays empty, which turns the cache off.
        app.add_option("--cache", cache, "A folder of results to share between builds")
            ->envname("MOONQUARRY_CONTENT_CACHE");
        app.add_option("--sheets", sheets, "Also write contact sheets into this folder");
        app.add_option("--sheets-of", sheetFilter, "Only of the libraries whose path contains this");
        // This macro returns from main() by itself, with CLI11's exit code, on a bad flag or after
        // printing the help.
        CLI11_PARSE(app, argc, argv);

        // The digest of the running executable serves as the builder's version, so a change to the
        // program alone outdates every stamp and cache entry.
        runPipeline(listJobs(sources), {output, cache, digest(readFile("/proc/self/exe"))});
        if (!sheets.empty())
            writeContactSheets(output, sheets, sheetFilter);
    } catch (const std::exception& error) {
        fmt::print(stderr, "content-builder: {}\n", error.what());
        return 1;
    }
    return 0;
}
