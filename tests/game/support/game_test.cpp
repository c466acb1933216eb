/*
 * Runs the game for the tests in two ways. A separate process plays a script file and hands back
 * its printed text and exit status once it has ended, while the fixture keeps a game inside the
 * test's own process. Both use seed 1, so runs repeat.
 */
#include "game/support/game_test.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "game/core/player/data_base.h"
#include "game/core/scenes.h"

namespace oncoming {

PlaytestRun RunPlaytest(const std::filesystem::path& dataFolder, const std::string& script) {
    const ScratchFolder files;
    std::string program = AssetPath("").parent_path().parent_path() / "oncoming-playtest";
    std::string scriptPath = files.Path() / "script";
    const std::string outputPath = files.Path() / "output";
    std::string data = "--data=" + dataFolder.string();
    std::string seed = "--seed=1";
    WriteFile(scriptPath, script);

    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    posix_spawn_file_actions_addopen(&redirect, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT, 0600);
    // The argument array takes pointers to mutable text, which is why these strings are not const.
    char* arguments[] = {program.data(), data.data(), seed.data(), scriptPath.data(), nullptr};
    pid_t child = 0;
    // The spawn call returns its error number instead of setting errno, so that number goes into
    // the exception.
    const int failure = posix_spawn(&child, program.c_str(), &redirect, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&redirect);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), program);

    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and is reported as -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(outputPath)};
}

std::string PlayScript(const std::string& name) { return ReadFile(AssetPath("../tests/play") / name); }

void GameTest::StartGame() {
    playtest.emplace(PlaytestOptions{.dataFolder = folder.Path(), .seed = 1}, output);
    ASSERT_TRUE(WaitUntil([] { return InMenuScene() && DataBase::dataIsLoaded; }));
    Wait(0.5f);
}

testing::AssertionResult GameTest::Play(const std::string& script) {
    // A test may play a script straight away, as the game is started on demand.
    if (!playtest) StartGame();
    std::istringstream lines(script);
    // Drops the text of earlier scripts, so a failure quotes this one alone.
    output.str("");
    return playtest->RunScript(lines) ? testing::AssertionSuccess() : testing::AssertionFailure() << output.str();
}

}  // namespace oncoming
