// A fixture with the real engine, offscreen, on an empty data folder.
#pragma once

#include <gmock/gmock.h>

#include "engine/loop/engine.h"
#include "engine/scene/behaviour.h"
#include "support/scratch_folder.h"

namespace oncoming {

/// A test fails if the log has more or fewer errors than `expectedErrors` at its end.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    ~EngineTest() override { EXPECT_EQ(Log::ErrorCount() - errorsBefore_, expectedErrors) << "errors in the log"; }

    void Step(int frames = 1, Drawing drawing = Drawing::Skip);
    /// Seconds of game time.
    void Wait(float seconds);
    /// False if `holds` is still not true after that many seconds of game time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& holds, float seconds = 30);
    /// Builds a top object of the scene.
    static Object& Build(const Template& source) { return Scene::Root().Instantiate(source); }

    int expectedErrors = 0;
    ScratchFolder folder;
    Engine engine{{.dataFolder = folder.Path(), .offscreen = true, .repeatable = true}};

private:
    int errorsBefore_ = Log::ErrorCount();
};

}  // namespace oncoming
