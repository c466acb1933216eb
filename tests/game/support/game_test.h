// A fixture with the whole game, played by script on an empty data folder.
#pragma once

#include <sstream>

#include <gmock/gmock.h>

#include "app/playtest/playtest.h"
#include "engine/scene/behaviour.h"
#include "engine/storage/storage.h"
#include "support/environment_variable.h"
#include "support/logged_errors.h"
#include "support/scratch_folder.h"

namespace oncoming {

/// What a run of `oncoming-playtest` has printed, and how it has ended.
struct PlaytestRun {
    int status = 0;
    std::string output;
};

/// Plays `script` in a process of its own.
PlaytestRun RunPlaytest(const std::filesystem::path& dataFolder, const std::string& script);
/// The text of a script of tests/play.
std::string PlayScript(const std::string& name);

/// Each test plays a game of its own, which ends with the test; a second game at once is `RunPlaytest`.
/// A test fails if the log has more or fewer errors than `expectedErrors` once its game has ended.
class GameTest : public testing::Test {
protected:
    /// The game that starts next plays on that server, `host:port`, instead of its own; until the test ends.
    void UseServer(const std::string& address) { server_.emplace("ONCOMING_SERVER", address); }

    /// Writes a value of the save file, before the game starts.
    template <class T>
    void Given(const std::string& key, const T& value) {
        Storage storage(folder.Path());
        Saves().Save(key, value);
        storage.Commit();
    }

    /// Starts the game and waits until the menu can be used.
    void StartGame();
    /// Use as `ASSERT_TRUE(Play(...))`.
    [[nodiscard]] testing::AssertionResult Play(const std::string& script);
    /// Taps each in turn, with time for its fade or its car to finish.
    void Tap(const std::vector<std::string>& targets) {
        for (const std::string& target : targets) ASSERT_TRUE(Play(fmt::format("tap \"{}\"\n wait 0.7", target)));
    }
    void Wait(float seconds) { playtest->GetGame().Wait(seconds); }
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& holds, float seconds = 30) {
        return playtest->GetGame().WaitUntil(holds, seconds);
    }
    [[nodiscard]] static bool Shows(std::string_view text) { return Playtest::Shows(text); }

    int expectedErrors = 0;

private:
    LoggedErrors errors_{expectedErrors};
    std::optional<EnvironmentVariable> server_;

protected:
    ScratchFolder folder;
    std::ostringstream output;
    std::optional<Playtest> playtest;
};

}  // namespace oncoming
