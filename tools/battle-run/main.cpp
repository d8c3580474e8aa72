// battle-run RECORD.json --at MS[,MS...]
// Plays a replay record and prints its world states at those stamps as one JSON array.

#include "game/logicServer/LogicCore.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace mq;

Value readRecord(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Inserting a buffer fails when it yields no characters, so an empty file is reported here
    // just like one that could not be opened.
    if (!(text << file.rdbuf()))
        throw Error("cannot read " + path);
    return parseJson(text.str());
}

Value statesAt(const Value& record, std::vector<double> stamps)
{
    // A NaN compares false with everything and would break the ordering that the sort relies on.
    if (!std::ranges::all_of(stamps, [](double stamp) { return std::isfinite(stamp); }))
        throw Error("a stamp is not a finite number");
    // One core plays forward through all the stamps, so they must ascend: 3000,1000 prints the
    // state at 1000 first. A repeated stamp gives a repeated state.
    std::ranges::sort(stamps);

    battle::LogicCore core;
    core.loadRecord(record);
    Value states = Value::array();
    for (const double stamp : stamps) {
        core.advanceTo(stamp);
        states.push(core.world->state->toJSON());
    }
    return states;
}

} // namespace

int main(int argc, char** argv)
{
    // Whatever goes wrong, setting up the flags included, ends in one line on the error stream.
    try {
        CLI::App app("Plays a replay record and prints its world states as a JSON array.");
        std::string path;
        std::vector<double> stamps;
        app.add_option("RECORD", path, "A replay record: {inputs, initialState, libs}")->required();
        app.add_option("--at", stamps, "World times in milliseconds, separated by commas")
            ->required()
            ->delimiter(',')
            ->allow_extra_args(false);
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& help) {
            return app.exit(help);
        }
        // All states are computed before the first character is printed, so a failed replay leaves
        // the output empty. The flush brings a write error to light here.
        if (!(std::cout << toJson(statesAt(readRecord(path), stamps)) << '\n' << std::flush))
            throw Error("cannot write the states");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "battle-run: " << replaceAll(error.what(), "\n", " ") << '\n';
        return 1;
    }
}
