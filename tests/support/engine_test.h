// A fixture with the real engine, offscreen, on an empty data folder.
#pragma once

#include <gmock/gmock.h>

#include "engine/loop/engine.h"
#include "engine/scene/behaviour.h"
#include "support/logged_errors.h"
#include "support/scratch_folder.h"

namespace oncoming {

/// An engine for tests: offscreen, on `folder`, and repeatable.
[[nodiscard]] inline EngineOptions TestOptions(const std::filesystem::path& folder) {
    return {.dataFolder = folder, .offscreen = true, .repeatable = true};
}

/// A test fails if the log has more or fewer errors than `expectedErrors` once its engine has ended.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void Step(int frames = 1, Drawing drawing = Drawing::Skip);
    /// Seconds of game time.
    void Wait(float seconds);
    /// False if `holds` is still not true after that many seconds of game time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& holds, float seconds = 30);
    /// Builds a top object of the scene.
    static Object& Build(const Template& source) { return Scene::Root().Instantiate(source); }

    int expectedErrors = 0;

private:
    LoggedErrors errors_{expectedErrors};

protected:
    ScratchFolder folder;
    Engine engine{TestOptions(folder.Path())};
};

}  // namespace oncoming
