// The game, played by a script: for tests, screenshots and benchmarks.
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/playtest/playtest.h"
#include "engine/base/log.h"

int main(int argc, char** argv) try {
    using namespace oncoming;

    PlaytestOptions options;
    std::pair<int, int> size{options.screenSize.x, options.screenSize.y};
    std::string scriptPath;
    CLI::App app("Plays Oncoming from a script, one command a line. The commands are listed in docs/playtest.md.");
    app.add_option("--data", options.dataFolder, "The data folder")->type_name("DIR");
    app.add_option("--seed", options.seed, "The seed of the random source")->type_name("N");
    // `1920x1080` is split at the `x`, and both halves must lie in 16 to 8192. Refusing extra
    // arguments keeps a script path that follows from being taken as another size.
    app.add_option("--size", size, "The size of the screen")
        ->type_name("WxH")
        ->delimiter('x')
        ->allow_extra_args(false)
        ->check(CLI::Range(16, 8192));
    app.add_flag("--window", options.window, "Show the game in a window, in real time");
    app.add_option("script", scriptPath, "Standard input without one")->type_name("SCRIPT")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);
    options.screenSize = {size.first, size.second};

    // With an empty path this stream stays closed and is never read, as `std::cin` takes its
    // place.
    std::ifstream file(scriptPath);
    Playtest playtest(options, std::cout);
    const bool passed = playtest.RunScript(scriptPath.empty() ? std::cin : file);
    // Reached after a failed script too, so the game is told to quit before the exit code reports
    // the result.
    playtest.Quit();
    return passed ? 0 : 1;
} catch (const std::exception& error) {
    oncoming::Log::Error("Oncoming cannot go on: {}", error.what());
    return 1;
}
